#include "warehouse/frm_edit.h"

#include <QDateEdit>
#include <QDateTime>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/fb/error.h"
#include "core/schema/columns.h"
#include "core/values.h"
#include "ui/db_actions.h"
#include "ui/dialogs.h"
#include "ui/field_link.h"
#include "ui/form_builder.h"
#include "warehouse/dm.h"
#include "warehouse/frm_vybor.h"
#include "warehouse/window_kit.h"

namespace col = zel::col;

namespace warehouse {

TfrmEdit::TfrmEdit(TDM& dm, TfrmVybor& vybor, QWidget* parent)
    : QDialog(parent), dm_(dm), vybor_(vybor) {
    setObjectName(QStringLiteral("frmEdit"));
    setWindowTitle(QStringLiteral("Редактирование записи в карточке"));
    DateMove = new QDateEdit(this);
    DateMove->setObjectName(QStringLiteral("DateMove"));
    zel::ui::showDates(*DateMove);
    edPostZak = new QLineEdit(this);
    edPostZak->setObjectName(QStringLiteral("edPostZak"));
    edPostZak->setMinimumWidth(320);
    SpeedButton1 = new QToolButton(this);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setText(QStringLiteral("..."));
    edRasxPrix = new QLineEdit(this);
    edRasxPrix->setObjectName(QStringLiteral("edRasxPrix"));
    auto* value = new QLineEdit(this);
    value->setObjectName(QStringLiteral("edCena"));
    zel::ui::bindLineEdit(value, *dm.DSetMove, col::move::CENA);
    lblPostZak = new QLabel(this);
    lblRasxPrix = new QLabel(this);

    auto* counterparty = new QHBoxLayout;
    counterparty->addWidget(edPostZak);
    counterparty->addWidget(SpeedButton1);
    auto* rows = new QFormLayout;
    rows->addRow(QStringLiteral("Дата:"), DateMove);
    rows->addRow(lblPostZak, counterparty);
    rows->addRow(lblRasxPrix, edRasxPrix);
    rows->addRow(QStringLiteral("Стоимость:"), value);

    btnOk = namedButton(this, "btnOk", QStringLiteral("Принять"));
    btnCancel = namedButton(this, "btnCancel", QStringLiteral("Отмена"));
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(rows);
    layout->addLayout(acceptCancelRow(btnOk, btnCancel));
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { vybor_.pick(kind_, *this); });
    connect(btnOk, &QPushButton::clicked, this, &TfrmEdit::accept);
    connect(btnCancel, &QPushButton::clicked, this, &TfrmEdit::reject);
}

bool TfrmEdit::prepare() {
    zel::Dataset& move = *dm_.DSetMove;
    if (!move.isActive() || move.isEmpty()) {
        return false;
    }
    kind_ = movementKind(dm_);
    const bool receipt = kind_ == MoveKind::Receipt;
    lblPostZak->setText(receipt ? QStringLiteral("Поставщик:") : QStringLiteral("Заказ:"));
    lblRasxPrix->setText(receipt ? QStringLiteral("Приход:") : QStringLiteral("Расход:"));
    delete counterpartyLink_;
    delete quantityLink_;
    counterpartyLink_ =
        zel::ui::bindLineEdit(edPostZak, move, receipt ? col::move::POSTAV : col::move::POKUP);
    quantityLink_ =
        zel::ui::bindLineEdit(edRasxPrix, move, receipt ? col::move::PRIXOD : col::move::RASXOD);
    DateMove->setDate(move.value(col::move::DATA).toDateTime().date());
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
    const double quantity = movementQuantity(dm_);
    bool keepOpen = false;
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
    const QVariant kod = move.value(col::move::KOD);
    const QVariant quantity = move.value(quantityField);
    const QVariant counterparty = move.value(counterpartyField);
    const QVariant order = move.value(col::move::KODZAKAZ);
    const QVariant value = move.value(col::move::CENA);
    const QDate date = DateMove->date();
    bool found = false;
    const bool reloaded = zel::ui::runOrShowError(this, [&] {
        move.cancel();
        CurrentRows rows = dm_.currentRows();
        rows.movement = kod;
        dm_.refresh(rows);
        found = move.isActive() && zel::sameValue(move.value(col::move::KOD), kod);
    });
    if (reloaded && found && prepare()) {
        zel::ui::runOrShowError(this, [&] {
            move.edit();
            move.setValue(quantityField, quantity);
            move.setValue(counterpartyField, counterparty);
            move.setValue(col::move::KODZAKAZ, order);
            move.setValue(col::move::CENA, value);
        });
        DateMove->setDate(date);
    }
    zel::ui::Dialogs::warn(this, failedWriteText(error.text(), reloaded && found));
    if (!found) {
        QDialog::reject();
    }
}

void TfrmEdit::reject() {
    if (dm_.DSetMove->isEditing()) {
        dm_.DSetMove->cancel();
    }
    QDialog::reject();
}

}  // namespace warehouse
