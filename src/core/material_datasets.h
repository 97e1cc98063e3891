#pragma once

#include <QString>

namespace zel {

class DataModule;
class Dataset;

// The warehouse catalogue both programs work with: the material types and the materials
// of the current type. zelvan61 reads them; the warehouse program keeps them and makes
// them editable in its own data module.
struct MaterialDatasets {
    Dataset* types = nullptr;      // DSetTipMater
    Dataset* materials = nullptr;  // DSetMaterials, a detail of the current type
};

// Which material types a program shows: the warehouse view (visibility codes 0 and 1,
// also the order state window's catalogue), the calculation view (codes 0 and 2, the
// calculation's material picker), or every type.
enum class CatalogueView { All, Warehouse, Calculation };

// The statement of the material types seen in `view`, ordered by name.
QString materialTypesSql(CatalogueView view);

// The statement of the materials of the current type (the KOD parameter, which the
// master link gives), ordered by the column `orderBy`; with `inStockOnly` those with a
// balance other than 0 alone.
QString materialsSql(const QString& orderBy, bool inStockOnly = false);

// Declares both datasets in `module` under their names, with their statements and the
// master link of the materials to their type.
MaterialDatasets addMaterialDatasets(DataModule& module);

}  // namespace zel
