#pragma once

#include <QStringList>

class QTableWidget;
class QWidget;

namespace production {

// A read-only table of text cells with these column titles, one row selected at a time.
QTableWidget* textTable(QWidget* parent, const QString& name, const QStringList& titles);

// Puts `cells` as the table's row `row`; numbers (those starting with a digit or a minus)
// are aligned right.
void setRow(QTableWidget& table, int row, const QStringList& cells);

// Paints the text of a whole row in the colour that marks an over-issue.
void markRow(QTableWidget& table, int row);

}  // namespace production
