#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <ctime>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "costing/best_press.h"
#include "costing/formats.h"
#include "costing/make_ready.h"
#include "costing/order_totals.h"
#include "costing/press.h"
#include "costing/print_part_run.h"
#include "costing/run_lengths.h"
#include "zelcalc/lines.h"

extern char** environ;

namespace {

using namespace costing;

// A book part with every finishing operation on, so that the run takes all its branches.
PrintPart busyBookPart(int tab) {
    PrintPart part = newPrintPart();
    part.TIP = tab;
    part.VSTR = 16 + 16 * tab;
    part.LENIZD = 290;
    part.WIDIZD = 200;
    part.LENPREDREZ = 700;
    part.WIDPREDREZ = 500;
    part.LENLIST = 1000;
    part.WIDLIST = 700;
    part.OTSTIZD = 10;
    part.ITOGOLISTPRILAD = 150;
    part.PLOTNLIST = 115;
    part.CENALIST = 2.1;
    part.PAINTLEFT = 4;
    part.PAINTRIGHT = 1 + tab % 4;
    part.OBOROT = tab % 2;
    part.TIPPHOTOV = 1;
    part.CENASHTPHOTOV = 15;
    part.TIMEPHOTOV = 0.1;
    part.TIPPLAST = 1;
    part.CENASHTPLAST = 30;
    part.TIMEPLAST = 0.05;
    part.NORMRASXPAINT = 1.4;
    part.PRLENPAINT = 1000;
    part.PRWIDPAINT = 700;
    part.CENAKGPAINT = 40;
    part.PAINTPRINT = 4;
    part.SPEEDPRINT = 8000;
    part.MAXSPEEDPRINT = 12000;
    part.PRILAD1PRINT = 0.5;
    part.PRILAD2PRINT = 0.3;
    part.KOEFPRINT = 1.1;
    part.COSTHOURPRINT = 900;
    part.TRUDVSPOMPRINT = 10;
    part.AMORTPRINT = 0.03;
    part.POWERPRINT = 25;
    part.CHIMVCHAS = 12;
    part.NAKLRASX = 20;
    part.LAKIR = 1;
    part.NORMRASXLAK = 2;
    part.PRLENLAK = 1000;
    part.PRWIDLAK = 700;
    part.CENAKGLAK = 30;
    part.SPEEDLAKIR = 3000;
    part.PRILADLAKIR = 0.3;
    part.CENALAKIR = 400;
    for (Number* on :
         {&part.PRIPR, &part.TIPFALTS, &part.TIPREZKA, &part.TIPVYS, &part.TIPSKLEIKA,
          &part.TIPSHIVKA, &part.TIPLISTPOD, &part.TIPTISN, &part.TIPFOLG, &part.TIPKONGR}) {
        *on = 1;
    }
    for (Number* speed :
         {&part.SPEEDPRIPR, &part.SPEEDFALTS, &part.SPEEDREZKA, &part.SPEEDVYS, &part.SPEEDSKLEIKA,
          &part.SPEEDSHIVKA, &part.SPEEDLISTPOD, &part.SPEEDTISN}) {
        *speed = 2500;
    }
    part.TIPCALCREZKA = 1;
    part.TIPCALCSHIVKA = 2;
    part.LENTISN = 200;
    part.WIDTISN = 150;
    part.LENKLISH = 100;
    part.WIDKLISH = 50;
    part.LENFOLG = 120000;
    part.WIDFOLG = 640;
    part.CENASHTFOLG = 1000;
    return part;
}

void BM_CalcPrintParts(benchmark::State& state) {
    std::vector<PrintPart> parts;
    for (int tab = 0; tab < 10; ++tab) {
        parts.push_back(busyBookPart(tab));
    }
    OrderHeader order;
    order.TIRAZ = 5000;
    Settings settings;
    settings.SOCOTCH = 20;
    settings.ENRGCOST = 5;
    for (auto _ : state) {
        CalcPrintParts(parts, order, settings, ProductFamily::Book);
        benchmark::DoNotOptimize(parts.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_CalcPrintParts);

std::vector<Format> formatsFrom(double smallestLength, double step) {
    std::vector<Format> formats;
    for (int i = 0; i < 200; ++i) {
        const double length = smallestLength + step * i;
        formats.push_back({"format " + std::to_string(i), length, length * 0.7});
    }
    return formats;
}

void BM_ChooseFormatsAuto(benchmark::State& state) {
    const std::vector<Format> pressFormats = formatsFrom(300, 3);
    const std::vector<Format> parentFormats = formatsFrom(600, 4);
    PrintPart part = busyBookPart(0);
    OrderHeader order;
    order.TIRAZ = 5000;
    for (auto _ : state) {
        benchmark::DoNotOptimize(ChooseFormatsAuto(
            part, order, ProductFamily::Book, MachineSize{720, 1020}, pressFormats, parentFormats));
    }
    state.SetItemsProcessed(state.iterations() * 200 * 200);
}
BENCHMARK(BM_ChooseFormatsAuto);

// A leaflet of 148 × 105 in 4+4 with plates, run of 20 000, as the cheapest way to print
// it is looked for.
PrintPart leafletPart() {
    PrintPart part = newPrintPart();
    part.LENIZD = 148;
    part.WIDIZD = 105;
    part.ZAZOR = 2;
    part.OTSTIZD = 5;
    part.ZAZORPECH = 2;
    part.OTSTPECH = 10;
    part.LENPREDREZ = 450;
    part.WIDPREDREZ = 320;
    part.LENLIST = 900;
    part.WIDLIST = 640;
    part.PLOTNLIST = 130;
    part.CENALIST = 120;
    part.PAINTLEFT = 4;
    part.PAINTRIGHT = 4;
    part.OBOROT = 1;
    part.TIPPLAST = 1;
    part.CENASHTPLAST = 300;
    part.PAINTPRINT = 4;
    part.SPEEDPRINT = 8000;
    part.MAXSPEEDPRINT = 10000;
    part.KOEFPRINT = 1;
    part.COSTHOURPRINT = 2000;
    part.PRILAD1PRINT = 0.5;
    part.PRILAD2PRINT = 0.25;
    part.TIPREZKA = 1;
    part.SPEEDREZKA = 5000;
    part.CENAREZKA = 500;
    return part;
}

// Ten presses from 520 × 360 to 1020 × 720, each with three modes and its bands; 30 press
// formats and 30 parent formats, most pairs of which fit most presses.
struct BenchCatalogue {
    std::vector<Press> presses;
    std::vector<Format> pressFormats;
    std::vector<Format> parentFormats;
};

BenchCatalogue benchCatalogue() {
    BenchCatalogue catalogue;
    for (int i = 0; i < 10; ++i) {
        Press press;
        press.KOD = i + 1;
        press.NAME = "Пресс " + std::to_string(i + 1);
        press.LEN = 520 + 55 * i;
        press.WID = 360 + 40 * i;
        press.PAINT = 1 + i % 5;
        press.MAXSPEED = 6000 + 600 * i;
        press.PRILAD1 = 0.3 + 0.05 * i;
        press.PRILAD2 = 0.2;
        press.COST = 900 + 250 * i;
        press.AMORT = 0.01;
        press.TIPNAKL = i % 3;
        press.PRILAD1PLAST = 10;
        press.modes = {{"Эконом", press.MAXSPEED * 0.6, 0.9},
                       {"Стандарт", press.MAXSPEED * 0.8, 1},
                       {"Быстрый", press.MAXSPEED, 1.2}};
        press.overheadBands = {{0, 5000, 20}, {5000, 50000, 15}, {50000, 1000000, 10}};
        press.wasteBands = {{0, 5000, 5}, {5000, 20000, 3}, {20000, 1000000, 2}};
        catalogue.presses.push_back(press);
    }
    for (int i = 0; i < 30; ++i) {
        catalogue.pressFormats.push_back(
            {"печатный " + std::to_string(i), 300.0 + 12 * i, 210.0 + 8 * i});
        catalogue.parentFormats.push_back(
            {"склад " + std::to_string(i), 620.0 + 20 * i, 440.0 + 14 * i});
    }
    return catalogue;
}

Settings benchSettings() {
    Settings settings;
    settings.SOCOTCH = 30;
    settings.ENRGCOST = 6;
    return settings;
}

// One calculation of the leaflet: what every other way of printing it costs in the search.
void BM_CalcOnePart(benchmark::State& state) {
    const PrintPart part = leafletPart();
    OrderHeader order;
    order.TIRAZ = 20000;
    const Settings settings = benchSettings();
    for (auto _ : state) {
        PrintPart calculated = part;
        CalcPrintPart(calculated, order, settings, ProductFamily::Sheet);
        benchmark::DoNotOptimize(calculated.COSTTRUDPRINT);
    }
}
BENCHMARK(BM_CalcOnePart);

// The whole search for the leaflet: 10 presses, 30 × 30 formats.
void BM_RankPressOptions(benchmark::State& state) {
    const BenchCatalogue catalogue = benchCatalogue();
    const PrintPart part = leafletPart();
    OrderHeader order;
    order.TIRAZ = 20000;
    const Settings settings = benchSettings();
    std::size_t options = 0;
    for (auto _ : state) {
        const std::vector<PressOption> ranked =
            RankPressOptions(part, order, settings, ProductFamily::Sheet,
                             {catalogue.presses, catalogue.pressFormats, catalogue.parentFormats});
        options = ranked.size();
        benchmark::DoNotOptimize(ranked.data());
    }
    state.counters["options"] = double(options);
}
BENCHMARK(BM_RankPressOptions)->Unit(benchmark::kMillisecond);

// A whole order as zelcalc reads it: two print parts, one pre-press and one post-press work.
const char* const kOrderJson = R"({
  "family": 0,
  "settings": {"NDS": 12, "TIPNDS": 0, "SOCOTCH": 20, "ENRGCOST": 5, "COSTRENT": 100},
  "order": {"TIRAZ": 1000, "RENT": 20, "KURS": 50},
  "parts": [
    {"NAMETIP": "Обложка", "VSTR": 4, "STRNALIST": 0, "DBLSIDE": 0, "LENIZD": 290,
     "WIDIZD": 200, "LENPREDREZ": 700, "WIDPREDREZ": 500, "LENLIST": 1000, "WIDLIST": 700,
     "OTSTIZD": 10, "ITOGOLISTPRILAD": 60, "PLOTNLIST": 250, "CENALIST": 2, "PAINTLEFT": 4,
     "PAINTRIGHT": 0, "OBOROT": 1, "TIPPLAST": 1, "CENASHTPLAST": 30, "PAINTPRINT": 4,
     "SPEEDPRINT": 5000, "PRILAD1PRINT": 0.5, "PRILAD2PRINT": 0.3, "KOEFPRINT": 1,
     "COSTHOURPRINT": 1000, "LAKIR": 1, "SPEEDLAKIR": 2000, "CENALAKIR": 400},
    {"NAMETIP": "Блок", "VSTR": 64, "STRNALIST": 0, "DBLSIDE": 0, "LENIZD": 290,
     "WIDIZD": 200, "LENPREDREZ": 700, "WIDPREDREZ": 500, "LENLIST": 1000, "WIDLIST": 700,
     "OTSTIZD": 10, "ITOGOLISTPRILAD": 200, "PLOTNLIST": 80, "EDIZMLIST": 1,
     "CENALIST": 1.5, "PAINTLEFT": 1, "PAINTRIGHT": 1, "OBOROT": 0, "TIPPLAST": 1,
     "CENASHTPLAST": 30, "PAINTPRINT": 2, "SPEEDPRINT": 8000, "PRILAD1PRINT": 0.4,
     "PRILAD2PRINT": 0.1, "KOEFPRINT": 1.1, "COSTHOURPRINT": 800, "TIPFALTS": 1,
     "SPEEDFALTS": 5000, "CENAFALTS": 300}
  ],
  "dopech": [{"NUM": 1, "NAME": "Макет", "KOLVO": 1000, "TIMEOPER": 0.001, "CENA": 0.5}],
  "postpech": [{"NUM": 1, "NAME": "Упаковка", "KOLVO": 1000, "TIMEOPER": 0.002, "CENA": 0.3}]
})";

// Runs "zelcalc calc" with the order on standard input and its answer thrown away; the
// time includes starting the process, reading, calculating and writing.
void BM_ZelcalcCalcProcess(benchmark::State& state) {
    char inputPath[] = "/tmp/zelcalc-bench-XXXXXX";
    const int inputFile = ::mkstemp(inputPath);
    if (inputFile < 0) {
        state.SkipWithError("cannot create the input file");
        return;
    }
    { std::ofstream(inputPath) << kOrderJson; }
    char program[] = ZELCALC_PATH;
    char command[] = "calc";
    char* const argv[] = {program, command, nullptr};
    for (auto _ : state) {
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 0, inputPath, O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        pid_t child = 0;
        const int spawned = posix_spawn(&child, program, &actions, nullptr, argv, environ);
        posix_spawn_file_actions_destroy(&actions);
        int status = 0;
        if (spawned != 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status) ||
            WEXITSTATUS(status) != 0) {
            state.SkipWithError("zelcalc calc failed");
            break;
        }
    }
    ::close(inputFile);
    std::remove(inputPath);
}
BENCHMARK(BM_ZelcalcCalcProcess)->Unit(benchmark::kMillisecond)->UseRealTime();

