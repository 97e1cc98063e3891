/*
 * Prices an order at other run lengths by recalculating a copy of its records for each run.
 * planParts settles once per print part which press it uses and whether its make-ready sheets and
 * overhead rate match what the press's bands give at the order's own run. When asked, it also
 * settles which formats the automatic choice picks. calcAtRun then swaps in the run, scales the
 * work lines, reapplies those decisions through prepareForRun, and recalculates the parts and
 * totals. PriceRunLengths adds the sheets each part uses and the price of each extra thousand
 * copies over the next smaller run.
 */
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

// A part with no press code, or with a code no press carries, gets no press, so its make-ready
// sheets and overheads are never recalculated from bands.
const Press* pressOf(const PrintPart& part, std::span<const Press> presses) {
    if (part.KODPRINT.isNull()) {
        return nullptr;
    }
    const auto found = std::find_if(presses.begin(), presses.end(),
                                    [&](const Press& press) { return press.KOD == part.KODPRINT; });
    return found == presses.end() ? nullptr : &*found;
}

// Only lines whose copy count equals the order's run follow the new run; lines with any other
// count keep their typed count.
void scaleWorks(std::vector<Work>& works, double orderRun, double run) {
    for (Work& work : works) {
        if (work.KOLVO == orderRun) {
            work.KOLVO = run;
        }
    }
}

// How each print part is made ready for another run, settled once for all runs: the formats
// the automatic choice takes, when asked (it weighs the waste of the sheets, which no run
// length changes), and whether the press's make-ready sheets and overhead rate are the ones
// its bands give at the order's own run. Those follow the run; figures typed by hand stay.
struct PartPlan {
    const Press* press = nullptr;
    std::optional<ChosenFormats> formats;
    bool makeReadyFromBands = false;
    bool overheadsFromBands = false;
};

PressWaste wasteOf(const Press& press) {
    return {press.wasteBands, press.PRILAD1PLAST};
}

std::vector<PartPlan> planParts(const OrderRecords& records, const RunReferences& references,
                                bool reformat) {
    std::vector<PartPlan> plans;
    for (const PrintPart& part : records.parts) {
        PartPlan plan;
        plan.press = pressOf(part, references.presses);
        if (plan.press != nullptr) {
            // A copy is recalculated at the order's own run. If the result equals the stored
            // figure, that figure is taken as coming from the bands and is recalculated for each
            // run; otherwise it stays as it is.
            PrintPart atOwnRun = part;
            CalcPressMakeReady(atOwnRun, records.order, records.family, wasteOf(*plan.press));
            plan.makeReadyFromBands = atOwnRun.PRILADLISTPRINT == part.PRILADLISTPRINT;
            atOwnRun = part;
            CalcNaklRasx(atOwnRun, records.order, records.family, plan.press->overheadBands);
            plan.overheadsFromBands = atOwnRun.NAKLRASX == part.NAKLRASX;
        }
        if (reformat) {
            // The choice runs on a copy, so the original part is untouched; only the chosen
            // positions are kept in the plan.
            PrintPart chosen = part;
            const std::optional<MachineSize> machine =
                plan.press != nullptr ? std::optional(MachineSize{plan.press->LEN, plan.press->WID})
                                      : std::nullopt;
            plan.formats = ChooseFormatsAuto(chosen, records.order, records.family, machine,
                                             references.pressFormats, references.parentFormats);
        }
        plans.push_back(plan);
    }
    return plans;
}

// The part made ready for the run: the chosen formats written, the press's make-ready
// sheets and overhead rate from its bands where they came from them.
void prepareForRun(PrintPart& part, const OrderHeader& order, ProductFamily family,
                   const RunReferences& references, const PartPlan& plan) {
    if (plan.formats) {
        WriteFormatPair(
            part, order, family, references.pressFormats[plan.formats->press],
            plan.formats->parent ? &references.parentFormats[*plan.formats->parent] : nullptr);
    }
    if (plan.makeReadyFromBands) {
        // What the make-ready items add over the press's own sheets stays.
        const double itemSheets = part.ITOGOLISTPRILAD - part.PRILADLISTPRINT;
        CalcPressMakeReady(part, order, family, wasteOf(*plan.press));
        part.ITOGOLISTPRILAD = part.PRILADLISTPRINT + itemSheets;
    }
    if (plan.overheadsFromBands) {
        CalcNaklRasx(part, order, family, plan.press->overheadBands);
    }
}

