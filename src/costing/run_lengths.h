#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "costing/best_press.h"
#include "costing/family.h"
#include "costing/order.h"
#include "costing/print_part.h"
#include "costing/reference_rows.h"

namespace costing {

// An order with everything its calculation reads: the order row, the general settings, the
// print parts in tab order (currentPart: the one sheet and box orders count), the pre-press
// and the post-press works.
struct OrderRecords {
    ProductFamily family = ProductFamily::Book;
    OrderHeader order;
    Settings settings;
    std::vector<PrintPart> parts;
    std::size_t currentPart = 0;
    std::vector<Work> prepress;
    std::vector<Work> postpress;
};

// What pricing at another run length looks up: the printing presses (a part's press by
// KODPRINT gives its make-ready waste bands, its overhead bands and its largest sheet) and
// the standard press-sheet and parent-sheet formats in their display order.
struct RunReferences {
    std::span<const Press> presses;
    std::span<const Format> pressFormats;
    std::span<const Format> parentFormats;
};

// At most this many run lengths are priced side by side, the order's own among them.
inline constexpr std::size_t kMaxRunLengths = 8;

// The largest run length that may be typed or suggested.
inline constexpr double kLargestRunLength = 100000000;

// The whole order calculated at another run length, as the wizard calculates it once the
// run is typed on the order: a work whose quantity equals the order's run gets the new run
// (others keep theirs) and its line totals; with reformat, every print part gets the
// automatic choice of press and parent formats again (a picked paper keeps its sheet); a
// part whose press is listed and whose press make-ready sheets are the ones the press's
// waste bands give at the order's own run gets them counted again for the new run (its
// make-ready items keep their sheets), and likewise its overhead rate from the press's
// overhead bands; then every print part and the order totals. Make-ready sheets and
// overhead rates typed by hand, or of a press not listed, stay as they are, so that the
// order's own run prices as the order stands.
OrderRecords CalcAtRunLength(const OrderRecords& records, double run,
                             const RunReferences& references, bool reformat);

// The sheets a print part is printed on.
struct PartSheets {
    std::string parentFormat;  // FORMATLIST
    double parentLength = 0;   // LENLIST
    double parentWidth = 0;    // WIDLIST
    std::string pressFormat;   // FORMATPREDREZ
    double pressLength = 0;    // LENPREDREZ
    double pressWidth = 0;     // WIDPREDREZ

    bool operator==(const PartSheets&) const = default;
};

PartSheets sheetsOf(const PrintPart& part);

// One run length priced: the order's totals at that run (SEBES the cost price, STOIM the
// price, EXEMP the price per copy ...), the sheets of each print part and whether any of
// them differs from the order's own, and what every thousand copies over the next smaller
// run length of the table adds to the price (none for the smallest).
struct RunPrice {
    double run = 0;
    OrderHeader totals;
    std::vector<PartSheets> sheets;
    bool otherSheets = false;
    std::optional<double> perExtraThousand;
};

// Prices each run length in the given order. The price of an extra thousand is the
// difference of the prices over the difference of the runs, times 1000, rounded to cents.
std::vector<RunPrice> PriceRunLengths(const OrderRecords& records, std::span<const double> runs,
                                      const RunReferences& references, bool reformat);

// A run length in round numbers: two significant figures (617 → 620, 2468 → 2500,
// 12340 → 12000), at least 1 and at most kLargestRunLength.
double roundRunLength(double run);

// The usual comparison for a run: half, twice, five and ten times it in round numbers,
// leaving out the run itself and repeats, ascending.
std::vector<double> TypicalRunLengths(double run);

}  // namespace costing
