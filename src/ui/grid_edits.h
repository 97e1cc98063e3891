#pragma once

#include <QVector>

class QWidget;

namespace zel {
class Dataset;
}

namespace zel::ui {

// Takes what the user is typing into a cell of any grid of `window` into its row, so a
// value typed and not yet confirmed is saved with the row.
void takeCellEdits(const QWidget& window);

// Posts each dataset that is being edited. Throws fb::Error or zel::DatasetError.
void postPending(const QVector<Dataset*>& datasets);

// Adds a row to an editable list and saves it at once, so the user fills it in the grid.
// Throws as postPending.
void appendSavedRow(Dataset& dataset);

// True when the dataset is open and holds at least one row.
bool hasRows(Dataset& dataset);

}  // namespace zel::ui
