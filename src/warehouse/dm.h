#pragma once

#include <QVariant>

#include "core/data_module.h"

namespace warehouse {

using zel::Dataset;

// The rows the warehouse refresh cycle finds again by their keys; an invalid key is
// not looked for.
struct CurrentRows {
    QVariant type;
    QVariant material;
    QVariant supplier;
    QVariant movement;
};

// The data module of zelstock: the connection, the transaction tsnRW, the material types
// and materials (declared once for both programs), the movements of the current
// material, the suppliers, and the current orders of zelvan61, read only.
class TDM : public zel::DataModule {
    Q_OBJECT
  public:
    explicit TDM(QObject* parent = nullptr);

    Dataset* DSetTipMater;
    Dataset* DSetMaterials;
    Dataset* DSetMove;
    Dataset* DSetPostav;
    Dataset* DSetZakaz;

    // The keys of the current type, material, supplier and movement (invalid where a
    // list is closed or empty).
    CurrentRows currentRows() const;
    // The warehouse refresh cycle: commit, close everything, start a snapshot, reopen the
    // types, the materials, the suppliers and the movements with their current statements
    // and find `rows` again; a row that is gone is not found and the list stays on its
    // first row. Throws fb::Error or zel::DatasetError.
    void refresh(const CurrentRows& rows);
    // The cycle returning to the rows current now.
    void refresh() { refresh(currentRows()); }
};

// Whether the current material type keeps use-by dates for its materials.
bool typeHasUseByDate(const TDM& dm);

}  // namespace warehouse
