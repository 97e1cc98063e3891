#include "input.h"

namespace zelcalc {

Json parseInput(const std::string& text) {
    // The parser itself keeps its own stack, but copying and writing a value recurse, so
    // the depth is limited while parsing, before a deep value exists.
    const Json::parser_callback_t limitDepth = [](int depth, Json::parse_event_t event, Json&) {
        const bool opens =
            event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start;
        if (opens && depth >= kMaxNesting) {
            throw InputError("input: nested deeper than " + std::to_string(kMaxNesting) +
                             " levels");
        }
        return true;
    };
    Json input;
    try {
        input = Json::parse(text, limitDepth);
    } catch (const Json::parse_error& error) {
        throw InputError(std::string("input: not valid JSON (") + error.what() + ")");
    } catch (const Json::exception& error) {
        // A number too large for a double, such as 1e400.
        throw InputError(std::string("input: number out of range (") + error.what() + ")");
    }
    if (!input.is_object()) {
        throw InputError("input: expected one JSON object");
    }
    return input;
}

}  // namespace zelcalc
