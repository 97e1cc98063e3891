#include "reports/text_document.h"

#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QPaintDevice>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <QUrl>
#include <algorithm>
#include <utility>

namespace zel::reports {

namespace {

constexpr double kTitlePoints = 14;
constexpr double kSubtitlePoints = 12;
constexpr double kInfoPoints = 9;
constexpr double kTablePoints = 8;
constexpr double kHeadingPoints = 7.5;
constexpr double kTotalsPoints = 9;
// Lengths in screen pixels (1/96 inch); the text layout scales them all (block margins,
// borders, cell padding, pictures) to the device itself. Blocks stand kGap (about
// 2.6 mm) apart.
constexpr double kScreenDpi = 96;
constexpr double kImageMaxHeight = 110;
constexpr double kGap = 10;
constexpr double kBorder = 1;
constexpr double kCellPadding = 2;
const QColor kHeadingBackground(0xE8, 0xE8, 0xE8);

QTextCharFormat charFormat(double pointSize, bool bold = false) {
    QTextCharFormat format;
    format.setFont(reportFont(pointSize, bold));
    return format;
}

int headingRowsOf(const Table& table) {
    if (!table.hasHeading()) {
        return 0;
    }
    return table.hasGroups() ? 2 : 1;
}

// Writes the document from top to bottom in one edit block, so that it is not laid out
// after each insertion.
class Writer {
  public:
    explicit Writer(QTextDocument& document) : document_(document), cursor_(&document) {
        cursor_.beginEditBlock();
    }

    void finish() { cursor_.endEditBlock(); }

    const QVector<TablePiece>& pieces() const { return pieces_; }
    const QVector<BodyPart>& parts() const { return parts_; }

    void record(const BodyPart& part) { parts_ << part; }

    // Returns where the paragraph starts.
    int paragraph(const QString& text, const QTextCharFormat& chars, Qt::Alignment align,
                  double topMargin = 0) {
        QTextBlockFormat block;
        block.setAlignment(align);
        block.setTopMargin(placeGap(topMargin));
        startBlock(block, chars);
        const int position = cursor_.block().position();
        cursor_.insertText(text, chars);
        return position;
    }

    // Whatever comes next stands a gap below what was written last.
    void gapBelow() { gapAbove_ = kGap; }

    // Returns where the picture's paragraph starts; -1 when the bytes are no picture.
    // A `width` above 0 prints the picture that wide (screen pixels), its height following.
    int image(const QByteArray& bytes, double width = 0) {
        const QImage picture = QImage::fromData(bytes);
        if (picture.isNull()) {
            return -1;
        }
        const QUrl name(QStringLiteral("report-image:%1").arg(imageCount_++));
        document_.addResource(QTextDocument::ImageResource, name, picture);
        QTextImageFormat format;
        format.setName(name.toString());
        if (width > 0) {
            format.setWidth(width);
            format.setHeight(width * picture.height() / picture.width());
        } else if (picture.height() > kImageMaxHeight) {
            format.setHeight(kImageMaxHeight);
            format.setWidth(picture.width() * kImageMaxHeight / picture.height());
        }
        QTextBlockFormat block;
        block.setTopMargin(placeGap(0));
        startBlock(block, QTextCharFormat());
        const int position = cursor_.block().position();
        cursor_.insertImage(format);
        gapBelow();
        return position;
    }

    void table(int index, const Table& table) {
        if (!table.caption.isEmpty()) {
            const int position =
                paragraph(table.caption, charFormat(kInfoPoints, true), Qt::AlignLeft, kGap);
            parts_ << BodyPart{BodyPart::Caption, index, 0, position};
        }
        if (!table.columns.isEmpty()) {
            pieces_ << tablePiece(index, table, placeGap(0));
            parts_ << BodyPart{BodyPart::Grid, index, 0, -1};
            tableAbove_ = pieces_.last().grid;
            gapBelow();
        }
        const QTextCharFormat chars = charFormat(kTotalsPoints, true);
        for (int line = 0; line < table.totals.size(); ++line) {
            const int position =
                paragraph(table.totals.at(line), chars, Qt::AlignLeft, line == 0 ? kGap : 0);
            parts_ << BodyPart{BodyPart::Totals, index, line, position};
        }
        if (!table.totals.isEmpty()) {
            gapBelow();
        }
        if (!table.picture.isEmpty()) {
            const int position = image(table.picture, table.pictureWidth);
            if (position >= 0) {
                parts_ << BodyPart{BodyPart::Picture, index, 0, position};
            }
        }
    }

