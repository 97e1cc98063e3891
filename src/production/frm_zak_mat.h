#pragma once

#include <QDialog>

class QPushButton;

namespace zelvan {
class TDM;
}

namespace production {

// "Материал, требующийся на заказ": one row of the order's materials list.
class TfrmZakMat : public QDialog {
    Q_OBJECT
  public:
    explicit TfrmZakMat(zelvan::TDM& dm, QWidget* parent = nullptr);

    // A new row of the current order (`adding`) or the current row, put into edit state.
    // Throws zel::DatasetError or fb::Error.
    void prepare(bool adding);

    // "Отмена" and the close box drop what was changed (a new row is discarded).
    void reject() override;

  private:
    void acceptRow();

    zelvan::TDM& dm_;
    QPushButton* btnOK;
    QPushButton* btnCancel;
};

}  // namespace production
