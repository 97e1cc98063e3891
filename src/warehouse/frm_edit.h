#pragma once

#include <QVariant>

#include "warehouse/movement_editor.h"

class QLabel;
class QLineEdit;

namespace fb {
class Error;
}

namespace warehouse {

class TDM;
class TfrmVybor;

// "Редактирование записи в карточке": the date, counterparty, quantity and value of the
// current movement. A changed quantity is confirmed first; every saved change leaves
// the material's running balances right.
class TfrmEdit : public MovementEditor {
    Q_OBJECT
  public:
    TfrmEdit(TDM& dm, TfrmVybor& vybor, QWidget* parent = nullptr);

    // Readies the window for the current movement; false when there is none.
    bool prepare();

    void accept() override;

  private:
    // After a write refused by the database: the movement is read again, edited anew with
    // what was typed, and the user told; "Принять" may then be pressed again.
    void recoverFromFailedWrite(const fb::Error& error);

    double oldQuantity_ = 0;
    QVariant oldValue_;  // the quantity field as stored, empty included
    QLabel* lblPostZak;
    QLabel* lblRasxPrix;
    QLineEdit* edRasxPrix;
};

}  // namespace warehouse