// A price list of orders, one per line as "zelcalc calc --lines" reads them: the order
// above with its run and the sizes of its products varied from line to line.
std::string priceListLines(int orders) {
    const zelcalc::Json order = zelcalc::Json::parse(kOrderJson);
    std::string lines;
    for (int i = 0; i < orders; ++i) {
        zelcalc::Json line = order;
        line["order"]["TIRAZ"] = 500 + 37 * i;
        for (auto& part : line["parts"]) {
            part["LENIZD"] = 200 + i % 90;
            part["WIDIZD"] = 140 + i % 60;
        }
        lines += line.dump();
        lines += '\n';
    }
    return lines;
}

// The price list through the same code as "zelcalc calc --lines", answers written to
// /dev/null; counts print parts per minute of processor time.
void BM_ZelcalcCalcLines(benchmark::State& state) {
    const int orders = static_cast<int>(state.range(0));
    const std::string lines = priceListLines(orders);
    constexpr int kPartsPerOrder = 2;
    std::FILE* out = std::fopen("/dev/null", "w");
    if (out == nullptr) {
        state.SkipWithError("cannot open /dev/null");
        return;
    }
    std::ostringstream err;
    // Processor time of this one thread, so that other work on the machine does not count.
    const std::clock_t started = std::clock();
    for (auto _ : state) {
        std::istringstream in(lines);
        if (zelcalc::answerLines(zelcalc::runCalc, in, out, err) !=
            zelcalc::LinesOutcome::AllAnswered) {
            state.SkipWithError(("a line failed: " + err.str()).c_str());
            break;
        }
    }
    const double seconds = double(std::clock() - started) / CLOCKS_PER_SEC;
    std::fclose(out);
    const double parts = double(state.iterations()) * orders * kPartsPerOrder;
    state.counters["parts_per_minute"] = seconds > 0 ? parts * 60 / seconds : 0;
}
BENCHMARK(BM_ZelcalcCalcLines)->Arg(1000)->Unit(benchmark::kMillisecond);

