#include "warehouse/frm_edit.h"

#include <QDateEdit>
#include <QDateTime>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

#include "core/schema/columns.h"
#include "ui/db_actions.h"
#include "ui/dialogs.h"
#include "ui/form_builder.h"
#include "warehouse/dm.h"

namespace col = zel::col;

namespace warehouse {

TfrmEdit::TfrmEdit(TDM& dm, TfrmVybor& vybor, QWidget* parent) : MovementEditor(dm, vybor, parent) {
    setObjectName(QStringLiteral("frmEdit"));
    setWindowTitle(QStringLiteral("Редактирование записи в карточке"));
    auto* rows = new QFormLayout;
    rows->addRow(QStringLiteral("Дата:"), DateMove);
    zel::ui::FormBuilder form(*this, *rows, *dm.DSetMove);
    lblPostZak = addCounterparty(form, QStringLiteral("edPostZak"));
    lblRasxPrix =
        form.row(QStringLiteral("Приход:"), {makeQuantity(form, QStringLiteral("edRasxPrix"))});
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
    oldQuantity_ = movementQuantity(dm_);
    oldValue_ = move.value(receipt ? col::move::PRIXOD : col::move::RASXOD);
    return true;
}

void TfrmEdit::accept() {
    zel::Dataset& move = *dm_.DSetMove;
    const bool receipt = kind_ == MoveKind::Receipt;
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
    if (!zel::ui::runOrShowError(this, [&] { saveEditedMovement(dm_, DateMove->date()); })) {
        return;
    }
    if (!keepOpen) {
        QDialog::accept();
    }
}

}  // namespace warehouse
