/*
 * Turns the input's JSON objects into the costing records and computed records back into JSON.
 * Readers go through toNumber and toText, which check each value against its column's type and
 * throw InputError with a dotted path such as "parts[0].DOLYA". Writers go through numberJson and
 * finiteAt, which throw ResultError for a value that is not finite. The column lists from costing
 * give each record's names, member pointers and types; columnPositions caches a name-to-index map
 * per record type, so readColumns and writeColumns each make one pass over the object's keys.
 * Because Json is ordered_json, written objects keep the input's key order and new keys follow at
 * the end.
 */
#include "json_records.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <span>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "costing/record_columns.h"
#include "message_line.h"

namespace zelcalc {

using costing::ColumnType;
using costing::Number;
using costing::PrintPart;
using costing::Text;

namespace {

// An empty where gives the bare key, so keyPath("", "family") is "family" and keyPath("parts[0]",
// "DOLYA") is "parts[0].DOLYA".
std::string keyPath(const std::string& where, std::string_view key) {
    return where.empty() ? std::string(key) : where + "." + std::string(key);
}

// Unknown keys are echoed in messages cut to this many bytes.
constexpr std::size_t kShownKeyLength = 64;

// The word that follows "got" in a wrong-type message; anything that is not text, a boolean, a
// list or an object falls through to "a number".
std::string describe(const Json& value) {
    if (value.is_string()) {
        return "text";
    }
    if (value.is_boolean()) {
        return "true or false";
    }
    if (value.is_array()) {
        return "a list";
    }
    if (value.is_object()) {
        return "an object";
    }
    return "a number";
}

// The range of a whole-number column as the database stores it.
template <typename Whole>
void requireRange(double number, const std::string& path) {
    // Compared as doubles: for SmallInt the range is -32768 to 32767, so 40000 is refused with
    // that range in the message.
    constexpr auto lowest = std::numeric_limits<Whole>::lowest();
    constexpr auto highest = std::numeric_limits<Whole>::max();
    if (number < lowest || number > highest) {
        throw InputError(path + ": expected a whole number from " + std::to_string(lowest) +
                         " to " + std::to_string(highest));
    }
}

// A null value gives an empty Number. Double columns take any number; every other type must be
// whole and fit its integer width. For example, 2.5 in an Integer column is refused as not whole,
// 3.0 passes and is returned as 3, and 70000 in a SmallInt column fails the range check.
Number toNumber(const Json& value, const std::string& path, ColumnType type) {
    if (value.is_null()) {
        return {};
    }
    if (!value.is_number()) {
        throw InputError(path + ": expected a number, got " + describe(value));
    }
    const double number = value.get<double>();
    if (type == ColumnType::Double) {
        return number;
    }
    if (number != std::trunc(number)) {
        throw InputError(path + ": expected a whole number");
    }
    if (type == ColumnType::SmallInt) {
        requireRange<std::int16_t>(number, path);
    } else {
        requireRange<std::int32_t>(number, path);
    }
    return number;
}

// A null value gives an empty Text rather than an empty string, so a null stays distinguishable
// from "".
Text toText(const Json& value, const std::string& path) {
    if (value.is_null()) {
        return std::nullopt;
    }
    if (!value.is_string()) {
        throw InputError(path + ": expected text, got " + describe(value));
    }
    return value.get<std::string>();
}

// Always read as Double, so no whole-number or range check applies to the keys read this way.
Number numberAt(const Json& object, const char* key, const std::string& where) {
    return toNumber(member(object, key), keyPath(where, key), ColumnType::Double);
}

double valueAt(const Json& object, const char* key, const std::string& where) {
    return numberAt(object, key, where);
}

// A missing or null key gives "", so callers cannot tell it from an empty string.
std::string textAt(const Json& object, const char* key, const std::string& where) {
    return toText(member(object, key), keyPath(where, key)).value_or("");
}

// A run length, a VAT rate or a size below zero cannot be meant: priced, it gives a negative
// price per copy. Such input is refused naming the key.
void refuseNegative(const Number& value, const std::string& where, std::string_view key) {
    // A null passes, and so does -0.0, since it does not compare below zero.
    if (!value.isNull() && value < 0) {
        throw InputError(keyPath(where, key) + ": must not be negative");
    }
}

// The sizes of a print part: the finished product, the parent sheet and the press sheet.
constexpr std::array kSizeColumns{
    std::pair{&PrintPart::LENIZD, "LENIZD"},
    std::pair{&PrintPart::WIDIZD, "WIDIZD"},
    std::pair{&PrintPart::LENLIST, "LENLIST"},
    std::pair{&PrintPart::WIDLIST, "WIDLIST"},
    std::pair{&PrintPart::LENPREDREZ, "LENPREDREZ"},
    std::pair{&PrintPart::WIDPREDREZ, "WIDPREDREZ"},
};

void requireObject(const Json& object, const std::string& where) {
    if (!object.is_object()) {
        throw InputError(where + ": expected an object, got " + describe(object));
    }
}

// finite() with the column's path built only for the message, as every part writes
// hundreds of columns.
double finiteAt(double value, const std::string& where, std::string_view key) {
    // The path string is built only on the failing branch. Adding 0.0 turns -0.0 into 0.0, so
    // finiteAt(-0.0, ...) returns 0.
    return std::isfinite(value) ? value + 0.0 : finite(value, keyPath(where, key));
}

Json numberJson(const Number& number, ColumnType type, const std::string& where,
                std::string_view key) {
    // An empty Number is written as JSON null without the finiteness check.
    if (number.isNull()) {
        return nullptr;
    }
    const double value = finiteAt(number, where, key);
    // Whole-typed columns are written as JSON integers (12.0 becomes 12) up to 2^53, below which
    // every whole double is exact; the cast drops any fraction toward zero, so 12.7 becomes 12.
    // Double columns, and whole values beyond 2^53, stay doubles.
    constexpr double kLargestExactWhole = 9007199254740992.0;  // 2^53
    if (type != ColumnType::Double && std::fabs(value) <= kLargestExactWhole) {
        return static_cast<std::int64_t>(value);
    }
    return value;
}

// A missing "bands" key gives an empty list. Each element must be an object, and a message names
// it as, for example, "press.bands[2].PROCENT". Being stable, the sort keeps bands with equal
// OTLIST in input order.
std::vector<costing::WasteBand> readBands(const Json& object, const std::string& where) {
    const Json& bands = arrayAt(object, "bands", where);
    std::vector<costing::WasteBand> result;
    for (std::size_t i = 0; i < bands.size(); ++i) {
        const std::string at = keyPath(where, "bands[" + std::to_string(i) + "]");
        requireObject(bands[i], at);
        result.push_back({valueAt(bands[i], "OTLIST", at), valueAt(bands[i], "DOLIST", at),
                          valueAt(bands[i], "PROCENT", at)});
    }
    // The bands are used in OTLIST order, as the database reads them.
    std::stable_sort(result.begin(), result.end(),
                     [](const auto& a, const auto& b) { return a.OTLIST < b.OTLIST; });
    return result;
}

// Adds a key that the object does not hold yet. An object keeps its keys in order in a
// plain list, and adding through it would first search the list for the key.
void appendNewKey(Json& object, std::string key, Json value) {
    // This goes straight to the underlying vector, skipping ordered_map's search for an existing
    // key. The caller must know the key is absent; otherwise the object ends up holding it twice.
    auto& fields = object.get_ref<Json::object_t&>();
    fields.Container::emplace_back(std::move(key), std::move(value));
}

// Positions of a record's columns by name; each record type has one column list.
template <typename Record>
const std::unordered_map<std::string_view, std::size_t>& columnPositions(
    std::span<const costing::RecordColumn<Record>> columns) {
    // The map is a function-local static, so it is built once per Record type, from the columns of
    // the first call. A later call with a different list for the same type would get the first
    // map. If a name repeats, emplace keeps its first index.
    static const auto positions = [columns] {
        std::unordered_map<std::string_view, std::size_t> byName;
        for (std::size_t i = 0; i < columns.size(); ++i) {
            byName.emplace(columns[i].name, i);
        }
        return byName;
    }();
    return positions;
}

// The values an object holds for a record's columns, in column order; null for a missing
// key. One pass over the object, whatever the number of its keys.
template <typename Record>
std::vector<const Json*> valuesByColumn(std::span<const costing::RecordColumn<Record>> columns,
                                        const Json& object) {
    // Missing keys point at this static null, which outlives the call; toNumber then turns it into
    // an empty Number.
    static const Json null;
    std::vector<const Json*> values(columns.size(), &null);
    const auto& positions = columnPositions(columns);
    for (const auto& [key, value] : object.items()) {
        if (const auto found = positions.find(key); found != positions.end()) {
            values[found->second] = &value;
        }
    }
    return values;
}

// A record's numeric columns from an object, each checked against its column's type
// (or read as a plain number), in column order.
template <typename Record>
void readColumns(Record& record, std::span<const costing::RecordColumn<Record>> columns,
                 const Json& object, const std::string& where,
                 std::optional<ColumnType> readAs = std::nullopt) {
    // Keys that are not columns are not checked here, unlike in readPrintPart.
    const std::vector<const Json*> values = valuesByColumn(columns, object);
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const auto& column = columns[i];
        // When readAs is given it overrides every column's type, so reading as Double accepts
        // fractions and skips the range checks.
        record.*column.member =
            toNumber(*values[i], keyPath(where, column.name), readAs.value_or(column.type));
    }
}

// The record's columns written over the object: a column the object holds keeps its place,
// the others follow in column order. The values are checked in column order, so the first
// column that is not finite is the one named.
template <typename Record>
Json writeColumns(Json object, const Record& record,
                  std::span<const costing::RecordColumn<Record>> columns,
                  const std::string& where) {
    // Each value is moved out exactly once below, either into its existing key or into a new one;
    // placed records which.
    std::vector<Json> values;
    values.reserve(columns.size());
    for (const auto& column : columns) {
        values.push_back(numberJson(record.*column.member, column.type, where, column.name));
    }
    std::vector<bool> placed(columns.size(), false);
    const auto& positions = columnPositions(columns);
    // A column key keeps its position and its value is replaced, whatever the input held there,
    // text included.
    for (auto& [key, value] : object.items()) {
        if (const auto found = positions.find(key); found != positions.end()) {
            value = std::move(values[found->second]);
            placed[found->second] = true;
        }
    }
    // The columns still unplaced were not found among the object's keys, which is what
    // appendNewKey requires.
    for (std::size_t i = 0; i < columns.size(); ++i) {
        if (!placed[i]) {
            appendNewKey(object, std::string(columns[i].name), std::move(values[i]));
        }
    }
    return object;
}

}  // namespace

