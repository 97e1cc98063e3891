/*
 * Lists and prices every way of printing a part, from each press, mode and pair of sheet formats,
 * and sorts the results by cost. RankPressOptions drops presses that fit no press format or have
 * no speed. It asks assessFormatPair whether each parent and press format pair yields products,
 * then prices each usable pair by running a copy of the part through printedOn. printedOn applies
 * the press, the formats, the make-ready sheets, the overhead rate and the full part calculation
 * in that order. printedWith replays a chosen option the same way, so its part matches the ranked
 * figures.
 */
#include "costing/best_press.h"

#include <algorithm>

#include "costing/formats.h"
#include "costing/make_ready.h"
#include "costing/order_totals.h"
#include "costing/press.h"
#include "costing/print_part_run.h"

namespace costing {

namespace {

// A sheet fits when it lies within the press either way round: a 700x500 sheet fits a 520x720
// press when turned.
bool takesSheet(const Press& press, const Format& format) {
    return (format.LEN <= press.LEN && format.WID <= press.WID) ||
           (format.LEN <= press.WID && format.WID <= press.LEN);
}

bool takesAnyFormat(const Press& press, std::span<const Format> formats) {
    return std::any_of(formats.begin(), formats.end(),
                       [&](const Format& format) { return takesSheet(press, format); });
}

// The first mode with exactly this name is taken. No name, or no such mode on this press, gives
// none, and the press is then priced at its top speed.
std::optional<std::size_t> modeNamed(const Press& press, const std::optional<std::string>& name) {
    if (!name) {
        return std::nullopt;
    }
    for (std::size_t mode = 0; mode < press.modes.size(); ++mode) {
        if (press.modes[mode].NAME == *name) {
            return mode;
        }
    }
    return std::nullopt;
}

// The columns the press choice copies from the press and its mode.
void writePress(PrintPart& part, const Press& press, const PrintingMode* mode) {
    part.KODPRINT = press.KOD;
    part.NAMEPRINT = press.NAME;
    part.POWERPRINT = press.POWER;
    part.PAINTPRINT = press.PAINT;
    part.MAXSPEEDPRINT = press.MAXSPEED;
    part.PRILAD1PRINT = press.PRILAD1;
    part.PRILAD2PRINT = press.PRILAD2;
    part.AMORTPRINT = press.AMORT;
    part.TRUDVSPOMPRINT = press.TRUDVSPOM;
    part.COSTHOURPRINT = press.COST;
    part.CHIMVCHAS = press.CHIMVCHAS;
    part.TIPNAKL = press.TIPNAKL;
    // Without a mode, the press's top speed and a coefficient of 1 are written.
    part.SPEEDPRINT = mode != nullptr ? mode->SPEED : press.MAXSPEED;
    part.KOEFPRINT = mode != nullptr ? mode->KOEF : 1.0;
}

// The sheets of the part's make-ready items: its total less the press's own share.
double makeReadyItemSheets(const PrintPart& part) {
    // ITOGOLISTPRILAD holds both shares: a total of 150 with 100 from the press leaves 50 item
    // sheets, which are carried to every press tried.
    return part.ITOGOLISTPRILAD - part.PRILADLISTPRINT;
}

PrintPart printedOn(const PrintPart& part, const OrderHeader& order, const Settings& settings,
                    ProductFamily family, const Press& press, const PrintingMode* mode,
                    const Format& pressFormat, const Format* parentFormat, double itemSheets) {
    // Each trial works on a copy, so the caller's part is never changed by pricing.
    PrintPart printed = part;
    writePress(printed, press, mode);
    WriteFormatPair(printed, order, family, pressFormat, parentFormat);
    // The press's own make-ready is computed for the new formats first; the item sheets are then
    // added back to rebuild the total that the overhead and the part calculation read.
    CalcPressMakeReady(printed, order, family, PressWaste{press.wasteBands, press.PRILAD1PLAST});
    printed.ITOGOLISTPRILAD = printed.PRILADLISTPRINT + itemSheets;
    CalcNaklRasx(printed, order, family, press.overheadBands);
    CalcPrintPart(printed, order, settings, family);
    return printed;
}

void takeFigures(PressOption& option, const PrintPart& printed) {
    option.productsPerPressSheet = printed.DOLYA;
    option.pressSheetsPerParent = printed.KOLPREDREZ;
    option.parentSheets = BigListCalc(printed);
    option.makeReadySheets = printed.ITOGOLISTPRILAD;
    option.pressHours = printed.KOLHOURPRINT;
    option.paperCost = printed.CENABUM;
    option.platesCost = printed.CENAPLAST;
    option.cost = PrintPartCost(printed);
}

}  // namespace

// Only the first press with the part's code is searched. A mode matches only on exact equality of
// both speed and coefficient.
std::optional<std::string> currentModeName(const PrintPart& part, std::span<const Press> presses) {
    if (part.KODPRINT.isNull()) {
        return std::nullopt;
    }
    for (const Press& press : presses) {
        if (press.KOD != part.KODPRINT) {
            continue;
        }
        for (const PrintingMode& mode : press.modes) {
            if (mode.SPEED == part.SPEEDPRINT && mode.KOEF == part.KOEFPRINT) {
                return mode.NAME;
            }
        }
        return std::nullopt;
    }
    return std::nullopt;
}

PrintPart printedWith(const PrintPart& part, const OrderHeader& order, const Settings& settings,
                      ProductFamily family, const PressCatalogue& catalogue,
                      const PressOption& option) {
    const Press& press = catalogue.presses[option.press];
    // The option's indices must be valid for this catalogue. An option with no parent format
    // passes null, so the part's own paper sheet stays in place.
    return printedOn(part, order, settings, family, press,
                     option.mode ? &press.modes[*option.mode] : nullptr,
                     catalogue.pressFormats[option.pressFormat],
                     option.parentFormat ? &catalogue.parentFormats[*option.parentFormat] : nullptr,
                     makeReadyItemSheets(part));
}

std::vector<PressOption> RankPressOptions(const PrintPart& part, const OrderHeader& order,
                                          const Settings& settings, ProductFamily family,
                                          const PressCatalogue& catalogue) {
    const std::optional<std::string> modeName = currentModeName(part, catalogue.presses);
    // A picked paper comes in its own sheet, the only parent sheet tried.
    const bool keepPaper = paperPicked(part);
    const Format paperSheet{part.FORMATLIST.value_or(""), part.LENLIST, part.WIDLIST};
    const std::span<const Format> parents =
        keepPaper ? std::span<const Format>(&paperSheet, 1) : catalogue.parentFormats;
    const double itemSheets = makeReadyItemSheets(part);

    std::vector<PressOption> options;
    for (std::size_t p = 0; p < catalogue.presses.size(); ++p) {
        const Press& press = catalogue.presses[p];
        // A press that takes none of the press formats could yield no option, so none of its pairs
        // are tried.
        if (!takesAnyFormat(press, catalogue.pressFormats)) {
            continue;
        }
        // The current mode is looked up by name on each press, so a press lacking that name is
        // priced without a mode.
        const std::optional<std::size_t> mode = modeNamed(press, modeName);
        const PrintingMode* pressMode = mode ? &press.modes[*mode] : nullptr;
        // A press with no speed would print in no time and for nothing: it is no choice.
        if ((pressMode != nullptr ? pressMode->SPEED : press.MAXSPEED) <= 0) {
            continue;
        }
        const MachineSize size{press.LEN, press.WID};
        for (std::size_t parent = 0; parent < parents.size(); ++parent) {
            for (std::size_t f = 0; f < catalogue.pressFormats.size(); ++f) {
                const Format& pressFormat = catalogue.pressFormats[f];
                const PairWaste pair =
                    assessFormatPair(part, family, size, parents[parent], pressFormat);
                // A pair is dropped when the parent yields no press sheet or the press sheet holds
                // no product.
                if (pair.pressSheetsPerParent <= 0 || pair.productsPerPressSheet <= 0) {
                    continue;
                }
                // With picked paper, the parent index is left empty, which printedWith reads as
                // keeping the part's sheet.
                PressOption option{p, mode, keepPaper ? std::nullopt : std::optional(parent), f};
                takeFigures(option,
                            printedOn(part, order, settings, family, press, pressMode, pressFormat,
                                      keepPaper ? nullptr : &parents[parent], itemSheets));
                options.push_back(option);
            }
        }
    }
    // stable_sort keeps enumeration order among equal costs: press, then parent format, then press
    // format.
    std::stable_sort(options.begin(), options.end(),
                     [](const PressOption& a, const PressOption& b) { return a.cost < b.cost; });
    return options;
}

}  // namespace costing
