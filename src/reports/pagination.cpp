#include "reports/pagination.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextTable>
#include <algorithm>
#include <functional>

#include "reports/table_rows.h"
#include "reports/text_document.h"

namespace zel::reports {

namespace {

using Unit = PagedBody::Unit;

// Share of a page kept free at its foot, so that layout rounding never pushes a planned
// row over.
constexpr double kPageReserve = 0.004;

double blockBottom(const QTextDocument& text, int position) {
    return text.documentLayout()->blockBoundingRect(text.findBlock(position)).bottom();
}

// Top of the first line of a row.
double rowTop(const QTextDocument& text, const QTextTable& grid, int row) {
    const QTextBlock block = text.findBlock(grid.cellAt(row, 0).firstPosition());
    return text.documentLayout()->blockBoundingRect(block).top();
}

Unit::Kind unitKind(BodyPart::Kind kind) {
    switch (kind) {
        case BodyPart::Image:
            return Unit::Image;
        case BodyPart::Title:
            return Unit::Title;
        case BodyPart::Info:
            return Unit::Info;
        case BodyPart::Caption:
            return Unit::Caption;
        case BodyPart::Grid:
            return Unit::Heading;
        case BodyPart::Totals:
            return Unit::Totals;
        case BodyPart::Picture:
            break;
    }
    return Unit::Picture;
}

// How far below the top of a page the text layout puts the first row of a table piece
// that starts the page, less the table's heading: measured on the table's heading and
// first row moved to a second page behind a one-line paragraph. The rows of a continued
// table are counted from there.
double continuationTop(const Table& table, QPaintDevice& device, const QSizeF& pageSize,
                       double heading) {
    ReportDocument sample;
    sample.titleLines << QStringLiteral(" ");
    Table piece;
    piece.columns = table.columns;
    piece.rows << (table.rowCount() > 0 ? table.row(0) : QStringList());
    sample.tables << piece;
    const TextBody body = buildTextDocument(sample, device, pageSize.width());
    const TablePiece& laid = body.pieces.first();
    QTextTableFormat format = laid.grid->format();
    format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    format.setTopMargin(0);
    laid.grid->setFormat(format);
    body.text->setPageSize(pageSize);
    const double top = rowTop(*body.text, *laid.grid, laid.headingRows);
    return std::max(0.0, top - pageSize.height() - heading);
}

// A page that holds nothing but rows of `table` in the middle of it, laid out by itself:
// how far below the top of the page its first row starts (under the heading), and how
// far the page runs on below the top of its last row beyond that row's step to the next
// one (the table's bottom border and the empty paragraph after the table). Measured on
// the table's heading and its first row twice.
struct RowsPage {
    double heading = 0;
    double tail = 0;
};

RowsPage rowsPageOf(const Table& table, QPaintDevice& device, double width) {
    ReportDocument sample;
    Table piece;
    piece.columns = table.columns;
    const QStringList sampleRow = table.rowCount() > 0 ? table.row(0) : QStringList();
    piece.rows << sampleRow << sampleRow;
    sample.tables << piece;
    const TextBody body = buildTextDocument(sample, device, width);
    const TablePiece& laid = body.pieces.first();
    const double first = rowTop(*body.text, *laid.grid, laid.headingRows);
    const double second = rowTop(*body.text, *laid.grid, laid.headingRows + 1);
    const double height = body.text->documentLayout()->documentSize().height();
    return RowsPage{first, height - second - (second - first)};
}

// Rows measured between two looks at the progress.
constexpr int kRowsPerMeasure = 64;

// How far the top of each row of `table` lies below the top of the row before it, for
// every row but the first. `goesOn` is told the rows measured so far and stops the work
// by returning false (nothing is returned then).
std::optional<QVector<double>> rowSteps(const Table& table, TableRows& rows,
                                        const std::function<bool(int rows)>& goesOn) {
    const int count = table.rowCount();
    QVector<double> steps;
    steps.reserve(std::max(count - 1, 0));
    for (int row = 0; row + 1 < count; ++row) {
        if (row % kRowsPerMeasure == 0 && !goesOn(row)) {
            return std::nullopt;
        }
        steps << rows.step(table.row(row));
    }
    return steps;
}

// The body without pages, as units in the order printed, and for each table the room
// above its rows on a page where it goes on. The body is laid out with the last row of
// each table alone, and the rows of each table are measured one by one, so that no long
// table is ever laid out whole; the rows' steps then move everything below them down.
struct Measure {
    QVector<Unit> units;
    QVector<double> headings;
    QVector<bool> whole;  // tables printed whole on one page
    QVector<RowsPage> rowsPages;
    QVector<std::shared_ptr<TableRows>> rows;  // of the tables with rows
};

// `progress` counts the rows measured; nothing is returned when it stops.
std::optional<Measure> measure(const ReportDocument& document, QPaintDevice& device,
                               const QSizeF& pageSize, const Progress& progress) {
    int totalRows = 0;
    for (const Table& table : document.tables) {
        totalRows += table.rowCount();
    }
    int rowsBefore = 0;  // rows of the tables measured before the current one
    const auto goesOn = [&](int rows) {
        return !progress || progress(rowsBefore + rows, totalRows);
    };
    ReportDocument outline = document;
    for (Table& table : outline.tables) {
        if (table.rowCount() > 1) {
            table.rows = {table.row(table.rowCount() - 1)};
            table.rowSource.reset();
        }
    }
    const TextBody flat = buildTextDocument(outline, device, pageSize.width());
    const QTextDocument& text = *flat.text;
    Measure measured;
    measured.headings.resize(document.tables.size());
    measured.rowsPages.resize(document.tables.size());
    measured.rows.resize(document.tables.size());
    for (const Table& table : document.tables) {
        measured.whole << table.keepTogether;
    }
    // How far the rows measured so far move what follows them down from the outline.
    double shift = 0;
    int piece = 0;
    for (const BodyPart& part : flat.parts) {
        switch (part.kind) {
            case BodyPart::Image:
            case BodyPart::Title:
            case BodyPart::Info:
            case BodyPart::Caption:
            case BodyPart::Totals:
            case BodyPart::Picture:
                measured.units << Unit{unitKind(part.kind), part.table, part.index,
                                       blockBottom(text, part.position) + shift};
                break;
            case BodyPart::Grid: {
                const TablePiece& table = flat.pieces.at(piece++);
                const Table& source = document.tables.at(table.table);
                const QRectF frame = text.documentLayout()->frameBoundingRect(table.grid);
                const double firstRow = table.rowCount > 0
                                            ? rowTop(text, *table.grid, table.headingRows)
                                            : frame.bottom();
                const double heading = firstRow - frame.top();
                measured.headings[table.table] =
                    table.rowCount > 0
                        ? heading + continuationTop(source, device, pageSize, heading)
                        : heading;
                measured.units << Unit{Unit::Heading, table.table, 0, firstRow + shift};
                if (table.rowCount == 0) {
                    break;
                }
                if (source.rowCount() > 1) {
                    measured.rowsPages[table.table] = rowsPageOf(source, device, pageSize.width());
                }
                auto& rows = measured.rows[table.table];
                rows = std::make_shared<TableRows>(source, device, pageSize.width());
                const std::optional<QVector<double>> measuredSteps =
                    rowSteps(source, *rows, goesOn);
                if (!measuredSteps) {
                    return std::nullopt;
                }
                const QVector<double>& steps = *measuredSteps;
                rowsBefore += source.rowCount();
                for (int row = 0; row < steps.size(); ++row) {
                    shift += steps.at(row);
                    measured.units << Unit{Unit::Row, table.table, row, firstRow + shift};
                }
                measured.units << Unit{Unit::Row, table.table, static_cast<int>(steps.size()),
                                       frame.bottom() + shift};
                break;
            }
        }
    }
    return measured;
}

// The height of a page printed from `share`, laid out as it is painted.
double heightOf(const ReportDocument& share, QPaintDevice& device, double width) {
    const TextBody body = buildTextDocument(share, device, width);
    return body.text->documentLayout()->documentSize().height();
}

// The last row of the table that `unit` (its caption or heading) opens; `unit` itself
// when the table has no rows.
int lastRowOf(const QVector<Unit>& units, int unit) {
    const int table = units.at(unit).table;
    int last = unit;
    while (last + 1 < units.size() && units.at(last + 1).table == table &&
           (units.at(last + 1).kind == Unit::Heading || units.at(last + 1).kind == Unit::Row)) {
        ++last;
    }
    return last;
}

// The units from `start` that fit on one page of `height`, by the measures of the body
// laid out without pages: a unit goes on while it ends at least the reserve above the
// foot; a caption goes with its table's heading and the heading with the first row; a
// table printed whole that does not fit below what precedes it starts the next page; a
// page takes at least one unit. A page that starts with a row repeats its table's
// heading above it. Returns the first unit of the next page.
int fill(const Measure& measured, int start, double height) {
    const QVector<Unit>& units = measured.units;
    const int count = static_cast<int>(units.size());
    const double limit = height * (1 - kPageReserve);
    double used =
        units.at(start).kind == Unit::Row ? measured.headings.at(units.at(start).table) : 0;
    double previous = start > 0 ? units.at(start - 1).bottom : 0;
    int unit = start;
    while (unit < count) {
        int last = unit;
        const auto follows = [&](Unit::Kind kind) {
            return last + 1 < count && units.at(last + 1).kind == kind &&
                   units.at(last + 1).table == units.at(last).table;
        };
        if (units.at(last).kind == Unit::Caption && follows(Unit::Heading)) {
            ++last;
        }
        if (units.at(last).kind == Unit::Heading && follows(Unit::Row)) {
            ++last;
        }
        const bool opensTable =
            units.at(unit).kind == Unit::Caption || units.at(unit).kind == Unit::Heading;
        if (unit > start && opensTable && measured.whole.at(units.at(unit).table) &&
            used + units.at(lastRowOf(units, unit)).bottom - previous > limit) {
            break;
        }
        const double cost = units.at(last).bottom - previous;
        if (unit > start && used + cost > limit) {
            break;
        }
        used += cost;
        previous = units.at(last).bottom;
        unit = last + 1;
    }
    return unit;
}

// Whether the units from `start` to `end` are rows in the middle of one table: the unit
// before them and the one after them are rows of the same table.
bool rowsInMidTable(const QVector<Unit>& units, int start, int end) {
    if (start == 0 || end >= units.size()) {
        return false;
    }
    const int table = units.at(start).table;
    for (int unit = start - 1; unit <= end; ++unit) {
        if (units.at(unit).kind != Unit::Row || units.at(unit).table != table) {
            return false;
        }
    }
    return true;
}

// Whether the page of the units from `start` to `end` surely fits in `height` by the
// measures alone: a page of rows in the middle of one table, whose height laid out by
// itself is its heading, the steps of its rows and the tail below them, ending at least a
// device pixel above the foot. Any other page is laid out to be sure.
bool surelyFits(const Measure& measured, int start, int end, double height) {
    const QVector<Unit>& units = measured.units;
    if (!rowsInMidTable(units, start, end)) {
        return false;
    }
    const RowsPage& page = measured.rowsPages.at(units.at(start).table);
    const double rows = units.at(end - 1).bottom - units.at(start - 1).bottom;
    return page.heading + rows + page.tail <= height - 1;
}

}  // namespace

int PagedBody::endOf(int page) const {
    return page + 1 < starts_.size() ? starts_.at(page + 1) : static_cast<int>(units_.size());
}

bool PagedBody::holdsRowsOnly(int page) const {
    return rowsInMidTable(units_, starts_.at(page), endOf(page));
}

void PagedBody::paintRows(QPainter& painter, int page) const {
    const int start = starts_.at(page);
    const int end = endOf(page);
    const int table = units_.at(start).table;
    const TableRows& rows = *rows_.at(table);
    const Table& cells = document_.tables.at(table);
    rows.paintHeading(painter);
    // The bottom of a row unit is the top of the next row in the body without pages.
    const double shift = rowTops_.at(table) - units_.at(start - 1).bottom;
    for (int unit = start; unit < end; ++unit) {
        rows.paintRow(painter, cells.row(units_.at(unit).index), units_.at(unit - 1).bottom + shift,
                      units_.at(unit).bottom + shift);
    }
}

ReportDocument PagedBody::page(int page) const {
    ReportDocument share;
    share.name = document_.name;
    share.orientation = document_.orientation;
    share.page = document_.page;
    const int end = endOf(page);
    int filling = -1;  // the document's table that share.tables.last() is a part of
    const auto tableOf = [&](int table) -> Table& {
        if (filling != table) {
            share.tables << Table();
            filling = table;
        }
        return share.tables.last();
    };
    for (int index = starts_.at(page); index < end; ++index) {
        const Unit& unit = units_.at(index);
        const Table* source = unit.table >= 0 ? &document_.tables.at(unit.table) : nullptr;
        switch (unit.kind) {
            case Unit::Image:
                share.image = document_.image;
                break;
            case Unit::Title:
                share.titleLines << document_.titleLines.at(unit.index);
                break;
            case Unit::Info:
                share.infoLines << document_.infoLines.at(unit.index);
                break;
            case Unit::Caption:
                tableOf(unit.table).caption = source->caption;
                break;
            case Unit::Heading:
                tableOf(unit.table).columns = source->columns;
                break;
            case Unit::Row: {
                Table& table = tableOf(unit.table);
                table.columns = source->columns;
                table.rows << source->row(unit.index);
                break;
            }
            case Unit::Totals:
                tableOf(unit.table).totals << source->totals.at(unit.index);
                break;
            case Unit::Picture:
                tableOf(unit.table).picture = source->picture;
                tableOf(unit.table).pictureWidth = source->pictureWidth;
                break;
        }
    }
    return share;
}

std::optional<PagedBody> paginate(const ReportDocument& document, QPaintDevice& device,
                                  const QSizeF& pageSize, const Progress& progress) {
    // Half the steps measure the rows, the other half cut the pages.
    constexpr int kSteps = 1000;
    const auto told = [&progress](int done, int total, int half) {
        const double share = total > 0 ? static_cast<double>(done) / total : 1.0;
        return !progress || progress(static_cast<int>((half + share) * kSteps / 2), kSteps);
    };
    std::optional<Measure> measuredBody = measure(
        document, device, pageSize, [&told](int done, int total) { return told(done, total, 0); });
    if (!measuredBody) {
        return std::nullopt;
    }
    Measure& measured = *measuredBody;
    const int count = static_cast<int>(measured.units.size());
    QVector<int> starts{0};
    int start = 0;
    while (start < count) {
        int end = fill(measured, start, pageSize.height());
        // The page as painted must not run over its foot: should the measures of the body
        // without pages have been short, the page gives up its last units.
        const auto overflows = [&] {
            return heightOf(PagedBody(document, measured.units, {start, end}).page(0), device,
                            pageSize.width()) > pageSize.height();
        };
        while (end - start > 1 && !surelyFits(measured, start, end, pageSize.height()) &&
               overflows()) {
            --end;
            while (end - start > 1 && (measured.units.at(end - 1).kind == Unit::Caption ||
                                       measured.units.at(end - 1).kind == Unit::Heading)) {
                --end;
            }
        }
        if (end < count) {
            starts << end;
        }
        start = end;
        if (!told(start, count, 1)) {
            return std::nullopt;
        }
    }
    PagedBody body(document, std::move(measured.units), std::move(starts));
    QVector<double> rowTops;
    for (const RowsPage& page : measured.rowsPages) {
        rowTops << page.heading;
    }
    body.setRows(std::move(measured.rows), std::move(rowTops));
    return body;
}

}  // namespace zel::reports
