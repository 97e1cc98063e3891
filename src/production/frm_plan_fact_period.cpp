/*
 * Reads a PeriodReport for the date range through the injected reader, turns it into a report
 * document, and shows that document's first table row by row, its totals line and a stacked bar
 * chart of the differences. The printout rebuilds the same document from the stored report and
 * previews it. prepare sets the dates only on the first call and then runs query. query replaces
 * report_ only when the read succeeds, so a failed read leaves the previous table, chart and
 * report on screen. drawChart reads report_, so it runs after query has stored it.
 */
#include "production/frm_plan_fact_period.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSplitter>
#include <QStackedBarSeries>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QValueAxis>

#include "production/table_cells.h"
#include "reports/chart_numbers.h"
#include "reports/plan_fact_report.h"
#include "reports/report_preview.h"
#include "ui/db_actions.h"
#include "ui/window_kit.h"

namespace production {

namespace {

// The column titles, in the table's own column order.
QStringList titlesOf(const zel::reports::Table& table) {
    QStringList titles;
    for (const zel::reports::Column& column : table.columns) {
        titles << column.title;
    }
    return titles;
}

// A date field with a calendar popup, showing dates as day.month.year.
QDateEdit* dateField(QWidget* parent, const QString& name) {
    auto* field = new QDateEdit(parent);
    field->setObjectName(name);
    field->setCalendarPopup(true);
    field->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    return field;
}

}  // namespace

TfrmPlanFactPeriod::TfrmPlanFactPeriod(Reader read, QWidget* parent)
    : QDialog(parent), read_(std::move(read)) {
    setObjectName(QStringLiteral("frmPlanFactPeriod"));
    setWindowTitle(QStringLiteral("План и факт за период"));
    date1 = dateField(this, QStringLiteral("date1"));
    date2 = dateField(this, QStringLiteral("date2"));
    btnZapros = zel::ui::namedButton(this, QStringLiteral("btnZapros"), QStringLiteral("Показать"));
    auto* range = new QHBoxLayout;
    range->addWidget(new QLabel(QStringLiteral("С:"), this));
    range->addWidget(date1);
    range->addWidget(new QLabel(QStringLiteral("По:"), this));
    range->addWidget(date2);
    range->addWidget(btnZapros);
    range->addStretch(1);

    // The grid headers come from the same builder that fills and prints the table, so they match
    // the printout. Building it from an empty report means tables[0] must exist even when there
    // are no orders.
    const zel::reports::ReportDocument empty =
        zel::reports::buildPeriodPlanFact(planfact::PeriodReport{}, QString());
    tblOrders = textTable(this, QStringLiteral("tblOrders"), titlesOf(empty.tables[0]));
    lblTotals = new QLabel(this);
    lblTotals->setObjectName(QStringLiteral("lblTotals"));
    chartView = new QChartView(this);
    chartView->setObjectName(QStringLiteral("chartView"));
    chartView->setRenderHint(QPainter::Antialiasing);
    chartView->setMinimumHeight(220);
    auto* parts = new QSplitter(Qt::Vertical, this);
    parts->addWidget(tblOrders);
    parts->addWidget(chartView);

    btnPrint = zel::ui::namedButton(this, QStringLiteral("btnPrint"), QStringLiteral("Печать"));
    btnClose = zel::ui::namedButton(this, QStringLiteral("btnClose"), QStringLiteral("Закрыть"));
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(range);
    layout->addWidget(parts, 1);
    layout->addWidget(lblTotals);
    layout->addLayout(zel::ui::buttonRow({btnPrint, btnClose}));
    connect(btnZapros, &QPushButton::clicked, this, &TfrmPlanFactPeriod::query);
    connect(btnPrint, &QPushButton::clicked, this, &TfrmPlanFactPeriod::print);
    connect(btnClose, &QPushButton::clicked, this, &QDialog::accept);
    resize(1100, 750);
}

// The organisation is taken on every call, but the dates only on the first. Later calls keep
// whatever range the user left in the fields. Both paths end by reading the report.
void TfrmPlanFactPeriod::prepare(const QDate& from, const QDate& to, const QString& organisation) {
    organisation_ = organisation;
    if (!shownBefore_) {
        date1->setDate(from);
        date2->setDate(to);
        shownBefore_ = true;
    }
    query();
}

void TfrmPlanFactPeriod::query() {
    const QDate from = date1->date();
    const QDate to = date2->date();
    planfact::PeriodReport report;
    // If the read fails, runOrShowError reports it and the method returns before report_, the
    // table or the chart change.
    if (!zel::ui::runOrShowError(this, [&] { report = read_(from, to); })) {
        return;
    }
    report_ = std::move(report);
    const zel::reports::ReportDocument document =
        zel::reports::buildPeriodPlanFact(report_, organisation_);
    const zel::reports::Table& table = document.tables[0];
    tblOrders->clearContents();
    tblOrders->setRowCount(table.rowCount());
    // Each table row is marked from report_.orders[row], so this relies on the table listing one
    // row per order, in the report's order. A difference of 120 marks the row; 0 or -5 does not.
    for (int row = 0; row < table.rowCount(); ++row) {
        setRow(*tblOrders, row, table.row(row));
        if (report_.orders[row].difference() > 0) {
            markRow(*tblOrders, row);
        }
    }
    tblOrders->resizeColumnsToContents();
    lblTotals->setText(table.totals.join(QStringLiteral("    ")));
    // print checks for orders as well, so the button state is not its only guard.
    btnPrint->setEnabled(!report_.orders.isEmpty());
    drawChart();
}

void TfrmPlanFactPeriod::drawChart() {
    // Kept in bars_ so bars() returns exactly what was drawn.
    bars_ = planfact::differenceBars(report_);
    // Two sets stacked, so that an over-issue and a saving read in their own colours.
    auto* over = new QBarSet(QStringLiteral("Перерасход"));
    over->setColor(QColor(Qt::red));
    auto* saving = new QBarSet(QStringLiteral("Экономия"));
    saving->setColor(QColor(0x2e, 0x8b, 0x57));
    QStringList labels;
    // Both bounds start at 0, so the value axis always takes in zero.
    double low = 0;
    double high = 0;
    // Each bar puts its value in one set and 0 in the other at the same category, keeping the two
    // sets aligned. A difference of -300 adds 0 to over and -300 to saving, and low becomes -300.
    for (const planfact::DifferenceBar& bar : bars_) {
        labels << bar.label;
        *over << (bar.difference > 0 ? bar.difference : 0.0);
        *saving << (bar.difference < 0 ? bar.difference : 0.0);
        low = std::min(low, bar.difference);
        high = std::max(high, bar.difference);
    }
    auto* series = new QStackedBarSeries;
    series->append(over);
    series->append(saving);
    auto* chart = new QChart;
    zel::reports::writeNumbersInRussian(*chart);
    chart->addSeries(series);
    // The chart has one bar per order exactly when the counts match; otherwise the bars are taken
    // as months. With no orders and no bars, the counts are both 0 and the per-order title is
    // used.
    chart->setTitle(bars_.size() == report_.orders.size()
                        ? QStringLiteral("Разница выдачи и калькуляции по заказам")
                        : QStringLiteral("Разница выдачи и калькуляции по месяцам"));
    auto* categories = new QBarCategoryAxis;
    categories->append(labels);
    chart->addAxis(categories, Qt::AlignBottom);
    series->attachAxis(categories);
    auto* values = new QValueAxis;
    values->setLabelFormat(QStringLiteral("%.0f"));
    // Since low <= 0 <= high, the two are equal only when every difference is 0 or there are no
    // bars. That range becomes 0..1 rather than an empty one.
    values->setRange(low, high > low ? high : low + 1);
    values->applyNiceNumbers();
    chart->addAxis(values, Qt::AlignLeft);
    series->attachAxis(values);
    chart->legend()->setAlignment(Qt::AlignBottom);
    // setChart hands the old chart back without deleting it. It is deleted here, once the view no
    // longer shows it.
    QChart* old = chartView->chart();
    chartView->setChart(chart);
    delete old;
}

// Builds the document afresh from the stored report and the organisation last passed to prepare.
void TfrmPlanFactPeriod::print() {
    if (report_.orders.isEmpty()) {
        return;
    }
    zel::reports::showPreview(zel::reports::buildPeriodPlanFact(report_, organisation_), this);
}

}  // namespace production
