#include "refdata/grid_edits.h"

#include <QAbstractItemDelegate>
#include <QPushButton>

#include "core/dataset.h"
#include "ui/db_grid.h"

namespace zelvan {

void takeCellEdits(const QWidget& window) {
    for (zel::ui::DbGrid* grid : window.findChildren<zel::ui::DbGrid*>()) {
        const QModelIndex cell = grid->currentIndex();
        // While a cell is being edited the view reports its editor as the cell's widget.
        if (QWidget* editor = cell.isValid() ? grid->indexWidget(cell) : nullptr) {
            grid->itemDelegateForIndex(cell)->setModelData(editor, grid->model(), cell);
        }
    }
}

void postPending(const QVector<zel::Dataset*>& datasets) {
    for (zel::Dataset* dataset : datasets) {
        if (dataset->isEditing()) {
            dataset->post();
        }
    }
}

void appendSavedRow(zel::Dataset& dataset) {
    if (!dataset.isActive()) {
        dataset.open();
    }
    dataset.checkBrowseMode();
    dataset.append();
    dataset.post();
}

bool hasRows(zel::Dataset& dataset) {
    return dataset.isActive() && !dataset.isEmpty();
}

QPushButton* namedButton(const QString& caption, const QString& name, QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    return button;
}

zel::ui::DbGrid* namedGrid(const QString& name, zel::Dataset* dataset, bool editable,
                           QWidget* parent) {
    auto* grid = new zel::ui::DbGrid(parent);
    grid->setObjectName(name);
    grid->setDataset(dataset);
    grid->setEditable(editable);
    return grid;
}

}  // namespace zelvan
