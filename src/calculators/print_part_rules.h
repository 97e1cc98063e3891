#pragma once

#include <optional>
#include <vector>

#include "costing/family.h"
#include "costing/reference_rows.h"

namespace zel {
class Dataset;
}
namespace zelvan {
class TDM;
}

// What the paper and make-ready calculators compute, over the data module's current order
// (DSetZakaz) and print part (DSetZakPrint): the rows go through the record bridge into
// the costing engine and back, so the windows compute what zelcalc computes.
namespace costwin {

// The order's product family; an unknown code counts as a sheet product.
costing::ProductFamily familyOf(const zelvan::TDM& dm);

// The printing press of the print part (KODPRINT) looked up among the printing machines,
// the machine list getting its statement back afterwards: its largest sheet, or none.
std::optional<costing::MachineSize> pressSize(zelvan::TDM& dm);

// "Рассчет": lays the print part out for the order's run; the row stays in editing.
void layOutPrintPart(zelvan::TDM& dm);

// "Форматы автоматически": the press-sheet and parent-sheet formats with the least waste
// for the part's press, written into the print part (stored) with automatic orientations,
// then the part laid out; a part whose paper has been picked keeps its parent sheet and
// gets only the press sheet. False when nothing fits: the part is left unchanged.
bool chooseFormatsAutomatically(zelvan::TDM& dm);

// The press's own make-ready sheets (PRILADLISTPRINT) from its waste bands and plates;
// the print part is stored.
void calculatePressMakeReady(zelvan::TDM& dm);

// A part not laid out yet, laid out at once: the formats chosen automatically and, when
// the part has no make-ready sheets yet, the press's own make-ready counted in (finishing
// make-ready items stay the user's to add), then the part laid out with it. The row stays
// in editing. False when no format fits: the part is left unchanged.
bool layOutNewPart(zelvan::TDM& dm);

// A make-ready item (ZAK_PRILAD row) of the current norm of DSetPriladka for the print part,
// stored; the part is laid out first, the items read again (by name) and their sum too.
void addMakeReadyItem(zelvan::TDM& dm);

// All make-ready sheets (ITOGOLISTPRILAD): the press's plus the items'; the print part is
// stored and left in editing.
void totalMakeReady(zelvan::TDM& dm);

}  // namespace costwin