// The library's find returns end() on a value that is not an object, so a list or number also
// gives null here. The returned reference is to a static, so it never dangles.
const Json& member(const Json& object, const char* key) {
    static const Json null;
    const auto found = object.find(key);
    return found == object.end() ? null : *found;
}

// A missing or null key gives a shared empty object, so callers can read members from it without
// checks; any other non-object value is refused.
const Json& objectAt(const Json& root, const char* key, const std::string& where) {
    static const Json empty = Json::object();
    const Json& value = member(root, key);
    if (value.is_null()) {
        return empty;
    }
    requireObject(value, keyPath(where, key));
    return value;
}

// Like objectAt: a missing or null key reads as an empty list, and any other value that is not a
// list is refused with its path.
const Json& arrayAt(const Json& root, const char* key, const std::string& where) {
    static const Json empty = Json::array();
    const Json& value = member(root, key);
    if (value.is_null()) {
        return empty;
    }
    if (!value.is_array()) {
        throw InputError(keyPath(where, key) + ": expected a list, got " + describe(value));
    }
    return value;
}

// Only a JSON integer is accepted; 1.0 parses as a float and is refused, as are -1 and 4.
costing::ProductFamily readFamily(const Json& root) {
    const Json& family = member(root, "family");
    if (!family.is_number_integer() || family.get<std::int64_t>() < 0 ||
        family.get<std::int64_t>() > 3) {
        throw InputError("family: expected 0 (book), 1 (sheet), 2 (label) or 3 (box)");
    }
    return static_cast<costing::ProductFamily>(family.get<int>());
}

