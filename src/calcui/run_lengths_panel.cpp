/*
 * Drives the run-lengths table of a result window. Row 0 holds the order's own run, read from
 * DSetZakaz. Rows 1 onward take typed or typical runs, and the other columns show the prices of
 * the last calculation. calculate checks the typed texts with readTypedRuns and prices the runs.
 * It keeps the result in prices_, fills the price columns through showPrices and stores the runs
 * with the order. Editing a typed run or toggling the reformat box drops prices_ through
 * clearResults, so prices are not left beside runs changed after them; acceptRun treats prices_[i]
 * as the price of row i.
 */
#include "calcui/run_lengths_panel.h"

#include <QCheckBox>
#include <QDateTime>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "calcui/run_length_rules.h"
#include "core/display_text.h"
#include "core/schema/columns.h"
#include "reports/run_chart.h"
#include "ui/db_actions.h"
#include "ui/dialogs.h"
#include "ui/window_kit.h"
#include "zelvan/dm.h"

namespace calcui {
namespace {

namespace col = zel::col;

// Columns of grRuns in header order; Price up to ColumnCount are the result columns that
// clearResults empties, and ColumnCount also sizes the table.
enum Column { Run, Price, PerCopy, CostPrice, PerThousand, Sheets, ColumnCount };

// The run column takes whole numbers of copies only: nothing else can be typed.
class RunDelegate : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // Only a QLineEdit editor gets the validator, which bounds it to 1..kLargestRunLength and is
    // owned by the line edit, so it goes with the editor.
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override {
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        if (auto* line = qobject_cast<QLineEdit*>(editor)) {
            line->setValidator(
                new QIntValidator(1, static_cast<int>(costing::kLargestRunLength), line));
        }
        return editor;
    }
};

// The cast cuts any fraction and the Russian locale groups the digits, e.g. 12500.0 shows as 12
// 500 with the locale's group separator.
QString copies(double run) {
    return QLocale(QLocale::Russian).toString(static_cast<qlonglong>(run));
}

QString money(double value) {
    return zel::formatMoney(QVariant(value));
}

// The sheets of every print part, "parent sheet / press sheet", parts apart by "; ".
QString sheetsText(const costing::RunPrice& price) {
    // A price with no sheets gives an empty string.
    QStringList parts;
    for (const costing::PartSheets& sheets : price.sheets) {
        parts.append(QStringLiteral("%1 / %2").arg(QString::fromStdString(sheets.parentFormat),
                                                   QString::fromStdString(sheets.pressFormat)));
    }
    return parts.join(QStringLiteral("; "));
}

// Every result cell and the own-run cell are built here: the editable flag is cleared, so only Run
// cells of rows 1 onward can be typed in. Vertical centring is always added to the given
// horizontal alignment.
QTableWidgetItem* readOnly(const QString& text, Qt::Alignment alignment = Qt::AlignRight) {
    auto* item = new QTableWidgetItem(text);
    item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    item->setTextAlignment(alignment | Qt::AlignVCenter);
    return item;
}

}  // namespace

