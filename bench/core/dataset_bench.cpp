// The data layer against the bare client: each dataset operation is timed beside a raw
// cursor doing the same reads over the same statement, and the ratio is printed.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QMap>
#include <QProcess>
#include <QSet>
#include <QStringList>
#include <cstdio>
#include <memory>

#include "core/fb/statement.h"
#include "core/schema/columns.h"
#include "support/generated_rows.h"
#include "support/temp_database.h"
#include "ui/dataset_model.h"
#include "ui/db_grid.h"
#include "zelvan/dm.h"
#include "zelvan/session.h"

namespace col = zel::col;

namespace {

constexpr int kOrders = 100000;
constexpr int kFewOrders = 1000;
constexpr int kScreenRows = 40;
constexpr int kKeyNearEnd = kOrders - 10;
const QString kOrderList =
    QStringLiteral("select * from ZAKAZ where kod_archiv=0 and kodmanager<>0 order by data");

struct Fixture {
    zel::testing::TempDatabase database;
    zelvan::Session session;
    zelvan::TDM dm{session};

    explicit Fixture(int orders) {
        dm.connectTo(database.path());
        dm.transaction().start();
        zel::testing::insertOrders(dm.transaction(), orders);
        dm.transaction().commit();
        dm.DSetZakaz->setSelectSql(kOrderList);
    }
};

Fixture* fixture = nullptr;

// F5 with the newest order current: the refresh cycle returns to the last order of the list.
void RefreshNewestOrder(benchmark::State& state, Fixture* data, int newest) {
    zelvan::TDM& dm = data->dm;
    for (auto _ : state) {
        dm.refresh(newest);
        benchmark::DoNotOptimize(dm.DSetZakaz->currentRow());
    }
    state.counters["held_rows"] = dm.DSetZakaz->heldRows();
}

// Ctrl+End in the order grid: from the first row of a freshly opened list to the last one.
void GridToLastOrder(benchmark::State& state, Fixture* data, int newest) {
    zelvan::TDM& dm = data->dm;
    zel::ui::DbGrid grid;
    grid.setDataset(dm.DSetZakaz);
    grid.setColumns({{col::zakaz::DATA, ""},
                     {col::zakaz::NUM, ""},
                     {col::zakaz::NAMEORG, ""},
                     {col::zakaz::STOIM, ""}});
    grid.resize(800, 600);
    grid.show();
    int presses = 0;
    for (auto _ : state) {
        dm.refresh(QVariant());
        presses = 0;
        while (dm.DSetZakaz->asInt(col::zakaz::KOD) != newest && presses < 100000) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_End, Qt::ControlModifier);
            QApplication::sendEvent(grid.focusProxy() ? grid.focusProxy() : &grid, &press);
            QApplication::processEvents();
            ++presses;
        }
    }
    state.counters["presses"] = presses;
    state.counters["held_rows"] = dm.DSetZakaz->heldRows();
}

// The columns of the main window's order list.
QVector<zel::ui::GridColumn> screenColumns() {
    QVector<zel::ui::GridColumn> columns;
    namespace order = col::zakaz;
    for (const zel::ColumnName field :
         {order::DATA, order::NUM, order::NAMEORG, order::FIO, order::TEL, order::NAMEIZD,
          order::KURS, order::RENT, order::TIRAZ, order::FORMAT, order::LEN, order::WID,
          order::PAINTPREDL, order::STOIM, order::EXEMP, order::NAMEMANAGER}) {
        columns.append({field, QString()});
    }
    return columns;
}

void OpenFirstScreen_Dataset(benchmark::State& state) {
    zel::ui::DatasetModel model;
    model.setDataset(fixture->dm.DSetZakaz);
    model.setColumns(screenColumns());
    for (auto _ : state) {
        fixture->dm.refreshCycle({fixture->dm.DSetZakaz});
        qsizetype characters = 0;
        for (int row = 0; row < kScreenRows; ++row) {
            for (int column = 0; column < model.columnCount(); ++column) {
                characters += model.data(model.index(row, column)).toString().size();
            }
        }
        benchmark::DoNotOptimize(characters);
    }
}

void OpenFirstScreen_Raw(benchmark::State& state) {
    fb::Transaction& transaction = fixture->dm.transaction();
    fixture->dm.closeAll();
    fb::Statement select(transaction, kOrderList);
    for (auto _ : state) {
        select.close();
        transaction.commit();
        transaction.start();
        select.open();
        // The dataset reads its first batch on opening; the baseline reads as many rows
        // and turns the first screen of them into text.
        qsizetype characters = 0;
        for (int row = 0; row < zel::Dataset::kDefaultBatch && select.fetch(); ++row) {
            if (row < kScreenRows) {
                for (const QVariant& value : select.row()) {
                    characters += value.toString().size();
                }
            }
        }
        benchmark::DoNotOptimize(characters);
    }
    select.close();
}