// Every key must be a column of the part. PechListCalc and BigListCalc are skipped, so a part
// written by writePrintPart can be read back. An unknown key is shown cut to kShownKeyLength
// bytes.
PrintPart readPrintPart(const Json& object, const std::string& where) {
    requireObject(object, where);
    PrintPart part;
    const auto columns = costing::printPartColumns();
    const auto members = costing::printPartMembers();
    for (const auto& [key, value] : object.items()) {
        const auto index = costing::printPartColumnIndex(key);
        if (!index) {
            if (key == "PechListCalc" || key == "BigListCalc") {
                continue;  // computed fields, derived again on output
            }
            throw InputError(keyPath(where, oneLine(key, kShownKeyLength)) +
                             ": not a column of the print part");
        }
        const std::string path = keyPath(where, key);
        // Each column's member pointer is either to Text or to Number, and the variant decides
        // which reader checks the value.
        if (const auto* text = std::get_if<Text PrintPart::*>(&members[*index])) {
            part.** text = toText(value, path);
        } else {
            part.*std::get<Number PrintPart::*>(members[*index]) =
                toNumber(value, path, columns[*index].type);
        }
    }
    // The sizes are checked after every key has been read; a missing or null size passes.
    for (const auto& [size, key] : kSizeColumns) {
        refuseNegative(part.*size, where, key);
    }
    return part;
}

