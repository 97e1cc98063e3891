// zelcalc: the costing engine on the command line. Reads one JSON object on standard input
// and writes the computed object on standard output; keys are the database column names.

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <iostream>
#include <iterator>
#include <new>
#include <string>
#include <string_view>

#include "commands.h"
#include "input.h"
#include "message_line.h"

namespace {

constexpr int kBadInput = 2;
constexpr int kWriteFailed = 1;

// Messages are one line; whatever they echo from the input is cut to fit.
constexpr std::size_t kMessageLength = 300;

constexpr std::string_view kUsage =
    "usage: zelcalc calc|layout|formats|makeready < input.json > output.json";

using Command = zelcalc::Json (*)(const zelcalc::Json&);

Command commandNamed(std::string_view name) {
    if (name == "calc") {
        return zelcalc::runCalc;
    }
    if (name == "layout") {
        return zelcalc::runLayout;
    }
    if (name == "formats") {
        return zelcalc::runFormats;
    }
    if (name == "makeready") {
        return zelcalc::runMakeReady;
    }
    return nullptr;
}

void report(std::string_view message) {
    std::cerr << zelcalc::oneLine(message, kMessageLength) << '\n';
}

// The whole answer is built before anything is written, so a failure leaves standard
// output empty.
int answer(Command command, std::string& output) {
    try {
        const std::string text{std::istreambuf_iterator<char>(std::cin),
                               std::istreambuf_iterator<char>()};
        output = command(zelcalc::parseInput(text)).dump(2);
        output += '\n';
        return 0;
    } catch (const std::bad_alloc&) {
        report("input: too large, out of memory");
    } catch (const std::exception& error) {
        // InputError and ResultError name the key; anything else is still one line.
        report(error.what());
    }
    return kBadInput;
}

}  // namespace

int main(int argc, char** argv) {
    const Command command = argc == 2 ? commandNamed(argv[1]) : nullptr;
    if (command == nullptr) {
        std::cerr << kUsage << '\n';
        return kBadInput;
    }
    std::string output;
    if (const int failed = answer(command, output)) {
        return failed;
    }
    if (std::fwrite(output.data(), 1, output.size(), stdout) != output.size() ||
        std::fflush(stdout) != 0) {
        const int error = errno;
        report(std::string("output: cannot write the answer (") + std::strerror(error) + ")");
        return kWriteFailed;
    }
    return 0;
}
