/*
 * Shows a grid over DSetPostav for a receipt or DSetZakaz for an issue, and writes the chosen row
 * into the movement in DSetMove without posting it. pick() stores the kind and swaps the grid's
 * dataset and columns. For orders it also opens the dataset before the modal run and closes it
 * after. For suppliers a toolbar adds and edits rows through TfrmPostav and deletes them through
 * deleteSupplierAsked. Each of these reopens DSetPostav positioned on a key, and the toolbar also
 * prints a supplier list.
 */
#include "warehouse/frm_vybor.h"

#include <QPushButton>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/schema/columns.h"
#include "reports/report_preview.h"
#include "reports/warehouse_lists.h"
#include "ui/db_actions.h"
#include "ui/db_grid.h"
#include "ui/window_kit.h"
#include "warehouse/dm.h"
#include "warehouse/frm_postav.h"
#include "warehouse/movement_details.h"
#include "warehouse/row_deletion.h"
#include "warehouse/supplier_columns.h"

namespace col = zel::col;

namespace warehouse {

namespace {

// Grid columns for the order list; the supplier list takes supplierColumns().
const QVector<zel::ui::GridColumn> kOrderColumns = {
    {col::zakaz::DATA, QStringLiteral("Дата")},
    {col::zakaz::NUM, QStringLiteral("№ Заказа")},
    {col::zakaz::NAMEORG, QStringLiteral("Организация"), {}, 3},
    {col::zakaz::FIO, QStringLiteral("Контактное лицо"), {}, 2},
    {col::zakaz::TEL, QStringLiteral("Телефоны"), {}, 2},
    {col::zakaz::NAMEIZD, QStringLiteral("Название издания"), {}, 3},
    {col::zakaz::TIRAZ, QStringLiteral("Тираж")},
    {col::zakaz::FORMAT, QStringLiteral("Формат")},
    {col::zakaz::LEN, QStringLiteral("Длина")},
    {col::zakaz::WID, QStringLiteral("Ширина")},
    {col::zakaz::PAINT, QStringLiteral("Красок")},
};

}  // namespace

TfrmVybor::TfrmVybor(TDM& dm, TfrmPostav& postav, QWidget* parent)
    : QDialog(parent), dm_(dm), postav_(postav) {
    setObjectName(QStringLiteral("frmVybor"));
    setWindowTitle(QStringLiteral(" "));
    ToolBar1 = new QToolBar(this);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    btnAdd =
        zel::ui::namedToolButton(ToolBar1, QStringLiteral("btnAdd"), QStringLiteral("Добавить"));
    btnEdit =
        zel::ui::namedToolButton(ToolBar1, QStringLiteral("btnEdit"), QStringLiteral("Изменить"));
    btnDelete =
        zel::ui::namedToolButton(ToolBar1, QStringLiteral("btnDelete"), QStringLiteral("Удалить"));
    btnPrint =
        zel::ui::namedToolButton(ToolBar1, QStringLiteral("btnPrint"), QStringLiteral("Печать"));
    DBGrid1 = zel::ui::namedGrid(this, QStringLiteral("DBGrid1"));
    const zel::ui::AcceptCancel buttons = zel::ui::acceptCancelRow(this, QStringLiteral("btnOk"));
    btnOk = buttons.accept;
    btnCancel = buttons.cancel;
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ToolBar1);
    layout->addWidget(DBGrid1);
    layout->addLayout(buttons.row);
    resize(700, 500);

    connect(btnAdd, &QToolButton::clicked, this, [this] { editSupplier(true); });
    connect(btnEdit, &QToolButton::clicked, this, [this] { editSupplier(false); });
    connect(btnDelete, &QToolButton::clicked, this, &TfrmVybor::deleteSupplier);
    connect(btnPrint, &QToolButton::clicked, this, &TfrmVybor::printSuppliers);
    connect(DBGrid1, &zel::ui::DbGrid::rowDoubleClicked, this, &TfrmVybor::accept);
    connect(btnOk, &QPushButton::clicked, this, &TfrmVybor::accept);
    connect(btnCancel, &QPushButton::clicked, this, &TfrmVybor::reject);
}