// Builds widgets and wiring only: no Run items exist yet. fillTypical, calculate, open and
// acceptRun call item(row, Run) on rows 1 onward without a null check, so load (or open, which
// calls it) must run first.
RunLengthsPanel::RunLengthsPanel(zelvan::TDM& dm, costing::ProductFamily family, QWidget* parent)
    : QWidget(parent), dm_(dm), family_(family) {
    setObjectName(QStringLiteral("pnlRuns"));
    // One row per run the table may hold, row 0 being the order's own.
    grRuns = new QTableWidget(static_cast<int>(costing::kMaxRunLengths), ColumnCount, this);
    grRuns->setObjectName(QStringLiteral("grRuns"));
    grRuns->setHorizontalHeaderLabels(
        {QStringLiteral("Тираж"), QStringLiteral("Стоимость"), QStringLiteral("За экземпляр"),
         QStringLiteral("Себестоимость"), QStringLiteral("За каждую следующую 1000"),
         QStringLiteral("Лист")});
    // The delegate is parented to the table, so it is deleted with it.
    grRuns->setItemDelegateForColumn(Run, new RunDelegate(grRuns));
    grRuns->verticalHeader()->setVisible(false);
    grRuns->setSelectionBehavior(QAbstractItemView::SelectRows);
    grRuns->setSelectionMode(QAbstractItemView::SingleSelection);
    grRuns->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    grRuns->horizontalHeader()->setStretchLastSection(true);

    btnTypical =
        zel::ui::commandButton(this, QStringLiteral("btnTypical"), QStringLiteral("Типовые"));
    chbReformat = new QCheckBox(QStringLiteral("Подбирать форматы для каждого тиража"), this);
    chbReformat->setObjectName(QStringLiteral("chbReformat"));
    btnCalcRuns =
        zel::ui::commandButton(this, QStringLiteral("btnCalcRuns"), QStringLiteral("Рассчитать"));
    btnAcceptRun = zel::ui::commandButton(this, QStringLiteral("btnAcceptRun"),
                                          QStringLiteral("Принять тираж"));
    lbRunsNote = new QLabel(this);
    lbRunsNote->setObjectName(QStringLiteral("lbRunsNote"));
    lbRunsNote->setWordWrap(true);
    chartRuns = new QWidget(this);
    chartRuns->setObjectName(QStringLiteral("chartRuns"));
    chartRuns->setMinimumSize(420, 300);
    // The chart area gets an empty layout here; drawChart takes chartRuns->layout() to swap the
    // chart in and out.
    new QVBoxLayout(chartRuns);

    auto* tableSide = new QVBoxLayout;
    tableSide->addWidget(grRuns, 1);
    auto* buttons = new QHBoxLayout;
    for (QWidget* widget : std::initializer_list<QWidget*>{btnTypical, chbReformat}) {
        buttons->addWidget(widget);
    }
    buttons->addStretch();
    for (QWidget* widget : std::initializer_list<QWidget*>{btnCalcRuns, btnAcceptRun}) {
        buttons->addWidget(widget);
    }
    tableSide->addLayout(buttons);
    tableSide->addWidget(lbRunsNote);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(tableSide, 3);
    layout->addWidget(chartRuns, 2);

    connect(btnTypical, &QPushButton::clicked, this, &RunLengthsPanel::fillTypical);
    connect(btnCalcRuns, &QPushButton::clicked, this, &RunLengthsPanel::calculate);
    connect(btnAcceptRun, &QPushButton::clicked, this, &RunLengthsPanel::acceptRun);
    // Prices and sheets depend on whether formats are chosen again per run, so toggling the box
    // drops them.
    connect(chbReformat, &QCheckBox::toggled, this, &RunLengthsPanel::clearResults);
    connect(grRuns, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        // Only user edits of typed runs reach this: row 0 and the result columns are read-only,
        // and the panel's own setItem/setText calls run under a QSignalBlocker.
        if (item->column() == Run && item->row() > 0) {
            clearResults();
        }
    });
    // There is nothing to accept until showPrices finds more than the own run priced.
    btnAcceptRun->setEnabled(false);
}

void RunLengthsPanel::load() {
    // Blocked so creating items does not fire itemChanged. Row 0 is rebuilt from TIRAZ on every
    // load, so it follows a run changed by acceptRun. Typed items are only created where missing,
    // which keeps what was typed.
    const QSignalBlocker blocker(grRuns);
    const double own = dm_.DSetZakaz->asDouble(col::zakaz::TIRAZ);
    QTableWidgetItem* first = readOnly(copies(own));
    QFont bold = first->font();
    bold.setBold(true);
    first->setFont(bold);
    first->setToolTip(QStringLiteral("Тираж заказа"));
    grRuns->setItem(0, Run, first);
    for (int row = 1; row < grRuns->rowCount(); ++row) {
        if (grRuns->item(row, Run) == nullptr) {
            auto* typed = new QTableWidgetItem;
            typed->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            grRuns->setItem(row, Run, typed);
        }
    }
    clearResults();
}

// One entry per typed row, blanks included, so entry i belongs to row i+1; readTypedRuns drops the
// blanks.
QStringList RunLengthsPanel::typedRuns() const {
    QStringList typed;
    for (int row = 1; row < grRuns->rowCount(); ++row) {
        const QTableWidgetItem* item = grRuns->item(row, Run);
        typed.append(item != nullptr ? item->text() : QString());
    }
    return typed;
}

// Typical runs derived from the order's own run fill rows 1 onward in order. Rows past the list
// are blanked, and typical runs past the last row are dropped. For example, with 8 rows and 5
// typical runs, rows 1 to 5 get them and rows 6 and 7 are emptied.
void RunLengthsPanel::fillTypical() {
    const std::vector<double> typical =
        costing::TypicalRunLengths(dm_.DSetZakaz->asDouble(col::zakaz::TIRAZ));
    const QSignalBlocker blocker(grRuns);
    for (int row = 1; row < grRuns->rowCount(); ++row) {
        const auto index = static_cast<std::size_t>(row - 1);
        grRuns->item(row, Run)->setText(index < typical.size() ? copies(typical[index])
                                                               : QString());
    }
    clearResults();
}

// Every result cell of every row, row 0 included, gets a fresh empty read-only item. prices_ is
// cleared before drawChart, so the old chart is removed and none is drawn.
void RunLengthsPanel::clearResults() {
    prices_.clear();
    const QSignalBlocker blocker(grRuns);
    for (int row = 0; row < grRuns->rowCount(); ++row) {
        for (int column = Price; column < ColumnCount; ++column) {
            grRuns->setItem(row, column, readOnly(QString()));
        }
    }
    lbRunsNote->clear();
    btnAcceptRun->setEnabled(false);
    drawChart();
}

