#pragma once

#include <QDialog>

#include "warehouse/movements.h"

class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace fb {
class Error;
}

namespace zel::ui {
class FieldLink;
}

namespace warehouse {

class TDM;
class TfrmVybor;

// "Редактирование записи в карточке": the date, counterparty, quantity and value of the
// current movement. A changed quantity is confirmed first; every saved change leaves
// the material's running balances right.
class TfrmEdit : public QDialog {
    Q_OBJECT
  public:
    TfrmEdit(TDM& dm, TfrmVybor& vybor, QWidget* parent = nullptr);

    // Readies the window for the current movement; false when there is none.
    bool prepare();

    void accept() override;
    void reject() override;

  private:
    // After a write refused by the database: the movement is read again, edited anew with
    // what was typed, and the user told; "Принять" may then be pressed again.
    void recoverFromFailedWrite(const fb::Error& error);

    TDM& dm_;
    TfrmVybor& vybor_;
    MoveKind kind_ = MoveKind::Receipt;
    double oldQuantity_ = 0;
    QVariant oldValue_;  // the quantity field as stored, empty included
    zel::ui::FieldLink* counterpartyLink_ = nullptr;
    zel::ui::FieldLink* quantityLink_ = nullptr;
    QDateEdit* DateMove;
    QLabel* lblPostZak;
    QLineEdit* edPostZak;
    QToolButton* SpeedButton1;
    QLabel* lblRasxPrix;
    QLineEdit* edRasxPrix;
    QPushButton* btnOk;
    QPushButton* btnCancel;
};

}  // namespace warehouse
