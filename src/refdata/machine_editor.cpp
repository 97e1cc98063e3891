/*
 * Implements the shared machine dialog over the current DSetMach row. start puts that row into
 * editing, or in Add mode appends and stores a draft row, and then remembers its KOD. accept takes
 * grid edits, posts the detail lists before the machine, checks the row and closes. reject cancels
 * every active dataset and, after an Add, finds the stored machine by KOD and deletes it. Both
 * routes end in refreshAndClose, which reopens the lists on a KOD and then calls QDialog::done.
 */
#include "refdata/machine_editor.h"

#include "core/schema/columns.h"
#include "ui/db_actions.h"
#include "ui/grid_edits.h"
#include "ui/row_reread.h"
#include "zelvan/dm.h"

namespace col = zel::col;

namespace zelvan {

using zel::ui::appendDraftRow;
using zel::ui::hasRows;
using zel::ui::runOrShowError;
using zel::ui::takeCellEdits;

MachineEditor::MachineEditor(TDM& dm, Session& session, QWidget* parent)
    : QDialog(parent), dm_(dm), session_(session) {}

bool MachineEditor::start(EditorMode mode) {
    mode_ = mode;
    zel::Dataset& machines = *dm_.DSetMach;
    return runOrShowError(this, [this, mode, &machines] {
        if (mode == EditorMode::Add) {
            // Stored blank at once: the press's lists refer to it before it is named.
            appendDraftRow(machines);
        } else if (hasRows(machines)) {
            machines.edit();
        }
        // KOD is read after the row is stored or opened; on an empty list it stays invalid, and
        // reject then has nothing to locate or delete.
        kod_ = hasRows(machines) ? machines.value(col::machine::KOD) : QVariant();
    });
}

void MachineEditor::accept() {
    takeCellEdits(*this);
    // The lists first: a detail still being edited is reread when its machine moves.
    QVector<zel::Dataset*> pending = details();
    pending.append(dm_.DSetMach);
    zel::Dataset& machines = *dm_.DSetMach;
    // Any outcome but Written, or a failing row check, returns with the dialog still open and the
    // error shown.
    if (zel::ui::postPendingOrReread(this, dm_, pending) != zel::ui::WriteOutcome::Written ||
        !runOrShowError(this, [&machines] { machines.checkRow(); })) {
        return;
    }
    refreshAndClose(kod_, Accepted);
}

void MachineEditor::reject() {
    zel::Dataset& machines = *dm_.DSetMach;
    QVector<zel::Dataset*> pending{&machines};
    pending.append(details());
    runOrShowError(this, [this, &machines, &pending] {
        for (zel::Dataset* dataset : pending) {
            if (dataset->isActive()) {
                dataset->cancel();
            }
        }
        // Cancelling does not undo the draft row that start already stored, so after an Add it is
        // found by KOD and deleted along with any press lists.
        if (mode_ == EditorMode::Add && kod_.isValid() &&
            machines.locate(col::machine::KOD, kod_)) {
            deleteCurrentMachine(dm_, isPress());
        }
    });
    // A rejected Add reopens the list with no KOD to land on; an Edit lands back on the machine it
    // edited.
    refreshAndClose(mode_ == EditorMode::Add ? QVariant() : kod_, Rejected);
}

void MachineEditor::refreshAndClose(const QVariant& kod, int result) {
    QVector<zel::Dataset*> reopen{dm_.DSetMach};
    reopen.append(details());
    // Errors from the refresh are shown but do not stop the dialog from closing.
    runOrShowError(this, [this, &reopen, &kod] { dm_.refreshCycle(reopen, dm_.DSetMach, kod); });
    QDialog::done(result);
}

}  // namespace zelvan
