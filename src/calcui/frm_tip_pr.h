#pragma once

#include "ui/editor_dialog.h"

class QLineEdit;
class QPushButton;

namespace zelvan {
class TDM;
}

namespace calcui {

// "Наименование продукции": the name of a print part (its tab caption), for a new print
// part or one being renamed. "ОК" stores it; "Отмена" drops the new print part or the
// changed name.
class TfrmTipPr : public zel::ui::EditorDialog {
    Q_OBJECT
  public:
    enum class Mode { Add, Rename };

    explicit TfrmTipPr(zelvan::TDM& dm, QWidget* parent = nullptr);

    // Add: the current print part is a new, unsaved row that gets tab number `tip`.
    // Rename: the current print part is stored.
    void prepare(Mode mode, int tip = 0);

    void accept() override;

  private:
    QVector<zel::Dataset*> edited() const override;

    zelvan::TDM& dm_;
    Mode mode_ = Mode::Rename;
    int tip_ = 0;
    QLineEdit* Edit1;
    QPushButton* Button1;
    QPushButton* Button2;
};

}  // namespace calcui
