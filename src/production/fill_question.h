#pragma once

#include <QString>

#include "core/schema/column_name.h"

class QWidget;

namespace zel {
class Dataset;
}

namespace production {

// Before a list is filled from the calculation: a list with rows asks `question` with
// "Добавить", "Заменить" and "Отмена". "Заменить" deletes every row, first to last.
// True when the filling goes on (the list was empty, or "Добавить" or "Заменить").
// Throws fb::Error when a row cannot be deleted.
bool readyToFill(zel::Dataset& list, QWidget* parent, const QString& question);

// The largest number `field` holds in the list, 0 for an empty list.
int largestNumber(zel::Dataset& list, zel::ColumnName field);

}  // namespace production