  private:
    // The gap above the next block: at least `gap`, and at least the one owed. Under a
    // table it becomes the table's bottom margin and the block itself gets none: the
    // text layout keeps the top margin of a paragraph right under a table (and the
    // bottom margin of one right above a table) only in part, and not the same part at
    // every resolution.
    double placeGap(double gap) {
        gap = std::max(gap, std::exchange(gapAbove_, 0));
        QTextTable* above = std::exchange(tableAbove_, nullptr);
        if (above == nullptr) {
            return gap;
        }
        QTextTableFormat format = above->format();
        format.setBottomMargin(gap);
        above->setFormat(format);
        return 0;
    }

    // A new paragraph, or the empty one the cursor stands in (at the start of the
    // document and right after a table).
    void startBlock(const QTextBlockFormat& block, const QTextCharFormat& chars) {
        if (reuseBlock_) {
            cursor_.setBlockFormat(block);
            cursor_.setBlockCharFormat(chars);
            reuseBlock_ = false;
        } else {
            cursor_.insertBlock(block, chars);
        }
    }

    TablePiece tablePiece(int index, const Table& table, double gapAbove) {
        const int rowCount = table.rowCount();
        TablePiece piece{index, rowCount, headingRowsOf(table), nullptr};
        // The table goes in before the empty paragraph the cursor stands in.
        startBlock(QTextBlockFormat(), QTextCharFormat());

        QTextTableFormat format;
        format.setBorderCollapse(true);
        format.setBorder(kBorder);
        format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
        format.setBorderBrush(Qt::black);
        format.setCellPadding(kCellPadding);
        format.setCellSpacing(0);
        format.setMargin(0);
        format.setTopMargin(gapAbove);
        format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
        format.setColumnWidthConstraints(widths(table.columns));
        format.setHeaderRowCount(piece.headingRows);
        piece.grid = cursor_.insertTable(piece.headingRows + rowCount,
                                         static_cast<int>(table.columns.size()), format);
        if (piece.headingRows == 2) {
            groupedHeading(*piece.grid, table.columns);
        } else if (piece.headingRows == 1) {
            for (int column = 0; column < table.columns.size(); ++column) {
                headingCell(*piece.grid, 0, column, table.columns.at(column).title);
            }
        }
        const QTextCharFormat chars = charFormat(kTablePoints);
        for (int row = 0; row < rowCount; ++row) {
            const QStringList cells = table.row(row);
            for (int column = 0; column < table.columns.size(); ++column) {
                cell(*piece.grid, piece.headingRows + row, column, cells.value(column), chars,
                     qtAlignment(table.columns.at(column).align));
            }
        }
        cursor_.movePosition(QTextCursor::End);
        reuseBlock_ = true;
        return piece;
    }

    static QVector<QTextLength> widths(const QVector<Column>& columns) {
        double total = 0;
        for (const Column& column : columns) {
            total += column.width;
        }
        QVector<QTextLength> lengths;
        for (const Column& column : columns) {
            lengths << QTextLength(QTextLength::PercentageLength, total > 0
                                                                      ? 100.0 * column.width / total
                                                                      : 100.0 / columns.size());
        }
        return lengths;
    }

    static void cell(QTextTable& grid, int row, int column, const QString& text,
                     const QTextCharFormat& chars, Qt::Alignment align) {
        QTextCursor at = grid.cellAt(row, column).firstCursorPosition();
        QTextBlockFormat block;
        block.setAlignment(align);
        at.setBlockFormat(block);
        at.insertText(text, chars);
    }

