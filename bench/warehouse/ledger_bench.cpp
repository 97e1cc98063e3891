// A back-dated edit of one material's journal: the quantity of its second movement
// changes, so every later balance is written again. Timed at 1 000 and at 100 000
// movements; the time per movement at both sizes and their ratio are printed at the end
// (near 1 when the edit grows linearly with the journal).
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QMap>
#include <QSet>
#include <QStringList>
#include <cstdio>
#include <map>
#include <memory>

#include "core/fb/statement.h"
#include "core/schema/columns.h"
#include "support/generated_rows.h"
#include "support/temp_database.h"
#include "warehouse/dm.h"
#include "warehouse/movements.h"

namespace col = zel::col;

namespace {

// The two journal lengths each benchmark runs at. Finalize compares the time per movement at both,
// so with 100 times as many movements a ratio of 1 means the whole edit took 100 times as long.
constexpr int kFew = 1000;
constexpr int kMany = 100000;

// A database with one material whose journal holds `movements` receipts of 1, a minute
// apart, with their running balances.
struct Journal {
    // Removed together with the Journal; the journal() cache keeps each one alive until the
    // program exits.
    zel::testing::TempDatabase database;
    warehouse::TDM dm;

    // The material's OSTATOK is set to `movements`, so the stored balance matches the sum of that
    // many receipts of 1.
    explicit Journal(int movements) {
        dm.connectTo(database.path());
        dm.transaction().start();
        const auto run = [this](const QString& sql) {
            fb::Statement(dm.transaction(), sql).execute();
        };
        run(
            QStringLiteral("insert into TIPMATERIALS (KOD, NAME, TIPVISIBLE, TIPDATAGODN) "
                           "values (1, 'Бумага', 0, 0)"));
        run(QStringLiteral("insert into MATERIALS (KOD, KOD_TIP, NAME, CENA, OSTATOK) "
                           "values (1, 1, 'Офсет 80', 1, %1)")
                .arg(movements));
        zel::testing::insertReceipts(dm.transaction(), movements);
        dm.refresh({1, 1, {}, {}});
    }
};

// Builds each size's database only on its first request, however many repetitions follow. The
// map's operator[] inserts an empty pointer for a new size, and that empty pointer is what
// triggers the construction.
Journal& journal(int movements) {
    static std::map<int, std::unique_ptr<Journal>> journals;
    std::unique_ptr<Journal>& made = journals[movements];
    if (!made) {
        made = std::make_unique<Journal>(movements);
    }
    return *made;
}

// Only saveEditedMovement is timed. Finding the row, changing its quantity and the refresh that
// reloads the journal for the next pass all run with the timer paused.
void BackDatedEdit(benchmark::State& state) {
    const int movements = static_cast<int>(state.range(0));
    Journal& data = journal(movements);
    zel::Dataset& move = *data.dm.DSetMove;
    double quantity = 1;
    for (auto _ : state) {
        state.PauseTiming();
        // Finds the movement whose KOD is 2; if it is absent the benchmark is reported as skipped,
        // not timed.
        if (!move.locate(col::move::KOD, 2)) {
            state.SkipWithError("the second movement is missing");
            return;
        }
        // Alternates 1 → 2 → 1, so each pass stores a quantity different from the one the previous
        // pass saved.
        quantity = quantity == 1 ? 2 : 1;
        move.setValue(zel::col::move::PRIXOD, quantity);
        // The date of the edited movement goes to saveEditedMovement as the point from which the
        // journal is written again.
        const QDate date = move.value(zel::col::move::DATA).toDateTime().date();
        state.ResumeTiming();
        // Any answer other than Refusal::None stops the benchmark with an error.
        if (warehouse::saveEditedMovement(data.dm, date) != warehouse::Refusal::None) {
            state.SkipWithError("the edit was refused");
            return;
        }
        state.PauseTiming();
        data.dm.refresh();
        state.ResumeTiming();
    }
    // One item per movement of the journal, so items_per_second counts journal movements. For
    // example, 2 iterations over 100 000 movements in 1 s give 200 000 items/s, which the reporter
    // turns into 5 µs per movement.
    state.SetItemsProcessed(state.iterations() * movements);
}

// Prints the time per movement at both sizes and their ratio; with repetitions, the
// medians.
class RatioReporter : public benchmark::ConsoleReporter {
  public:
    // Keeps one time per run name. A "median" aggregate overwrites any value stored under its name
    // and marks the name, so later per-iteration runs of that name are ignored. Other aggregates
    // (mean, stddev and so on) are never stored.
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            const QString name = QString::fromStdString(run.run_name.str());
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if ((run.run_type == Run::RT_Aggregate && !median) ||
                (run.run_type == Run::RT_Iteration && medians_.contains(name))) {
                continue;
            }
            if (median) {
                medians_.insert(name);
            }
            // 1e6 divided by items per second gives microseconds per movement; a missing or zero
            // rate leaves the name without an entry.
            const auto rate = run.counters.find("items_per_second");
            if (rate != run.counters.end() && rate->second.value > 0) {
                perMovement_[name] = 1e6 / rate->second.value;
            }
        }
    }
    // Looks up "BackDatedEdit/1000" and "BackDatedEdit/100000". QMap::value yields 0 for a missing
    // name, and the ratio prints 0.00 when the short run has no time. For example, 2.0 and 3.0 µs
    // print 1.50.
    void Finalize() override {
        ConsoleReporter::Finalize();
        const double few = perMovement_.value(QStringLiteral("BackDatedEdit/%1").arg(kFew));
        const double many = perMovement_.value(QStringLiteral("BackDatedEdit/%1").arg(kMany));
        std::printf("\nBack-dated edit, microseconds per movement of the journal:\n");
        std::printf("  %6d movements %10.3f\n  %6d movements %10.3f\n", kFew, few, kMany, many);
        std::printf("  ratio %d/%d: %.2f (1 = linear growth)\n", kMany, kFew,
                    few > 0 ? many / few : 0.0);
    }

  private:
    // Microseconds per movement, keyed by run name such as "BackDatedEdit/1000".
    QMap<QString, double> perMovement_;
    // Names already carrying a median, whose iteration results no longer count.
    QSet<QString> medians_;
};

}  // namespace

// kMillisecond only sets the unit shown in the console table; the summary uses the
// items_per_second counter.
BENCHMARK(BackDatedEdit)->Arg(kFew)->Arg(kMany)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    // Passing the reporter makes its Finalize print the summary once all runs are done.
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
