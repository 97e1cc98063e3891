#pragma once

#include <QFont>
#include <QVector>
#include <memory>

#include "reports/report_document.h"

class QPaintDevice;
class QTextDocument;
class QTextTable;

namespace zel::reports {

// The fonts of the printed documents: DejaVu Sans (it carries Cyrillic and is embedded
// into PDF files as text), in point sizes so that they come out the same on any device.
QFont reportFont(double pointSize, bool bold = false);
// The font of a table's cells.
QFont cellFont();
// The alignment a column of a printed table puts its cells in.
Qt::Alignment qtAlignment(Align align);
// The width of a table's grid lines on `device`, in its pixels.
double gridLineWidth(const QPaintDevice& device);
// How far the text of a table's cell stands from the cell's edge on `device` (the grid
// line and the padding), in its pixels.
double cellInset(const QPaintDevice& device);

// One table as printed: its heading rows followed by all its rows.
struct TablePiece {
    int table = 0;
    int rowCount = 0;
    int headingRows = 0;
    QTextTable* grid = nullptr;
};

// A part of the body in the order written: a paragraph (the picture of the title block,
// a title or info line, a table's caption or totals line, the picture under a table) at
// `position`, or a table's grid. `table` is -1 for the title block; `index` counts the
// title, info and totals lines.
struct BodyPart {
    enum Kind { Image, Title, Info, Caption, Grid, Totals, Picture };
    Kind kind = Title;
    int table = -1;
    int index = 0;
    int position = -1;
};

struct TextBody {
    std::unique_ptr<QTextDocument> text;
    QVector<TablePiece> pieces;
    QVector<BodyPart> parts;
};

// The flowing body of a document (title block, tables with their headings and totals)
// as one QTextDocument without pages, laid out once against `device` in `width` device
// pixels. A picture that cannot be read is left out.
TextBody buildTextDocument(const ReportDocument& document, QPaintDevice& device, double width);

}  // namespace zel::reports
