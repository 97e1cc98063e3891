/*
 * Sets up the warehouse data module. The types and materials come from the shared declaration, and
 * movements and suppliers are added to them. All of these but the orders get an update table from
 * the schema, and DSetZakaz stays read only. New materials and movements take their foreign key
 * from the master's current row. currentRows and refresh work as a pair: keys are taken before the
 * refresh cycle and located again after it, masters before details.
 */
#include "warehouse/dm.h"

#include "core/entry_rules.h"
#include "core/material_datasets.h"
#include "core/schema/columns.h"
#include "core/schema/schema.h"

namespace col = zel::col;

namespace warehouse {

namespace {

// The update table and its key generator both come from the schema entry of the same table name.
void makeEditable(Dataset& dataset, const QString& table) {
    const zel::schema::Table& description = zel::schema::table(table);
    dataset.setUpdateTable(description, description.generator);
}

// An invalid key tells find to skip the list, so a closed or empty list is left where reopening
// puts it.
QVariant keyOf(const Dataset& dataset) {
    if (!dataset.isActive() || dataset.currentRow() < 0) {
        return QVariant();
    }
    return dataset.value(Dataset::kKey);
}

// The outcome of locate is not checked; a key that is gone leaves the list on the row it reopened
// at.
void find(Dataset& dataset, const QVariant& key) {
    if (key.isValid() && dataset.isActive()) {
        dataset.locate(Dataset::kKey, key);
    }
}

}  // namespace

TDM::TDM(QObject* parent) : zel::DataModule(parent) {
    const zel::MaterialDatasets catalogue = zel::addMaterialDatasets(*this);
    DSetTipMater = catalogue.types;
    DSetMaterials = catalogue.materials;
    makeEditable(*DSetTipMater, QStringLiteral("TIPMATERIALS"));
    makeEditable(*DSetMaterials, QStringLiteral("MATERIALS"));
    zel::requireName(*DSetTipMater, col::tipmaterials::NAME,
                     QStringLiteral("Наименование типа материала"));
    // A new material belongs to whichever type is current when it is inserted.
    DSetMaterials->setNewRecordHandler([this](Dataset& row) {
        row.setValue(col::materials::KOD_TIP, DSetTipMater->value(col::tipmaterials::KOD));
    });

    // This text must stay equal to kAllMovements in card_query.cpp, or the card reports a filter
    // on its first opening.
    DSetMove =
        addDataset(QStringLiteral("DSetMove"),
                   QStringLiteral("select * from Move where kod_material=:kod order by DATA, KOD"));
    makeEditable(*DSetMove, QStringLiteral("MOVE"));
    // The materials are the master of the movement list, so the list follows the current material.
    DSetMove->setMaster(DSetMaterials);
    // A material's card grows for years: its movements are read by position, not row by row.
    DSetMove->setWindowed(true);
    DSetMove->setNewRecordHandler([this](Dataset& row) {
        row.setValue(col::move::KOD_MATERIAL, DSetMaterials->value(col::materials::KOD));
    });

    DSetPostav = addDataset(QStringLiteral("DSetPostav"),
                            QStringLiteral("select * from POSTAV order by name"));
    makeEditable(*DSetPostav, QStringLiteral("POSTAV"));

    // The orders get no update table and are not part of the refresh cycle.
    DSetZakaz = addDataset(QStringLiteral("DSetZakaz"),
                           QStringLiteral("select * from ZAKAZ where kod_archiv=0 order by data"));
}

CurrentRows TDM::currentRows() const {
    return {keyOf(*DSetTipMater), keyOf(*DSetMaterials), keyOf(*DSetPostav), keyOf(*DSetMove)};
}

void TDM::refresh(const CurrentRows& rows) {
    // The details follow their masters: finding the type reopens its materials, finding
    // the material its movements.
    refreshCycle({DSetTipMater, DSetMaterials, DSetMove, DSetPostav});
    // This order matters: locating the type reopens its materials, and locating the material
    // reopens its movements. Locating a detail first would be undone by its master.
    find(*DSetTipMater, rows.type);
    find(*DSetMaterials, rows.material);
    find(*DSetMove, rows.movement);
    find(*DSetPostav, rows.supplier);
}

// A value of 1 is the only one that counts; a closed or empty type list gives false.
bool typeHasUseByDate(const TDM& dm) {
    const Dataset& types = *dm.DSetTipMater;
    return types.isActive() && types.currentRow() >= 0 &&
           types.asInt(col::tipmaterials::TIPDATAGODN) == 1;
}

}  // namespace warehouse
