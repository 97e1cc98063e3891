#pragma once

#include <QDialog>

#include "warehouse/movements.h"

class QPushButton;
class QToolBar;
class QToolButton;

namespace zel::ui {
class DbGrid;
}

namespace warehouse {

class TDM;
class TfrmPostav;

// The picker of a movement's counterparty: the suppliers of a receipt (which it also
// lets the user add, edit, delete and print) or the current orders of an issue. The
// choice is written into the movement being entered or edited, not posted.
class TfrmVybor : public QDialog {
    Q_OBJECT
  public:
    TfrmVybor(TDM& dm, TfrmPostav& postav, QWidget* parent = nullptr);

    // Opens the list for `kind` (the current orders are opened here and closed again
    // afterwards) and shows the picker modally over `anchor`.
    void pick(MoveKind kind, const QWidget& anchor);

    // "Принять" (also a double click): writes the chosen row into the movement.
    void accept() override;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void updateButtons();
    void editSupplier(bool adding);
    void deleteSupplier();
    void printSuppliers();

    TDM& dm_;
    TfrmPostav& postav_;
    MoveKind kind_ = MoveKind::Receipt;
    zel::ui::DbGrid* DBGrid1;
    QToolBar* ToolBar1;
    QToolButton* btnAdd;
    QToolButton* btnEdit;
    QToolButton* btnDelete;
    QToolButton* btnPrint;
    QPushButton* btnOk;
    QPushButton* btnCancel;
};

}  // namespace warehouse
