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

#include "core/schema/columns.h"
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

void TfrmEdit::reject() {
    if (dm_.DSetMove->isEditing()) {
        dm_.DSetMove->cancel();
    }
    QDialog::reject();
}

}  // namespace warehouse
