/*
 * Dialog that edits the current movement. prepare must run before each showing: it sets the labels
 * for receipt or issue and takes a snapshot of the stored quantity. accept then checks the typed
 * quantity, asks before a changed quantity is saved, and saves through saveEditedMovement,
 * reporting any refusal. When the database refuses the write, recoverFromFailedWrite reloads the
 * movement, types the user's values in again and keeps the dialog open.
 */
#include "warehouse/frm_edit.h"

#include <QDateEdit>
#include <QDateTime>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

#include "core/fb/error.h"
#include "core/schema/columns.h"
#include "core/values.h"
#include "ui/db_actions.h"
#include "ui/dialogs.h"
#include "ui/form_builder.h"
#include "warehouse/dm.h"

namespace col = zel::col;

namespace warehouse {

// The form's fields write into DSetMove's current row, which is why accept can put the old
// quantity back with setValue. Both labels are set again by prepare for each movement.
TfrmEdit::TfrmEdit(TDM& dm, TfrmVybor& vybor, QWidget* parent) : MovementEditor(dm, vybor, parent) {
    setObjectName(QStringLiteral("frmEdit"));
    setWindowTitle(QStringLiteral("Редактирование записи в карточке"));
    auto* rows = new QFormLayout;
    rows->addRow(QStringLiteral("Дата:"), DateMove);
    zel::ui::FormBuilder form(*this, *rows, *dm.DSetMove);
    lblPostZak = addCounterparty(form, QStringLiteral("edPostZak"));
    edRasxPrix = makeQuantity(form, QStringLiteral("edRasxPrix"));
    lblRasxPrix = form.row(QStringLiteral("Приход:"), {edRasxPrix});
    form.lineEdit(QStringLiteral("edCena"), col::move::CENA, QStringLiteral("Стоимость:"));
    layOut(rows);
}

bool TfrmEdit::prepare() {
    zel::Dataset& move = *dm_.DSetMove;
    if (!move.isActive() || move.isEmpty()) {
        return false;
    }
    const MoveKind kind = movementKind(dm_);
    const bool receipt = kind == MoveKind::Receipt;
    lblPostZak->setText(receipt ? QStringLiteral("Поставщик:") : QStringLiteral("Заказ:"));
    lblRasxPrix->setText(receipt ? QStringLiteral("Приход:") : QStringLiteral("Расход:"));
    bindTo(kind);
    DateMove->setDate(move.value(col::move::DATA).toDateTime().date());
    // These are snapshots of the stored movement. oldValue_ stays invalid for the opening
    // movement, which has no quantity.
    oldQuantity_ = movementQuantity(dm_);
    oldValue_ = move.value(receipt ? col::move::PRIXOD : col::move::RASXOD);
    return true;
}

void TfrmEdit::accept() {
    zel::Dataset& move = *dm_.DSetMove;
    const bool receipt = kind_ == MoveKind::Receipt;
    // The opening movement carries no quantity and may keep carrying none.
    if (oldValue_.isValid() || !edRasxPrix->text().trimmed().isEmpty()) {
        if (const Refusal refusal = quantityTextRefusal(edRasxPrix->text());
            refusal != Refusal::None) {
            zel::ui::Dialogs::warn(this, refusalText(refusal));
            edRasxPrix->setFocus();
            return;
        }
    }
    // The quantity is read back from the row, not from the text field, and compared exactly with
    // the snapshot.
    const double quantity = movementQuantity(dm_);
    bool keepOpen = false;
    // Any answer but Yes puts the stored quantity back but still saves the other fields. keepOpen
    // then leaves the dialog open after the save.
    if (quantity != oldQuantity_ &&
        zel::ui::Dialogs::askYesNo(this, QStringLiteral("Было изменено количество "
                                                        "прихода(расхода), будет произведен "
                                                        "перерасчет карточки материала!")) !=
            zel::ui::Answer::Yes) {
        // The other changes are kept, the quantity goes back to what it was.
        move.setValue(receipt ? col::move::PRIXOD : col::move::RASXOD, oldValue_);
        keepOpen = true;
    }
    Refusal refusal = Refusal::None;
    // A database error goes to recovery. A dataset error only shows its message, and the dialog
    // stays open with what was typed.
    try {
        refusal = saveEditedMovement(dm_, DateMove->date());
    } catch (const fb::Error& error) {
        recoverFromFailedWrite(error);
        return;
    } catch (const zel::DatasetError& error) {
        zel::ui::Dialogs::warn(this, error.message());
        return;
    }
    if (refusal != Refusal::None) {
        QDate opening;
        if (refusal == Refusal::BeforeOpening) {
            // When the opening date cannot be read, the error is shown and the warning follows
            // with a null date.
            zel::ui::runOrShowError(
                this, [&] { opening = openingDate(dm_, move.value(col::move::KOD_MATERIAL)); });
        }
        zel::ui::Dialogs::warn(this, refusalText(refusal, opening));
        return;
    }
    if (!keepOpen) {
        QDialog::accept();
    }
}

void TfrmEdit::recoverFromFailedWrite(const fb::Error& error) {
    // What the user typed survives the reload: the movement is read again as stored now
    // and edited anew.
    zel::Dataset& move = *dm_.DSetMove;
    const bool receipt = kind_ == MoveKind::Receipt;
    const zel::ColumnName quantityField = receipt ? col::move::PRIXOD : col::move::RASXOD;
    const zel::ColumnName counterpartyField = receipt ? col::move::POSTAV : col::move::POKUP;
    // Everything typed is copied before cancel drops the pending edit.
    const QVariant kod = move.value(col::move::KOD);
    const QVariant quantity = move.value(quantityField);
    const QVariant counterparty = move.value(counterpartyField);
    const QVariant order = move.value(col::move::KODZAKAZ);
    const QVariant value = move.value(col::move::CENA);
    const QDate date = DateMove->date();
    bool found = false;
    const bool reloaded = zel::ui::runOrShowError(this, [&] {
        // The pending edit is cancelled first, because the refresh cycle commits and closes every
        // list.
        move.cancel();
        CurrentRows rows = dm_.currentRows();
        // The movement is found again by the key read before the cancel.
        rows.movement = kod;
        dm_.refresh(rows);
        found = move.isActive() && zel::sameValue(move.value(col::move::KOD), kod);
    });
    // prepare takes a new snapshot of the stored quantity, so a changed quantity is asked about
    // again on the next "Принять".
    if (reloaded && found && prepare()) {
        zel::ui::runOrShowError(this, [&] {
            move.edit();
            move.setValue(quantityField, quantity);
            move.setValue(counterpartyField, counterparty);
            move.setValue(col::move::KODZAKAZ, order);
            move.setValue(col::move::CENA, value);
        });
        // prepare has just set the date to the stored one; the typed date is put back because it
        // is passed to the save rather than held in the row.
        DateMove->setDate(date);
    }
    zel::ui::Dialogs::warn(this, failedWriteText(error.text(), reloaded && found));
    // Without the movement there is nothing to edit, so the dialog closes once the warning is
    // shown.
    if (!found) {
        QDialog::reject();
    }
}

}  // namespace warehouse
