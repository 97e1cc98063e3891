#include "costing/run_lengths.h"

#include <algorithm>
#include <cmath>

#include "costing/formats.h"
#include "costing/make_ready.h"
#include "costing/order_totals.h"
#include "costing/press.h"
#include "costing/print_part_run.h"
#include "costing/rounding.h"

namespace costing {

namespace {

const Press* pressOf(const PrintPart& part, std::span<const Press> presses) {
    if (part.KODPRINT.isNull()) {
        return nullptr;
    }
    const auto found = std::find_if(presses.begin(), presses.end(),
                                    [&](const Press& press) { return press.KOD == part.KODPRINT; });
    return found == presses.end() ? nullptr : &*found;
}

void scaleWorks(std::vector<Work>& works, double orderRun, double run) {
    for (Work& work : works) {
        if (work.KOLVO == orderRun) {
            work.KOLVO = run;
        }
    }
}

// The formats the automatic choice takes for each part, when asked: the choice weighs the
// waste of the sheets, which no run length changes, so it is made once for all runs.
using FormatChoices = std::vector<std::optional<ChosenFormats>>;

FormatChoices chooseFormats(const OrderRecords& records, const RunReferences& references,
                            bool reformat) {
    FormatChoices choices(records.parts.size());
    if (!reformat) {
        return choices;
    }
    for (std::size_t i = 0; i < records.parts.size(); ++i) {
        PrintPart part = records.parts[i];
        const Press* press = pressOf(part, references.presses);
        const std::optional<MachineSize> machine =
            press != nullptr ? std::optional(MachineSize{press->LEN, press->WID}) : std::nullopt;
        choices[i] = ChooseFormatsAuto(part, records.order, records.family, machine,
                                       references.pressFormats, references.parentFormats);
    }
    return choices;
}

// The part made ready for the run: the chosen formats written, the press's make-ready
// sheets and overhead rate from its bands.
void prepareForRun(PrintPart& part, const OrderHeader& order, ProductFamily family,
                   const RunReferences& references, const std::optional<ChosenFormats>& chosen) {
    if (chosen) {
        WriteFormatPair(part, order, family, references.pressFormats[chosen->press],
                        chosen->parent ? &references.parentFormats[*chosen->parent] : nullptr);
    }
    const Press* press = pressOf(part, references.presses);
    if (press == nullptr) {
        return;
    }
    // What the make-ready items (or a hand-typed total) add over the press's own sheets.
    const double itemSheets = part.ITOGOLISTPRILAD - part.PRILADLISTPRINT;
    CalcPressMakeReady(part, order, family, PressWaste{press->wasteBands, press->PRILAD1PLAST});
    part.ITOGOLISTPRILAD = part.PRILADLISTPRINT + itemSheets;
    CalcNaklRasx(part, order, family, press->overheadBands);
}

OrderRecords calcAtRun(const OrderRecords& records, double run, const RunReferences& references,
                       const FormatChoices& choices) {
    OrderRecords at = records;
    const double orderRun = records.order.TIRAZ;
    at.order.TIRAZ = run;
    scaleWorks(at.prepress, orderRun, run);
    scaleWorks(at.postpress, orderRun, run);
    for (Work& work : at.prepress) {
        CalcWorkLineTotals(work);
    }
    for (std::size_t i = 0; i < at.parts.size(); ++i) {
        prepareForRun(at.parts[i], at.order, at.family, references, choices[i]);
    }
    CalcPrintParts(at.parts, at.order, at.settings, at.family);
    CalcOrderTotals(at.order, at.parts, at.currentPart, at.prepress, at.postpress, at.settings,
                    at.family);
    return at;
}

}  // namespace

OrderRecords CalcAtRunLength(const OrderRecords& records, double run,
                             const RunReferences& references, bool reformat) {
    return calcAtRun(records, run, references, chooseFormats(records, references, reformat));
}

PartSheets sheetsOf(const PrintPart& part) {
    return {part.FORMATLIST.value_or(""),    part.LENLIST,    part.WIDLIST,
            part.FORMATPREDREZ.value_or(""), part.LENPREDREZ, part.WIDPREDREZ};
}

std::vector<RunPrice> PriceRunLengths(const OrderRecords& records, std::span<const double> runs,
                                      const RunReferences& references, bool reformat) {
    const FormatChoices choices = chooseFormats(records, references, reformat);
    std::vector<RunPrice> prices;
    prices.reserve(runs.size());
    for (const double run : runs) {
        const OrderRecords at = calcAtRun(records, run, references, choices);
        RunPrice price{run, at.order, {}, false, std::nullopt};
        for (std::size_t i = 0; i < at.parts.size(); ++i) {
            price.sheets.push_back(sheetsOf(at.parts[i]));
            price.otherSheets =
                price.otherSheets || price.sheets.back() != sheetsOf(records.parts[i]);
        }
        prices.push_back(std::move(price));
    }
    for (RunPrice& price : prices) {
        const RunPrice* smaller = nullptr;
        for (const RunPrice& other : prices) {
            if (other.run < price.run && (smaller == nullptr || other.run > smaller->run)) {
                smaller = &other;
            }
        }
        if (smaller != nullptr) {
            price.perExtraThousand = roundToCents((price.totals.STOIM - smaller->totals.STOIM) /
                                                  (price.run - smaller->run) * 1000);
        }
    }
    return prices;
}

double roundRunLength(double run) {
    if (!(run >= 1)) {
        return 1;
    }
    const double step = std::pow(10.0, std::max(0.0, std::floor(std::log10(run)) - 1));
    return std::min(kLargestRunLength, std::max(1.0, std::round(run / step) * step));
}

std::vector<double> TypicalRunLengths(double run) {
    std::vector<double> runs;
    for (const double factor : {0.5, 2.0, 5.0, 10.0}) {
        const double typical = roundRunLength(run * factor);
        if (typical != run && std::find(runs.begin(), runs.end(), typical) == runs.end()) {
            runs.push_back(typical);
        }
    }
    std::sort(runs.begin(), runs.end());
    return runs;
}

}  // namespace costing
