#pragma once

#include <QFont>
#include <QHash>
#include <QMap>
#include <QStringList>
#include <QVector>
#include <memory>

#include "reports/report_document.h"

class QPainter;
class QPaintDevice;
class QTextDocument;

namespace zel::reports {

// The rows of one printed table measured and painted without a text document of their
// own: the table's columns are laid out once (a heading and a sample row in a text
// document), after which a row's height follows from the most lines any of its cells
// wraps into, and a row is painted cell by cell with the painter. The heights are
// those the text layout gives a row of as many lines, measured once per number of
// lines (a row with characters the report font lacks is measured by itself), so that rows
// painted here stand exactly where a text document would put them.
class TableRows {
  public:
    TableRows(const Table& table, QPaintDevice& device, double width);
    ~TableRows();
    TableRows(const TableRows&) = delete;
    TableRows& operator=(const TableRows&) = delete;

    // How far the top of the row after `row` lies below the top of `row`.
    double step(const QStringList& row);

    // Paints the table's heading with its top at 0.
    void paintHeading(QPainter& painter) const;
    // Paints `row`, the first line of its cells at `top` and the next row's at `next`,
    // with its grid lines.
    void paintRow(QPainter& painter, const QStringList& row, double top, double next) const;

  private:
    // The step of `row` as the text layout lays it out.
    double measured(const QStringList& row) const;
    int lineCount(int column, const QString& text);
    int linesOf(const QStringList& row);

    Table sample_;
    QPaintDevice& device_;
    double width_ = 0;
    QFont font_;
    QVector<double> lefts_;   // where the text of each column starts
    QVector<double> widths_;  // the width the text of each column wraps in
    double inset_ = 0;        // from a cell's edge to its text
    double border_ = 0;
    std::unique_ptr<QTextDocument> heading_;
    QVector<QHash<QString, int>> lines_;  // lines of each text met, per column
    QMap<int, double> steps_;             // the step of a row, per number of lines
};

}  // namespace zel::reports
