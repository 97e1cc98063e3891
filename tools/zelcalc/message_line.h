#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace zelcalc {

// text made fit for one line of a message: control characters (a line break inside a key,
// say) become '?', and text longer than limit bytes is cut at a character boundary and
// ends in "…". Keys and numbers echoed from the input can be of any length.
std::string oneLine(std::string_view text, std::size_t limit);

}  // namespace zelcalc