// Both arms read the list in order up to a key near its end, so the dataset is read
// row by row here; the windowed list reaches the key by key (RefreshNewestOrder).
void LocateNearEnd_Dataset(benchmark::State& state) {
    zel::Dataset orders(QStringLiteral("DSetZakaz"), fixture->dm.transaction());
    orders.setSelectSql(kOrderList);
    for (auto _ : state) {
        orders.close();
        orders.open();
        benchmark::DoNotOptimize(orders.locate(col::zakaz::KOD, kKeyNearEnd));
    }
}

void LocateNearEnd_Raw(benchmark::State& state) {
    fixture->dm.closeAll();
    fb::Statement select(fixture->dm.transaction(), kOrderList);
    const int keyColumn = select.columnIndex("KOD");
    for (auto _ : state) {
        select.open();
        std::vector<QVector<QVariant>> rows;
        while (select.fetch()) {
            rows.push_back(select.row());
            if (rows.back().at(keyColumn).toInt() == kKeyNearEnd) {
                break;
            }
        }
        benchmark::DoNotOptimize(rows.size());
        select.close();
    }
}

// The cycle every dialog runs: commit, reopen the order list, the settings and the
// order's print parts and works, and return to the order.
void RefreshCycle_Dm(benchmark::State& state) {
    zelvan::TDM& dm = fixture->dm;
    for (auto _ : state) {
        dm.refresh(1, {dm.DSetZakPrint, dm.DSetZakDop, dm.DSetZakPos});
    }
}

void RefreshCycle_Raw(benchmark::State& state) {
    zelvan::TDM& dm = fixture->dm;
    dm.closeAll();
    fb::Transaction& transaction = dm.transaction();
    std::vector<std::unique_ptr<fb::Statement>> selects;
    for (const char* sql :
         {"select * from ZAKAZ where kod_archiv=0 and kodmanager<>0 order by data",
          "select * from OBSH", "select * from ZakPrint where kod_zakaz=:kod order by tip",
          "select * from DOPOSTPECH where kod_zakaz=:kod and tip=0 order by num",
          "select * from DOPOSTPECH where kod_zakaz=:kod and tip=1 order by num"}) {
        selects.push_back(std::make_unique<fb::Statement>(transaction, sql));
    }
    for (auto _ : state) {
        for (auto& select : selects) {
            select->close();
        }
        transaction.commit();
        transaction.start();
        int rows = 0;
        for (auto& select : selects) {
            if (select->hasParameter("KOD")) {
                select->setParameter("KOD", 1);
            }
            select->open();
            for (int row = 0; row < zel::Dataset::kDefaultBatch && select->fetch(); ++row) {
                ++rows;
            }
        }
        benchmark::DoNotOptimize(rows);
    }
}

// Prints each dataset figure beside its raw baseline, and each long-list figure beside
// the same figure at a short list, as ratios of CPU time. With repetitions each figure
// is the median of the runs.
class RatioReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            const QString name = QString::fromStdString(run.run_name.str());
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (run.run_type == Run::RT_Iteration && medians_.contains(name)) {
                continue;
            }
            if (median) {
                medians_.insert(name);
            } else if (run.run_type == Run::RT_Aggregate) {
                continue;
            }
            times_[name] = run.GetAdjustedCPUTime();
        }
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        std::printf("\nDataset layer against a raw cursor over the same statement (CPU time):\n");
        for (const char* name : {"OpenFirstScreen", "LocateNearEnd", "RefreshCycle"}) {
            const QString prefix = QString::fromLatin1(name);
            print(name, times_.value(prefix + "_Dataset", times_.value(prefix + "_Dm")),
                  times_.value(prefix + "_Raw"), "raw");
        }
        std::printf("\n%d orders against %d (CPU time):\n", kOrders, kFewOrders);
        for (const char* name : {"RefreshNewestOrder", "GridToLastOrder"}) {
            const QString prefix = QString::fromLatin1(name);
            print(name, times_.value(QStringLiteral("%1/%2").arg(prefix).arg(kOrders)),
                  times_.value(QStringLiteral("%1/%2").arg(prefix).arg(kFewOrders)), "few");
        }
    }

  private:
    static void print(const char* name, double measured, double baseline, const char* what) {
        if (measured > 0 && baseline > 0) {
            std::printf("  %-20s %10.3f ms vs %10.3f ms %-4s ratio %.2f\n", name, measured,
                        baseline, what, measured / baseline);
        }
    }

    QMap<QString, double> times_;
    QSet<QString> medians_;
};

}  // namespace

