#pragma once

#include "costing/family.h"

namespace zel {
class Dataset;
}

namespace zelvan {
class TDM;
}

namespace calcui {

// The calculation steps of the wizard, run on the data module's open datasets through the
// same records zelcalc computes on. Each posts what it computes; the refresh cycle of the
// step's close commits it.

// Every print part of the current order in tab order (DSetZakPrint), with the order
// (DSetZakaz) and the general settings (DSetObsh). A print part being edited is posted
// first. The current print part stays current.
void calculatePrintParts(zelvan::TDM& dm, costing::ProductFamily family);

// The line totals of every work of a pre-press or post-press list.
void storeLineTotals(zel::Dataset& works);

// The order totals from the print parts and both work lists (DSetZakDop, DSetZakPos);
// the post-press lines get their line totals on the way. Writes the order's row.
void calculateOrderTotals(zelvan::TDM& dm, costing::ProductFamily family);

// The overhead rate of the current print part, looked up in the overhead bands of its
// printing machine (KODPRINT), after laying the part out and counting its sheet passes.
void lookUpOverheads(zelvan::TDM& dm, costing::ProductFamily family);

}  // namespace calcui
