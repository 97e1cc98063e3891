#include "reports/table_rows.h"

#include <QAbstractTextDocumentLayout>
#include <QPaintDevice>
#include <QPainter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextTable>
#include <algorithm>

#include "reports/text_document.h"

namespace zel::reports {

namespace {

QTextBlock cellBlock(const QTextTable& grid, int row, int column) {
    return grid.cellAt(row, column).firstCursorPosition().block();
}

// The paragraphs of a cell's text: a line feed starts a new paragraph, as in a text
// document.
QStringList paragraphsOf(const QString& text) {
    return text.split(QLatin1Char('\n'));
}

// Lays out one paragraph of a cell in `width`, wrapped as a text document wraps it,
// placing its lines from `top` down; returns the bottom of the last line.
double layOutParagraph(QTextLayout& layout, double width, double top) {
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, top));
        top += line.height();
    }
    layout.endLayout();
    return top;
}

// Whether every character of the row is one the report font itself carries with the
// height of its lines (Latin, Greek and Cyrillic letters, punctuation, "№"): a row with
// any other may be drawn in a fallback font of other line heights, and is measured by
// itself.
bool inReportFont(const QStringList& row) {
    for (const QString& cell : row) {
        for (const QChar character : cell) {
            const char16_t code = character.unicode();
            if (code >= 0x0530 && (code < 0x2000 || code > 0x214F)) {
                return false;
            }
        }
    }
    return true;
}

QTextOption cellOption(Align align) {
    QTextOption option(qtAlignment(align));
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    return option;
}

}  // namespace

TableRows::TableRows(const Table& table, QPaintDevice& device, double width)
    : device_(device), width_(width), font_(cellFont()) {
    sample_.columns = table.columns;
    const int columns = static_cast<int>(table.columns.size());
    lines_.resize(columns);

    // Where the text layout places the text of each column.
    ReportDocument plain;
    Table bare;
    for (const Column& column : table.columns) {
        bare.columns << Column{QString(), QString(), column.align, column.width};
    }
    bare.rows << QStringList(static_cast<int>(table.columns.size()), QStringLiteral("0"));
    plain.tables << bare;
    const TextBody body = buildTextDocument(plain, device, width);
    const QTextDocument& text = *body.text;
    const QTextTable& grid = *body.pieces.first().grid;
    for (int column = 0; column < columns; ++column) {
        const QTextBlock block = cellBlock(grid, 0, column);
        lefts_ << text.documentLayout()->blockBoundingRect(block).left();
        widths_ << block.layout()->lineAt(0).width();
    }
    inset_ = cellInset(device);
    border_ = gridLineWidth(device);

    if (table.hasHeading()) {
        ReportDocument heading;
        Table columnsOnly;
        columnsOnly.columns = table.columns;
        heading.tables << columnsOnly;
        heading_ = buildTextDocument(heading, device, width).text;
    }
}

TableRows::~TableRows() = default;

int TableRows::lineCount(int column, const QString& text) {
    QHash<QString, int>& known = lines_[column];
    const auto found = known.constFind(text);
    if (found != known.constEnd()) {
        return found.value();
    }
    int lines = 0;
    for (const QString& paragraph : paragraphsOf(text)) {
        QTextLayout layout(paragraph, font_, &device_);
        layout.setTextOption(cellOption(sample_.columns.at(column).align));
        layOutParagraph(layout, widths_.at(column), 0);
        lines += std::max(layout.lineCount(), 1);
    }
    known.insert(text, lines);
    return lines;
}

int TableRows::linesOf(const QStringList& row) {
    int lines = 1;
    for (int column = 0; column < lines_.size(); ++column) {
        lines = std::max(lines, lineCount(column, row.value(column)));
    }
    return lines;
}

double TableRows::step(const QStringList& row) {
    const bool plain = inReportFont(row);
    const int lines = linesOf(row);
    const auto known = steps_.constFind(lines);
    if (plain && known != steps_.constEnd()) {
        return known.value();
    }
    const double height = measured(row);
    if (plain) {
        steps_.insert(lines, height);
    }
    return height;
}

double TableRows::measured(const QStringList& row) const {
    // The row laid out twice in a row by the text layout.
    ReportDocument pair;
    Table rows = sample_;
    rows.rows << row << row;
    pair.tables << rows;
    const TextBody body = buildTextDocument(pair, device_, width_);
    const TablePiece& laid = body.pieces.first();
    const auto top = [&](int at) {
        return body.text->documentLayout()
            ->blockBoundingRect(cellBlock(*laid.grid, laid.headingRows + at, 0))
            .top();
    };
    return top(1) - top(0);
}

void TableRows::paintHeading(QPainter& painter) const {
    if (heading_ == nullptr) {
        return;
    }
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette.setColor(QPalette::Text, Qt::black);
    heading_->documentLayout()->draw(&painter, context);
}

void TableRows::paintRow(QPainter& painter, const QStringList& row, double top, double next) const {
    painter.save();
    painter.setPen(Qt::black);
    for (int column = 0; column < widths_.size(); ++column) {
        double lineTop = top;
        for (const QString& paragraph : paragraphsOf(row.value(column))) {
            QTextLayout layout(paragraph, font_, &device_);
            layout.setTextOption(cellOption(sample_.columns.at(column).align));
            const double bottom = layOutParagraph(layout, widths_.at(column), lineTop);
            layout.draw(&painter, QPointF(lefts_.at(column), 0));
            lineTop = bottom;
        }
    }
    // The grid: the edge above the row, the edges between the cells and the edge below.
    QPen pen(Qt::black, border_);
    pen.setCapStyle(Qt::SquareCap);
    painter.setPen(pen);
    const double upper = top - inset_ + border_ / 2;
    const double lower = next - inset_ + border_ / 2;
    const double left = lefts_.first() - inset_ + border_ / 2;
    const double right = lefts_.last() + widths_.last() + inset_ - border_ / 2;
    painter.drawLine(QPointF(left, upper), QPointF(right, upper));
    painter.drawLine(QPointF(left, lower), QPointF(right, lower));
    painter.drawLine(QPointF(left, upper), QPointF(left, lower));
    for (int column = 1; column < lefts_.size(); ++column) {
        const double edge = lefts_.at(column) - inset_ + border_ / 2;
        painter.drawLine(QPointF(edge, upper), QPointF(edge, lower));
    }
    painter.drawLine(QPointF(right, upper), QPointF(right, lower));
    painter.restore();
}

}  // namespace zel::reports
