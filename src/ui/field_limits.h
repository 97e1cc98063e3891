#pragma once

#include <QString>

#include "core/schema/column_name.h"

class QLineEdit;

namespace zel {
class Dataset;
}

namespace zel::ui {

// The length in characters of the text column the dataset stores the field in; 0 when
// there is none (a number, a read-only dataset, a computed field).
int textLimit(const Dataset& dataset, ColumnName field);

// Sets a text copied from elsewhere (a machine's, material's, work's or format's name)
// cut to the length of its text column, so that the row can always be posted.
void setFittedText(Dataset& dataset, ColumnName field, const QString& text);

// Makes a line edit take only what the field can store, so that nothing typed is
// refused when the row is posted: numbers only in a number field (once the dataset is
// open and the type is known; a closed dataset takes the validator away again), and no
// more characters than its text column holds.
void limitToField(QLineEdit& edit, const Dataset& dataset, ColumnName field);

}  // namespace zel::ui
