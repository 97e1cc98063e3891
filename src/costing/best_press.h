#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "costing/family.h"
#include "costing/order.h"
#include "costing/print_part.h"
#include "costing/reference_rows.h"

namespace costing {

// A printing mode of a press (TIPPECH row).
struct PrintingMode {
    std::string NAME;
    double SPEED = 0;
    double KOEF = 0;
};

// A printing press (MACHINE row of type 0) with its printing modes, overhead bands and
// make-ready waste bands, each list in the order the database gives it (bands by OTLIST).
struct Press {
    double KOD = 0;
    std::string NAME;
    double LEN = 0;
    double WID = 0;
    double POWER = 0;
    double PAINT = 0;
    double MAXSPEED = 0;
    double PRILAD1 = 0;
    double PRILAD2 = 0;
    double AMORT = 0;
    double TRUDVSPOM = 0;
    double COST = 0;
    double CHIMVCHAS = 0;
    double TIPNAKL = 0;
    double PRILAD1PLAST = 0;
    std::vector<PrintingMode> modes;
    std::vector<OverheadBand> overheadBands;
    std::vector<WasteBand> wasteBands;
};

// What the search may choose from: the presses and the standard press-sheet and
// parent-sheet formats, in their display order.
struct PressCatalogue {
    std::span<const Press> presses;
    std::span<const Format> pressFormats;
    std::span<const Format> parentFormats;
};

// One way to print the part: a press, its mode (none: the press's top speed and a cost
// coefficient of 1), a parent format (none: the picked paper's own sheet) and a press
// format, with the figures of the part calculated that way.
struct PressOption {
    std::size_t press = 0;
    std::optional<std::size_t> mode;
    std::optional<std::size_t> parentFormat;
    std::size_t pressFormat = 0;
    double productsPerPressSheet = 0;  // DOLYA
    double pressSheetsPerParent = 0;   // KOLPREDREZ
    double parentSheets = 0;           // parent sheets with the make-ready share
    double makeReadySheets = 0;        // ITOGOLISTPRILAD
    double pressHours = 0;             // KOLHOURPRINT
    double paperCost = 0;              // CENABUM
    double platesCost = 0;             // CENAPLAST
    double cost = 0;                   // what the part adds to the order's printing cost
};

// The name of the part's printing mode: the first mode of its press (KODPRINT) with the
// part's speed and cost coefficient; none when the press is not listed or no mode matches.
std::optional<std::string> currentModeName(const PrintPart& part, std::span<const Press> presses);

// The part printed the option's way: the press and mode written as the press choice writes
// them, the formats as the automatic choice writes its pair, the press's own make-ready
// sheets counted from its waste bands (the make-ready items the part has keep their
// sheets), the overhead rate looked up in its overhead bands (kept when none holds the
// passes), then the whole calculation of the part.
PrintPart printedWith(const PrintPart& part, const OrderHeader& order, const Settings& settings,
                      ProductFamily family, const PressCatalogue& catalogue,
                      const PressOption& option);

// Every way to print the part, cheapest first (equal costs in press, parent-format and
// press-format order): every press whose largest sheet takes at least one press format, in
// the mode named as the part's current mode where the press has one, else without a mode
// (a press whose speed in that mode, or top speed without one, is 0 is left out: it would
// charge no hours), on every pair of parent and press format that gives at least one product; a
// part whose paper has been picked is tried only on that paper's sheet. Empty when no press fits.
std::vector<PressOption> RankPressOptions(const PrintPart& part, const OrderHeader& order,
                                          const Settings& settings, ProductFamily family,
                                          const PressCatalogue& catalogue);

}  // namespace costing
