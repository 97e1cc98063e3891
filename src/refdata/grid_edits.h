#pragma once

#include <QString>
#include <QVector>

class QPushButton;
class QWidget;

namespace zel {
class Dataset;
}

namespace zel::ui {
class DbGrid;
}

namespace zelvan {

// Takes what the user is typing into a cell of any grid of `window` into its row, so a
// value typed and not yet confirmed is saved with the row.
void takeCellEdits(const QWidget& window);

// Posts each dataset that is being edited. Throws fb::Error or zel::DatasetError.
void postPending(const QVector<zel::Dataset*>& datasets);

// Adds a row to an editable list and saves it at once, so the user fills it in the grid.
// Throws as postPending.
void appendSavedRow(zel::Dataset& dataset);

// True when the dataset is open and holds at least one row.
bool hasRows(zel::Dataset& dataset);

// A button with its caption and object name.
QPushButton* namedButton(const QString& caption, const QString& name, QWidget* parent);

// A grid over `dataset` named `name`, with its columns; editable when `editable`.
zel::ui::DbGrid* namedGrid(const QString& name, zel::Dataset* dataset, bool editable,
                           QWidget* parent);

}  // namespace zelvan