costing::OrderHeader readOrder(const Json& object, const std::string& where) {
    costing::OrderHeader order;
    readColumns(order, costing::orderColumns(), object, where);
    // Only TIRAZ is checked for sign here; other order columns may be negative.
    refuseNegative(order.TIRAZ, where, "TIRAZ");
    return order;
}

costing::Settings readSettings(const Json& object, const std::string& where) {
    costing::Settings settings;
    // The settings' switches are taken as plain numbers, like their money and percentages.
    readColumns(settings, costing::settingsColumns(), object, where, ColumnType::Double);
    // NDS is the only settings column checked for sign.
    refuseNegative(settings.NDS, where, "NDS");
    return settings;
}

costing::Work readWork(const Json& object, const std::string& where) {
    requireObject(object, where);
    costing::Work work;
    readColumns(work, costing::workColumns(), object, where);
    return work;
}

costing::Format readFormat(const Json& object, const std::string& where) {
    requireObject(object, where);
    return {textAt(object, "NAME", where), valueAt(object, "LEN", where),
            valueAt(object, "WID", where)};
}

// Only LEN and WID are read; any other keys of the object are ignored.
costing::MachineSize readMachine(const Json& object, const std::string& where) {
    requireObject(object, where);
    return {valueAt(object, "LEN", where), valueAt(object, "WID", where)};
}

// The bands and PRILAD1PLAST come from the same object, which for a press is the press itself.
costing::PressWaste readPressWaste(const Json& object, const std::string& where) {
    requireObject(object, where);
    return {readBands(object, where), valueAt(object, "PRILAD1PLAST", where)};
}

// Every numeric field is read as a plain double, with no whole-number check, including KOD and
// TIPNAKL. A missing "modes" or "overheadBands" gives an empty list.
costing::Press readPress(const Json& object, const std::string& where) {
    requireObject(object, where);
    costing::Press press;
    press.KOD = valueAt(object, "KOD", where);
    press.NAME = textAt(object, "NAME", where);
    press.LEN = valueAt(object, "LEN", where);
    press.WID = valueAt(object, "WID", where);
    press.POWER = valueAt(object, "POWER", where);
    press.PAINT = valueAt(object, "PAINT", where);
    press.MAXSPEED = valueAt(object, "MAXSPEED", where);
    press.PRILAD1 = valueAt(object, "PRILAD1", where);
    press.PRILAD2 = valueAt(object, "PRILAD2", where);
    press.AMORT = valueAt(object, "AMORT", where);
    press.TRUDVSPOM = valueAt(object, "TRUDVSPOM", where);
    press.COST = valueAt(object, "COST", where);
    press.CHIMVCHAS = valueAt(object, "CHIMVCHAS", where);
    press.TIPNAKL = valueAt(object, "TIPNAKL", where);
    const costing::PressWaste waste = readPressWaste(object, where);
    press.wasteBands = waste.bands;
    press.PRILAD1PLAST = waste.PRILAD1PLAST;
    const Json& modes = arrayAt(object, "modes", where);
    for (std::size_t i = 0; i < modes.size(); ++i) {
        const std::string at = keyPath(where, "modes[" + std::to_string(i) + "]");
        requireObject(modes[i], at);
        press.modes.push_back({textAt(modes[i], "NAME", at), valueAt(modes[i], "SPEED", at),
                               valueAt(modes[i], "KOEF", at)});
    }
    const Json& overheads = arrayAt(object, "overheadBands", where);
    for (std::size_t i = 0; i < overheads.size(); ++i) {
        const std::string at = keyPath(where, "overheadBands[" + std::to_string(i) + "]");
        requireObject(overheads[i], at);
        press.overheadBands.push_back({valueAt(overheads[i], "OTLIST", at),
                                       valueAt(overheads[i], "DOLIST", at),
                                       valueAt(overheads[i], "COST", at)});
    }
    // Overhead bands are sorted by OTLIST in the same way as the waste bands, keeping input order
    // among equal OTLIST values.
    std::stable_sort(press.overheadBands.begin(), press.overheadBands.end(),
                     [](const auto& a, const auto& b) { return a.OTLIST < b.OTLIST; });
    return press;
}

