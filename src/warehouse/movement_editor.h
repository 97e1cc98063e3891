#pragma once

#include <QVector>

#include "ui/editor_dialog.h"
#include "warehouse/movements.h"

class QDateEdit;
class QFormLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace zel::ui {
class FormBuilder;
}

namespace warehouse {

class TDM;
class TfrmVybor;

// What the receipt and issue window and the movement edit window share over the movement
// of DSetMove: the date first, the counterparty with "..." (a supplier or an order picked
// from a list), the quantity, the value; the counterparty and the quantity bound to the
// fields of the movement's kind; "Принять" / "Отмена" below, the cancel dropping what
// was typed. Each window orders its rows itself.
class MovementEditor : public zel::ui::EditorDialog {
    Q_OBJECT
  protected:
    MovementEditor(TDM& dm, TfrmVybor& vybor, QWidget* parent);

    // The counterparty's edit named `name` with "..." after it, on a row of its own;
    // returns the row's label, whose text follows the movement's kind.
    QLabel* addCounterparty(zel::ui::FormBuilder& form, const QString& name);
    // The quantity's edit named `name`, to be placed by the window.
    QLineEdit* makeQuantity(zel::ui::FormBuilder& form, const QString& name);
    // Binds them to the supplier and the receipt, or to the order and the issue.
    void bindTo(MoveKind kind);
    // The window's rows above "Принять" / "Отмена".
    void layOut(QFormLayout* rows);

    QVector<zel::Dataset*> edited() const override;

    TDM& dm_;
    MoveKind kind_ = MoveKind::Receipt;
    QDateEdit* DateMove;
    QToolButton* SpeedButton1 = nullptr;
    QPushButton* btnOk = nullptr;
    QPushButton* btnCancel = nullptr;

  private:
    TfrmVybor& vybor_;
    QLineEdit* counterparty_ = nullptr;
    QLineEdit* quantity_ = nullptr;
};

}  // namespace warehouse
