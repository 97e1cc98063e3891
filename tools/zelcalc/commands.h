#pragma once

#include <exception>
#include <new>
#include <optional>
#include <string>

#include "json_records.h"

namespace zelcalc {

using Command = Json (*)(const Json&);

// Runs work and returns nothing when it succeeds, or the reason it failed: the message of an
// InputError or ResultError names the key; anything else is passed on as it is.
template <typename Work>
std::optional<std::string> failureOf(Work&& work) {
    try {
        work();
        return std::nullopt;
    } catch (const std::bad_alloc&) {
        return "input: too large, out of memory";
    } catch (const std::exception& error) {
        return error.what();
    }
}

// Each command takes the whole input object and returns the whole output object; it throws
// InputError before computing anything when the input cannot be read, and ResultError when a
// computed column comes out infinite or not a number.

// The whole calculation of an order: line totals of the pre-press works, every print part,
// then the order totals with the post-press line totals.
Json runCalc(const Json& input);

// The layout of one print part.
Json runLayout(const Json& input);

// The automatic choice of the press and parent formats for one print part.
Json runFormats(const Json& input);

// Make-ready sheets of one print part: the press's, then one item per chosen norm, then the
// total.
Json runMakeReady(const Json& input);

// Every way to print one print part ("parts"[current], the first by default) on the given
// "presses" and formats, cheapest first, beside the cost of the part as it stands.
Json runBest(const Json& input);

// The whole order ("calc" input) priced at each of "runs" (whole copies, up to eight, none
// twice), with "reformat" the format choice made again for each run on the given
// "pressFormats" and "parentFormats"; a part whose press is among "presses" gets its
// make-ready sheets and overhead rate from the press's bands. Lists each run's totals.
Json runRuns(const Json& input);

}  // namespace zelcalc
