#pragma once

#include <QString>

namespace zel {
class Dataset;
}

namespace pickers {

// Stores a text copied from the reference data (a machine's, material's or format's name)
// cut to the length of the column that takes it, so that the row can always be posted.
void setFittedText(zel::Dataset& dataset, const QString& field, const QString& text);

}  // namespace pickers
