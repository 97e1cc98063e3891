/*
 * Runs a modal dialog between two refresh cycles of the data module. The dialog works on freshly
 * reopened data, and the order list comes back on a chosen order afterwards.
 */
#include "zelvan/dialog_cycle.h"

#include <QDialog>

#include "core/schema/columns.h"
#include "ui/db_actions.h"
#include "ui/window_placement.h"
#include "zelvan/dm.h"

namespace zelvan {

QVariant currentOrderKod(const TDM& dm) {
    const Dataset& list = *dm.DSetZakaz;
    return list.isActive() ? list.value(zel::col::zakaz::KOD) : QVariant();
}

void enterDialogCycle(TDM& dm, const QVector<zel::Dataset*>& reopen, const QVariant& kod) {
    // The main window's list stays filled behind the dialog, on the same order.
    QVector<zel::Dataset*> datasets = reopen;
    // Prepended so the order list reopens first, and not twice when the caller already passes it.
    if (!datasets.contains(dm.DSetZakaz)) {
        datasets.prepend(dm.DSetZakaz);
    }
    dm.refreshCycle(datasets, dm.DSetZakaz, kod);
}

void leaveDialogCycle(TDM& dm, const QVariant& kod) {
    dm.refresh(kod);
}

bool runDialogInCycle(TDM& dm, QWidget& owner, QDialog& dialog, const DialogRun& run) {
    // Read before entering, as the cycle closes every dataset.
    const QVariant kod = currentOrderKod(dm);
    const bool ready = zel::ui::runOrShowError(&owner, [&] {
        enterDialogCycle(dm, run.reopen, kod);
        if (run.prepare) {
            run.prepare();
        }
    });
    if (ready) {
        if (run.size.isValid()) {
            zel::ui::resizeWithinScreen(dialog, run.size);
        }
        zel::ui::centreOn(dialog, owner);
        dialog.exec();
    }
    // The leave cycle runs even when entering failed, and returnTo is asked only after a shown
    // dialog.
    const QVariant returnTo = ready && run.returnTo ? run.returnTo() : kod;
    zel::ui::runOrShowError(&owner, [&] { leaveDialogCycle(dm, returnTo); });
    return ready;
}

}  // namespace zelvan
