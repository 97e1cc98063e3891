/*
 * Runs the calculator's commands, each turning one input JSON object into one output object.
 * Reader helpers build costing records from the input and throw InputError naming the JSON path at
 * fault. The costing functions then calculate, and writer helpers put the results back under the
 * same names. Most commands return a copy of the input with the recalculated records in place,
 * while the best-press and run-length commands build a fresh result object. Each computed number
 * goes through finite with a path such as "options[2].cost", so an overflow is reported where it
 * arises.
 */
#include "commands.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

#include "costing/best_press.h"
#include "costing/formats.h"
#include "costing/layout.h"
#include "costing/make_ready.h"
#include "costing/order_totals.h"
#include "costing/print_part_run.h"
#include "costing/record_columns.h"
#include "costing/run_lengths.h"

namespace zelcalc {

namespace {

// For example indexed("runs", 2) gives "runs[2]", the path used in error messages.
std::string indexed(const char* list, std::size_t i) {
    return std::string(list) + "[" + std::to_string(i) + "]";
}

// Reads each element of the array under key with its own indexed path; an empty array gives an
// empty vector.
template <typename Record, typename Reader>
std::vector<Record> readList(const Json& input, const char* key, Reader read) {
    const Json& list = arrayAt(input, key, "");
    std::vector<Record> records;
    records.reserve(list.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
        records.push_back(read(list[i], indexed(key, i)));
    }
    return records;
}

// Pairs each calculated work with the input element at the same index. This relies on works having
// been read from the same key, so the two lists have equal length.
Json writeWorks(const Json& input, const char* key, const std::vector<costing::Work>& works) {
    const Json& list = arrayAt(input, key, "");
    Json out = Json::array();
    for (std::size_t i = 0; i < works.size(); ++i) {
        out.push_back(writeWork(list[i], works[i], indexed(key, i)));
    }
    return out;
}

// Each rectangle's numbers are checked with a path such as "preview.product.height".
Json previewJson(const costing::LayoutPreview& preview) {
    const auto rectangle = [](const costing::PreviewRectangle& r, const std::string& name) {
        const std::string where = "preview." + name + ".";
        return Json{{"height", finite(r.height, where + "height")},
                    {"width", finite(r.width, where + "width")}};
    };
    return Json{{"parentSheet", rectangle(preview.parentSheet, "parentSheet")},
                {"pressSheet", rectangle(preview.pressSheet, "pressSheet")},
                {"product", rectangle(preview.product, "product")}};
}

// Family, order and the one print part that layout, formats and make-ready work on.
struct OnePart {
    costing::ProductFamily family;
    costing::OrderHeader order;
    costing::PrintPart part;
};

// The family comes from the top level, and the order and part from their own objects.
OnePart readOnePart(const Json& input) {
    return {readFamily(input), readOrder(objectAt(input, "order", ""), "order"),
            readPrintPart(objectAt(input, "part", ""), "part")};
}

// The position of the print part a command works on: the first when none is given.
std::size_t positionOfPart(const Json& position, std::size_t parts) {
    // No parts is an error even when no position is given.
    if (parts == 0) {
        throw InputError("parts: expected at least one print part");
    }
    if (position.is_null()) {
        return 0;
    }
    // A negative, fractional or non-numeric position fails the unsigned check; with 3 parts, 2 is
    // accepted and 3 is rejected.
    if (!position.is_number_unsigned() || position.get<std::size_t>() >= parts) {
        throw InputError("current: expected the position of one of the " + std::to_string(parts) +
                         " parts");
    }
    return position.get<std::size_t>();
}

// Anything else in the input passes through unchanged.
Json echoWithPart(const Json& input, const costing::PrintPart& part) {
    Json output = input;
    output["part"] = writePrintPart(part, "part");
    return output;
}

// "runs": whole numbers of copies from 1 to the largest run, no more than the table holds,
// none twice.
std::vector<double> readRuns(const Json& input) {
    // The list may hold 1 to kMaxRunLengths entries, kept in the order given.
    const Json& list = arrayAt(input, "runs", "");
    if (list.empty() || list.size() > costing::kMaxRunLengths) {
        throw InputError("runs: expected 1 to " + std::to_string(costing::kMaxRunLengths) +
                         " run lengths");
    }
    std::vector<double> runs;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const Json& run = list[i];
        // A non-number becomes 0 so that it fails the range check below.
        const double copies = run.is_number() ? run.get<double>() : 0;
        // Written as a negated range so that NaN also fails.
        if (!(copies >= 1 && copies <= costing::kLargestRunLength) ||
            copies != std::floor(copies)) {
            throw InputError(
                indexed("runs", i) + ": expected a whole number of copies from 1 to " +
                std::to_string(static_cast<std::uint64_t>(costing::kLargestRunLength)));
        }
        // Values are checked as whole numbers first, so exact comparison finds repeats; for
        // example [1000, 500, 1000] fails at runs[2].
        if (std::find(runs.begin(), runs.end(), copies) != runs.end()) {
            throw InputError(indexed("runs", i) + ": the run length is given twice");
        }
        runs.push_back(copies);
    }
    return runs;
}

bool readReformat(const Json& input) {
    const Json& reformat = member(input, "reformat");
    // An absent or null member means false; any other non-boolean is an error.
    if (reformat.is_null()) {
        return false;
    }
    if (!reformat.is_boolean()) {
        throw InputError("reformat: expected true or false");
    }
    return reformat.get<bool>();
}

// The presses with their modes and bands, and the press-sheet and parent-sheet formats
// the searches choose from.
struct PressLists {
    std::vector<costing::Press> presses;
    std::vector<costing::Format> pressFormats;
    std::vector<costing::Format> parentFormats;
};

// Presses are read first, so an error in them is reported before one in the format lists.
PressLists readPressLists(const Json& input) {
    return {readList<costing::Press>(input, "presses", readPress),
            readList<costing::Format>(input, "pressFormats", readFormat),
            readList<costing::Format>(input, "parentFormats", readFormat)};
}

// Writes the chosen sheets under their column names.
Json sheetsJson(const costing::PartSheets& sheets) {
    return Json{{"FORMATLIST", sheets.parentFormat}, {"LENLIST", sheets.parentLength},
                {"WIDLIST", sheets.parentWidth},     {"FORMATPREDREZ", sheets.pressFormat},
                {"LENPREDREZ", sheets.pressLength},  {"WIDPREDREZ", sheets.pressWidth}};
}

}  // namespace

