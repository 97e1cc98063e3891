/*
 * Shows the pre-press and post-press works on two tabs built the same way by buildPage. One tab is
 * over DSetDoPech and the other over DSetPosPech. The wire lambda ties each tab's buttons to its
 * own dataset, so addWork and deleteWork serve both. updateButtons enables each delete button from
 * its list's row count. It runs on each showing and after every add or delete. "Закрыть" accepts
 * the dialog, and done settles both lists before it closes.
 */
#include "refdata/frm_raboty.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "core/schema/columns.h"
#include "ui/db_actions.h"
#include "ui/db_grid.h"
#include "ui/dialogs.h"
#include "ui/grid_edits.h"
#include "ui/row_reread.h"
#include "ui/window_kit.h"
#include "zelvan/dm.h"

namespace col = zel::col;

namespace zelvan {

using zel::ui::appendRow;
using zel::ui::DbGrid;
using zel::ui::hasRows;
using zel::ui::runOrShowError;
using zel::ui::settleOnClose;
using zel::ui::takeCellEdits;

TfrmRaboty::TfrmRaboty(TDM& dm, QWidget* parent) : QDialog(parent), dm_(dm) {
    setObjectName(QStringLiteral("frmRaboty"));
    setWindowTitle(QStringLiteral("Призводимые организацией работы"));
    dbgrDoPech = zel::ui::editableGrid(this, QStringLiteral("dbgrDoPech"), dm_.DSetDoPech);
    dbgrPosPech = zel::ui::editableGrid(this, QStringLiteral("dbgrPosPech"), dm_.DSetPosPech);
    btnAdd1 = zel::ui::namedButton(this, QStringLiteral("btnAdd1"), QStringLiteral("Добавить"));
    btnDel1 = zel::ui::namedButton(this, QStringLiteral("btnDel1"), QStringLiteral("Удалить"));
    btnAdd2 = zel::ui::namedButton(this, QStringLiteral("btnAdd2"), QStringLiteral("Добавить"));
    btnDel2 = zel::ui::namedButton(this, QStringLiteral("btnDel2"), QStringLiteral("Удалить"));
    btnClose = zel::ui::namedButton(this, QStringLiteral("btnClose"), QStringLiteral("Закрыть"));

    pgCtrl = new QTabWidget(this);
    pgCtrl->setObjectName(QStringLiteral("pgCtrl"));
    // buildPage moves the grid and buttons made above from the dialog into the new page widget.
    pgCtrl->addTab(buildPage(dbgrDoPech, btnAdd1, btnDel1), QStringLiteral("Допечатные процессы"));
    pgCtrl->addTab(buildPage(dbgrPosPech, btnAdd2, btnDel2),
                   QStringLiteral("Полепечатные процессы"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pgCtrl, 1);
    layout->addLayout(zel::ui::buttonRow({btnClose}));

    // Captures the dataset pointer current at construction, one pair of connections per tab.
    const auto wire = [this](QPushButton* add, QPushButton* remove, zel::Dataset* works) {
        connect(add, &QPushButton::clicked, this, [this, works] { addWork(*works); });
        connect(remove, &QPushButton::clicked, this, [this, works] { deleteWork(*works); });
    };
    wire(btnAdd1, btnDel1, dm_.DSetDoPech);
    wire(btnAdd2, btnDel2, dm_.DSetPosPech);
    connect(btnClose, &QPushButton::clicked, this, &QDialog::accept);
}

QWidget* TfrmRaboty::buildPage(DbGrid* grid, QPushButton* add, QPushButton* remove) {
    auto* page = new QWidget;
    grid->setParent(page);
    grid->setColumns({{col::raboty::NAME, QStringLiteral("Наименование")},
                      {col::raboty::TIMER, QStringLiteral("Время на 1 экз. (ч)")},
                      {col::raboty::CENA, QStringLiteral("Цена 1 экз.")}});
    // Only the name column stretches, so the time and price columns keep their width.
    grid->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    add->setParent(page);
    remove->setParent(page);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(add);
    buttons->addWidget(remove);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(grid, 1);
    layout->addLayout(buttons);
    return page;
}

// Runs after the base showEvent, so the delete buttons match the lists each time the dialog is
// shown.
void TfrmRaboty::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    updateButtons();
}

bool TfrmRaboty::savePending() {
    takeCellEdits(*this);
    // Both lists are posted whichever tab is active.
    return zel::ui::postPendingOrReread(this, dm_, {dm_.DSetDoPech, dm_.DSetPosPech}) ==
           zel::ui::WriteOutcome::Written;
}

void TfrmRaboty::updateButtons() {
    btnDel1->setEnabled(hasRows(*dm_.DSetDoPech));
    btnDel2->setEnabled(hasRows(*dm_.DSetPosPech));
}

void TfrmRaboty::addWork(zel::Dataset& works) {
    // The append runs only when savePending succeeds. Focus goes to the pre-press grid when works
    // is DSetDoPech, and to the post-press grid otherwise. The buttons are refreshed whatever
    // happened.
    if (savePending() && runOrShowError(this, [&works] { appendRow(works); })) {
        (&works == dm_.DSetDoPech ? dbgrDoPech : dbgrPosPech)->setFocus();
    }
    updateButtons();
}

// A row being typed is dropped by the deletion as it stands.
void TfrmRaboty::deleteWork(zel::Dataset& works) {
    takeCellEdits(*this);
    // An empty list returns with no message and without refreshing the buttons.
    if (!hasRows(works)) {
        return;
    }
    if (zel::ui::askDelete(this)) {
        zel::ui::removeOrReread(this, dm_, works);
    }
    updateButtons();
}

// The dialog closes only when settleOnClose returns true for both lists.
void TfrmRaboty::done(int result) {
    if (settleOnClose(*this, result, dm_, {dm_.DSetDoPech, dm_.DSetPosPech})) {
        QDialog::done(result);
    }
}

}  // namespace zelvan
