// zelcalc: the costing engine on the command line. Reads one JSON object on standard input
// and writes the computed object on standard output; keys are the database column names.
// "zelcalc calc --lines" reads one order per line and answers each on its own line.

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <iterator>
#include <string>
#include <string_view>

#include "commands.h"
#include "input.h"
#include "lines.h"
#include "message_line.h"

namespace {

constexpr int kBadInput = 2;
constexpr int kWriteFailed = 1;

constexpr std::string_view kUsage =
    "usage: zelcalc calc|layout|formats|makeready|best|runs < input.json > output.json; "
    "zelcalc calc --lines < orders.jsonl > answers.jsonl (one order per line, calc only)";

zelcalc::Command commandNamed(std::string_view name) {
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
    if (name == "best") {
        return zelcalc::runBest;
    }
    if (name == "runs") {
        return zelcalc::runRuns;
    }
    return nullptr;
}

void report(std::string_view message) {
    std::cerr << zelcalc::oneLine(message, zelcalc::kMessageLength) << '\n';
}

// The whole answer is built before anything is written, so a failure leaves standard
// output empty.
int answerWhole(zelcalc::Command command) {
    std::string output;
    const auto failure = zelcalc::failureOf([&] {
        const std::string text{std::istreambuf_iterator<char>(std::cin),
                               std::istreambuf_iterator<char>()};
        output = command(zelcalc::parseInput(text)).dump(2);
        output += '\n';
    });
    if (failure) {
        report(*failure);
        return kBadInput;
    }
    if (std::fwrite(output.data(), 1, output.size(), stdout) != output.size() ||
        std::fflush(stdout) != 0) {
        const int error = errno;
        report(std::string("output: cannot write the answer (") + std::strerror(error) + ")");
        return kWriteFailed;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const bool byLines = argc == 3 && std::string_view(argv[2]) == "--lines";
    const zelcalc::Command command = argc == 2 || byLines ? commandNamed(argv[1]) : nullptr;
    if (command == nullptr || (byLines && command != zelcalc::runCalc)) {
        std::cerr << kUsage << '\n';
        return kBadInput;
    }
    if (!byLines) {
        return answerWhole(command);
    }
    std::ios::sync_with_stdio(false);
    return static_cast<int>(zelcalc::answerLines(command, std::cin, stdout, std::cerr));
}
