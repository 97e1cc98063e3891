// Printing the current-orders list: the document prepared from the open list and every
// page rendered to PDF, beside reading the same rows and columns through the data
// layer. The growth from 1 000 to 10 000 orders and the cost against the reading are
// printed at the end, then the peak memory of a preview at each size, and of rendering
// every page to PDF.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QBuffer>
#include <QDialog>
#include <QPdfWriter>
#include <QProcess>
#include <QStringList>
#include <QVector>
#include <cstdio>
#include <memory>

#include "core/fb/statement.h"
#include "core/schema/columns.h"
#include "ratio_reporter.h"
#include "reports/order_list.h"
#include "reports/report_preview.h"
#include "reports/report_renderer.h"
#include "support/generated_rows.h"
#include "support/temp_database.h"
#include "zelvan/dm.h"
#include "zelvan/session.h"

namespace {

namespace col = zel::col;

constexpr int kFewOrders = 1000;
constexpr int kManyOrders = 10000;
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

// The columns the printout reads from each order.
const QVector<zel::ColumnName>& printedFields() {
    static const QVector<zel::ColumnName> fields{
        col::zakaz::DATA, col::zakaz::NUM,     col::zakaz::NAMEORG,    col::zakaz::FIO,
        col::zakaz::TEL,  col::zakaz::NAMEIZD, col::zakaz::RENT,       col::zakaz::TIRAZ,
        col::zakaz::LEN,  col::zakaz::WID,     col::zakaz::PAINTPREDL, col::zakaz::STOIM,
        col::zakaz::EXEMP};
    return fields;
}

// What the main window's "Печать" does, the preview's window aside: the list reopened,
// the document built from it and every page rendered to PDF.
void PrintOrders(benchmark::State& state, Fixture* data) {
    zelvan::TDM& dm = data->dm;
    for (auto _ : state) {
        dm.refresh(QVariant());
        const zel::reports::ReportRenderer renderer(
            zel::reports::buildOrderList(*dm.DSetZakaz, *dm.DSetObsh, false));
        QBuffer sink;
        sink.open(QIODevice::WriteOnly);
        QPdfWriter pdf(&sink);
        pdf.setResolution(zel::reports::ReportRenderer::kResolution);
        pdf.setPageLayout(renderer.pageLayout());
        if (!renderer.paint(pdf)) {
            state.SkipWithError("the printout was not painted");
        }
        benchmark::DoNotOptimize(sink.data().size());
    }
}

// The reference: the same list reopened and every printed column of every row read as
// text through the dataset.
void ReadOrders(benchmark::State& state, Fixture* data) {
    zelvan::TDM& dm = data->dm;
    for (auto _ : state) {
        dm.refresh(QVariant());
        zel::Dataset& orders = *dm.DSetZakaz;
        qsizetype characters = 0;
        const int count = orders.recordCount();
        for (int row = 0; row < count; ++row) {
            for (const zel::ColumnName& field : printedFields()) {
                characters += orders.displayText(row, field).size();
            }
        }
        benchmark::DoNotOptimize(characters);
    }
}

QString name(const char* arm, int orders) {
    return QStringLiteral("%1/%2").arg(QString::fromLatin1(arm)).arg(orders);
}

// Prints the growth of the printout from the short list to the long one and its cost
// against reading the same rows, as ratios of CPU time (medians when repeated).
class OrdersReporter : public zel::bench::RatioReporter {
  public:
    void Finalize() override {
        ConsoleReporter::Finalize();
        std::printf("\nThe printout of the current orders (CPU time):\n");
        printRatio("growth 10k/1k", time(name("PrintOrders", kManyOrders)),
                   time(name("PrintOrders", kFewOrders)), "1k");
        printRatio("against reading 10k", time(name("PrintOrders", kManyOrders)),
                   time(name("ReadOrders", kManyOrders)), "read");
        printRatio("against reading 1k", time(name("PrintOrders", kFewOrders)),
                   time(name("ReadOrders", kFewOrders)), "read");
    }
};

// Where the memory of a printout is measured: the print preview (the document laid out,
// the pages in sight painted) or a PDF file (every page painted and let go); and the
// preview once more in a program that has shown a one-page printout before, so that what
// the print code sets up once per program is not counted as kept by the printout.
enum class Target { Preview, Pdf, PreviewAfterAnother };

const char* targetOption(Target target) {
    switch (target) {
        case Target::Pdf:
            return "--pdf-memory-of=";
        case Target::PreviewAfterAnother:
            return "--second-preview-memory-of=";
        case Target::Preview:
            break;
    }
    return "--peak-memory-of=";
}

// A printout of one page: a heading and a table of one row.
zel::reports::ReportDocument onePage() {
    zel::reports::ReportDocument document;
    document.titleLines = {QStringLiteral("Проба печати")};
    zel::reports::Table table;
    zel::reports::Column column;
    column.title = QStringLiteral("Строка");
    table.columns = {column};
    table.rows = {{QStringLiteral("одна")}};
    document.tables = {table};
    return document;
}

// Every page of the printout painted into a PDF file in memory, as "Сохранить в PDF" does.
void renderToPdf(const zel::reports::ReportDocument& document) {
    const zel::reports::ReportRenderer renderer(document);
    QBuffer sink;
    sink.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&sink);
    pdf.setResolution(zel::reports::ReportRenderer::kResolution);
    pdf.setPageLayout(renderer.pageLayout());
    renderer.paint(pdf);
}

