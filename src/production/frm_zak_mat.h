#pragma once

#include "ui/editor_dialog.h"

class QPushButton;

namespace zelvan {
class TDM;
}

namespace production {

// "Материал, требующийся на заказ": one row of the order's materials list.
class TfrmZakMat : public zel::ui::EditorDialog {
    Q_OBJECT
  public:
    explicit TfrmZakMat(zelvan::TDM& dm, QWidget* parent = nullptr);

    // A new row of the current order (`adding`) or the current row, put into edit state.
    // Throws zel::DatasetError or fb::Error.
    void prepare(bool adding);

    // "Принять": posts the row and closes; a failed post keeps the window open.
    void accept() override;

  private:
    // "Отмена" and the close box drop what was changed (a new row is discarded).
    QVector<zel::Dataset*> edited() const override;

    zelvan::TDM& dm_;
    QPushButton* btnOK;
    QPushButton* btnCancel;
};

}  // namespace production
