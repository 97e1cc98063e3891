/*
 * Shows the cheapest ways to print the current print part and compares the highlighted way's costs
 * with the part as it stands. chooseCheapestPress runs the search, reports when there is no
 * option, and hands the result to showSearch. showSearch fills the option table with at most
 * kListed rows and selects the first. Each selection change rebuilds the breakdown table from the
 * fixed list of cost lines. apply writes the selected option through applyPressOption and closes
 * the dialog only when that succeeds. The dialog keeps the search by value, so the table, the
 * breakdown and apply all work on the same data.
 */
#include "calculators/frm_best_press.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "core/display_text.h"
#include "costing/order_totals.h"
#include "ui/db_actions.h"
#include "ui/dialogs.h"
#include "ui/window_kit.h"
#include "ui/window_placement.h"
#include "zelvan/dm.h"

namespace costwin {

namespace {

// One line of the breakdown: what a share of the part's cost is made of.
struct CostLine {
    // The caption is UTF-8 text, converted when the row is drawn. amount is a plain function
    // pointer, which the capture-free lambdas in kCostLines convert to.
    const char* caption;
    double (*amount)(const costing::PrintPart&);
};

// Folds all the finishing figures of the part into the single "Отделка" line, so the breakdown
// does not need a row for each operation.
double finishing(const costing::PrintPart& p) {
    return p.COSTLAKIR + p.COSTPRIPR + p.COSTFALTS + p.COSTREZKA + p.COSTLISTPOD + p.COSTVYS +
           p.COSTSKLEIKA + p.COSTSHIVKA + p.COSTTISN + p.COSTNAKLLAKIR + p.COSTNAKLPRIPR +
           p.COSTNAKLFALTS + p.COSTNAKLREZKA + p.COSTNAKLLISTPOD + p.COSTNAKLVYS +
           p.COSTNAKLSKLEIKA + p.COSTNAKLSHIVKA + p.COSTNAKLTISN + p.CENAKLISH + p.CENAKONGR +
           p.CENAFOLG + p.CENASHTAMP;
}

// The breakdown rows, in display order. The last row uses PrintPartCost, the same function that
// gives the search's currentCost, so its "Сейчас" figure matches what the "Разница" column of the
// option list is measured from.
const CostLine kCostLines[] = {
    {"Бумага", [](const costing::PrintPart& p) { return double(p.CENABUM); }},
    {"Краска", [](const costing::PrintPart& p) { return double(p.CENAPAINT); }},
    {"Лак", [](const costing::PrintPart& p) { return double(p.CENALAK); }},
    {"Вспомогательные материалы",
     [](const costing::PrintPart& p) { return double(p.COSTVSPOMMATER); }},
    {"Фотоформы", [](const costing::PrintPart& p) { return double(p.CENAPHOTOV); }},
    {"Пластины", [](const costing::PrintPart& p) { return double(p.CENAPLAST); }},
    {"Труд", [](const costing::PrintPart& p) { return double(p.COSTTRUDITOG); }},
    {"Амортизация", [](const costing::PrintPart& p) { return double(p.COSTAMORT); }},
    {"Электроэнергия", [](const costing::PrintPart& p) { return double(p.COSTENERGY); }},
    {"Накладные расходы", [](const costing::PrintPart& p) { return double(p.COSTNAKLRASX); }},
    {"Химия", [](const costing::PrintPart& p) { return double(p.COSTCHIM); }},
    {"Отделка", finishing},
    {"Итого", costing::PrintPartCost},
};

// Twelve columns, matched by position to the twelve texts built in showSearch. The first four hold
// names, and the rest are numbers that cell right-aligns.
const QStringList kOptionColumns{QStringLiteral("Машина"),
                                 QStringLiteral("Режим"),
                                 QStringLiteral("Формат\nсо склада"),
                                 QStringLiteral("Формат\nв печать"),
                                 QStringLiteral("Изделий\nна листе"),
                                 QStringLiteral("Больших\nлистов"),
                                 QStringLiteral("Листов на\nприладку"),
                                 QStringLiteral("Часов\nпечати"),
                                 QStringLiteral("Бумага"),
                                 QStringLiteral("Пластины"),
                                 QStringLiteral("Итого"),
                                 QStringLiteral("Разница")};

QTableWidgetItem* cell(const QString& text, bool number) {
    auto* item = new QTableWidgetItem(text);
    // Leaving out ItemIsEditable keeps each cell read-only on its own, besides the table's
    // NoEditTriggers.
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    if (number) {
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    return item;
}

QTableWidget* readOnlyTable(QWidget* parent, const QString& name, const QStringList& columns) {
    auto* table = new QTableWidget(0, int(columns.size()), parent);
    table->setObjectName(name);
    table->setHorizontalHeaderLabels(columns);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->verticalHeader()->setVisible(false);
    // Rows are six pixels taller than the font. fitHeightToRows uses this row height, so the fixed
    // table heights follow the font.
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 6);
    return table;
}

// A table as high as its header and `rows` rows, with room for its scroll bar.
void fitHeightToRows(QTableWidget& table, int rows) {
    // Example: frame width 1, header 24, row height 20, scroll bar 16 and 10 rows give 2 + 24 +
    // 200 + 16 = 242 pixels.
    table.setFixedHeight(2 * table.frameWidth() + table.horizontalHeader()->sizeHint().height() +
                         rows * table.verticalHeader()->defaultSectionSize() +
                         table.horizontalScrollBar()->sizeHint().height());
}

QString signedMoney(double amount) {
    // Only amounts above zero get a leading "+". Zero and negative amounts are left as formatMoney
    // writes them, so a cheaper option's difference shows without a plus.
    return amount > 0 ? QStringLiteral("+") + zel::formatMoney(amount) : zel::formatMoney(amount);
}

}  // namespace

TfrmBestPress::TfrmBestPress(zelvan::TDM& dm, QWidget* parent) : QDialog(parent), dm_(dm) {
    setObjectName(QStringLiteral("frmBestPress"));
    setWindowTitle(QStringLiteral("Подбор машины и форматов"));
    buildControls();
}

void TfrmBestPress::buildControls() {
    grdOptions = readOnlyTable(this, QStringLiteral("grdOptions"), kOptionColumns);
    grdBreakdown = readOnlyTable(this, QStringLiteral("grdBreakdown"),
                                 {QStringLiteral("Статья"), QStringLiteral("Сейчас"),
                                  QStringLiteral("Выбрано"), QStringLiteral("Разница")});
    btnApply =
        zel::ui::commandButton(this, QStringLiteral("btnApply"), QStringLiteral("Применить"));
    btnClose = zel::ui::commandButton(this, QStringLiteral("btnClose"), QStringLiteral("Закрыть"));

    // Both heights are fixed once: kListed option rows, and one row per cost line. The window
    // layout therefore does not move as searches with fewer options are shown.
    fitHeightToRows(*grdOptions, kListed);
    fitHeightToRows(*grdBreakdown, int(std::size(kCostLines)));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(zel::ui::framed(
        this, QStringLiteral("Самые дешевые способы напечатать часть"), grdOptions));
    layout->addWidget(zel::ui::framed(this, QStringLiteral("Стоимость: сейчас и выбранный способ"),
                                      grdBreakdown));
    layout->addStretch();
    layout->addLayout(zel::ui::buttonRow({btnApply, btnClose}));

    // The breakdown is rebuilt on every selection change, including the clearSelection and
    // selectRow calls in showSearch.
    connect(grdOptions, &QTableWidget::itemSelectionChanged, this, &TfrmBestPress::showBreakdown);
    connect(btnApply, &QPushButton::clicked, this, &TfrmBestPress::apply);
    connect(btnClose, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmBestPress::showSearch(PressSearch search) {
    search_ = std::move(search);
    // At most kListed options are shown. Since they come from the front of the ranked list, table
    // row n is always search_.options[n].
    const int rows = std::min<int>(kListed, int(search_.options.size()));
    // The old selection is cleared before the rows are replaced, so the breakdown never refers to
    // a row of the previous search.
    grdOptions->clearSelection();
    grdOptions->setRowCount(rows);
    for (int row = 0; row < rows; ++row) {
        const costing::PressOption& option = search_.options[std::size_t(row)];
        const QString texts[] = {search_.pressName(option),
                                 search_.modeName(option),
                                 search_.parentFormatName(option),
                                 search_.pressFormatName(option),
                                 zel::formatCount(option.productsPerPressSheet),
                                 zel::formatNumber(option.parentSheets),
                                 zel::formatCount(option.makeReadySheets),
                                 zel::formatNumber(option.pressHours),
                                 zel::formatMoney(option.paperCost),
                                 zel::formatMoney(option.platesCost),
                                 zel::formatMoney(option.cost),
                                 signedMoney(option.cost - search_.currentCost)};
        for (int column = 0; column < int(std::size(texts)); ++column) {
            grdOptions->setItem(row, column, cell(texts[column], column >= 4));
        }
    }
    grdOptions->resizeColumnsToContents();
    // With no rows, "Применить" is disabled and the breakdown shows only the current costs.
    btnApply->setEnabled(rows > 0);
    if (rows > 0) {
        grdOptions->selectRow(0);
    }
    showBreakdown();
}

void TfrmBestPress::showBreakdown() {
    const int row = grdOptions->currentRow();
    // currentRow can stay set after the selection is cleared, so the row must also be selected to
    // count as chosen.
    const bool chosen = row >= 0 && row < int(search_.options.size()) &&
                        grdOptions->selectionModel()->isRowSelected(row, QModelIndex());
    // With nothing chosen, the current part is used for both amounts, and the "Выбрано" and
    // "Разница" columns are left blank.
    const costing::PrintPart printed =
        chosen ? search_.printedBy(search_.options[std::size_t(row)]) : search_.current;
    grdBreakdown->setRowCount(int(std::size(kCostLines)));
    for (int line = 0; line < int(std::size(kCostLines)); ++line) {
        const double now = kCostLines[line].amount(search_.current);
        const double then = kCostLines[line].amount(printed);
        grdBreakdown->setItem(line, 0, cell(QString::fromUtf8(kCostLines[line].caption), false));
        grdBreakdown->setItem(line, 1, cell(zel::formatMoney(now), true));
        grdBreakdown->setItem(line, 2, cell(chosen ? zel::formatMoney(then) : QString(), true));
        grdBreakdown->setItem(line, 3, cell(chosen ? signedMoney(then - now) : QString(), true));
    }
    grdBreakdown->resizeColumnsToContents();
}

void TfrmBestPress::apply() {
    const int row = grdOptions->currentRow();
    // Uses the same rule as showBreakdown, so the option applied is always the one whose costs are
    // shown.
    if (row < 0 || row >= int(search_.options.size()) ||
        !grdOptions->selectionModel()->isRowSelected(row, QModelIndex())) {
        return;
    }
    // The dialog closes only when applyPressOption finishes without an error. After an error it
    // stays open with the same search, so another row can be tried.
    if (zel::ui::runOrShowError(
            this, [&] { applyPressOption(dm_, search_, search_.options[std::size_t(row)]); })) {
        accept();
    }
}

void chooseCheapestPress(zelvan::TDM& dm, TfrmBestPress& window, QWidget* inputWindow) {
    // Needs an open print part with a current row. Otherwise nothing happens and no message is
    // shown.
    if (!dm.DSetZakPrint->isActive() || dm.DSetZakPrint->currentRow() < 0) {
        return;
    }
    PressSearch search;
    // When the search fails, its error is shown over the input window and the dialog does not
    // open.
    if (!zel::ui::runOrShowError(inputWindow, [&] { search = searchCheapestPress(dm); })) {
        return;
    }
    // An empty ranking gets its own message instead of a dialog with an empty table and a disabled
    // button.
    if (search.options.empty()) {
        zel::ui::Dialogs::inform(
            inputWindow, QStringLiteral("Ни одна печатная машина не может напечатать эту часть "
                                        "ни на одной паре форматов: подбирать не из чего."));
        return;
    }
    window.showSearch(std::move(search));
    // The dialog is reset from any minimised or maximised state and given its working size each
    // time it opens.
    window.setWindowState(Qt::WindowNoState);
    window.resize(1060, 680);
    if (inputWindow != nullptr) {
        zel::ui::openOver(window, *inputWindow);
    }
    // Modal: the input window waits until the dialog is closed or the option is applied.
    window.exec();
}

}  // namespace costwin
