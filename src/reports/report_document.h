#pragma once

#include <QByteArray>
#include <QPageLayout>
#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>
#include <memory>

namespace zel::reports {

enum class Align { Left, Center, Right };

// One column of a printed table. A column with a `group` shares an upper heading cell
// with its neighbours of the same group ("Формат издания" over "длина" and "ширина");
// a column without one has a single heading that spans both heading rows.
struct Column {
    QString title;
    QString group;
    Align align = Align::Left;
    double width = 1.0;  // relative to the other columns of the table
};

// Rows read as they are printed instead of held by the document: how many there are, and
// each one by its number (from 0), so that a long list's rows stay in its dataset.
struct RowSource {
    int count = 0;
    std::function<QStringList(int row)> row;
};

// A table of cell texts, with an optional caption above it and the totals lines printed
// right after it. A table whose columns all lack a title prints without a heading.
struct Table {
    QString caption;
    QVector<Column> columns;
    // The rows held; a table with a row source reads its rows from there instead.
    QVector<QStringList> rows;
    std::shared_ptr<const RowSource> rowSource;
    QStringList totals;
    // A picture printed under the table (a process card's layout on the sheet); may be
    // empty.
    QByteArray picture;
    // The width the picture is printed at, in 1/96 inch, its height following; 0 prints
    // it at its own size, no taller than a small picture (a chart is given its width).
    double pictureWidth = 0;
    // Printed whole on one page: a table that does not fit below what precedes it starts
    // the next page (a process card is never split).
    bool keepTogether = false;

    bool hasHeading() const;
    bool hasGroups() const;
    // The rows, held or read from the row source.
    int rowCount() const;
    QStringList row(int index) const;
};

// What each page carries besides its share of the body: an optional header line, and a
// footer with the page number ("Стр. N из M") and the organisation's name.
struct PageFurniture {
    QString header;
    QString organisation;
    bool pageNumbers = true;
};

// A printed document as plain data: the builders fill it from the datasets, the renderer
// lays it out on pages, and tests read it directly.
struct ReportDocument {
    QString name;            // the document's own name, e.g. "RepTek"
    QString fileName;        // the name a saved file is suggested under (file_names.h)
    QStringList titleLines;  // large, centred, the first one the largest
    QStringList infoLines;   // smaller lines under the title
    QByteArray image;        // picture above the title (emblem, process picture); may be empty
    QVector<Table> tables;
    PageFurniture page;
    QPageLayout::Orientation orientation = QPageLayout::Portrait;

    // The text of the document without layout: title, info lines, each table as lines of
    // cells joined by " | " (grouped headings read "group: title"), its totals, and the
    // page furniture. Stable enough to compare against a golden text.
    QString toPlainText() const;
};

// The text of a page's number as the footer prints it.
QString pageNumberText(int page, int pageCount);

}  // namespace zel::reports
