/*
 * Chooses and writes a print part's parent-sheet and press-sheet formats, and scales its layout
 * for a preview. assessFormatPair counts the press sheets per parent sheet and the products per
 * press sheet, and scores the pair by the area both leave unused. ChooseFormatsAuto keeps the pair
 * with the least waste, and WriteFormatPair stores it and reruns the layout. A picked paper limits
 * the parent to that paper's own sheet. layoutPreview scales the stored sizes into a 250-unit box.
 */
#include "costing/formats.h"

#include "costing/layout.h"
#include "costing/rounding.h"

namespace costing {

namespace {

// A pair with no press sheets, or no products on them, scores twice this. That equals the starting
// bound in ChooseFormatsAuto, so the strict comparison there never picks such a pair.
constexpr double kNoSheetWaste = 1000000000;  // a sheet that carries nothing
constexpr double kPreviewBox = 250;

struct PlacedUnit {
    double length = 0;
    double width = 0;
};

// A book placed as two-page spreads doubles one side of the page.
PlacedUnit placedUnit(const PrintPart& part, ProductFamily family) {
    // Only a book whose STRNALIST is not 1 is placed as a spread. DBLSIDE picks the doubled side:
    // a 148x210 page becomes 296x210 when it is set.
    if (family != ProductFamily::Book || part.STRNALIST == 1) {
        return {part.LENIZD, part.WIDIZD};
    }
    if (part.DBLSIDE != 0) {
        return {2 * part.LENIZD, part.WIDIZD};
    }
    return {part.LENIZD, 2 * part.WIDIZD};
}

bool fitsPress(const Format& pressFormat, MachineSize press) {
    return (pressFormat.LEN <= press.LEN && pressFormat.WID <= press.WID) ||
           (pressFormat.LEN <= press.WID && pressFormat.WID <= press.LEN);
}

}  // namespace

bool paperPicked(const PrintPart& part) {
    // A name made only of spaces counts as none, and the paper also needs a non-null, non-zero
    // price.
    const bool named = part.NAMELIST && part.NAMELIST->find_first_not_of(' ') != std::string::npos;
    return named && !part.CENALIST.isNull() && part.CENALIST != 0;
}

PairWaste assessFormatPair(const PrintPart& part, ProductFamily family, MachineSize press,
                           const Format& parentFormat, const Format& pressFormat) {
    const double r = pressFormat.LEN;
    const double s = pressFormat.WID;
    double pressSheets = 0;
    double parentWaste = kNoSheetWaste;
    // The parent's margin OTSTPECH comes off the parent sheet, and the gap ZAZORPECH is added to
    // each press sheet, before they are counted. A zero side skips the count.
    if (fitsPress(pressFormat, press) && r != 0 && s != 0) {
        pressSheets = fitCounts(parentFormat.LEN - part.OTSTPECH, parentFormat.WID - part.OTSTPECH,
                                r + part.ZAZORPECH, s + part.ZAZORPECH)
                          .best();
        if (pressSheets != 0) {
            // The waste is the parent area left uncovered: a 1000x700 parent holding three 450x320
            // sheets leaves 700000 − 432000 = 268000.
            parentWaste = parentFormat.LEN * parentFormat.WID - r * s * pressSheets;
        }
    }
    const PlacedUnit unit = placedUnit(part, family);
    double products = 0;
    double pressWaste = kNoSheetWaste;
    if (unit.length != 0 && unit.width != 0 && pressSheets != 0) {
        products = fitCounts(r - part.OTSTIZD, s - part.OTSTIZD, unit.length + part.ZAZOR,
                             unit.width + part.ZAZOR)
                       .best();
        // Press sheets that hold no product make the parent useless too, so both halves take the
        // no-carry score.
        if (products == 0) {
            parentWaste = kNoSheetWaste;
        } else {
            pressWaste = r * s - unit.length * unit.width * products;
        }
    }
    // The two unused areas are added unweighted to give the pair's score.
    return {pressSheets, products, parentWaste + pressWaste};
}

void WriteFormatPair(PrintPart& part, const OrderHeader& order, ProductFamily family,
                     const Format& pressFormat, const Format* parentFormat) {
    // Press-sheet sizes are truncated before they are stored. The parent keeps its exact size, and
    // a null parent leaves the part's current parent in place.
    part.LENPREDREZ = Trunc(pressFormat.LEN);
    part.WIDPREDREZ = Trunc(pressFormat.WID);
    part.FORMATPREDREZ = pressFormat.NAME;
    if (parentFormat != nullptr) {
        part.LENLIST = parentFormat->LEN;
        part.WIDLIST = parentFormat->WID;
        part.FORMATLIST = parentFormat->NAME;
    }
    // The layout choices are reset to 0 so that CalcLayout derives them afresh for the new pair.
    part.TIPDOLYA = 0;
    part.RASPOL = 0;
    part.PREDREZ = 0;
    part.TIPPREDREZ = 0;
    CalcLayout(part, order, family);
}

std::optional<ChosenFormats> ChooseFormatsAuto(PrintPart& part, const OrderHeader& order,
                                               ProductFamily family,
                                               std::optional<MachineSize> machine,
                                               std::span<const Format> pressFormats,
                                               std::span<const Format> parentFormats) {
    const MachineSize press = machine.value_or(kAnySheetPress);
    // The picked paper's sheet is the only parent sheet tried.
    const bool keepPaper = paperPicked(part);
    const Format paperSheet{part.FORMATLIST.value_or(""), part.LENLIST, part.WIDLIST};
    const std::span<const Format> parents =
        keepPaper ? std::span<const Format>(&paperSheet, 1) : parentFormats;
    std::optional<ChosenFormats> best;
    double leastWaste = 2 * kNoSheetWaste;
    for (std::size_t parent = 0; parent < parents.size(); ++parent) {
        for (std::size_t pressFormat = 0; pressFormat < pressFormats.size(); ++pressFormat) {
            const double waste =
                assessFormatPair(part, family, press, parents[parent], pressFormats[pressFormat])
                    .waste;
            if (waste < leastWaste) {
                leastWaste = waste;
                // Strict less-than keeps the first of several equal pairs, in parent order and
                // then press-format order.
                best = ChosenFormats{keepPaper ? std::nullopt : std::optional(parent), pressFormat};
            }
        }
    }
    if (!best) {
        return best;  // nothing fits: the part keeps the formats the user had
    }
    // best->parent is empty only when the paper was picked; passing null then keeps the picked
    // sheet.
    WriteFormatPair(part, order, family, pressFormats[best->press],
                    best->parent ? &parentFormats[*best->parent] : nullptr);
    return best;
}

LayoutPreview layoutPreview(const PrintPart& part, ProductFamily family) {
    LayoutPreview preview;
    double pressScale = 0;
    // The parent's length fills the box and every other size scales from it: LENLIST 1000 and
    // WIDLIST 700 give a 250x175 parent, and a 700-long press sheet scales to 175. A zero length
    // leaves the scale at 0.
    if (part.LENLIST != 0) {
        preview.parentSheet = {kPreviewBox, Trunc(part.WIDLIST / part.LENLIST * kPreviewBox)};
        pressScale = Trunc(part.LENPREDREZ / part.LENLIST * kPreviewBox);
    }
    double productScale = 0;
    if (part.LENPREDREZ != 0) {
        preview.pressSheet = {Trunc(pressScale),
                              Trunc(pressScale * part.WIDPREDREZ / part.LENPREDREZ)};
        productScale = Trunc(pressScale * part.LENIZD / part.LENPREDREZ);
    }
    if (part.LENIZD != 0) {
        preview.product = {productScale, Trunc(productScale * part.WIDIZD / part.LENIZD)};
        // Spreads are drawn with one side doubled, as placedUnit places them.
        if (family == ProductFamily::Book && part.STRNALIST != 1) {
            // A spread is drawn with the side it doubles.
            if (part.DBLSIDE != 0) {
                preview.product.height = Trunc(productScale * 2 * part.LENIZD / part.LENIZD);
            } else {
                preview.product.width = Trunc(productScale * 2 * part.WIDIZD / part.LENIZD);
            }
        }
    }
    return preview;
}

}  // namespace costing
