/*
 * Runs the data module's refresh behind an error dialog and, before an action on a material,
 * checks afterwards that a material with the same key is still current, warning by the name read
 * before the refresh when it is not.
 */
#include "warehouse/refresh_cycle.h"

#include "core/schema/columns.h"
#include "ui/db_actions.h"
#include "ui/dialogs.h"

namespace warehouse {

bool refreshShowingErrors(TDM& dm, QWidget* parent, const CurrentRows& rows) {
    return zel::ui::runOrShowError(parent, [&dm, &rows] { dm.refresh(rows); });
}

bool refreshOnChosenMaterial(TDM& dm, QWidget* parent) {
    const CurrentRows rows = dm.currentRows();
    const Dataset& materials = *dm.DSetMaterials;
    // The name is read before the refresh because afterwards the row may be gone or another
    // material may stand in its place.
    const QString name =
        rows.material.isValid() ? materials.asString(zel::col::materials::NAME) : QString();
    if (!refreshShowingErrors(dm, parent, rows)) {
        return false;
    }
    if (!rows.material.isValid()) {
        return true;
    }
    if (materials.isActive() && materials.currentRow() >= 0 &&
        materials.value(zel::col::materials::KOD) == rows.material) {
        return true;
    }
    zel::ui::Dialogs::warn(parent, materialGoneText(name));
    return false;
}

QString materialGoneText(const QString& name) {
    return QStringLiteral("Материал «%1» удален другим пользователем.").arg(name.trimmed());
}

}  // namespace warehouse
