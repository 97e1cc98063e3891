/*
 * Builds and runs the window for entering one receipt or issue of the current material. run()
 * first goes through the refresh on the chosen material, then prepare() opens DSetMove, appends a
 * row tagged with the movement kind and sets the labels, dates and use-by row, and only then is
 * the window shown modally. accept() checks the typed quantity, then hands the row to
 * recordMovement. A refusal or dataset error keeps the window open with a warning, an fb::Error
 * goes through recoverFromFailedWrite, and success refreshes and closes. Cancelling refreshes as
 * well.
 */
#include "warehouse/frm_move.h"

#include <QDateEdit>
#include <QDateTime>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include "core/fb/error.h"
#include "core/schema/columns.h"
#include "ui/db_actions.h"
#include "ui/dialogs.h"
#include "ui/form_builder.h"
#include "ui/window_kit.h"
#include "warehouse/dm.h"
#include "warehouse/refresh_cycle.h"

namespace col = zel::col;

namespace warehouse {

// The date and quantity rows go into `rows` directly. The counterparty, price and use-by rows go
// through `form`, which works on DSetMove and returns their labels so prepare() can rename or hide
// them.
TfrmMove::TfrmMove(TDM& dm, TfrmVybor& vybor, QWidget* parent) : MovementEditor(dm, vybor, parent) {
    setObjectName(QStringLiteral("frmMove"));
    auto* rows = new QFormLayout;
    rows->addRow(QStringLiteral("Дата:"), DateMove);
    zel::ui::FormBuilder form(*this, *rows, *dm.DSetMove);
    DBEdit1 = makeQuantity(form, QStringLiteral("DBEdit1"));
    rows->addRow(QStringLiteral("Количество:"), DBEdit1);
    Label2 = addCounterparty(form, QStringLiteral("DBEdit2"));
    DBEdit3 = form.lineEdit(QStringLiteral("DBEdit3"), col::move::CENA);
    Label3 = form.row(QStringLiteral("Цена:"), {DBEdit3});
    // The use-by editor is not tied to a column. accept() reads it and passes it on only for
    // receipts of a type that has use-by dates.
    DataGodn = new QDateEdit(this);
    DataGodn->setObjectName(QStringLiteral("DataGodn"));
    zel::ui::showDates(*DataGodn);
    lblDataGodn = form.row(QStringLiteral("Годен до:"), {DataGodn});
    layOut(rows);
}

// Nothing is shown when the refresh on the chosen material fails or prepare() refuses.
void TfrmMove::run(MoveKind kind, QWidget& anchor) {
    if (!refreshOnChosenMaterial(dm_, &anchor) || !prepare(kind)) {
        return;
    }
    zel::ui::runModal(*this, anchor);
}

bool TfrmMove::prepare(MoveKind kind) {
    zel::Dataset& materials = *dm_.DSetMaterials;
    // With no open materials dataset or no current row there is nothing to move, and DSetMove is
    // left untouched.
    if (!materials.isActive() || materials.currentRow() < 0) {
        return false;
    }
    const bool receipt = kind == MoveKind::Receipt;
    setWindowTitle(receipt ? QStringLiteral("Приход товара") : QStringLiteral("Расход товара"));
    Label2->setText(receipt ? QStringLiteral("Поставщик:") : QStringLiteral("Заказ:"));
    Label3->setText(receipt ? QStringLiteral("Цена:") : QStringLiteral("Стоимость реализации:"));
    bindTo(kind);
    // Opening, appending and tagging run in one guarded block, and any error is shown over the
    // parent widget. KOD_TIP stores the integer value of the MoveKind.
    const bool started = zel::ui::runOrShowError(parentWidget(), [this, kind] {
        dm_.DSetMove->open();
        dm_.DSetMove->append();
        dm_.DSetMove->setValue(col::move::KOD_TIP, static_cast<int>(kind));
    });
    if (!started) {
        return false;
    }
    // Both dates start at today. useBy_ is kept for accept(), and the use-by row is visible only
    // for a receipt of a type with use-by dates.
    DateMove->setDate(QDate::currentDate());
    useBy_ = typeHasUseByDate(dm_);
    lblDataGodn->setVisible(useBy_ && receipt);
    DataGodn->setVisible(useBy_ && receipt);
    DataGodn->setDate(QDate::currentDate());
    DBEdit1->setFocus();
    return true;
}

void TfrmMove::accept() {
    // The raw text is checked before anything is written. A refusal warns and returns the focus to
    // the quantity.
    if (const Refusal refusal = quantityTextRefusal(DBEdit1->text()); refusal != Refusal::None) {
        zel::ui::Dialogs::warn(this, refusalText(refusal));
        DBEdit1->setFocus();
        return;
    }
    Refusal refusal = Refusal::None;
    // The moment is the chosen day combined with the current time of day, not midnight.
    const QDateTime moment(DateMove->date(), QTime::currentTime());
    // The use-by date is passed only for a receipt of a type that has one; otherwise std::nullopt.
    const std::optional<QDate> useBy = useBy_ && kind_ == MoveKind::Receipt
                                           ? std::optional<QDate>(DataGodn->date())
                                           : std::nullopt;
    // An fb::Error leads to the reload in recoverFromFailedWrite, while a dataset error is only
    // shown. In both cases the window stays open.
    try {
        refusal = recordMovement(dm_, kind_, moment, useBy);
    } catch (const fb::Error& error) {
        recoverFromFailedWrite(error);
        return;
    } catch (const zel::DatasetError& error) {
        zel::ui::Dialogs::warn(this, error.message());
        return;
    }
    // On a refusal nothing was recorded. For BeforeOpening, the opening date is read in its own
    // guarded block, so the warning is still shown if that read fails (with an invalid date).
    if (refusal != Refusal::None) {
        QDate opening;
        if (refusal == Refusal::BeforeOpening) {
            zel::ui::runOrShowError(this, [&] {
                opening = openingDate(dm_, dm_.DSetMove->value(col::move::KOD_MATERIAL));
            });
        }
        zel::ui::Dialogs::warn(this, refusalText(refusal, opening));
        // Only these two refusals move the focus back to the quantity.
        if (refusal == Refusal::BelowStockNorm || refusal == Refusal::BeforeOpening) {
            DBEdit1->setFocus();
        }
        return;
    }
    refreshShowingErrors(dm_, this);
    QDialog::accept();
}

void TfrmMove::recoverFromFailedWrite(const fb::Error& error) {
    // What the user typed survives the reload: the movement is started again on the
    // material as it is stored now.
    const zel::Dataset& move = *dm_.DSetMove;
    // The columns depend on the kind: a receipt uses PRIXOD and POSTAV, an issue uses RASXOD and
    // POKUP.
    const QVariant quantity =
        move.value(kind_ == MoveKind::Receipt ? col::move::PRIXOD : col::move::RASXOD);
    const QVariant counterparty =
        move.value(kind_ == MoveKind::Receipt ? col::move::POSTAV : col::move::POKUP);
    const QVariant order = move.value(col::move::KODZAKAZ);
    const QVariant price = move.value(col::move::CENA);
    const QDate date = DateMove->date();
    const QDate useBy = DataGodn->date();
    // cancel() drops the unsaved row before dm_.refresh() rereads. append() then starts a fresh
    // row that receives the saved values. The dates live in the editors rather than the row, so
    // they are restored after the block whatever its outcome.
    const bool reloaded = zel::ui::runOrShowError(this, [&] {
        dm_.DSetMove->cancel();
        dm_.refresh();
        dm_.DSetMove->append();
        zel::Dataset& again = *dm_.DSetMove;
        again.setValue(col::move::KOD_TIP, static_cast<int>(kind_));
        again.setValue(kind_ == MoveKind::Receipt ? col::move::PRIXOD : col::move::RASXOD,
                       quantity);
        again.setValue(kind_ == MoveKind::Receipt ? col::move::POSTAV : col::move::POKUP,
                       counterparty);
        again.setValue(col::move::KODZAKAZ, order);
        again.setValue(col::move::CENA, price);
    });
    DateMove->setDate(date);
    DataGodn->setDate(useBy);
    // `reloaded` tells failedWriteText whether the movement could be started again.
    zel::ui::Dialogs::warn(this, failedWriteText(error.text(), reloaded));
}

void TfrmMove::cancelled() {
    refreshShowingErrors(dm_, this);
}

}  // namespace warehouse
