/*
 * Builds the SQL of the material type and material datasets and declares both in a data module.
 * The materials are linked as a detail of the types, so they follow the current type through the
 * KOD parameter.
 */
#include "core/material_datasets.h"

#include "core/data_module.h"

namespace zel {

QString materialTypesSql(CatalogueView view) {
    switch (view) {
        case CatalogueView::Warehouse:
            return QStringLiteral(
                "select * from TipMaterials where tipvisible=0 or tipvisible=1 order by Name");
        case CatalogueView::Calculation:
            return QStringLiteral(
                "select * from TipMaterials where tipvisible=0 or tipvisible=2 order by Name");
        case CatalogueView::All:
            break;
    }
    // CatalogueView::All falls through to here, with no visibility filter.
    return QStringLiteral("select * from TipMaterials  order by Name");
}

QString materialsSql(const QString& orderBy, bool inStockOnly) {
    // orderBy is pasted into the text as given, so it must be a column name or order list the
    // engine accepts.
    return QStringLiteral("select * from Materials  where KOD_TIP=:KOD ") +
           (inStockOnly ? QStringLiteral(" and ostatok<>0 ") : QString()) +
           QStringLiteral(" order by ") + orderBy;
}

MaterialDatasets addMaterialDatasets(DataModule& module) {
    MaterialDatasets catalogue;
    catalogue.types =
        module.addDataset(QStringLiteral("DSetTipMater"), materialTypesSql(CatalogueView::All));
    catalogue.materials =
        module.addDataset(QStringLiteral("DSetMaterials"), materialsSql(QStringLiteral("name")));
    // Set after both datasets exist, because the link needs the master's pointer.
    catalogue.materials->setMaster(catalogue.types);
    return catalogue;
}

}  // namespace zel
