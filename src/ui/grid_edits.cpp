/*
 * Helpers that settle a window's datasets. takeCellEdits moves open cell editors into their
 * models. postPending and cancelPending store or drop pending rows. settleOnClose runs these in
 * that order when a window closes. appendRow reuses postPending before appending, so a pending row
 * is stored or dropped first.
 */
#include "ui/grid_edits.h"

#include <QAbstractItemDelegate>
#include <QDialog>

#include "core/dataset.h"
#include "ui/db_actions.h"
#include "ui/db_grid.h"
#include "ui/row_reread.h"

namespace zel::ui {

void takeCellEdits(const QWidget& window) {
    for (DbGrid* grid : window.findChildren<DbGrid*>()) {
        const QModelIndex cell = grid->currentIndex();
        // While a cell is being edited the view reports its editor as the cell's widget.
        if (QWidget* editor = cell.isValid() ? grid->indexWidget(cell) : nullptr) {
            // Writes the editor's text into the model now; without this a value typed but not yet
            // confirmed would be missing when the row is posted.
            grid->itemDelegateForIndex(cell)->setModelData(editor, grid->model(), cell);
        }
    }
}

void postPending(const QVector<Dataset*>& datasets) {
    for (Dataset* dataset : datasets) {
        // An appended row with nothing typed is cancelled rather than posted, so a blank row is
        // never stored.
        if (dataset->state() == DatasetState::Insert && !dataset->isModified()) {
            dataset->cancel();
        } else if (dataset->isEditing()) {
            dataset->post();
        }
    }
}

void cancelPending(const QVector<Dataset*>& datasets) {
    for (Dataset* dataset : datasets) {
        if (dataset->isActive()) {
            dataset->cancel();
        }
    }
}

bool settleOnClose(QWidget& window, int result, DataModule& dm, const QVector<Dataset*>& lists) {
    takeCellEdits(window);
    if (result == QDialog::Accepted) {
        // On Accepted, a refused or conflicting post keeps the window open by returning false.
        return postPendingOrReread(&window, dm, lists) == WriteOutcome::Written;
    }
    try {
        // Any other close is never stopped: if posting throws, every pending edit is dropped
        // instead.
        postPending(lists);
    } catch (const std::exception&) {
        cancelPending(lists);
    }
    return true;
}

void appendRow(Dataset& dataset) {
    if (!dataset.isActive()) {
        dataset.open();
    }
    postPending({&dataset});
    dataset.append();
}

void appendDraftRow(Dataset& dataset) {
    appendRow(dataset);
    dataset.storeDraft();
}

bool hasRows(Dataset& dataset) {
    return dataset.isActive() && !dataset.isEmpty();
}

}  // namespace zel::ui
