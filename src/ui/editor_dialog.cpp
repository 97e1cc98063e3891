/*
 * Fits the registered grids' columns once, on the dialog's first showing. It cancels unposted
 * edits before a rejected dialog closes. It posts edited datasets in order before an accept,
 * stopping at the first one not written.
 */
#include "ui/editor_dialog.h"

#include <QLayout>
#include <QPushButton>

#include "core/dataset.h"
#include "ui/db_actions.h"
#include "ui/db_grid.h"
#include "ui/row_reread.h"

namespace zel::ui {

GridDialog::GridDialog(QWidget* parent) : QDialog(parent) {}

void GridDialog::fitColumnsOnFirstShow(std::initializer_list<DbGrid*> grids) {
    toFit_ = grids;
}

void GridDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // columnsFitted_ makes the fit happen once, so later showings keep the user's widths; with no
    // grids registered, nothing is done.
    if (columnsFitted_ || toFit_.isEmpty()) {
        return;
    }
    if (layout() != nullptr) {
        // Activating the layout first gives the grids their size before fitColumns reads their
        // viewport width.
        layout()->activate();
    }
    for (DbGrid* grid : toFit_) {
        grid->fitColumns();
    }
    columnsFitted_ = true;
}

EditorDialog::EditorDialog(QWidget* parent) : GridDialog(parent) {}

void EditorDialog::reject() {
    for (Dataset* dataset : edited()) {
        if (dataset != nullptr && dataset->isEditing()) {
            // Only datasets still editing are cancelled; null entries are skipped, and cancelled()
            // runs after all of them.
            runOrShowError(this, [dataset] { dataset->cancel(); });
        }
    }
    cancelled();
    QDialog::reject();
}

bool EditorDialog::postEdited(DataModule& dm) {
    for (Dataset* dataset : edited()) {
        // Stops at the first dataset not written, leaving later ones unposted; false tells the
        // caller not to accept.
        if (dataset != nullptr && dataset->isEditing() &&
            postOrReread(this, dm, *dataset) != WriteOutcome::Written) {
            return false;
        }
    }
    return true;
}

AcceptCancel EditorDialog::acceptCancelButtons(const QString& acceptName, EnterKey enter) {
    const AcceptCancel buttons = acceptCancelRow(this, acceptName, enter);
    connect(buttons.accept, &QPushButton::clicked, this, &QDialog::accept);
    connect(buttons.cancel, &QPushButton::clicked, this, &QDialog::reject);
    return buttons;
}

}  // namespace zel::ui
