#include "warehouse/frm_move.h"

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
#include "ui/db_actions.h"
#include "ui/dialogs.h"
#include "ui/field_link.h"
#include "ui/form_builder.h"
#include "warehouse/dm.h"
#include "warehouse/frm_vybor.h"
#include "warehouse/window_kit.h"

namespace col = zel::col;

namespace warehouse {

TfrmMove::TfrmMove(TDM& dm, TfrmVybor& vybor, QWidget* parent)
    : QDialog(parent), dm_(dm), vybor_(vybor) {
    setObjectName(QStringLiteral("frmMove"));
    DateMove = new QDateEdit(this);
    DateMove->setObjectName(QStringLiteral("DateMove"));
    zel::ui::showDates(*DateMove);
    DBEdit1 = new QLineEdit(this);
    DBEdit1->setObjectName(QStringLiteral("DBEdit1"));
    DBEdit2 = new QLineEdit(this);
    DBEdit2->setObjectName(QStringLiteral("DBEdit2"));
    DBEdit2->setMinimumWidth(320);
    SpeedButton1 = new QToolButton(this);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setText(QStringLiteral("..."));
    DBEdit3 = new QLineEdit(this);
    DBEdit3->setObjectName(QStringLiteral("DBEdit3"));
    zel::ui::bindLineEdit(DBEdit3, *dm.DSetMove, col::move::CENA);
    DataGodn = new QDateEdit(this);
    DataGodn->setObjectName(QStringLiteral("DataGodn"));
    zel::ui::showDates(*DataGodn);
    Label2 = new QLabel(this);
    Label3 = new QLabel(this);
    lblDataGodn = new QLabel(QStringLiteral("Годен до:"), this);

    auto* counterparty = new QHBoxLayout;
    counterparty->addWidget(DBEdit2);
    counterparty->addWidget(SpeedButton1);
    auto* rows = new QFormLayout;
    rows->addRow(QStringLiteral("Дата:"), DateMove);
    rows->addRow(QStringLiteral("Количество:"), DBEdit1);
    rows->addRow(Label2, counterparty);
    rows->addRow(Label3, DBEdit3);
    rows->addRow(lblDataGodn, DataGodn);

    btnOk = namedButton(this, "btnOk", QStringLiteral("Принять"));
    btnCancel = namedButton(this, "btnCancel", QStringLiteral("Отмена"));
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(rows);
    layout->addLayout(acceptCancelRow(btnOk, btnCancel));
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { vybor_.pick(kind_, *this); });
    connect(btnOk, &QPushButton::clicked, this, &TfrmMove::accept);
    connect(btnCancel, &QPushButton::clicked, this, &TfrmMove::reject);
}

void TfrmMove::bindFields() {
    delete quantityLink_;
    delete counterpartyLink_;
    const bool receipt = kind_ == MoveKind::Receipt;
    quantityLink_ = zel::ui::bindLineEdit(DBEdit1, *dm_.DSetMove,
                                          receipt ? col::move::PRIXOD : col::move::RASXOD);
    counterpartyLink_ = zel::ui::bindLineEdit(DBEdit2, *dm_.DSetMove,
                                              receipt ? col::move::POSTAV : col::move::POKUP);
}

void TfrmMove::run(MoveKind kind, QWidget& anchor) {
    if (!refreshOnChosenMaterial(dm_, &anchor) || !prepare(kind)) {
        return;
    }
    runModal(*this, anchor);
}

bool TfrmMove::prepare(MoveKind kind) {
    zel::Dataset& materials = *dm_.DSetMaterials;
    if (!materials.isActive() || materials.currentRow() < 0) {
        return false;
    }
    kind_ = kind;
    const bool receipt = kind == MoveKind::Receipt;
    setWindowTitle(receipt ? QStringLiteral("Приход товара") : QStringLiteral("Расход товара"));
    Label2->setText(receipt ? QStringLiteral("Поставщик:") : QStringLiteral("Заказ:"));
    Label3->setText(receipt ? QStringLiteral("Цена:") : QStringLiteral("Стоимость реализации:"));
    bindFields();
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
    if (const Refusal refusal = quantityTextRefusal(DBEdit1->text()); refusal != Refusal::None) {
        zel::ui::Dialogs::warn(this, refusalText(refusal));
        DBEdit1->setFocus();
        return;
    }
    Refusal refusal = Refusal::None;
    const QDateTime moment(DateMove->date(), QTime::currentTime());
    const std::optional<QDate> useBy = useBy_ && kind_ == MoveKind::Receipt
                                           ? std::optional<QDate>(DataGodn->date())
                                           : std::nullopt;
    try {
        refusal = recordMovement(dm_, kind_, moment, useBy);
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
            zel::ui::runOrShowError(this, [&] {
                opening = openingDate(dm_, dm_.DSetMove->value(col::move::KOD_MATERIAL));
            });
        }
        zel::ui::Dialogs::warn(this, refusalText(refusal, opening));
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
    const QVariant quantity =
        move.value(kind_ == MoveKind::Receipt ? col::move::PRIXOD : col::move::RASXOD);
    const QVariant counterparty =
        move.value(kind_ == MoveKind::Receipt ? col::move::POSTAV : col::move::POKUP);
    const QVariant order = move.value(col::move::KODZAKAZ);
    const QVariant price = move.value(col::move::CENA);
    const QDate date = DateMove->date();
    const QDate useBy = DataGodn->date();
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
    zel::ui::Dialogs::warn(this, failedWriteText(error.text(), reloaded));
}

void TfrmMove::reject() {
    if (dm_.DSetMove->isEditing()) {
        dm_.DSetMove->cancel();
    }
    refreshShowingErrors(dm_, this);
    QDialog::reject();
}

}  // namespace warehouse
