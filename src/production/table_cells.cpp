/*
 * Builds the read-only text tables of the production windows and fills their rows. A row's cells
 * get their alignment from the first character of their text, and markRow recolours the row
 * afterwards.
 */
#include "production/table_cells.h"

#include <QHeaderView>
#include <QTableWidget>

namespace production {

QTableWidget* textTable(QWidget* parent, const QString& name, const QStringList& titles) {
    // The parent owns the table, and the table starts with no rows, so callers add rows before
    // setRow fills them.
    auto* table = new QTableWidget(0, int(titles.size()), parent);
    table->setObjectName(name);
    table->setHorizontalHeaderLabels(titles);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->verticalHeader()->setVisible(false);
    table->horizontalHeader()->setStretchLastSection(true);
    return table;
}

void setRow(QTableWidget& table, int row, const QStringList& cells) {
    for (int column = 0; column < cells.size(); ++column) {
        auto* item = new QTableWidgetItem(cells.at(column));
        const QString& text = cells.at(column);
        // Text starting with a digit, an ASCII hyphen or the Unicode minus sign (U+2212) is
        // right-aligned, so both "-5" and "−5" line up as numbers; any other text keeps the
        // default alignment.
        if (!text.isEmpty() && (text.at(0).isDigit() || text.at(0) == QLatin1Char('-') ||
                                text.at(0) == QChar(0x2212))) {
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        }
        table.setItem(row, column, item);
    }
}

void markRow(QTableWidget& table, int row) {
    for (int column = 0; column < table.columnCount(); ++column) {
        // Only cells that have an item are painted; a cell left empty by setRow is skipped.
        if (QTableWidgetItem* item = table.item(row, column)) {
            item->setForeground(QColor(Qt::red));
        }
    }
}

}  // namespace production
