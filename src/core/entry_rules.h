#pragma once

#include <QString>

#include "core/schema/column_name.h"

namespace zel {

class Dataset;

// What the user types into a list or a card before the row is stored. Each rule is a
// row check of the dataset (post() runs it), so a grid, an edit and a program write are
// refused alike, with a message naming the field as the window labels it.

// A name that may not be blank (nor spaces only).
void requireName(Dataset& dataset, ColumnName field, const QString& caption);
// A number within [min, max]; an empty field passes.
void requireRange(Dataset& dataset, ColumnName field, const QString& caption, double min,
                  double max);

// The messages of the two rules.
QString blankNameMessage(const QString& caption);
QString outOfRangeMessage(const QString& caption, double min, double max);

}  // namespace zel
