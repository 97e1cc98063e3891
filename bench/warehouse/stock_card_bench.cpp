// Printing a material's stock card: the card read again, its printout prepared and every
// page rendered to PDF, beside reading the same movements and columns through the card's
// dataset, at 1 000 and at 100 000 movements. The growth from the short card to the long
// one and the cost against the reading are printed at the end, then the memory of the
// printout at each size, in a process of its own.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QBuffer>
#include <QPdfWriter>
#include <QProcess>
#include <QStringList>
#include <QVector>
#include <cstdio>
#include <map>
#include <memory>

#include "core/dataset.h"
#include "core/fb/statement.h"
#include "core/schema/columns.h"
#include "ratio_reporter.h"
#include "reports/report_renderer.h"
#include "reports/warehouse_lists.h"
#include "support/generated_rows.h"
#include "support/temp_database.h"
#include "warehouse/dm.h"

namespace col = zel::col;

namespace {

constexpr int kFew = 1000;
constexpr int kMany = 100000;
const QString kMemoryOption = QStringLiteral("--memory-of=");

void fill(warehouse::TDM& dm, int movements) {
    dm.transaction().start();
    const auto run = [&dm](const QString& sql) { fb::Statement(dm.transaction(), sql).execute(); };
    run(
        QStringLiteral("insert into TIPMATERIALS (KOD, NAME, TIPVISIBLE, TIPDATAGODN) "
                       "values (1, 'Бумага', 0, 0)"));
    run(QStringLiteral("insert into MATERIALS (KOD, KOD_TIP, NAME, EDIZM, CENA, OSTATOK) "
                       "values (1, 1, 'Офсет 80', 'кг', 1, %1)")
            .arg(movements));
    zel::testing::insertReceipts(dm.transaction(), movements);
    dm.transaction().commit();
}

// A database whose one material has `movements` receipts, a minute apart.
struct Card {
    zel::testing::TempDatabase database;
    warehouse::TDM dm;

    explicit Card(int movements) {
        dm.connectTo(database.path());
        fill(dm, movements);
        dm.refresh({1, 1, {}, {}});
    }
};

Card& card(int movements) {
    static std::map<int, std::unique_ptr<Card>> cards;
    std::unique_ptr<Card>& made = cards[movements];
    if (!made) {
        made = std::make_unique<Card>(movements);
    }
    return *made;
}

// Every page of the card's printout rendered into a PDF file in memory.
bool printCard(warehouse::TDM& dm) {
    const zel::reports::ReportRenderer renderer(
        zel::reports::buildStockCard(*dm.DSetMaterials, *dm.DSetMove));
    QBuffer sink;
    sink.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&sink);
    pdf.setResolution(zel::reports::ReportRenderer::kResolution);
    pdf.setPageLayout(renderer.pageLayout());
    return renderer.paint(pdf);
}

// What the card's "Печать" does, the preview's window aside.
void PrintCard(benchmark::State& state) {
    Card& data = card(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        data.dm.refresh();
        if (!printCard(data.dm)) {
            state.SkipWithError("the card was not printed");
        }
    }
}

// The reference: the card read again and every printed column of every movement read as
// text through the dataset.
void ReadCard(benchmark::State& state) {
    Card& data = card(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        data.dm.refresh();
        zel::Dataset& move = *data.dm.DSetMove;
        qsizetype characters = 0;
        const int count = move.recordCount();
        for (int row = 0; row < count; ++row) {
            for (const zel::ColumnName& field :
                 {col::move::DATA, col::move::POST_POKU, col::move::PRIXOD, col::move::RASXOD,
                  col::move::CENA, col::move::OSTATOK}) {
                characters += move.displayText(row, field).size();
            }
        }
        benchmark::DoNotOptimize(characters);
    }
}

QString name(const char* arm, int movements) {
    return QStringLiteral("%1/%2").arg(QString::fromLatin1(arm)).arg(movements);
}

// Prints the growth of the printout from the short card to the long one and its cost
// against reading the same movements, as ratios of CPU time (medians when repeated).
class CardReporter : public zel::bench::RatioReporter {
  public:
    void Finalize() override {
        ConsoleReporter::Finalize();
        std::printf("\nThe printout of a stock card (CPU time):\n");
        printRatio("growth 100k/1k", time(name("PrintCard", kMany)), time(name("PrintCard", kFew)),
                   "1k");
        printRatio("against reading 100k", time(name("PrintCard", kMany)),
                   time(name("ReadCard", kMany)), "read");
        printRatio("against reading 1k", time(name("PrintCard", kFew)),
                   time(name("ReadCard", kFew)), "read");
    }
};

// In a process of its own: the memory before the card is opened, with the card open,
// at the peak of printing it and after the printout, in kilobytes.
int measureMemory(const QString& path) {
    warehouse::TDM dm;
    dm.connectTo(path);
    const long closed = zel::bench::statusKb("VmRSS");
    dm.refresh({1, 1, {}, {}});
    const long open = zel::bench::statusKb("VmRSS");
    printCard(dm);
    std::printf("%ld %ld %ld %ld\n", closed, open, zel::bench::statusKb("VmHWM"),
                zel::bench::statusKb("VmRSS"));
    return 0;
}

void printMemory(const char* program) {
    std::printf("\nMemory of a stock card and its printout to PDF (a process each):\n");
    QVector<double> peaks;
    for (const int movements : {kFew, kMany}) {
        QProcess child;
        child.start(QString::fromLocal8Bit(program),
                    {kMemoryOption + card(movements).database.path()});
        child.waitForFinished(1800000);
        QVector<double> megabytes;
        for (const QString& figure :
             QString::fromLatin1(child.readAllStandardOutput()).trimmed().split(QLatin1Char(' '))) {
            megabytes << figure.toDouble() / 1024;
        }
        megabytes.resize(4);
        std::printf(
            "  %6d movements: closed %6.1f MB  open %6.1f MB  peak %6.1f MB  after "
            "%6.1f MB\n",
            movements, megabytes[0], megabytes[1], megabytes[2], megabytes[3]);
        peaks << megabytes[2];
    }
    if (peaks[0] > 0) {
        std::printf("  %-20s ratio %.2f\n", "peak 100k/1k", peaks[1] / peaks[0]);
    }
}

}  // namespace

BENCHMARK(PrintCard)->Arg(kFew)->Arg(kMany)->Unit(benchmark::kMillisecond);
BENCHMARK(ReadCard)->Arg(kFew)->Arg(kMany)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() == 2 && arguments.at(1).startsWith(kMemoryOption)) {
        return measureMemory(arguments.at(1).mid(kMemoryOption.size()));
    }
    benchmark::Initialize(&argc, argv);
    CardReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    printMemory(argv[0]);
    return 0;
}
