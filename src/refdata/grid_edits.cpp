/*
 * Settles what the user has typed in a window's grids and datasets before a reference editor
 * closes, and builds named buttons and grids. takeCellEdits first copies any open cell editor into
 * its model. postPending then posts each dataset still being edited, but cancels an inserted row
 * the user never touched. settleOnClose runs these two in order. On accept it shows a failure to
 * post and returns false. On any other result it falls back to cancelPending. appendRow settles a
 * pending row before it appends, and appendDraftRow then stores the new row.
 */
#include "refdata/grid_edits.h"

#include <QAbstractItemDelegate>
#include <QDialog>
#include <QPushButton>

#include "core/dataset.h"
#include "ui/db_actions.h"
#include "ui/db_grid.h"

namespace zelvan {

void takeCellEdits(const QWidget& window) {
    for (zel::ui::DbGrid* grid : window.findChildren<zel::ui::DbGrid*>()) {
        const QModelIndex cell = grid->currentIndex();
        // While a cell is being edited the view reports its editor as the cell's widget.
        if (QWidget* editor = cell.isValid() ? grid->indexWidget(cell) : nullptr) {
            // The delegate that made the editor writes its text into the model, so the value is in
            // the row before anything is posted.
            grid->itemDelegateForIndex(cell)->setModelData(editor, grid->model(), cell);
        }
    }
}

void postPending(const QVector<zel::Dataset*>& datasets) {
    for (zel::Dataset* dataset : datasets) {
        // A row inserted and left unmodified is cancelled rather than posted as a blank row.
        if (dataset->state() == zel::DatasetState::Insert && !dataset->isModified()) {
            dataset->cancel();
        } else if (dataset->isEditing()) {
            dataset->post();
        }
    }
}

void cancelPending(const QVector<zel::Dataset*>& datasets) {
    for (zel::Dataset* dataset : datasets) {
        if (dataset->isActive()) {
            dataset->cancel();
        }
    }
}

bool settleOnClose(QWidget& window, int result, const QVector<zel::Dataset*>& lists) {
    takeCellEdits(window);
    if (result == QDialog::Accepted) {
        // The runOrShowError result is returned, so an accept that fails to post gives false after
        // the error is shown.
        return zel::ui::runOrShowError(&window, [&lists] { postPending(lists); });
    }
    try {
        // On any result but Accepted, a post that throws is not reported: every active list is
        // cancelled and true is still returned.
        postPending(lists);
    } catch (const std::exception&) {
        cancelPending(lists);
    }
    return true;
}

void appendRow(zel::Dataset& dataset) {
    if (!dataset.isActive()) {
        dataset.open();
    }
    // A row still being edited is settled first, so the append never starts over unsaved input.
    postPending({&dataset});
    dataset.append();
}

void appendDraftRow(zel::Dataset& dataset) {
    appendRow(dataset);
    dataset.storeDraft();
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