Json runCalc(const Json& input) {
    const costing::ProductFamily family = readFamily(input);
    const Json& orderJson = objectAt(input, "order", "");
    costing::OrderHeader order = readOrder(orderJson, "order");
    const costing::Settings settings = readSettings(objectAt(input, "settings", ""), "settings");
    std::vector<costing::PrintPart> parts =
        readList<costing::PrintPart>(input, "parts", readPrintPart);
    std::vector<costing::Work> prepress = readList<costing::Work>(input, "dopech", readWork);
    std::vector<costing::Work> postpress = readList<costing::Work>(input, "postpech", readWork);

    // The wizard gives the pre-press lines their totals when their window is left, before
    // the print parts are calculated; the order totals then count the first print part as
    // the current one.
    for (costing::Work& work : prepress) {
        costing::CalcWorkLineTotals(work);
    }
    costing::CalcPrintParts(parts, order, settings, family);
    // Position 0 is passed as the current part, so the order totals treat the first print part as
    // current.
    costing::CalcOrderTotals(order, parts, 0, prepress, postpress, settings, family);

    // The parts and works are written before the order, so that a value that overflows is
    // named in the line where it arises rather than in the order total that sums it.
    Json partsJson = Json::array();
    for (std::size_t i = 0; i < parts.size(); ++i) {
        partsJson.push_back(writePrintPart(parts[i], indexed("parts", i)));
    }
    Json prepressJson = writeWorks(input, "dopech", prepress);
    Json postpressJson = writeWorks(input, "postpech", postpress);
    // Starts from a copy, so input members this command does not recalculate come back as they
    // were.
    Json output = input;
    output["order"] = writeOrder(orderJson, order, "order");
    output["parts"] = std::move(partsJson);
    output["dopech"] = std::move(prepressJson);
    output["postpech"] = std::move(postpressJson);
    return output;
}

// Recalculates the layout of the single part and returns the input with that part replaced.
Json runLayout(const Json& input) {
    OnePart one = readOnePart(input);
    costing::CalcLayout(one.part, one.order, one.family);
    return echoWithPart(input, one.part);
}