OrderRecords calcAtRun(const OrderRecords& records, double run, const RunReferences& references,
                       const std::vector<PartPlan>& plans) {
    // The records are copied, so every run starts from the order as stored rather than from a
    // previous run.
    OrderRecords at = records;
    const double orderRun = records.order.TIRAZ;
    at.order.TIRAZ = run;
    scaleWorks(at.prepress, orderRun, run);
    scaleWorks(at.postpress, orderRun, run);
    // Pre-press totals are refreshed here because CalcOrderTotals takes pre-press lines as they
    // are and refreshes only the post-press ones.
    for (Work& work : at.prepress) {
        CalcWorkLineTotals(work);
    }
    // plans[i] belongs to parts[i], so the plans must come from these same records.
    for (std::size_t i = 0; i < at.parts.size(); ++i) {
        prepareForRun(at.parts[i], at.order, at.family, references, plans[i]);
    }
    CalcPrintParts(at.parts, at.order, at.settings, at.family);
    CalcOrderTotals(at.order, at.parts, at.currentPart, at.prepress, at.postpress, at.settings,
                    at.family);
    return at;
}

}  // namespace

OrderRecords CalcAtRunLength(const OrderRecords& records, double run,
                             const RunReferences& references, bool reformat) {
    return calcAtRun(records, run, references, planParts(records, references, reformat));
}

PartSheets sheetsOf(const PrintPart& part) {
    return {part.FORMATLIST.value_or(""),    part.LENLIST,    part.WIDLIST,
            part.FORMATPREDREZ.value_or(""), part.LENPREDREZ, part.WIDPREDREZ};
}

std::vector<RunPrice> PriceRunLengths(const OrderRecords& records, std::span<const double> runs,
                                      const RunReferences& references, bool reformat) {
    const std::vector<PartPlan> plans = planParts(records, references, reformat);
    std::vector<RunPrice> prices;
    prices.reserve(runs.size());
    for (const double run : runs) {
        const OrderRecords at = calcAtRun(records, run, references, plans);
        RunPrice price{run, at.order, {}, false, std::nullopt};
        for (std::size_t i = 0; i < at.parts.size(); ++i) {
            price.sheets.push_back(sheetsOf(at.parts[i]));
            // otherSheets becomes true once any part's sheets differ from those in the order as
            // stored.
            price.otherSheets =
                price.otherSheets || price.sheets.back() != sheetsOf(records.parts[i]);
        }
        prices.push_back(std::move(price));
    }
    // Each run is compared with the largest smaller run in the list, whatever order the runs come
    // in; the smallest run, and a run with no smaller one, gets no perExtraThousand. Example:
    // STOIM 12000 at 2000 against 10000 at 1000 gives 2000.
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
    // Any value below 1, and NaN, becomes 1.
    if (!(run >= 1)) {
        return 1;
    }
    // The step keeps two significant figures. For 2345, log10 floors to 3, the step is 100 and the
    // result is 2300; runs under 100 use a step of 1, and the result is capped at
    // kLargestRunLength.
    const double step = std::pow(10.0, std::max(0.0, std::floor(std::log10(run)) - 1));
    return std::min(kLargestRunLength, std::max(1.0, std::round(run / step) * step));
}

std::vector<double> TypicalRunLengths(double run) {
    std::vector<double> runs;
    // Half, twice, five and ten times the run, each rounded. A result equal to the run itself, or
    // already listed, is dropped, so run 1000 gives 500, 2000, 5000 and 10000 in ascending order.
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
