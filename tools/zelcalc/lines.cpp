/*
 * Reads input line by line, runs the command on each parsed line and writes one compact JSON
 * answer per line to out, putting an error object in place of any line that fails. failureOf wraps
 * the parse and the command and yields the failure text. A failed line does not stop the loop, but
 * the first short write does. The final stream check turns the run into an exit code.
 */
#include "lines.h"

#include <cerrno>
#include <cstring>
#include <string>
#include <string_view>

#include "input.h"
#include "message_line.h"

namespace zelcalc {

namespace {

// Spaces, tabs and carriage returns alone count as blank, so a CRLF empty line "\r" is refused
// too.
bool isBlank(std::string_view line) {
    return line.find_first_not_of(" \t\r") == std::string_view::npos;
}

}  // namespace

LinesOutcome answerLines(Command command, std::istream& in, std::FILE* out, std::ostream& err) {
    bool someFailed = false;
    std::string line;
    std::string answer;
    for (std::size_t number = 1; std::getline(in, line); ++number) {
        const auto failure = failureOf([&] {
            if (isBlank(line)) {
                throw InputError("input: empty line");
            }
            answer = command(parseInput(line)).dump();
        });
        if (failure) {
            const std::string message =
                oneLine("line " + std::to_string(number) + ": " + *failure, kMessageLength);
            err << message << '\n';
            answer = Json::object({{"error", message}}).dump();
            someFailed = true;
        }
        answer += '\n';
        if (std::fwrite(answer.data(), 1, answer.size(), out) != answer.size()) {
            break;
        }
    }
    // ferror catches the short write that broke the loop, and fflush reports failures that surface
    // only when buffered answers are flushed.
    if (std::ferror(out) || std::fflush(out) != 0) {
        const int error = errno;
        err << "output: cannot write the answer (" << std::strerror(error) << ")\n";
        return LinesOutcome::OutputFailed;
    }
    return someFailed ? LinesOutcome::SomeLinesFailed : LinesOutcome::AllAnswered;
}

}  // namespace zelcalc
