/*
 * Draws the price per copy against the run length as a chart, either inside a widget or as a PNG
 * picture. buildRunChart sorts the points by run, joins them with one line series and adds one
 * scatter series per point, so each dot carries its own money label. It then sizes both axes from
 * the points, with margins. runChartView hands the chart to a chart view. runChartPicture lays the
 * chart out in a scene at screen size, renders it `scale` times larger onto a white image and
 * encodes that image as PNG.
 */
#include "reports/run_chart.h"

#include <QBuffer>
#include <QChart>
#include <QChartView>
#include <QGraphicsScene>
#include <QImage>
#include <QLineSeries>
#include <QPainter>
#include <QScatterSeries>
#include <QValueAxis>
#include <algorithm>
#include <memory>

#include "core/display_text.h"
#include "reports/chart_numbers.h"

namespace zel::reports {
namespace {

const QColor kLineColour(0x1f, 0x5f, 0xa8);

// Room above the highest point and beside the outermost ones for their labels.
constexpr double kMargin = 0.15;

// Every series is bound to the same two axes, so the line and the dots share one scale.
void attach(QChart& chart, QAbstractSeries* series, QValueAxis* x, QValueAxis* y) {
    chart.addSeries(series);
    series->attachAxis(x);
    series->attachAxis(y);
}

}  // namespace

QChart* buildRunChart(const QVector<RunPoint>& points, const QString& currency) {
    QVector<RunPoint> sorted = points;
    // Sorted by run so that the line is drawn from left to right, not zigzagging in input order.
    std::ranges::sort(sorted, {}, &RunPoint::runLength);

    auto chart = std::make_unique<QChart>();
    chart->legend()->hide();
    chart->setBackgroundRoundness(0);
    chart->setMargins(QMargins(4, 4, 4, 4));
    writeNumbersInRussian(*chart);

    auto* x = new QValueAxis;
    x->setTitleText(QStringLiteral("Тираж, экз."));
    x->setLabelFormat(QStringLiteral("%.0f"));
    auto* y = new QValueAxis;
    y->setTitleText(currency.isEmpty() ? QStringLiteral("Цена за экземпляр")
                                       : QStringLiteral("Цена за экземпляр, %1").arg(currency));
    y->setLabelFormat(QStringLiteral("%.2f"));
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);

    auto* line = new QLineSeries;
    line->setPen(QPen(kLineColour, 2));
    for (const RunPoint& point : sorted) {
        line->append(point.runLength, point.pricePerCopy);
    }
    attach(*chart, line, x, y);
    // Each point is a series of its own so that its label can be its price as printed
    // elsewhere ("1 234,50"): a series labels all its points by one format.
    for (const RunPoint& point : sorted) {
        auto* dot = new QScatterSeries;
        dot->setMarkerSize(8);
        dot->setColor(kLineColour);
        dot->setBorderColor(kLineColour);
        dot->append(point.runLength, point.pricePerCopy);
        dot->setPointLabelsFormat(formatMoney(point.pricePerCopy));
        dot->setPointLabelsVisible(true);
        dot->setPointLabelsClipping(false);
        attach(*chart, dot, x, y);
    }

    // These defaults serve an empty list: x then spans 0 to 1.15 and y spans 0 to 1.15, before the
    // nice numbers round them.
    double lowRun = 0;
    double highRun = 1;
    double highPrice = 1;
    if (!sorted.isEmpty()) {
        lowRun = sorted.first().runLength;
        highRun = sorted.last().runLength;
        highPrice = std::ranges::max(sorted, {}, &RunPoint::pricePerCopy).pricePerCopy;
    }
    // The span is at least 1, so a single point still gets a range. For one run of 1000 the x axis
    // spans 999.85 to 1000.15. For runs 500 and 2000 it spans 275 to 2225.
    const double span = std::max(highRun - lowRun, 1.0);
    x->setRange(std::max(0.0, lowRun - span * kMargin), highRun + span * kMargin);
    // With a top price of 8.06 the y axis reaches 9.269 before rounding. A top price of zero or
    // below falls back to 0..1.
    y->setRange(0, highPrice > 0 ? highPrice * (1 + kMargin) : 1);
    x->applyNiceNumbers();
    y->applyNiceNumbers();
    // Ownership passes to the caller.
    return chart.release();
}

QWidget* runChartView(const QVector<RunPoint>& points, const QString& currency, QWidget* parent) {
    auto* view = new QChartView(buildRunChart(points, currency), parent);
    view->setObjectName(QStringLiteral("chartRuns"));
    view->setRenderHint(QPainter::Antialiasing);
    view->setMinimumSize(360, 220);
    return view;
}

QByteArray runChartPicture(const QVector<RunPoint>& points, const QString& currency, QSize size,
                           int scale) {
    QGraphicsScene scene;
    QChart* chart = buildRunChart(points, currency);
    scene.addItem(chart);  // the scene owns the chart from here
    chart->setGeometry(QRectF(QPointF(0, 0), size));

    // The scene is laid out at `size` but drawn onto `size * scale` pixels. With the defaults,
    // 720×360 is rendered at 2160×1080, so text and lines stay sharp when printed.
    QImage image(size * scale, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        scene.render(&painter, QRectF(QPointF(0, 0), image.size()), QRectF(QPointF(0, 0), size));
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

}  // namespace zel::reports
