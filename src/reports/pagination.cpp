#include "reports/pagination.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextTable>
#include <algorithm>
#include <cmath>

namespace zel::reports {

namespace {

// Rebuilds after the planned breaks only when the planning missed a split row or left a
// blank page; each round mends one, so a few rounds are plenty.
constexpr int kCorrectionRounds = 6;
// Share of a page kept free at its foot, so that layout rounding never pushes a planned
// row over.
constexpr double kPageReserve = 0.004;

QRectF blockRect(const QTextDocument& text, const QTextBlock& block) {
    return text.documentLayout()->blockBoundingRect(block);
}

// Top of the first line of a row.
double rowTop(const QTextDocument& text, QTextTable& grid, int row) {
    return blockRect(text, grid.cellAt(row, 0).firstCursorPosition().block()).top();
}

// Foot of the lowest cell of a row.
double rowBottom(const QTextDocument& text, QTextTable& grid, int row) {
    double bottom = 0;
    for (int column = 0; column < grid.columns(); ++column) {
        const QTextTableCell cell = grid.cellAt(row, column);
        for (auto part = cell.begin(); !part.atEnd(); ++part) {
            if (part.currentBlock().isValid()) {
                bottom = std::max(bottom, blockRect(text, part.currentBlock()).bottom());
            }
        }
    }
    return bottom;
}

// The top of the caption paragraph above a table's first piece.
double captionTop(const TextBody& body, const TablePiece& piece) {
    return blockRect(*body.text, body.text->findBlock(piece.captionPosition)).top();
}

// One table as the body laid out without pages shows it: where it starts (its caption
// included), how far below that the table itself starts (the caption's share, 0 without
// one), how far below the table's top its first row starts, and where each row starts
// (one more entry: the table's foot).
struct TableMeasure {
    int table = 0;
    double top = 0;
    double caption = 0;
    double heading = 0;
    QVector<double> rowTops;
    bool whole = false;
};

QVector<TableMeasure> measure(const ReportDocument& document, const TextBody& flat) {
    QVector<TableMeasure> tables;
    for (const TablePiece& piece : flat.pieces) {
        const QRectF frame = flat.text->documentLayout()->frameBoundingRect(piece.grid);
        const double top = piece.captionPosition >= 0 ? captionTop(flat, piece) : frame.top();
        TableMeasure table{piece.table, top, frame.top() - top, 0, {}, false};
        table.whole = document.tables.at(piece.table).keepTogether;
        for (int row = 0; row < piece.rowCount; ++row) {
            table.rowTops << rowTop(*flat.text, *piece.grid, piece.headingRows + row);
        }
        table.heading = table.rowTops.value(0, frame.bottom()) - frame.top();
        table.rowTops << frame.bottom();
        tables << table;
    }
    return tables;
}

// The pages of the body. A row fits on its page when it ends at least `footRoom` above
// the page's foot.
class Pages {
  public:
    explicit Pages(double height) : height_(height), footRoom_(height * kPageReserve) {}
    double height() const { return height_; }
    int pageOf(double y) const { return static_cast<int>(std::floor(y / height_)); }
    double start(double y) const { return pageOf(y) * height_; }
    double end(double y) const { return start(y) + height_; }
    bool atTop(double y) const { return y - start(y) < height_ * kPageReserve; }
    bool fits(double top, double height) const { return top + height <= end(top) - footRoom_; }
    double footRoom() const { return footRoom_; }
    void setFootRoom(double room) { footRoom_ = room; }

