#pragma once

#include <string>

#include "json_records.h"

namespace zelcalc {

// Arrays and objects nested deeper than this are refused; the deepest the commands read is
// a band of a make-ready norm, four levels down.
inline constexpr int kMaxNesting = 100;

// The one JSON object on standard input. Throws InputError when the text is not JSON, holds
// a number beyond the range of a double, nests deeper than kMaxNesting or is not an object.
Json parseInput(const std::string& text);

}  // namespace zelcalc
