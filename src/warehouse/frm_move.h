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

// "Приход товара" / "Расход товара": a new receipt or issue of the current material.
class TfrmMove : public QDialog {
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
    void reject() override;

  private:
    void bindFields();
    // After a write refused by the database (another workstation changed the material):
    // the material is read again, the movement started anew with what was typed, and the
    // user told; "Принять" may then be pressed again.
    void recoverFromFailedWrite(const fb::Error& error);

    TDM& dm_;
    TfrmVybor& vybor_;
    MoveKind kind_ = MoveKind::Receipt;
    bool useBy_ = false;
    zel::ui::FieldLink* quantityLink_ = nullptr;
    zel::ui::FieldLink* counterpartyLink_ = nullptr;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* lblDataGodn;
    QDateEdit* DateMove;
    QLineEdit* DBEdit1;
    QLineEdit* DBEdit2;
    QToolButton* SpeedButton1;
    QLineEdit* DBEdit3;
    QDateEdit* DataGodn;
    QPushButton* btnOk;
    QPushButton* btnCancel;
};

}  // namespace warehouse
