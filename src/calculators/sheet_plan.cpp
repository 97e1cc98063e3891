#include "calculators/sheet_plan.h"

#include <algorithm>
#include <cmath>

#include "costing/layout.h"

namespace costwin {

namespace {

// Orientation codes of TIPPREDREZ and RASPOL.
constexpr double kLengthAlongLength = 1;
constexpr double kWidthAlongLength = 2;

struct Piece {
    double length = 0;
    double width = 0;
};

// Up to `count` pieces on a sheet (length upright), row by row from the top left corner
// inside the margin, in the orientation the code names; automatic takes the one that
// holds more, as the layout does. The rectangles are in the sheet's own frame.
std::vector<SheetRect> placePieces(Piece sheet, Piece piece, double gap, double margin,
                                   double orientation, double count) {
    std::vector<SheetRect> placed;
    if (piece.length <= 0 || piece.width <= 0 || !(count >= 1)) {
        return placed;
    }
    const double roomLength = sheet.length - margin;
    const double roomWidth = sheet.width - margin;
    const costing::FitCounts counts =
        costing::fitCounts(roomLength, roomWidth, piece.length + gap, piece.width + gap);
    bool along = counts.along > counts.across;
    if (orientation == kLengthAlongLength) {
        along = true;
    } else if (orientation == kWidthAlongLength) {
        along = false;
    }
    const double down = along ? piece.length : piece.width;
    const double across = along ? piece.width : piece.length;
    const double rows = costing::piecesThatFit(roomLength, down + gap);
    const double columns = costing::piecesThatFit(roomWidth, across + gap);
    const double shown = std::min({count, rows * columns, double(kMostProductsDrawn)});
    const double start = std::max(0.0, margin / 2);
    for (int i = 0; i < shown; ++i) {
        const double row = std::floor(i / columns);
        const double column = i - row * columns;
        const SheetRect rect{start + column * (across + gap), start + row * (down + gap), across,
                             down};
        // A negative margin or gap typed by the user must not push a piece off the sheet.
        if (rect.x >= 0 && rect.y >= 0 && rect.x + rect.width <= sheet.width &&
            rect.y + rect.height <= sheet.length) {
            placed.push_back(rect);
        }
    }
    return placed;
}

// A rectangle of a press sheet's own frame (its length upright) moved onto the parent
// sheet where that press sheet lies, turned when it lies across.
SheetRect onParentSheet(const SheetRect& local, const SheetRect& pressSheet, bool turned) {
    if (turned) {
        return {pressSheet.x + local.y, pressSheet.y + local.x, local.height, local.width};
    }
    return {pressSheet.x + local.x, pressSheet.y + local.y, local.width, local.height};
}

}  // namespace

SheetPlan planSheets(const costing::PrintPart& part, costing::ProductFamily family) {
    SheetPlan plan;
    if (!(part.LENLIST > 0) || !(part.WIDLIST > 0)) {
        return plan;
    }
    plan.parentSheet = {0, 0, part.WIDLIST, part.LENLIST};
    const Piece pressSheet{part.LENPREDREZ, part.WIDPREDREZ};
    plan.pressSheets = placePieces({part.LENLIST, part.WIDLIST}, pressSheet, part.ZAZORPECH,
                                   part.OTSTPECH, part.TIPPREDREZ, part.KOLPREDREZ);

    Piece unit{part.LENIZD, part.WIDIZD};
    if (family == costing::ProductFamily::Book && part.STRNALIST != 1) {
        // The placed unit of a book is a two-page spread, doubled along the side DBLSIDE names.
        if (part.DBLSIDE != 0) {
            unit.length *= 2;
        } else {
            unit.width *= 2;
        }
    }
    const std::vector<SheetRect> onOneSheet =
        placePieces(pressSheet, unit, part.ZAZOR, part.OTSTIZD, part.RASPOL, part.DOLYA);
    for (const SheetRect& sheet : plan.pressSheets) {
        const bool turned = sheet.height != pressSheet.length || sheet.width != pressSheet.width;
        for (const SheetRect& product : onOneSheet) {
            if (plan.products.size() >= std::size_t(kMostProductsDrawn)) {
                return plan;
            }
            plan.products.push_back(onParentSheet(product, sheet, turned));
        }
    }
    return plan;
}

SheetPlan fitInto(const SheetPlan& plan, double boxWidth, double boxHeight) {
    const SheetRect& parent = plan.parentSheet;
    if (!(parent.width > 0) || !(parent.height > 0) || !(boxWidth > 0) || !(boxHeight > 0)) {
        return {};
    }
    const double scale = std::min(boxWidth / parent.width, boxHeight / parent.height);
    const double left = (boxWidth - parent.width * scale) / 2;
    const double top = (boxHeight - parent.height * scale) / 2;
    const auto fitted = [&](const SheetRect& rect) {
        const double x = std::clamp(left + rect.x * scale, 0.0, boxWidth);
        const double y = std::clamp(top + rect.y * scale, 0.0, boxHeight);
        return SheetRect{x, y, std::clamp(rect.width * scale, 0.0, boxWidth - x),
                         std::clamp(rect.height * scale, 0.0, boxHeight - y)};
    };
    SheetPlan result;
    result.parentSheet = fitted(parent);
    for (const SheetRect& sheet : plan.pressSheets) {
        result.pressSheets.push_back(fitted(sheet));
    }
    for (const SheetRect& product : plan.products) {
        result.products.push_back(fitted(product));
    }
    return result;
}

}  // namespace costwin
