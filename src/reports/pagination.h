#pragma once

#include <QSizeF>
#include <QVector>
#include <memory>
#include <optional>

#include "reports/progress.h"
#include "reports/report_document.h"

class QPaintDevice;
class QPainter;

namespace zel::reports {

class TableRows;

// A document's body cut into pages. A page of rows in the middle of a table is painted
// row by row from the rows' measures; any other page is printed from a document of its
// own share: the title block, captions, rows, totals and pictures that fall on it, with
// the heading of a table that goes on from the page before repeated above its rows. Only
// the cut is kept; a page's share is made when the page is painted.
class PagedBody {
  public:
    // One piece of the body in the order printed, and how far below the top of the body
    // laid out without pages it ends.
    struct Unit {
        enum Kind { Image, Title, Info, Caption, Heading, Row, Totals, Picture };
        Kind kind = Title;
        int table = -1;
        int index = 0;
        double bottom = 0;
    };

    PagedBody(ReportDocument document, QVector<Unit> units, QVector<int> starts)
        : document_(std::move(document)), units_(std::move(units)), starts_(std::move(starts)) {}

    // The measured rows of each table (none for a table without rows), and how far below
    // the top of a page of rows its first row starts.
    void setRows(QVector<std::shared_ptr<TableRows>> rows, QVector<double> rowTops) {
        rows_ = std::move(rows);
        rowTops_ = std::move(rowTops);
    }

    int pageCount() const { return static_cast<int>(starts_.size()); }
    // The share of the page `page` (from 0) as a document of its own.
    ReportDocument page(int page) const;
    // Whether the page `page` holds nothing but rows in the middle of one table (neither
    // its first nor its last row).
    bool holdsRowsOnly(int page) const;
    // Paints such a page, its top at 0: the table's heading and its rows with their grid.
    void paintRows(QPainter& painter, int page) const;

  private:
    int endOf(int page) const;

    ReportDocument document_;
    QVector<Unit> units_;
    QVector<int> starts_;  // the first unit of each page
    QVector<std::shared_ptr<TableRows>> rows_;
    QVector<double> rowTops_;
};

// The body of `document` laid out on pages of `pageSize` (device pixels of `device`): a
// table row is never split between two pages; a row that does not fit starts the next
// page under a repeated table heading; a caption stays on the page of its table's heading
// and first row; a table kept together that does not fit below what precedes it starts
// the next page. The rows are measured one by one and walked once; `progress`
// is told the share done (the measuring, then the cutting), and nothing is returned when
// it stops.
std::optional<PagedBody> paginate(const ReportDocument& document, QPaintDevice& device,
                                  const QSizeF& pageSize, const Progress& progress = {});

}  // namespace zel::reports