void RunLengthsPanel::calculate() {
    // A refusal is only warned about and leaves the table and any earlier results as they were.
    const TypedRuns typed = readTypedRuns(dm_.DSetZakaz->asDouble(col::zakaz::TIRAZ), typedRuns());
    if (!typed.refusal.isEmpty()) {
        zel::ui::Dialogs::warn(this, typed.refusal);
        return;
    }
    std::vector<costing::RunPrice> prices;
    costing::OrderRecords order;
    // Reading the order and pricing share one guarded call; on an error it shows, prices_ and the
    // rows stay unchanged.
    if (!zel::ui::runOrShowError(this, [&] {
            order = readOrderRecords(dm_, family_);
            prices = priceRunLengths(dm_, family_, typed.runs, chbReformat->isChecked());
        })) {
        return;
    }
    // The runs are shown in the order they were priced: the order's own, then the typed
    // ones without the blank rows.
    const QSignalBlocker blocker(grRuns);
    // Rows are rewritten from typed.runs, which begins with the own run, so row r shows
    // typed.runs[r]. With own run 1000 and typed texts "", "5000", "", "2000", the runs are {1000,
    // 5000, 2000}. Rows 1 and 2 then show 5000 and 2000 and the rest are blank. This keeps row i
    // aligned with prices_[i].
    for (int row = 1; row < grRuns->rowCount(); ++row) {
        const auto index = static_cast<std::size_t>(row);
        grRuns->item(row, Run)->setText(index < typed.runs.size() ? copies(typed.runs[index])
                                                                  : QString());
    }
    // Set before store, which writes prices_.
    prices_ = std::move(prices);
    showPrices();
    // Stored after the table is shown, so a failed store still leaves the prices on screen.
    store(order);
}

void RunLengthsPanel::store(const costing::OrderRecords& order) {
    // One timestamp serves both the stored runs and the note.
    const QDateTime now = QDateTime::currentDateTime();
    zel::ui::runOrShowError(this, [&] {
        try {
            // All priced runs, the own one included, replace whatever was stored for the order's
            // KOD.
            zel::records::replaceRunLengths(dm_.transaction(),
                                            dm_.DSetZakaz->value(col::zakaz::KOD),
                                            storedRuns(prices_, order, now));
            // Appended to the note showPrices just wrote, so the count and the sheet remark stay.
            lbRunsNote->setText(lbRunsNote->text() +
                                QStringLiteral(" Сохранено с заказом %1.")
                                    .arg(QLocale(QLocale::Russian)
                                             .toString(now, QStringLiteral("dd.MM.yyyy HH:mm"))));
        } catch (const zel::records::RunLengthsMissing& missing) {
            // A database without the run table gets its own notice as a warning; other errors are
            // left to runOrShowError.
            zel::ui::Dialogs::warn(this, missing.notice());
        }
    });
}

void RunLengthsPanel::open() {
    // load first, so row 0 and the empty typed items exist before stored runs are written into
    // them.
    load();
    QVector<zel::records::StoredRun> stored;
    QString missingNotice;
    zel::ui::runOrShowError(this, [&] {
        try {
            stored = zel::records::loadRunLengths(dm_.transaction(),
                                                  dm_.DSetZakaz->value(col::zakaz::KOD));
        } catch (const zel::records::RunLengthsMissing& missing) {
            missingNotice = missing.notice();
        }
    });
    // Without the run table, the note says so and the typed rows stay as load left them.
    if (!missingNotice.isEmpty()) {
        lbRunsNote->setText(missingNotice);
        return;
    }
    const double own = dm_.DSetZakaz->asDouble(col::zakaz::TIRAZ);
    const QSignalBlocker blocker(grRuns);
    int row = 1;
    for (const zel::records::StoredRun& run : stored) {
        // The own run is skipped since row 0 shows it, comparing doubles exactly, and runs past
        // the last row are dropped. Only run lengths come back, no prices: stored 1000, 2000, 5000
        // with own run 2000 fill rows 1 and 2 with 1000 and 5000.
        if (run.runLength != own && row < grRuns->rowCount()) {
            grRuns->item(row++, Run)->setText(copies(run.runLength));
        }
    }
    // Rows left over are blanked, so typed text kept by load does not mix with the stored runs.
    for (; row < grRuns->rowCount(); ++row) {
        grRuns->item(row, Run)->setText(QString());
    }
    // The time comes from the first stored run; storedRuns stamps every run with one calculatedAt.
    if (!stored.isEmpty() && stored.first().calculatedAt.isValid()) {
        lbRunsNote->setText(QStringLiteral("Тиражи, рассчитанные %1.")
                                .arg(QLocale(QLocale::Russian)
                                         .toString(stored.first().calculatedAt,
                                                   QStringLiteral("dd.MM.yyyy HH:mm"))));
    }
}

