/*
 * Turns a ReportDocument into plain text and answers Table's questions about its heading and rows.
 * toPlainText writes the title and info lines, then each table through appendTable after an empty
 * line, then the header and footer lines. A table's rows come from its row source when one is set
 * and from its held rows otherwise.
 */
#include "reports/report_document.h"

#include <algorithm>

namespace zel::reports {

namespace {

const QString kCellSeparator = QStringLiteral(" | ");
const QString kPageNumber = QStringLiteral("Стр. %1 из %2");

QString headingText(const Column& column) {
    // A grouped column reads "group: title", e.g. "Формат издания: длина".
    return column.group.isEmpty() ? column.title
                                  : QStringLiteral("%1: %2").arg(column.group, column.title);
}

QString pictureText(const QByteArray& picture) {
    // Only the picture's byte count appears in the text.
    return QStringLiteral("[рисунок, %1 байт]").arg(picture.size());
}

void appendTable(const Table& table, QStringList& lines) {
    if (!table.caption.isEmpty()) {
        lines << table.caption;
    }
    if (table.hasHeading()) {
        QStringList headings;
        for (const Column& column : table.columns) {
            headings << headingText(column);
        }
        lines << headings.join(kCellSeparator);
    }
    for (int row = 0; row < table.rowCount(); ++row) {
        lines << table.row(row).join(kCellSeparator);
    }
    // The totals follow the rows directly; an empty totals list adds no line.
    lines << table.totals;
    if (!table.picture.isEmpty()) {
        lines << pictureText(table.picture);
    }
}

}  // namespace

bool Table::hasHeading() const {
    return std::any_of(columns.begin(), columns.end(),
                       [](const Column& column) { return !column.title.isEmpty(); });
}

bool Table::hasGroups() const {
    return std::any_of(columns.begin(), columns.end(),
                       [](const Column& column) { return !column.group.isEmpty(); });
}

int Table::rowCount() const {
    // When a row source is set, any held rows are ignored.
    return rowSource != nullptr ? rowSource->count : static_cast<int>(rows.size());
}

QStringList Table::row(int index) const {
    return rowSource != nullptr ? rowSource->row(index) : rows.at(index);
}

QString pageNumberText(int page, int pageCount) {
    return kPageNumber.arg(page).arg(pageCount);
}

QString ReportDocument::toPlainText() const {
    QStringList lines = titleLines;
    lines << infoLines;
    if (!image.isEmpty()) {
        lines << pictureText(image);
    }
    for (const Table& table : tables) {
        lines << QString();
        appendTable(table, lines);
    }
    lines << QString();
    if (!page.header.isEmpty()) {
        lines << QStringLiteral("Верхний колонтитул: %1").arg(page.header);
    }
    QStringList footer;
    if (!page.organisation.isEmpty()) {
        footer << page.organisation;
    }
    if (page.pageNumbers) {
        // The plain text has no pages, so the footer shows the number with its "N" and "M"
        // placeholders.
        footer << kPageNumber.arg(QStringLiteral("N"), QStringLiteral("M"));
    }
    if (!footer.isEmpty()) {
        lines << QStringLiteral("Нижний колонтитул: %1").arg(footer.join(QStringLiteral("; ")));
    }
    // Every line, the last one included, ends in a newline.
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

}  // namespace zel::reports
