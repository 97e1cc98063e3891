#pragma once

#include "warehouse/movement_editor.h"

class QLabel;
class QLineEdit;

namespace fb {
class Error;
}

namespace warehouse {

class TDM;
class TfrmVybor;

// "Приход товара" / "Расход товара": a new receipt or issue of the current material.
class TfrmMove : public MovementEditor {
    Q_OBJECT
  public:
    TfrmMove(TDM& dm, TfrmVybor& vybor, QWidget* parent = nullptr);

    // A receipt or an issue as the main window and the stock card start it: the refresh
    // cycle, the window shown modally over `anchor` on a new movement, the cycle again.
    void run(MoveKind kind, QWidget& anchor);

    // Readies the window for a new movement of the current material; false when there is
    // no material or the movement could not be started (the error has been shown).
    bool prepare(MoveKind kind);

    // "Принять": refusals keep the window open with the movement unsaved.
    void accept() override;

  private:
    // "Отмена" goes through the refresh cycle.
    void cancelled() override;
    // After a write refused by the database (another workstation changed the material):
    // the material is read again, the movement started anew with what was typed, and the
    // user told; "Принять" may then be pressed again.
    void recoverFromFailedWrite(const fb::Error& error);

    bool useBy_ = false;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* lblDataGodn;
    QLineEdit* DBEdit1;
    QLineEdit* DBEdit3;
    QDateEdit* DataGodn;
};

}  // namespace warehouse
