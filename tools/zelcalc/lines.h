#pragma once

#include <cstdio>
#include <istream>
#include <ostream>

#include "commands.h"

namespace zelcalc {

// How a run over lines ended; the values are the exit codes of the program.
enum class LinesOutcome { AllAnswered = 0, OutputFailed = 1, SomeLinesFailed = 2 };

// Answers every line of in, one JSON object per line, with one line of compact JSON on out,
// in input order. A line that cannot be answered gets {"error": "line N: <why>"} on its
// output line and the same message as one line on err; the lines after it go on. An empty
// line is refused too, so that answer N always belongs to input line N. A write that fails
// is reported on err and ends the run.
LinesOutcome answerLines(Command command, std::istream& in, std::FILE* out, std::ostream& err);

}  // namespace zelcalc
