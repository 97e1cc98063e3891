/*
 * Builds the make-ready window and hands each calculation to the print-part rules. The top shows
 * the order's run, the part's press-sheet count and its press make-ready as read-only figures; the
 * "..." button recalculates the press make-ready. Below, the norms grid and the items grid are
 * joined by ">>" (or a double click on a norm) to add an item and "<<" to remove one. The sum
 * label reads DSetSumPrilad and follows each reopen of it. Each calculation runs through
 * runOrShowError. done() stores the total before any close.
 */
#include "calculators/frm_calc_prilad.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "calculators/print_part_rules.h"
#include "core/dataset.h"
#include "core/schema/columns.h"
#include "ui/db_actions.h"
#include "ui/db_grid.h"
#include "ui/dialogs.h"
#include "ui/form_builder.h"
#include "ui/window_kit.h"
#include "zelvan/dm.h"

namespace costwin {

namespace col = zel::col;
using zel::ui::Dialogs;

namespace {

// The figures are read only: the calculation writes them.
QLineEdit* figure(QLineEdit* edit) {
    // A fixed width of 120 keeps the three figures aligned in the form's column.
    edit->setReadOnly(true);
    edit->setFixedWidth(120);
    return edit;
}

}  // namespace

TfrmCalcPrilad::TfrmCalcPrilad(zelvan::TDM& dm, QWidget* parent) : GridDialog(parent), dm_(dm) {
    setObjectName(QStringLiteral("frmCalcPrilad"));
    setWindowTitle(QStringLiteral("Расчет количества листов на приладку"));
    buildControls();
}

void TfrmCalcPrilad::buildControls() {
    auto* top = new QFormLayout;
    // Two builders on one form: the run binds to the order row, the other figures to the print
    // part row.
    zel::ui::FormBuilder order(*this, *top, *dm_.DSetZakaz);
    zel::ui::FormBuilder part(*this, *top, *dm_.DSetZakPrint);
    top->addRow(QStringLiteral("ТИРАЖ:"),
                figure(order.lineEdit(QStringLiteral("DBEdit1"), col::zakaz::TIRAZ)));
    top->addRow(QStringLiteral("Кол-во печатных листов:"),
                figure(part.lineEdit(QStringLiteral("DBEdit2"), col::zakprint::KOLLISTPECH)));
    btnPrilad = zel::ui::commandButton(this, QStringLiteral("btnPrilad"), QStringLiteral("..."));
    btnPrilad->setToolTip(QStringLiteral("Рассчитать приладку на печать"));
    btnPrilad->setFixedWidth(30);
    auto* pressRow = new QHBoxLayout;
    pressRow->addWidget(
        figure(part.lineEdit(QStringLiteral("DBEdit3"), col::zakprint::PRILADLISTPRINT)));
    pressRow->addWidget(btnPrilad);
    pressRow->addStretch();
    top->addRow(QStringLiteral("Приладка на печать:"), pressRow);

    dbgrPriladka = zel::ui::namedGrid(this, QStringLiteral("dbgrPriladka"));
    dbgrPriladka->setColumns({{col::priladka::NAME, QStringLiteral("Названия процессов")}});
    dbgrPriladka->setDataset(dm_.DSetPriladka);
    dbgrZakPrilad = zel::ui::namedGrid(this, QStringLiteral("dbgrZakPrilad"));
    // The "00000" third entry goes with the Листов column only.
    dbgrZakPrilad->setColumns(
        {{col::zak_prilad::NAME, QStringLiteral("Процесс")},
         {col::zak_prilad::KOLVO, QStringLiteral("Листов"), QStringLiteral("00000")}});
    dbgrZakPrilad->setDataset(dm_.DSetZakPrilad);
    btnRight = zel::ui::commandButton(this, QStringLiteral("btnRight"), QStringLiteral(">>"));
    btnLeft = zel::ui::commandButton(this, QStringLiteral("btnLeft"), QStringLiteral("<<"));
    auto* moves = new QVBoxLayout;
    moves->addStretch();
    moves->addWidget(btnRight);
    moves->addWidget(btnLeft);
    moves->addStretch();
    auto* lists = new QHBoxLayout;
    lists->addWidget(zel::ui::framed(this, QStringLiteral("Названия процессов"), dbgrPriladka), 1);
    lists->addLayout(moves);
    lists->addWidget(zel::ui::framed(this, QStringLiteral("Приладка в листах"), dbgrZakPrilad), 1);

    lbSum = new QLabel(this);
    lbSum->setObjectName(QStringLiteral("lbSum"));
    auto* bottom = new QFormLayout;
    bottom->addRow(QStringLiteral("Итого листов на приладку п/п процессов:"), lbSum);

    // Closing the window by any way stores the items and the total; "Принять" says so.
    btnOk = zel::ui::commandButton(this, QStringLiteral("btnOk"), QStringLiteral("Принять"));

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(lists, 1);
    layout->addLayout(bottom);
    layout->addLayout(zel::ui::buttonRow({btnOk}));

    connect(btnPrilad, &QPushButton::clicked, this, &TfrmCalcPrilad::calculatePress);
    connect(btnRight, &QPushButton::clicked, this, &TfrmCalcPrilad::addItem);
    connect(dbgrPriladka, &zel::ui::DbGrid::rowDoubleClicked, this, &TfrmCalcPrilad::addItem);
    connect(btnLeft, &QPushButton::clicked, this, &TfrmCalcPrilad::removeItem);
    connect(btnOk, &QPushButton::clicked, this, &QDialog::accept);
    // A reopen closes and opens the sum dataset. Listening to both keeps the label right at each
    // step: 0 while it is closed, the new total once it is open.
    for (auto signal : {&zel::Dataset::opened, &zel::Dataset::closed}) {
        connect(dm_.DSetSumPrilad, signal, this, &TfrmCalcPrilad::showSum);
    }
    // Column widths are left until first show, when the grids have their real size.
    fitColumnsOnFirstShow({dbgrPriladka, dbgrZakPrilad});
}

// A closed sum dataset, or one with no current row, shows 0 instead of reading KOLVO_SUM.
void TfrmCalcPrilad::showSum() {
    const zel::Dataset& sum = *dm_.DSetSumPrilad;
    const bool shown = sum.isActive() && sum.currentRow() >= 0;
    lbSum->setText(QString::number(shown ? sum.asDouble(zelvan::fields::KOLVO_SUM) : 0.0));
}

void TfrmCalcPrilad::calculatePress() {
    zel::ui::runOrShowError(this, [this] { calculatePressMakeReady(dm_); });
}

void TfrmCalcPrilad::addItem() {
    zel::ui::runOrShowError(this, [this] { addMakeReadyItem(dm_); });
}

// The norm grid is not touched: only the print part's items are removed.
void TfrmCalcPrilad::removeItem() {
    zel::Dataset& items = *dm_.DSetZakPrilad;
    if (!items.isActive() || items.isEmpty()) {
        Dialogs::inform(this, QStringLiteral("Нет записи для удаления, таблица пуста."));
    } else if (zel::ui::askDelete(this)) {
        // The lambda captures the dataset by reference, which is fine because runOrShowError runs
        // it at once.
        zel::ui::runOrShowError(this, [&items] { items.remove(); });
    }
    // The sum is reopened on every path, including an empty table, a declined question or a failed
    // removal, so the label always matches the items.
    zel::ui::runOrShowError(this, [this] { dm_.DSetSumPrilad->reopen(); });
}

void TfrmCalcPrilad::showEvent(QShowEvent* event) {
    // The label is filled before the base show, so the window first paints with the current sum
    // instead of a stale one.
    showSum();
    GridDialog::showEvent(event);
}

// Every way of closing passes through here: "Принять", Escape and the close box alike. The items'
// total therefore reaches ITOGOLISTPRILAD before QDialog::done runs, whatever the result code.
void TfrmCalcPrilad::done(int result) {
    zel::ui::runOrShowError(this, [this] { totalMakeReady(dm_); });
    QDialog::done(result);
}

}  // namespace costwin
