/*
 * A proxy style answers the password-character hint with '*' and passes every other hint to the
 * base style. hideAsStars installs one on the edit and turns on password echo.
 */
#include "ui/password_field.h"

#include <QLineEdit>
#include <QProxyStyle>

namespace zel::ui {
namespace {

class StarMaskStyle : public QProxyStyle {
  public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == SH_LineEdit_PasswordCharacter) {
            return '*';
        }
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

}  // namespace

void hideAsStars(QLineEdit& edit) {
    auto* style = new StarMaskStyle;
    // Parented to the edit, so the style is deleted along with it.
    style->setParent(&edit);
    edit.setStyle(style);
    edit.setEchoMode(QLineEdit::Password);
}

}  // namespace zel::ui
