#include "ui/grid_edits.h"

#include <QAbstractItemDelegate>

#include "core/dataset.h"
#include "ui/db_grid.h"

namespace zel::ui {

void takeCellEdits(const QWidget& window) {
    for (DbGrid* grid : window.findChildren<DbGrid*>()) {
        const QModelIndex cell = grid->currentIndex();
        // While a cell is being edited the view reports its editor as the cell's widget.
        if (QWidget* editor = cell.isValid() ? grid->indexWidget(cell) : nullptr) {
            grid->itemDelegateForIndex(cell)->setModelData(editor, grid->model(), cell);
        }
    }
}

void postPending(const QVector<Dataset*>& datasets) {
    for (Dataset* dataset : datasets) {
        if (dataset->isEditing()) {
            dataset->post();
        }
    }
}

void appendSavedRow(Dataset& dataset) {
    if (!dataset.isActive()) {
        dataset.open();
    }
    dataset.checkBrowseMode();
    dataset.append();
    dataset.post();
}

bool hasRows(Dataset& dataset) {
    return dataset.isActive() && !dataset.isEmpty();
}

}  // namespace zel::ui