    static void headingCell(QTextTable& grid, int row, int column, const QString& text) {
        QTextTableCell target = grid.cellAt(row, column);
        QTextTableCellFormat format = target.format().toTableCellFormat();
        format.setBackground(kHeadingBackground);
        format.setVerticalAlignment(QTextCharFormat::AlignMiddle);
        target.setFormat(format);
        cell(grid, row, column, text, charFormat(kHeadingPoints, true), Qt::AlignHCenter);
    }

    // Two heading rows: a grouped column has its group above its own title (one group
    // cell over the run of neighbours sharing it); any other column spans both rows.
    static void groupedHeading(QTextTable& grid, const QVector<Column>& columns) {
        int column = 0;
        while (column < columns.size()) {
            const QString group = columns.at(column).group;
            if (group.isEmpty()) {
                headingCell(grid, 0, column, columns.at(column).title);
                grid.mergeCells(0, column, 2, 1);
                ++column;
                continue;
            }
            int end = column;
            while (end < columns.size() && columns.at(end).group == group) {
                headingCell(grid, 1, end, columns.at(end).title);
                ++end;
            }
            headingCell(grid, 0, column, group);
            grid.mergeCells(0, column, 1, end - column);
            column = end;
        }
    }

    QTextDocument& document_;
    QTextCursor cursor_;
    bool reuseBlock_ = true;
    // The gap owed to the next block, and the table right above it (if any).
    double gapAbove_ = 0;
    QTextTable* tableAbove_ = nullptr;
    int imageCount_ = 0;
    QVector<TablePiece> pieces_;
    QVector<BodyPart> parts_;
};

}  // namespace

Qt::Alignment qtAlignment(Align align) {
    switch (align) {
        case Align::Center:
            return Qt::AlignHCenter;
        case Align::Right:
            return Qt::AlignRight;
        case Align::Left:
            break;
    }
    return Qt::AlignLeft;
}

QFont reportFont(double pointSize, bool bold) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}

QFont cellFont() {
    return reportFont(kTablePoints);
}

double gridLineWidth(const QPaintDevice& device) {
    return kBorder * device.logicalDpiY() / kScreenDpi;
}

double cellInset(const QPaintDevice& device) {
    return (kBorder + kCellPadding) * device.logicalDpiY() / kScreenDpi;
}

TextBody buildTextDocument(const ReportDocument& document, QPaintDevice& device, double width) {
    auto text = std::make_unique<QTextDocument>();
    text->setDocumentMargin(0);
    text->setDefaultFont(reportFont(kTablePoints));
    text->setUndoRedoEnabled(false);
    // Measured against the device and the width once, when the whole text is in place.
    text->documentLayout()->setPaintDevice(&device);
    text->setTextWidth(width);

    Writer writer(*text);
    if (!document.image.isEmpty()) {
        const int position = writer.image(document.image);
        if (position >= 0) {
            writer.record(BodyPart{BodyPart::Image, -1, 0, position});
        }
    }
    for (int line = 0; line < document.titleLines.size(); ++line) {
        const bool last = line + 1 == document.titleLines.size();
        const int position = writer.paragraph(
            document.titleLines.at(line),
            charFormat(line == 0 ? kTitlePoints : kSubtitlePoints, true), Qt::AlignHCenter);
        writer.record(BodyPart{BodyPart::Title, -1, line, position});
        if (last) {
            writer.gapBelow();
        }
    }
    for (int line = 0; line < document.infoLines.size(); ++line) {
        const int position =
            writer.paragraph(document.infoLines.at(line), charFormat(kInfoPoints), Qt::AlignLeft);
        writer.record(BodyPart{BodyPart::Info, -1, line, position});
    }
    for (int table = 0; table < document.tables.size(); ++table) {
        writer.table(table, document.tables.at(table));
    }
    writer.finish();
    return TextBody{std::move(text), writer.pieces(), writer.parts()};
}

}  // namespace zel::reports