// A two-part book (cover and block) on a press with make-ready and overhead bands, with a
// shop's lists of ten press formats and six parent formats, a pre-press and a post-press
// work.
struct TwoPartBook {
    OrderRecords records;
    std::vector<Press> presses;
    std::vector<Format> pressFormats;
    std::vector<Format> parentFormats;

    TwoPartBook() {
        records.family = ProductFamily::Book;
        records.order.TIRAZ = 5000;
        records.order.RENT = 20;
        records.settings.SOCOTCH = 20;
        records.settings.ENRGCOST = 5;
        records.settings.NDS = 20;
        Press press;
        press.KOD = 1;
        press.LEN = 1020;
        press.WID = 720;
        press.PRILAD1PLAST = 20;
        press.wasteBands = {{0, 2000, 5}, {2001, 20000, 3}, {20001, 10000000, 2}};
        press.overheadBands = {{0, 10000, 30}, {10000, 100000000, 20}};
        presses = {press};
        for (int tab = 0; tab < 2; ++tab) {
            PrintPart part = busyBookPart(tab);
            part.KODPRINT = 1;
            records.parts.push_back(part);
        }
        records.prepress = {{1, 2, 500, {}, {}}};
        records.postpress = {{5000, 0.001, 0.2, {}, {}}};
        // The make-ready sheets and overhead rate as the calculators set them at the run,
        // with 50 sheets of finishing make-ready.
        for (PrintPart& part : records.parts) {
            CalcPressMakeReady(part, records.order, records.family,
                               PressWaste{press.wasteBands, press.PRILAD1PLAST});
            part.ITOGOLISTPRILAD = part.PRILADLISTPRINT + 50;
            CalcNaklRasx(part, records.order, records.family, press.overheadBands);
        }
        for (int i = 0; i < 10; ++i) {
            pressFormats.push_back({"press " + std::to_string(i), 300.0 + 45 * i, 210.0 + 30 * i});
        }
        for (int i = 0; i < 6; ++i) {
            parentFormats.push_back(
                {"parent " + std::to_string(i), 700.0 + 60 * i, 500.0 + 40 * i});
        }
    }
};

