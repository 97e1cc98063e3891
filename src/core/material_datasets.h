#pragma once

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

// Declares both datasets in `module` under their names, with their statements and the
// master link of the materials to their type.
MaterialDatasets addMaterialDatasets(DataModule& module);

}  // namespace zel