// A norm carries its own bands, read under its path, for example "norms[1].bands[0]".
costing::MakeReadyNorm readNorm(const Json& object, const std::string& where) {
    requireObject(object, where);
    return {textAt(object, "NAME", where), valueAt(object, "DOOPR", where),
            valueAt(object, "KOLDOOPR", where), readBands(object, where)};
}

// KOLVO stays a Number, so a null count is written back as null by writeItem.
costing::MakeReadyItem readItem(const Json& object, const std::string& where) {
    requireObject(object, where);
    return {textAt(object, "NAME", where), numberAt(object, "KOLVO", where)};
}

double finite(double value, const std::string& path) {
    if (!std::isfinite(value)) {
        throw ResultError(path + ": the result is not a finite number");
    }
    return value + 0.0;  // a negative zero is written as 0
}

// The object starts empty, so each column can be appended without a search. The reservation covers
// the columns plus the two computed fields. A null text column is written as null.
Json writePrintPart(const PrintPart& part, const std::string& where) {
    Json object = Json::object();
    const auto columns = costing::printPartColumns();
    const auto members = costing::printPartMembers();
    object.get_ref<Json::object_t&>().reserve(columns.size() + 2);
    for (std::size_t i = 0; i < columns.size(); ++i) {
        std::string name(columns[i].name);
        if (const auto* text = std::get_if<Text PrintPart::*>(&members[i])) {
            const Text& value = part.**text;
            appendNewKey(object, std::move(name), value ? Json(*value) : Json(nullptr));
        } else {
            Json number = numberJson(part.*std::get<Number PrintPart::*>(members[i]),
                                     columns[i].type, where, columns[i].name);
            appendNewKey(object, std::move(name), std::move(number));
        }
    }
    // Both computed fields are derived from the part as it stands and must be finite.
    appendNewKey(object, "PechListCalc",
                 finiteAt(costing::PechListCalc(part), where, "PechListCalc"));
    appendNewKey(object, "BigListCalc", finiteAt(costing::BigListCalc(part), where, "BigListCalc"));
    return object;
}

// The input object is taken by value and returned with the order's columns written over it.
Json writeOrder(Json object, const costing::OrderHeader& order, const std::string& where) {
    return writeColumns(std::move(object), order, costing::orderColumns(), where);
}

Json writeWork(Json object, const costing::Work& work, const std::string& where) {
    return writeColumns(std::move(object), work, costing::workColumns(), where);
}

Json writeFormat(const costing::Format& format) {
    return Json{{"NAME", format.NAME}, {"LEN", format.LEN}, {"WID", format.WID}};
}

// A null KOLVO is written as null; a value that is not finite throws, naming where.KOLVO.
Json writeItem(const costing::MakeReadyItem& item, const std::string& where) {
    return Json{{"NAME", item.NAME},
                {"KOLVO", numberJson(item.KOLVO, ColumnType::Double, where, "KOLVO")}};
}

}  // namespace zelcalc
