#pragma once

#include <QByteArray>
#include <QSize>
#include <QString>
#include <QVector>

class QChart;
class QWidget;

namespace zel::reports {

// One point of the chart: a run length and the price of one copy at it.
struct RunPoint {
    int runLength = 0;
    double pricePerCopy = 0;
};

// The chart of the price per copy against the run length: the points in run order joined
// by a line, each labelled with its price ("8,06"), the axes titled "Тираж, экз." and
// "Цена за экземпляр" with the currency. The caller owns the chart. The window and the
// printout both draw this one.
QChart* buildRunChart(const QVector<RunPoint>& points, const QString& currency);

// The chart in a widget to place in a window.
QWidget* runChartView(const QVector<RunPoint>& points, const QString& currency,
                      QWidget* parent = nullptr);

// The chart drawn at `size` (screen pixels) and painted `scale` times finer, as a PNG
// picture for a printout.
QByteArray runChartPicture(const QVector<RunPoint>& points, const QString& currency,
                           QSize size = QSize(720, 360), int scale = 3);

}  // namespace zel::reports
