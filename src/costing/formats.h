#pragma once

#include <cstddef>
#include <optional>
#include <span>

#include "costing/family.h"
#include "costing/order.h"
#include "costing/print_part.h"
#include "costing/reference_rows.h"

namespace costing {

// How well a press format on a parent format suits the print part: press sheets per parent
// sheet, products per press sheet, and the waste of both sheets in mm² (1 000 000 000 for
// a sheet that carries nothing).
struct PairWaste {
    double pressSheetsPerParent = 0;
    double productsPerPressSheet = 0;
    double waste = 0;
};

// A press that takes any sheet, for a print part whose printing machine is not found.
inline constexpr MachineSize kAnySheetPress{10000, 10000};

PairWaste assessFormatPair(const PrintPart& part, ProductFamily family, MachineSize press,
                           const Format& parentFormat, const Format& pressFormat);

// The chosen pair, as positions in the two lists; no parent position when the part's
// own parent sheet was kept for its picked paper.
struct ChosenFormats {
    std::optional<std::size_t> parent;
    std::size_t press = 0;
};

// Whether a paper has been picked for the part (its name and price are set): the paper
// comes in its own parent sheet, which the automatic choice keeps.
bool paperPicked(const PrintPart& part);

// Writes a press format and a parent format (none: the part keeps its parent sheet) into the
// part with automatic orientations, as the automatic choice writes its pair, and lays the
// part out.
void WriteFormatPair(PrintPart& part, const OrderHeader& order, ProductFamily family,
                     const Format& pressFormat, const Format* parentFormat);

// Tries every press format on every parent format (lists in their display order) and
// takes the first pair with the least waste; writes it into the part with automatic
// orientations and lays the part out. A part with a picked paper keeps its parent sheet
// (LENLIST × WIDLIST, FORMATLIST): only the press format and the layout are chosen. With
// no usable pair the answer is empty and the part is left exactly as it was, formats,
// orientations and counts alike. machine: the largest sheet of the part's printing
// machine, or none when the machine is not found.
std::optional<ChosenFormats> ChooseFormatsAuto(PrintPart& part, const OrderHeader& order,
                                               ProductFamily family,
                                               std::optional<MachineSize> machine,
                                               std::span<const Format> pressFormats,
                                               std::span<const Format> parentFormats);

// The three sheets drawn to scale in 250 × 250 boxes, the height standing for the length.
struct PreviewRectangle {
    double height = 0;
    double width = 0;
};
struct LayoutPreview {
    PreviewRectangle parentSheet;
    PreviewRectangle pressSheet;
    PreviewRectangle product;
};
LayoutPreview layoutPreview(const PrintPart& part, ProductFamily family);

}  // namespace costing