  private:
    double height_;
    double footRoom_;
};

// Walks the rows as they will fall on the pages and breaks before each row that would
// run over the foot of its page. A piece that starts a page has its heading `pageTop`
// below the top of the page, and its first row its own heading's height below that; a
// table moved whole starts there with its caption, which is kept on one page with the
// heading and the first row. `shift` is how far the breaks so far have moved everything
// below them.
PageBreaks planBreaks(const QVector<TableMeasure>& tables, int tableCount, const Pages& pages,
                      double pageTop) {
    PageBreaks breaks(tableCount);
    double shift = 0;
    for (const TableMeasure& table : tables) {
        const int rows = static_cast<int>(table.rowTops.size()) - 1;
        const double top = table.top + shift;
        if (rows == 0) {
            // A table of a heading alone goes to the next page whole.
            if (!pages.fits(top, table.caption + table.heading) && !pages.atTop(top)) {
                breaks[table.table] << 0;
                shift += pages.end(top) + pageTop - top;
            }
            continue;
        }
        const double continuation = pageTop + table.heading;
        double y = top + table.caption + table.heading;
        const double firstRow = table.rowTops.at(1) - table.rowTops.at(0);
        // A table kept together needs room for all of its rows, any other for its first.
        const double needed = table.whole ? table.rowTops.last() - table.top
                                          : table.caption + table.heading + firstRow;
        if (!pages.fits(top, needed) && !pages.atTop(top)) {
            breaks[table.table] << 0;
            const double next = pages.end(top) + continuation + table.caption;
            shift += next - y;
            y = next;
        }
        int rowsOnPage = 0;
        for (int row = 0; row < rows; ++row) {
            const double height = table.rowTops.at(row + 1) - table.rowTops.at(row);
            if (rowsOnPage > 0 && !pages.fits(y, height)) {
                breaks[table.table] << row;
                const double next = pages.end(y) + continuation;
                shift += next - y;
                y = next;
                rowsOnPage = 0;
            }
            y += height;
            ++rowsOnPage;
        }
    }
    return breaks;
}

// How far below the top of its page the heading of a piece that starts a page lies (the
// first row less the height of its table's heading, and of the caption when the piece
// takes it along); `guess` when no piece starts a page.
double pageTopOf(const TextBody& body, const Pages& pages, const QVector<double>& headings,
                 const QVector<double>& captions, double guess) {
    bool found = false;
    double offset = 0;
    for (const TablePiece& piece : body.pieces) {
        if (piece.startsPage && piece.rowCount > 0) {
            const double top = rowTop(*body.text, *piece.grid, piece.headingRows);
            const double caption = piece.captionPosition >= 0 ? captions.at(piece.table) : 0;
            const double below = top - pages.start(top) - headings.at(piece.table) - caption;
            offset = found ? std::max(offset, below) : below;
            found = true;
        }
    }
    return found ? offset : guess;
}

// The first row that the laid-out pages still split and that is not the first row of
// its page, as (table, row); false when there is none.
bool findSplitRow(const TextBody& body, const Pages& pages, int& table, int& row) {
    for (const TablePiece& piece : body.pieces) {
        int page = -1;
        for (int index = 0; index < piece.rowCount; ++index) {
            const double top = rowTop(*body.text, *piece.grid, piece.headingRows + index);
            const double bottom = rowBottom(*body.text, *piece.grid, piece.headingRows + index);
            const bool firstOnPage = pages.pageOf(top) != page;
            page = pages.pageOf(top);
            if (!firstOnPage && pages.pageOf(bottom - 1) != page) {
                table = piece.table;
                row = piece.firstRow + index;
                return true;
            }
        }
    }
    return false;
}

// The first table whose caption the laid-out pages leave at the foot of a page while its
// heading or first row goes on to the next one; false when there is none.
bool findLoneCaption(const TextBody& body, const Pages& pages, int& table) {
    for (const TablePiece& piece : body.pieces) {
        if (piece.captionPosition < 0 || piece.startsPage) {
            continue;
        }
        const double foot =
            piece.rowCount > 0
                ? rowBottom(*body.text, *piece.grid, piece.headingRows)
                : body.text->documentLayout()->frameBoundingRect(piece.grid).bottom();
        if (pages.pageOf(captionTop(body, piece)) != pages.pageOf(foot - 1)) {
            table = piece.table;
            return true;
        }
    }
    return false;
}

// A piece that starts a page but lies more than one page below the content before it:
// the text layout already went on to a new page after that content (a table piece that
// ends close to the foot of a page still takes a little room below it), and the planned
// break then left a blank page. Returns false when there is none; else the piece, and in
// `room` how far above the foot of its page the content before it ended.
bool findBlankPage(const TextBody& body, const Pages& pages, TablePiece& blank, double& room) {
    const QTextDocument& text = *body.text;
    QTextBlock block = text.begin();
    double above = 0;
    for (const TablePiece& piece : body.pieces) {
        // A piece that starts a page with its caption opens there; any other piece at the
        // character before its first cell.
        const bool captioned = piece.startsPage && piece.captionPosition >= 0;
        const int opening = captioned ? piece.captionPosition : piece.grid->firstPosition() - 1;
        for (; block.isValid() && block.position() < opening; block = block.next()) {
            if (block.layout() != nullptr && block.layout()->lineCount() > 0) {
                above = std::max(above, blockRect(text, block).bottom());
            }
        }
        const double top = captioned ? captionTop(body, piece)
                                     : text.documentLayout()->frameBoundingRect(piece.grid).top();
        const double foot = std::max(above - 1, 0.0);
        if (piece.startsPage && pages.pageOf(top) > pages.pageOf(foot) + 1) {
            blank = piece;
            room = pages.end(foot) - above;
            return true;
        }
    }
    return false;
}

TextBody laidOut(const ReportDocument& document, QPaintDevice& device, const QSizeF& pageSize,
                 const PageBreaks& breaks) {
    TextBody body = buildTextDocument(document, device, breaks);
    body.text->setPageSize(pageSize);
    return body;
}

}  // namespace

TextBody paginate(const ReportDocument& document, QPaintDevice& device, const QSizeF& pageSize) {
    Pages pages(pageSize.height());
    const int tableCount = static_cast<int>(document.tables.size());
    const TextBody flat = buildTextDocument(document, device);
    flat.text->setTextWidth(pageSize.width());
    const QVector<TableMeasure> tables = measure(document, flat);

    QVector<double> headings(tableCount);
    QVector<double> captions(tableCount);
    for (const TableMeasure& table : tables) {
        headings[table.table] = table.heading;
        captions[table.table] = table.caption;
    }
    // First guess: a continued table starts with its heading at the very top of the page.
    double pageTop = 0;
    PageBreaks breaks = planBreaks(tables, tableCount, pages, pageTop);
    TextBody body = laidOut(document, device, pageSize, breaks);
    const double measured = pageTopOf(body, pages, headings, captions, pageTop);
    if (measured != pageTop) {
        pageTop = measured;
        breaks = planBreaks(tables, tableCount, pages, pageTop);
        body = laidOut(document, device, pageSize, breaks);
    }

    for (int round = 0; round < kCorrectionRounds; ++round) {
        int table = 0;
        int row = 0;
        TablePiece blank;
        double room = 0;
        if (findSplitRow(body, pages, table, row)) {
            QVector<int>& rows = breaks[table];
            rows.insert(std::lower_bound(rows.begin(), rows.end(), row), row);
        } else if (findLoneCaption(body, pages, table)) {
            breaks[table].prepend(0);
        } else if (!findBlankPage(body, pages, blank, room)) {
            break;
        } else if (blank.firstRow == 0) {
            // What precedes the table already filled its page: the table follows on the
            // next one by itself.
            breaks[blank.table].removeOne(0);
        } else {
            // Plan again with the pieces ending higher above the foot of their pages.
            pages.setFootRoom(std::max(pages.footRoom(), room) + pages.height() * kPageReserve);
            breaks = planBreaks(tables, tableCount, pages, pageTop);
        }
        body = laidOut(document, device, pageSize, breaks);
    }
    return body;
}

}  // namespace zel::reports