// What the wizard runs once for the order: the pre-press line totals, every print part and
// the order totals.
void priceAsTheWizard(OrderRecords& order) {
    for (Work& work : order.prepress) {
        CalcWorkLineTotals(work);
    }
    CalcPrintParts(order.parts, order.order, order.settings, order.family);
    CalcOrderTotals(order.order, order.parts, 0, order.prepress, order.postpress, order.settings,
                    order.family);
}

void BM_WizardCalculationOfABook(benchmark::State& state) {
    const TwoPartBook book;
    for (auto _ : state) {
        OrderRecords order = book.records;
        priceAsTheWizard(order);
        benchmark::DoNotOptimize(order.order.STOIM);
    }
}
BENCHMARK(BM_WizardCalculationOfABook);

// The same with what the user does in the wizard at a new run before "Далее": the formats
// chosen automatically, the press's make-ready counted and the overheads looked up.
void BM_WizardSetUpAndCalculationOfABook(benchmark::State& state) {
    const TwoPartBook book;
    const Press& press = book.presses.front();
    for (auto _ : state) {
        OrderRecords order = book.records;
        for (PrintPart& part : order.parts) {
            ChooseFormatsAuto(part, order.order, order.family, MachineSize{press.LEN, press.WID},
                              book.pressFormats, book.parentFormats);
            const double itemSheets = part.ITOGOLISTPRILAD - part.PRILADLISTPRINT;
            CalcPressMakeReady(part, order.order, order.family,
                               PressWaste{press.wasteBands, press.PRILAD1PLAST});
            part.ITOGOLISTPRILAD = part.PRILADLISTPRINT + itemSheets;
            CalcNaklRasx(part, order.order, order.family, press.overheadBands);
        }
        priceAsTheWizard(order);
        benchmark::DoNotOptimize(order.order.STOIM);
    }
}
BENCHMARK(BM_WizardSetUpAndCalculationOfABook);

