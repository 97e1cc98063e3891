#pragma once

#include <QString>

class QWidget;

namespace zel {
class Dataset;
}

namespace zelvan {
class TDM;
}

namespace production {

// The paper text of an order from its print parts in their order: each part's paper
// name with the material type it was taken from in brackets, the parts separated by
// ", ", and the blank of the last separator left at the end ("A(S1), B() "). Empty
// without print parts.
QString paperTextOf(zel::Dataset& printParts);

// Gives the current order its paper text when it has none yet (an order whose PAPER is
// filled keeps it). Throws fb::Error or zel::DatasetError.
void fillPaperIfEmpty(zelvan::TDM& dm);

// Adds the current catalogue material to the order's materials list and saves it: name,
// the size as "length x width" when both are set, unit, the extra parameter as text and
// the material type as supplier. A type without materials adds nothing. Throws as above.
void copyCatalogueMaterial(zelvan::TDM& dm);

// "Копировать из калькуляции" of the materials: asks whether to add or replace when the
// list has rows, then adds, part by part, one row for each of its paper, ink, varnish,
// photoforms and plates that the calculation chose. Each row is saved before the next;
// a failure stops the copy with the error shown, the rows saved before it remain.
void copyMaterialsFromCalculation(zelvan::TDM& dm, QWidget* parent);

// "Удалить" of the materials list: asks, then deletes the current row. An empty list
// asks nothing.
void deleteMaterialRow(zelvan::TDM& dm, QWidget* parent);

}  // namespace production
