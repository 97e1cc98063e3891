#pragma once

#include <nlohmann/json.hpp>

#include <stdexcept>
#include <string>
#include <vector>

#include "costing/best_press.h"
#include "costing/family.h"
#include "costing/make_ready.h"
#include "costing/order.h"
#include "costing/print_part.h"
#include "costing/reference_rows.h"

namespace zelcalc {

using Json = nlohmann::ordered_json;

// Input that cannot be read; the message names the key, e.g. "parts[0].DOLYA: expected a
// number".
class InputError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// A computed value that cannot be written, such as an overflow or a division by a number near
// zero; the message names the column, e.g. "order.EXEMP: the result is not a finite number".
class ResultError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The member "key" of an object, or null when it is missing. where names the object in
// messages ("order", "parts[1]").
const Json& member(const Json& object, const char* key);
const Json& objectAt(const Json& root, const char* key, const std::string& where);
const Json& arrayAt(const Json& root, const char* key, const std::string& where);

costing::ProductFamily readFamily(const Json& root);

// Records from objects keyed by column names in capitals; a missing key is null. The
// readers check the columns the costing uses; other keys of the order, settings and works
// are left for the writers to copy back unchanged. A run length (order.TIRAZ), VAT rate
// (settings.NDS) or size of a print part below zero is refused.
costing::PrintPart readPrintPart(const Json& object, const std::string& where);
costing::OrderHeader readOrder(const Json& object, const std::string& where);
costing::Settings readSettings(const Json& object, const std::string& where);
costing::Work readWork(const Json& object, const std::string& where);
costing::Format readFormat(const Json& object, const std::string& where);
costing::MachineSize readMachine(const Json& object, const std::string& where);
costing::PressWaste readPressWaste(const Json& object, const std::string& where);
// A printing press with its "modes" (NAME, SPEED, KOEF), "overheadBands" (OTLIST, DOLIST,
// COST) and make-ready waste "bands" (OTLIST, DOLIST, PROCENT); bands are used in OTLIST
// order.
costing::Press readPress(const Json& object, const std::string& where);
costing::MakeReadyNorm readNorm(const Json& object, const std::string& where);
costing::MakeReadyItem readItem(const Json& object, const std::string& where);

// The writers name a column in their messages by where and its key ("parts[0].DOLYA").
// A computed value that is not finite throws ResultError; finite(value, path) is that check
// for a single value, and turns a negative zero into 0.
double finite(double value, const std::string& path);

// All 252 columns of the part, then its two computed fields PechListCalc and BigListCalc.
Json writePrintPart(const costing::PrintPart& part, const std::string& where);
// The input object with the costing's columns written over it.
Json writeOrder(Json object, const costing::OrderHeader& order, const std::string& where);
Json writeWork(Json object, const costing::Work& work, const std::string& where);
Json writeFormat(const costing::Format& format);
Json writeItem(const costing::MakeReadyItem& item, const std::string& where);

}  // namespace zelcalc