// Eight run lengths of the book priced in full, the formats kept (0) or chosen again (1).
void BM_EightRunsOfABook(benchmark::State& state) {
    const TwoPartBook book;
    const std::vector<double> runs{5000, 1000, 2500, 10000, 25000, 50000, 100000, 250000};
    const RunReferences references{book.presses, book.pressFormats, book.parentFormats};
    for (auto _ : state) {
        std::vector<RunPrice> prices =
            PriceRunLengths(book.records, runs, references, state.range(0) != 0);
        benchmark::DoNotOptimize(prices.data());
    }
}
BENCHMARK(BM_EightRunsOfABook)->Arg(0)->Arg(1);

}  // namespace

namespace {

// Prints the whole search beside one calculation of the same part, and eight run lengths of
// a book beside one wizard calculation of it, as ratios of CPU times (medians when the runs
// are repeated).
class SearchRatioReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            const std::string name = run.run_name.str();
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (median || (run.run_type == Run::RT_Iteration && !medians_.contains(name))) {
                seconds_[name] = run.GetAdjustedCPUTime() * unitSeconds(run.time_unit);
            }
            if (median) {
                medians_[name] = true;
            }
        }
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        const auto search = seconds_.find("BM_RankPressOptions");
        const auto one = seconds_.find("BM_CalcOnePart");
        if (search != seconds_.end() && one != seconds_.end() && one->second > 0) {
            std::printf(
                "\nThe search (10 presses, 30 x 30 formats): %.3f s CPU, %.0f times one "
                "calculation of the part (%.2f us)\n",
                search->second, search->second / one->second, one->second * 1e6);
        }
        // Each run with its formats chosen again goes the whole way the wizard goes for a
        // new order: formats, the press's make-ready, overheads, then the pricing. The
        // pricing step alone is printed beside it.
        const auto runs = seconds_.find("BM_EightRunsOfABook/1");
        const auto setUp = seconds_.find("BM_WizardSetUpAndCalculationOfABook");
        if (runs != seconds_.end() && setUp != seconds_.end() && setUp->second > 0) {
            std::printf(
                "Eight run lengths of a two-part book, formats chosen again: %.2f us CPU, "
                "%.2f times one wizard calculation of the order with its formats chosen, "
                "make-ready counted and overheads looked up (%.2f us; target at most 10)\n",
                runs->second * 1e6, runs->second / setUp->second, setUp->second * 1e6);
        }
        const auto wizard = seconds_.find("BM_WizardCalculationOfABook");
        if (runs != seconds_.end() && wizard != seconds_.end() && wizard->second > 0) {
            std::printf("  and %.2f times the wizard's pricing step alone (%.2f us)\n",
                        runs->second / wizard->second, wizard->second * 1e6);
        }
    }

  private:
    static double unitSeconds(benchmark::TimeUnit unit) {
        switch (unit) {
            case benchmark::kNanosecond:
                return 1e-9;
            case benchmark::kMicrosecond:
                return 1e-6;
            case benchmark::kMillisecond:
                return 1e-3;
            default:
                return 1;
        }
    }

    std::map<std::string, double> seconds_;
    std::map<std::string, bool> medians_;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    SearchRatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
