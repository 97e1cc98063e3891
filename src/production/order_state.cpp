/*
 * Keeps the positions of the order-related datasets across reopening. Keys are captured with
 * currentKey and restored with locateKey. runRowEditor wraps a row editor between two such cycles,
 * each of which enters the dialog cycle with the order key and then locates the type and row
 * again.
 */
#include "production/order_state.h"

#include "core/dataset.h"
#include "core/material_datasets.h"
#include "core/schema/columns.h"
#include "ui/db_actions.h"
#include "ui/row_reread.h"
#include "zelvan/dialog_cycle.h"
#include "zelvan/dm.h"

namespace col = zel::col;

namespace production {

namespace {

QVariant currentKey(zel::Dataset& dataset) {
    // The result is invalid when the dataset is closed or empty, and locateKey then ignores it.
    return dataset.isActive() && !dataset.isEmpty() ? dataset.value(zel::Dataset::kKey)
                                                    : QVariant();
}

void locateKey(zel::Dataset& dataset, const QVariant& key) {
    if (key.isValid() && dataset.isActive()) {
        dataset.locate(zel::Dataset::kKey, key);
    }
}

void reopenTypes(zelvan::TDM& dm, const QString& statement) {
    // The type key is taken before the new statement reopens the dataset, and it is located again
    // afterwards.
    const QVariant type = currentKey(*dm.DSetTipMater);
    dm.DSetTipMater->setSelectSql(statement);
    dm.DSetTipMater->open();
    if (!dm.DSetMaterials->isActive()) {
        dm.DSetMaterials->open();
    }
    locateKey(*dm.DSetTipMater, type);
}

}  // namespace

QVector<zel::Dataset*> orderStateDatasets(zelvan::TDM& dm) {
    return {dm.DSetZakaz,  dm.DSetObsh,     dm.DSetTipMater, dm.DSetMaterials, dm.DSetZakMat,
            dm.DSetZakDop, dm.DSetZakPrint, dm.DSetZakPos,   dm.DSetZakProcAll};
}

void showWarehouseTypes(zelvan::TDM& dm) {
    reopenTypes(dm, zel::materialTypesSql(zel::CatalogueView::Warehouse));
}

void showAllTypes(zelvan::TDM& dm) {
    reopenTypes(dm, zel::materialTypesSql(zel::CatalogueView::All));
}

void findMaterial(zel::Dataset& materials, const QString& text) {
    if (!materials.isActive()) {
        return;
    }
    const int rows = materials.recordCount();
    for (int row = 0; row < rows; ++row) {
        // Moves to the first row whose name starts with the text, ignoring case. No match leaves
        // the position alone, and empty text matches the first row.
        if (materials.valueAt(row, col::materials::NAME)
                .toString()
                .startsWith(text, Qt::CaseInsensitive)) {
            materials.moveTo(row);
            return;
        }
    }
}

void sortMaterials(zel::Dataset& materials, const QString& field) {
    // Reopens the dataset with a statement built from the field, which reloads the rows.
    materials.setSelectSql(zel::materialsSql(field));
    materials.open();
}

zel::ui::WriteOutcome storePendingEdits(zelvan::TDM& dm, QWidget* parent) {
    return zel::ui::postPendingOrReread(parent, dm,
                                        {dm.DSetZakaz, dm.DSetZakMat, dm.DSetZakProcAll});
}

bool runRowEditor(zelvan::TDM& dm, QWidget* owner, const RowEditorRun& run) {
    zel::Dataset& list = *run.list;
    QVariant order;
    QVariant type;
    QVariant row;
    const auto cycle = [&] {
        zelvan::enterDialogCycle(dm, orderStateDatasets(dm), order);
        locateKey(*dm.DSetTipMater, type);
        locateKey(list, row);
    };
    // Pending edits of the order, the materials list and the cards must be written first;
    // otherwise the editor is not run.
    if (storePendingEdits(dm, owner) != zel::ui::WriteOutcome::Written) {
        return false;
    }
    const bool ready = zel::ui::runOrShowError(owner, [&] {
        order = zelvan::currentOrderKod(dm);
        type = currentKey(*dm.DSetTipMater);
        // When adding, the row key stays invalid, so only the order and type are located.
        row = run.adding ? QVariant() : currentKey(list);
        cycle();
    });
    if (!ready) {
        return false;
    }
    run.runEditor();
    zel::ui::runOrShowError(owner, [&] {
        // The row key is read again after the editor, so the second cycle locates the row just
        // added or edited. An error there is shown, but the function still returns true.
        row = currentKey(list);
        cycle();
    });
    return true;
}

}  // namespace production