Json runFormats(const Json& input) {
    OnePart one = readOnePart(input);
    // An absent or null machine is passed on as nullopt.
    const Json& machineJson = member(input, "machine");
    const std::optional<costing::MachineSize> machine =
        machineJson.is_null() ? std::nullopt : std::optional(readMachine(machineJson, "machine"));
    const std::vector<costing::Format> pressFormats =
        readList<costing::Format>(input, "pressFormats", readFormat);
    const std::vector<costing::Format> parentFormats =
        readList<costing::Format>(input, "parentFormats", readFormat);

    const auto chosen = costing::ChooseFormatsAuto(one.part, one.order, one.family, machine,
                                                   pressFormats, parentFormats);
    Json output = echoWithPart(input, one.part);
    // The chosen entries are indexes into the lists read above; with no choice, "chosen" is null.
    if (chosen) {
        // A picked paper keeps its own parent sheet, which is no entry of the list.
        const costing::Format paperSheet{one.part.FORMATLIST.value_or(""), one.part.LENLIST,
                                         one.part.WIDLIST};
        output["chosen"] = {
            {"parent", writeFormat(chosen->parent ? parentFormats[*chosen->parent] : paperSheet)},
            {"press", writeFormat(pressFormats[chosen->press])},
            {"paperKept", !chosen->parent.has_value()}};
    } else {
        output["chosen"] = nullptr;
    }
    // The preview is written in both cases.
    output["preview"] = previewJson(costing::layoutPreview(one.part, one.family));
    return output;
}

// Prices the part at position current as it stands, on a copy, then ranks the press options for
// the unchanged part. Each option's difference is its cost minus that current cost; for example
// 10500 against 12000 gives -1500. Options keep the order RankPressOptions returns them in.
Json runBest(const Json& input) {
    const costing::ProductFamily family = readFamily(input);
    const costing::OrderHeader order = readOrder(objectAt(input, "order", ""), "order");
    const costing::Settings settings = readSettings(objectAt(input, "settings", ""), "settings");
    const std::vector<costing::PrintPart> parts =
        readList<costing::PrintPart>(input, "parts", readPrintPart);
    const std::size_t current = positionOfPart(member(input, "current"), parts.size());
    const PressLists lists = readPressLists(input);
    const std::vector<costing::Press>& presses = lists.presses;
    const std::vector<costing::Format>& pressFormats = lists.pressFormats;
    const std::vector<costing::Format>& parentFormats = lists.parentFormats;

    // A reference is enough because parts is const and never changes after it is read.
    const costing::PrintPart& part = parts[current];
    costing::PrintPart asItStands = part;
    costing::CalcPrintPart(asItStands, order, settings, family);
    const double currentCost = finite(costing::PrintPartCost(asItStands), "currentCost");
    const costing::PressCatalogue catalogue{presses, pressFormats, parentFormats};
    const std::vector<costing::PressOption> options =
        costing::RankPressOptions(part, order, settings, family, catalogue);

    // Written for options that keep the part's own paper; an unset FORMATLIST becomes "".
    const costing::Format paperSheet{part.FORMATLIST.value_or(""), part.LENLIST, part.WIDLIST};
    Json list = Json::array();
    for (std::size_t i = 0; i < options.size(); ++i) {
        const costing::PressOption& option = options[i];
        // Each option's press, mode and format indexes point into the lists read from the input.
        const costing::Press& press = presses[option.press];
        const std::string where = indexed("options", i) + ".";
        list.push_back(Json{
            {"KOD", press.KOD},
            {"press", press.NAME},
            {"mode", option.mode ? Json(press.modes[*option.mode].NAME) : Json(nullptr)},
            {"parentFormat",
             writeFormat(option.parentFormat ? parentFormats[*option.parentFormat] : paperSheet)},
            {"paperKept", !option.parentFormat.has_value()},
            {"pressFormat", writeFormat(pressFormats[option.pressFormat])},
            {"DOLYA", finite(option.productsPerPressSheet, where + "DOLYA")},
            {"KOLPREDREZ", finite(option.pressSheetsPerParent, where + "KOLPREDREZ")},
            {"BigListCalc", finite(option.parentSheets, where + "BigListCalc")},
            {"ITOGOLISTPRILAD", finite(option.makeReadySheets, where + "ITOGOLISTPRILAD")},
            {"KOLHOURPRINT", finite(option.pressHours, where + "KOLHOURPRINT")},
            {"CENABUM", finite(option.paperCost, where + "CENABUM")},
            {"CENAPLAST", finite(option.platesCost, where + "CENAPLAST")},
            {"cost", finite(option.cost, where + "cost")},
            {"difference", finite(option.cost - currentCost, where + "difference")}});
    }
    return Json{{"current", current}, {"currentCost", currentCost}, {"options", std::move(list)}};
}

