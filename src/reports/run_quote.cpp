/*
 * Builds the multi-run client quote. It starts from the client estimate, renames it, then adds a
 * table with one row per run in ascending order and a chart of the price per copy drawn from the
 * same sorted runs.
 */
#include "reports/run_quote.h"

#include <algorithm>

#include "core/dataset.h"
#include "core/display_text.h"
#include "core/schema/columns.h"
#include "reports/estimate.h"
#include "reports/run_chart.h"

namespace zel::reports {
namespace {

// The chart's width on the page, in 1/96 inch (about 16 cm): as wide as the text.
constexpr double kChartWidth = 620;

// An empty currency leaves the amount bare, with no trailing space.
QString withCurrency(const QString& amount, const QString& currency) {
    return currency.isEmpty() ? amount : amount + QLatin1Char(' ') + currency;
}

}  // namespace

ReportDocument buildRunQuote(Dataset& order, Dataset& obsh, const QVector<QuotedRun>& runs) {
    ReportDocument document = buildClientEstimate(order, obsh);
    document.name = QStringLiteral("RepKratkoTiraz");
    // The currency is read only when `obsh` is open on a row. Otherwise it stays empty, and the
    // amounts and the chart's axis go without it.
    const QString currency = obsh.isActive() && obsh.currentRow() >= 0
                                 ? obsh.value(col::obsh::OSNVAL).toString().trimmed()
                                 : QString();

    Table table;
    table.caption = QStringLiteral("Стоимость по тиражам");
    table.columns = {{QStringLiteral("Тираж, экз."), {}, Align::Right, 2},
                     {QStringLiteral("Стоимость заказа"), {}, Align::Right, 3},
                     {QStringLiteral("За экземпляр"), {}, Align::Right, 3}};
    // The client reads the runs from the smallest up, whatever order they were typed in.
    QVector<QuotedRun> ascending = runs;
    // The sort is stable, so runs of equal length keep the order they were typed in.
    std::ranges::stable_sort(ascending, {}, &QuotedRun::runLength);
    QVector<RunPoint> points;
    for (const QuotedRun& run : ascending) {
        table.rows << QStringList{formatCount(run.runLength),
                                  withCurrency(formatMoney(run.price), currency),
                                  withCurrency(formatMoney(run.pricePerCopy), currency)};
        points << RunPoint{run.runLength, run.pricePerCopy};
    }
    document.tables << table;

    Table chart;
    chart.caption = QStringLiteral("Цена экземпляра в зависимости от тиража");
    // The picture defaults to 720×360 at scale 3, that is 2160×1080. Printed 620 wide, its height
    // follows the ratio: 310.
    chart.picture = runChartPicture(points, currency);
    chart.pictureWidth = kChartWidth;
    document.tables << chart;
    return document;
}

}  // namespace zel::reports
