/*
 * Shared parts of the receipt, issue and movement edit windows over DSetMove. The constructor
 * creates only the unbound date edit; a window calls addCounterparty and makeQuantity while
 * building its rows, then bindTo to attach both edits to the fields of the movement's kind, and
 * layOut to put its rows above the accept and cancel buttons. The "..." button hands the current
 * kind and the dialog to the picker.
 */
#include "warehouse/movement_editor.h"

#include <QDateEdit>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/schema/columns.h"
#include "ui/form_builder.h"
#include "ui/window_kit.h"
#include "warehouse/dm.h"
#include "warehouse/frm_vybor.h"

namespace col = zel::col;

namespace warehouse {

namespace {

// Supplier names and order texts are long: the counterparty shows a good part of one.
constexpr int kCounterpartyWidth = 320;

}  // namespace

MovementEditor::MovementEditor(TDM& dm, TfrmVybor& vybor, QWidget* parent)
    : EditorDialog(parent), dm_(dm), vybor_(vybor) {
    // Not bound: "Принять" stores the date with the time of the movement.
    DateMove = new QDateEdit(this);
    DateMove->setObjectName(QStringLiteral("DateMove"));
    zel::ui::showDates(*DateMove);
}

QLabel* MovementEditor::addCounterparty(zel::ui::FormBuilder& form, const QString& name) {
    // Bound to POSTAV at first; bindTo rebinds it to the field of the kind.
    counterparty_ = form.lineEdit(name, col::move::POSTAV);
    counterparty_->setMinimumWidth(kCounterpartyWidth);
    SpeedButton1 = new QToolButton(this);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setText(QStringLiteral("..."));
    // kind_ is read at the click, so a later bindTo changes which list the picker offers.
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { vybor_.pick(kind_, *this); });
    return form.row(QStringLiteral("Поставщик:"), {counterparty_, SpeedButton1});
}

QLineEdit* MovementEditor::makeQuantity(zel::ui::FormBuilder& form, const QString& name) {
    quantity_ = form.lineEdit(name, col::move::PRIXOD);
    return quantity_;
}

// Must follow addCounterparty and makeQuantity: counterparty_ and quantity_ stay null until they
// run.
void MovementEditor::bindTo(MoveKind kind) {
    kind_ = kind;
    const bool receipt = kind == MoveKind::Receipt;
    // A receipt binds to POSTAV and PRIXOD, an issue to POKUP and RASXOD.
    zel::ui::rebindLineEdit(*counterparty_, *dm_.DSetMove,
                            receipt ? col::move::POSTAV : col::move::POKUP);
    zel::ui::rebindLineEdit(*quantity_, *dm_.DSetMove,
                            receipt ? col::move::PRIXOD : col::move::RASXOD);
}

void MovementEditor::layOut(QFormLayout* rows) {
    const zel::ui::AcceptCancel buttons = acceptCancelButtons(QStringLiteral("btnOk"));
    btnOk = buttons.accept;
    btnCancel = buttons.cancel;
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(rows);
    layout->addLayout(buttons.row);
}

QVector<zel::Dataset*> MovementEditor::edited() const {
    // Only the movement is edited by these windows.
    return {dm_.DSetMove};
}

}  // namespace warehouse
