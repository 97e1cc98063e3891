#include "core/material_datasets.h"

#include "core/data_module.h"

namespace zel {

MaterialDatasets addMaterialDatasets(DataModule& module) {
    MaterialDatasets catalogue;
    catalogue.types =
        module.addDataset(QStringLiteral("DSetTipMater"),
                          QStringLiteral("select * from TipMaterials  order by Name"));
    catalogue.materials = module.addDataset(
        QStringLiteral("DSetMaterials"),
        QStringLiteral("select * from Materials  where KOD_TIP=:KOD  order by name"));
    catalogue.materials->setMaster(catalogue.types);
    return catalogue;
}

}  // namespace zel
