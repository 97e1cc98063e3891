#pragma once

#include <QVariant>

#include "ui/editor_dialog.h"

class QLineEdit;
class QPushButton;

namespace warehouse {

class TDM;

// "Типы материалов": the name of a material type, where it is seen (warehouse,
// calculation or both) and whether its materials carry a use-by date.
class TfrmTipMater : public zel::ui::EditorDialog {
    Q_OBJECT
  public:
    enum class Mode { None = 0, New = 1, Edit = 2 };

    explicit TfrmTipMater(TDM& dm, QWidget* parent = nullptr);

    // A new type, or the current one in edit state. False when nothing could be started.
    bool prepare(Mode mode);
    // The type that was added or edited (invalid before).
    QVariant typeKod() const { return kod_; }

    void accept() override;

  private:
    QVector<zel::Dataset*> edited() const override;
    void cancelled() override;
    TDM& dm_;
    Mode mode_ = Mode::None;
    QVariant kod_;
    QLineEdit* DBEdit1;
    QPushButton* btnOk;
    QPushButton* btnCancel;
};

}  // namespace warehouse
