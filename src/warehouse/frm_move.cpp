#include "warehouse/frm_move.h"

#include <QDateEdit>
#include <QDateTime>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include "core/schema/columns.h"
#include "ui/db_actions.h"
#include "ui/dialogs.h"
#include "ui/form_builder.h"
#include "ui/window_kit.h"
#include "warehouse/dm.h"
#include "warehouse/refresh_cycle.h"

namespace col = zel::col;

namespace warehouse {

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
    DataGodn = new QDateEdit(this);
    DataGodn->setObjectName(QStringLiteral("DataGodn"));
    zel::ui::showDates(*DataGodn);
    lblDataGodn = form.row(QStringLiteral("Годен до:"), {DataGodn});
    layOut(rows);
}

void TfrmMove::run(MoveKind kind, QWidget& anchor) {
    if (!refreshShowingErrors(dm_, &anchor) || !prepare(kind)) {
        return;
    }
    zel::ui::runModal(*this, anchor);
}

bool TfrmMove::prepare(MoveKind kind) {
    zel::Dataset& materials = *dm_.DSetMaterials;
    if (!materials.isActive() || materials.currentRow() < 0) {
        return false;
    }
    const bool receipt = kind == MoveKind::Receipt;
    setWindowTitle(receipt ? QStringLiteral("Приход товара") : QStringLiteral("Расход товара"));
    Label2->setText(receipt ? QStringLiteral("Поставщик:") : QStringLiteral("Заказ:"));
    Label3->setText(receipt ? QStringLiteral("Цена:") : QStringLiteral("Стоимость реализации:"));
    bindTo(kind);
    const bool started = zel::ui::runOrShowError(parentWidget(), [this, kind] {
        dm_.DSetMove->open();
        dm_.DSetMove->append();
        dm_.DSetMove->setValue(col::move::KOD_TIP, static_cast<int>(kind));
    });
    if (!started) {
        return false;
    }
    DateMove->setDate(QDate::currentDate());
    useBy_ = typeHasUseByDate(dm_);
    lblDataGodn->setVisible(useBy_ && receipt);
    DataGodn->setVisible(useBy_ && receipt);
    DataGodn->setDate(QDate::currentDate());
    DBEdit1->setFocus();
    return true;
}

void TfrmMove::accept() {
    Refusal refusal = Refusal::None;
    const QDateTime moment(DateMove->date(), QTime::currentTime());
    const std::optional<QDate> useBy = useBy_ && kind_ == MoveKind::Receipt
                                           ? std::optional<QDate>(DataGodn->date())
                                           : std::nullopt;
    if (!zel::ui::runOrShowError(this,
                                 [&] { refusal = recordMovement(dm_, kind_, moment, useBy); })) {
        return;
    }
    if (refusal != Refusal::None) {
        zel::ui::Dialogs::warn(this, refusalText(refusal));
        if (refusal == Refusal::BelowStockNorm) {
            DBEdit1->setFocus();
        }
        return;
    }
    refreshShowingErrors(dm_, this);
    QDialog::accept();
}

void TfrmMove::cancelled() {
    refreshShowingErrors(dm_, this);
}

}  // namespace warehouse