// Works out the press's own make-ready first, then appends one item per norm after the items
// given. TotalMakeReady runs last, so it sums both kinds. A null or absent press is passed on as
// nullopt.
Json runMakeReady(const Json& input) {
    OnePart one = readOnePart(input);
    const Json& pressJson = member(input, "press");
    const std::optional<costing::PressWaste> press =
        pressJson.is_null() ? std::nullopt : std::optional(readPressWaste(pressJson, "press"));
    const std::vector<costing::MakeReadyNorm> norms =
        readList<costing::MakeReadyNorm>(input, "norms", readNorm);
    std::vector<costing::MakeReadyItem> items =
        readList<costing::MakeReadyItem>(input, "items", readItem);

    costing::CalcPressMakeReady(one.part, one.order, one.family, press);
    for (const costing::MakeReadyNorm& norm : norms) {
        items.push_back(costing::AddMakeReadyItem(one.part, one.order, one.family, norm));
    }
    costing::TotalMakeReady(one.part, items);

    Json output = echoWithPart(input, one.part);
    Json itemsJson = Json::array();
    for (std::size_t i = 0; i < items.size(); ++i) {
        itemsJson.push_back(writeItem(items[i], indexed("items", i)));
    }
    output["items"] = std::move(itemsJson);
    return output;
}

// Gathers every record of the order, so each run length can be priced for the whole order.
Json runRuns(const Json& input) {
    costing::OrderRecords records;
    records.family = readFamily(input);
    records.order = readOrder(objectAt(input, "order", ""), "order");
    records.settings = readSettings(objectAt(input, "settings", ""), "settings");
    records.parts = readList<costing::PrintPart>(input, "parts", readPrintPart);
    records.currentPart =
        records.parts.empty() ? 0 : positionOfPart(member(input, "current"), records.parts.size());
    records.prepress = readList<costing::Work>(input, "dopech", readWork);
    records.postpress = readList<costing::Work>(input, "postpech", readWork);
    const PressLists lists = readPressLists(input);
    const std::vector<double> runs = readRuns(input);
    const bool reformat = readReformat(input);

    // The press lists are handed over in the order presses, press formats, parent formats.
    const std::vector<costing::RunPrice> prices = costing::PriceRunLengths(
        records, runs, {lists.presses, lists.pressFormats, lists.parentFormats}, reformat);
    Json list = Json::array();
    for (std::size_t i = 0; i < prices.size(); ++i) {
        const costing::RunPrice& price = prices[i];
        const std::string where = indexed("runs", i) + ".";
        Json row{{"run", price.run}};
        // Each order column is read from the run's totals through its member pointer, except the
        // four named here, which are left out of the row.
        for (const auto& column : costing::orderColumns()) {
            const std::string name(column.name);
            if (name != "TIPPROD" && name != "TIRAZ" && name != "RENT" && name != "KURS") {
                row[name] = finite(price.totals.*column.member, where + name);
            }
        }
        // Null when the costing gives no figure for an extra thousand.
        row["perExtraThousand"] =
            price.perExtraThousand
                ? Json(finite(*price.perExtraThousand, where + "perExtraThousand"))
                : Json(nullptr);
        row["otherSheets"] = price.otherSheets;
        Json sheets = Json::array();
        for (const costing::PartSheets& part : price.sheets) {
            sheets.push_back(sheetsJson(part));
        }
        row["sheets"] = std::move(sheets);
        list.push_back(std::move(row));
    }
    return Json{{"reformat", reformat}, {"runs", std::move(list)}};
}

}  // namespace zelcalc