BENCHMARK(OpenFirstScreen_Dataset)->Unit(benchmark::kMillisecond);
BENCHMARK(OpenFirstScreen_Raw)->Unit(benchmark::kMillisecond);
BENCHMARK(LocateNearEnd_Dataset)->Unit(benchmark::kMillisecond);
BENCHMARK(LocateNearEnd_Raw)->Unit(benchmark::kMillisecond);
BENCHMARK(RefreshCycle_Dm)->Unit(benchmark::kMillisecond);
BENCHMARK(RefreshCycle_Raw)->Unit(benchmark::kMillisecond);

// The program's peak memory, in kilobytes, after what a manager does on a list of orders:
// the list opened, Ctrl+End to the newest order, F5 on it, twenty pages up and F5 again.
// Run in a process of its own per database, so that nothing else counts in the peak.
int measurePeakMemory(const QString& path, int newest) {
    zelvan::Session session;
    zelvan::TDM dm{session};
    dm.connectTo(path);
    dm.DSetZakaz->setSelectSql(kOrderList);
    zel::ui::DbGrid grid;
    grid.setDataset(dm.DSetZakaz);
    grid.setColumns(screenColumns());
    grid.resize(1300, 700);
    grid.show();
    dm.refresh(QVariant());
    QApplication::processEvents();
    const auto press = [&grid](int key, Qt::KeyboardModifiers modifiers) {
        QKeyEvent event(QEvent::KeyPress, key, modifiers);
        QApplication::sendEvent(&grid, &event);
        QApplication::processEvents();
    };
    press(Qt::Key_End, Qt::ControlModifier);
    for (int refresh = 0; refresh < 10; ++refresh) {
        dm.refresh(newest);
        QApplication::processEvents();
    }
    for (int page = 0; page < 20; ++page) {
        press(Qt::Key_PageUp, Qt::NoModifier);
    }
    dm.refresh(dm.DSetZakaz->value(col::zakaz::KOD));
    QApplication::processEvents();
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) {
        return 1;
    }
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:")) {
            std::printf("%s\n", line.mid(6).trimmed().split(' ').first().constData());
        }
    }
    return 0;
}

// Peak memory of the same session at the long list and the short one.
void printPeakMemory(const char* program, const Fixture& many, const Fixture& few) {
    const auto peak = [program](const Fixture& list, int newest) {
        QProcess child;
        child.start(QString::fromLocal8Bit(program),
                    {QStringLiteral("--peak-memory-of=%1").arg(list.database.path()),
                     QStringLiteral("--newest=%1").arg(newest)});
        child.waitForFinished(300000);
        return QString::fromLatin1(child.readAllStandardOutput()).trimmed().toDouble() / 1024;
    };
    std::printf(
        "\nPeak memory of a session on the list (Ctrl+End, F5, pages up; a process "
        "each):\n");
    const double manyMb = peak(many, kOrders);
    const double fewMb = peak(few, kFewOrders);
    if (manyMb > 0 && fewMb > 0) {
        std::printf("  %-20s %10.1f MB vs %10.1f MB few  ratio %.2f\n", "PeakMemory", manyMb, fewMb,
                    manyMb / fewMb);
    }
}

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() == 3 && arguments.at(1).startsWith(QLatin1String("--peak-memory-of="))) {
        return measurePeakMemory(arguments.at(1).section(QLatin1Char('='), 1),
                                 arguments.at(2).section(QLatin1Char('='), 1).toInt());
    }
    benchmark::Initialize(&argc, argv);
    Fixture data(kOrders);
    fixture = &data;
    Fixture few(kFewOrders);
    for (const auto& [orders, list] : {std::pair{kFewOrders, &few}, std::pair{kOrders, &data}}) {
        const int newest = orders;
        Fixture* const at = list;
        const std::string refresh = "RefreshNewestOrder/" + std::to_string(orders);
        benchmark::RegisterBenchmark(refresh.c_str(), [at, newest](benchmark::State& state) {
            RefreshNewestOrder(state, at, newest);
        })->Unit(benchmark::kMillisecond);
        const std::string last = "GridToLastOrder/" + std::to_string(orders);
        benchmark::RegisterBenchmark(last.c_str(), [at, newest](benchmark::State& state) {
            GridToLastOrder(state, at, newest);
        })->Unit(benchmark::kMillisecond);
    }
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    printPeakMemory(argv[0], data, few);
    return 0;
}