// In a process of its own: the list opened, then its print preview shown (laid out,
// the pages in sight painted) and closed, or its pages rendered to PDF. Prints the memory in use
// before the printout, the peak, and the memory in use after it, in kilobytes.
int measurePeakMemory(const QString& path, Target target) {
    zelvan::Session session;
    zelvan::TDM dm{session};
    dm.connectTo(path);
    dm.DSetZakaz->setSelectSql(kOrderList);
    dm.refresh(QVariant());
    dm.DSetZakaz->recordCount();
    QApplication::processEvents();
    // As ReportPreview::show does it, with the preview shown (laid out and painted) and
    // closed at once instead of waiting for the user.
    zel::reports::ReportPreview::setHandler([target](const zel::reports::ReportDocument& document) {
        if (target == Target::Pdf) {
            renderToPdf(document);
            return;
        }
        zel::reports::ReportPreviewWindow preview(document);
        preview.dialog().show();
        QApplication::processEvents();
        preview.dialog().close();
    });
    if (target == Target::PreviewAfterAnother) {
        zel::reports::showPreview(onePage(), nullptr);
        QApplication::processEvents();
    }
    const long before = zel::bench::statusKb("VmRSS");
    zel::reports::showPreview(zel::reports::buildOrderList(*dm.DSetZakaz, *dm.DSetObsh, false),
                              nullptr);
    QApplication::processEvents();
    std::printf("%ld %ld %ld\n", before, zel::bench::statusKb("VmHWM"),
                zel::bench::statusKb("VmRSS"));
    return 0;
}

void printPeakMemory(const char* program, const Fixture& many, const Fixture& few, Target target) {
    const auto measure = [program, target](const Fixture& list) {
        QProcess child;
        child.start(QString::fromLocal8Bit(program),
                    {QString::fromLatin1(targetOption(target)) + list.database.path()});
        child.waitForFinished(1800000);
        const QStringList figures =
            QString::fromLatin1(child.readAllStandardOutput()).trimmed().split(QLatin1Char(' '));
        QVector<double> megabytes;
        for (const QString& figure : figures) {
            megabytes << figure.toDouble() / 1024;
        }
        megabytes.resize(3);
        return megabytes;
    };
    const char* what = target == Target::Pdf       ? "rendering every page to PDF"
                       : target == Target::Preview ? "a print preview"
                                                   : "a print preview after a one-page printout";
    std::printf("\nMemory of %s of the current orders (a process each):\n", what);
    const QVector<double> manyMb = measure(many);
    const QVector<double> fewMb = measure(few);
    for (const auto& [orders, figures] :
         {std::pair{kFewOrders, fewMb}, std::pair{kManyOrders, manyMb}}) {
        std::printf("  %5d orders: before %7.1f MB  peak %7.1f MB  after %7.1f MB\n", orders,
                    figures[0], figures[1], figures[2]);
    }
    if (manyMb[1] > 0 && fewMb[1] > 0) {
        std::printf("  %-20s ratio %.2f\n", "peak 10k/1k", manyMb[1] / fewMb[1]);
    }
    if (manyMb[0] > 0) {
        std::printf("  %-20s ratio %.2f\n", "after/before 10k", manyMb[2] / manyMb[0]);
    }
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList arguments = QApplication::arguments();
    for (Target target : {Target::Preview, Target::Pdf, Target::PreviewAfterAnother}) {
        const QString option = QString::fromLatin1(targetOption(target));
        if (arguments.size() == 2 && arguments.at(1).startsWith(option)) {
            return measurePeakMemory(arguments.at(1).mid(option.size()), target);
        }
    }
    benchmark::Initialize(&argc, argv);
    Fixture few(kFewOrders);
    Fixture many(kManyOrders);
    for (const auto& [orders, list] :
         {std::pair{kFewOrders, &few}, std::pair{kManyOrders, &many}}) {
        Fixture* const at = list;
        const std::string print = name("PrintOrders", orders).toStdString();
        benchmark::RegisterBenchmark(print.c_str(), [at](benchmark::State& state) {
            PrintOrders(state, at);
        })->Unit(benchmark::kMillisecond);
        const std::string read = name("ReadOrders", orders).toStdString();
        benchmark::RegisterBenchmark(read.c_str(), [at](benchmark::State& state) {
            ReadOrders(state, at);
        })->Unit(benchmark::kMillisecond);
    }
    OrdersReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    printPeakMemory(argv[0], many, few, Target::Preview);
    printPeakMemory(argv[0], many, few, Target::Pdf);
    printPeakMemory(argv[0], many, few, Target::PreviewAfterAnother);
    return 0;
}