void RunLengthsPanel::showPrices() {
    const QSignalBlocker blocker(grRuns);
    bool otherSheets = false;
    for (std::size_t i = 0; i < prices_.size(); ++i) {
        const costing::RunPrice& price = prices_[i];
        const int row = static_cast<int>(i);
        // Row i gets prices_[i], row 0 being the own run.
        grRuns->setItem(row, Price, readOnly(money(price.totals.STOIM)));
        grRuns->setItem(row, PerCopy, readOnly(money(price.totals.EXEMP)));
        grRuns->setItem(row, CostPrice, readOnly(money(price.totals.SEBES)));
        // perExtraThousand is optional; a dash shows when it holds no value.
        grRuns->setItem(row, PerThousand,
                        readOnly(price.perExtraThousand ? money(*price.perExtraThousand)
                                                        : QStringLiteral("—")));
        QTableWidgetItem* sheets = readOnly(sheetsText(price), Qt::AlignLeft);
        // Marked with "≠", bold and a tooltip, and remembered for the note below.
        if (price.otherSheets) {
            sheets->setText(QStringLiteral("≠ ") + sheets->text());
            QFont bold = sheets->font();
            bold.setBold(true);
            sheets->setFont(bold);
            sheets->setToolTip(QStringLiteral("Лист отличается от листа заказа"));
            otherSheets = true;
        }
        grRuns->setItem(row, Sheets, sheets);
    }
    lbRunsNote->setText(QStringLiteral("Рассчитано тиражей: %1. ").arg(prices_.size()) +
                        (otherSheets ? QStringLiteral("«≠» — лист отличается от листа заказа.")
                                     : QStringLiteral("Все тиражи — на листах заказа.")));
    // Accepting needs at least one priced run besides the own one in row 0.
    btnAcceptRun->setEnabled(prices_.size() > 1);
    drawChart();
}

void RunLengthsPanel::drawChart() {
    QLayout* place = chartRuns->layout();
    // Deletes each widget the layout holds together with its layout item, leaving the area empty
    // before a new chart goes in.
    while (QLayoutItem* item = place->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    if (prices_.empty()) {
        return;
    }
    QVector<zel::reports::RunPoint> points;
    for (const costing::RunPrice& price : prices_) {
        // Runs are cast to int for the chart. The points are sorted by run because prices_ lists
        // the own run first, not in size order.
        points.append({static_cast<int>(price.run), price.totals.EXEMP});
    }
    std::sort(points.begin(), points.end(),
              [](const auto& a, const auto& b) { return a.runLength < b.runLength; });
    // DSetObsh is opened before its OSNVAL text is read and handed to the chart.
    dm_.DSetObsh->open();
    QWidget* chart =
        zel::reports::runChartView(points, dm_.DSetObsh->asString(col::obsh::OSNVAL), chartRuns);
    chart->setObjectName(QStringLiteral("chartRunsView"));
    place->addWidget(chart);
}

void RunLengthsPanel::acceptRun() {
    const int row = grRuns->currentRow();
    // Row 0 is the own run, and rows at or past prices_.size() have no price, so both are refused.
    if (row < 1 || static_cast<std::size_t>(row) >= prices_.size()) {
        zel::ui::Dialogs::inform(this, QStringLiteral("Выберите в таблице рассчитанный тираж, "
                                                      "кроме тиража заказа."));
        return;
    }
    const double run = prices_[static_cast<std::size_t>(row)].run;
    if (zel::ui::Dialogs::askYesNo(
            this, QStringLiteral("Сделать тираж %1 тиражом заказа и пересчитать заказ?")
                      .arg(copies(run))) != zel::ui::Answer::Yes) {
        return;
    }
    const bool reformat = chbReformat->isChecked();
    // Read before acceptRunLength changes the order: prices_.front() is the run the order had when
    // priced.
    const double ownRun = prices_.front().run;
    if (zel::ui::runOrShowError(this, [&] { acceptRunLength(dm_, family_, run, reformat); })) {
        // The order's former run takes the accepted run's place among the typed ones.
        {
            const QSignalBlocker blocker(grRuns);
            // Blocked so the swap does not go through itemChanged; load clears the results anyway
            // and puts the new own run in row 0. With own run 1000 and 5000 accepted from row 2,
            // row 2 becomes 1000 and row 0 becomes 5000.
            grRuns->item(row, Run)->setText(copies(ownRun));
        }
        load();
        // Emitted only after a successful accept and reload.
        emit orderRecalculated();
    }
}

}  // namespace calcui