void TfrmVybor::pick(MoveKind kind, const QWidget& anchor) {
    kind_ = kind;
    // The toolbar is shown only for suppliers.
    const bool suppliers = kind == MoveKind::Receipt;
    ToolBar1->setVisible(suppliers);
    if (suppliers) {
        DBGrid1->setDataset(dm_.DSetPostav);
        DBGrid1->setColumns(supplierColumns());
    } else {
        restoreCurrentOrders(dm_);
        // If the orders cannot be opened, the picker is not shown at all.
        if (!zel::ui::runOrShowError(this, [this] { dm_.DSetZakaz->open(); })) {
            return;
        }
        DBGrid1->setDataset(dm_.DSetZakaz);
        DBGrid1->setColumns(kOrderColumns);
    }
    updateButtons();
    zel::ui::runModal(*this, anchor, QSize(700, 500));
    // Only the orders are closed after the modal run.
    if (!suppliers) {
        dm_.DSetZakaz->close();
    }
}

void TfrmVybor::updateButtons() {
    // Only the supplier list decides these buttons, since the toolbar is hidden for orders.
    const bool any = dm_.DSetPostav->isActive() && !dm_.DSetPostav->isEmpty();
    btnEdit->setEnabled(any);
    btnDelete->setEnabled(any);
}

void TfrmVybor::accept() {
    zel::Dataset& move = *dm_.DSetMove;
    // The movement is put in edit state if needed but never posted. With no chosen row the block
    // returns early without an error, so the picker still closes and the movement is unchanged.
    const bool written = zel::ui::runOrShowError(this, [this, &move] {
        if (!move.isEditing()) {
            move.edit();
        }
        if (kind_ == MoveKind::Receipt) {
            zel::Dataset& suppliers = *dm_.DSetPostav;
            if (!suppliers.isActive() || suppliers.isEmpty()) {
                return;
            }
            // The supplier name is fitted to the POSTAV column, then stored in both POSTAV and
            // POST_POKU.
            const QString name =
                fitMoveColumn(col::move::POSTAV, suppliers.asString(col::postav::NAME));
            move.setValue(col::move::POSTAV, name);
            move.setValue(col::move::POST_POKU, name);
        } else {
            zel::Dataset& orders = *dm_.DSetZakaz;
            if (!orders.isActive() || orders.isEmpty()) {
                return;
            }
            // An issue stores the order's key in KODZAKAZ, and a text built from the order number
            // and organisation in both POKUP and POST_POKU.
            const QString recipient = recipientText(orders.asString(col::zakaz::NUM),
                                                    orders.asString(col::zakaz::NAMEORG));
            move.setValue(col::move::KODZAKAZ, orders.value(col::zakaz::KOD));
            move.setValue(col::move::POKUP, recipient);
            move.setValue(col::move::POST_POKU, recipient);
        }
    });
    if (written) {
        QDialog::accept();
    }
}

void TfrmVybor::editSupplier(bool adding) {
    zel::Dataset& suppliers = *dm_.DSetPostav;
    // The current supplier's key is kept to reopen the list on it. With no rows it is an invalid
    // QVariant.
    const QVariant kod = suppliers.isActive() && !suppliers.isEmpty()
                             ? suppliers.value(col::postav::KOD)
                             : QVariant();
    // If reopening fails, the supplier editor is not started.
    if (!zel::ui::runOrShowError(this, [&] {
            suppliers.close();
            suppliers.openAt(col::postav::KOD, kod);
        })) {
        return;
    }
    // fromPicker is true, so TfrmPostav saves or drops the row without a refresh, and the movement
    // in DSetMove stays as it is.
    if (postav_.prepare(adding ? TfrmPostav::Mode::New : TfrmPostav::Mode::Edit, true)) {
        zel::ui::runModal(postav_, *this);
    }
    updateButtons();
}

void TfrmVybor::deleteSupplier() {
    zel::Dataset& suppliers = *dm_.DSetPostav;
    if (!suppliers.isActive() || suppliers.isEmpty()) {
        return;
    }
    // `show` first holds the supplier to delete, then the key deleteSupplierAsked returns. If the
    // first block fails before that assignment, the second reopen still runs, on the original key.
    QVariant show = suppliers.value(col::postav::KOD);
    zel::ui::runOrShowError(this, [&] {
        suppliers.close();
        suppliers.openAt(col::postav::KOD, show);
        show = deleteSupplierAsked(dm_, this);
    });
    zel::ui::runOrShowError(this, [&] {
        suppliers.close();
        suppliers.openAt(col::postav::KOD, show);
    });
    updateButtons();
}

void TfrmVybor::printSuppliers() {
    zel::reports::showPreview(zel::reports::buildSupplierList(*dm_.DSetPostav), this);
}

void TfrmVybor::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Once the window has its final size.
    QTimer::singleShot(0, DBGrid1, [this] { DBGrid1->fitColumns(); });
}

}  // namespace warehouse
