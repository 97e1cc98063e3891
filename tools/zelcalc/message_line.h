#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace zelcalc {

// Messages are one line; whatever they echo from the input is cut to fit.
inline constexpr std::size_t kMessageLength = 300;

// text made fit for one line of a message: control characters (a line break inside a key,
// say) and bytes that are not well-formed UTF-8 become '?', and text longer than limit bytes
// is cut at a character boundary and ends in "…". Keys, numbers and bytes echoed from the
// input can be of any length and any kind.
std::string oneLine(std::string_view text, std::size_t limit);

}  // namespace zelcalc
