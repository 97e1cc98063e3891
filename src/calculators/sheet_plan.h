#pragma once

#include <vector>

#include "costing/family.h"
#include "costing/print_part.h"

namespace costwin {

// A rectangle on the parent sheet: x runs across its width, y along its length (the
// length is drawn upright), all in millimetres until the plan is fitted into a box.
struct SheetRect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
};

// What the paper calculator draws: the whole parent sheet, the press sheets cut from it
// and the products (for books: pages or spreads) on every press sheet, as the layout
// counts them (KOLPREDREZ, DOLYA) in the orientation it chose. A count typed by hand
// larger than the sheet holds is drawn as far as the sheet holds it.
struct SheetPlan {
    SheetRect parentSheet;  // empty when the part has no parent sheet
    std::vector<SheetRect> pressSheets;
    std::vector<SheetRect> products;
};

// Products beyond this many are not drawn: they would be specks.
constexpr int kMostProductsDrawn = 20000;

SheetPlan planSheets(const costing::PrintPart& part, costing::ProductFamily family);

// The plan scaled into a box of the given size with its proportions kept and centred in
// it; nothing of the result lies outside the box.
SheetPlan fitInto(const SheetPlan& plan, double boxWidth, double boxHeight);

}  // namespace costwin
