/*
 * Opens the material picker for the current print part and writes the choice into that row. The
 * material types and materials are opened only while the picker is up and are closed after it; an
 * error while opening them is shown over the input window and ends the call.
 */
#include "pickers/choose_material.h"

#include "core/dataset.h"
#include "pickers/frm_vyb_mat.h"
#include "ui/db_actions.h"
#include "ui/window_placement.h"
#include "zelvan/dm.h"

namespace pickers {

void chooseMaterial(zelvan::TDM& dm, TfrmVybMat& picker, QWidget* inputWindow,
                    const QString& buttonName) {
    zel::Dataset& printPart = *dm.DSetZakPrint;
    if (!printPart.isActive() || printPart.currentRow() < 0) {
        return;
    }
    if (!zel::ui::runOrShowError(inputWindow, [&] {
            dm.DSetTipMater->open();
            dm.DSetMaterials->open();
        })) {
        return;
    }
    picker.openFor(buttonName);
    picker.setWindowState(Qt::WindowNoState);
    picker.resize(700, 500);
    if (inputWindow != nullptr) {
        zel::ui::openOver(picker, *inputWindow);
    }
    picker.exec();
    zel::ui::runOrShowError(inputWindow, [&] {
        // The row is put into editing even when nothing was chosen.
        if (!printPart.isEditing()) {
            printPart.edit();
        }
        if (picker.choice()) {
            writeMaterialChoice(printPart, dm.transaction(), buttonName, *picker.choice());
        }
    });
    dm.DSetMaterials->close();
    dm.DSetTipMater->close();
}

}  // namespace pickers
