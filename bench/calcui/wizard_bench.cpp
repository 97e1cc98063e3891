// The step after the input window: "Далее" prices every print part of a label order and
// opens the post-press works, with the four input windows built as in the program. Timed
// for orders of 1, 5 and 20 print parts beside the engine's calculation of the same parts
// alone: the step's time per print part should grow no faster than the calculation's.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <vector>

#include "calcui/calc_wizard.h"
#include "calcui/frm_input.h"
#include "calcui/frm_tip.h"
#include "calcui/frm_works.h"
#include "core/fb/statement.h"
#include "costing/print_part_run.h"
#include "records/record_bridge.h"
#include "support/temp_database.h"
#include "ui/scripted_dialogs.h"
#include "zelvan/dm.h"
#include "zelvan/session.h"

namespace {

// The key of the one order written by Order: it is the KOD of the ZAKAZ row and the KOD_ZAKAZ of
// every ZAKPRINT row, and refresh makes it current, so all three must change together.
constexpr int kOrder = 10;
// The same value as the TIPPROD written into the order row; inputWindow uses it to pick which
// input window the benchmark clicks in.
constexpr int kLabelFamily = 2;

// Runs one SQL statement in dm's current transaction, so the caller must have started it; nothing
// is committed here.
void execute(zelvan::TDM& dm, const QString& sql) {
    fb::Statement(dm.transaction(), sql).execute();
}

// A label order of `parts` print parts, each complete: sheets, paper, a press, varnishing
// and cutting with their machines.
struct Order {
    // Members are built in the order they are declared: dm needs session and wizard needs dm and
    // mainWindow, so moving one of them above what it uses hands it an unbuilt object.
    zel::testing::TempDatabase database;
    zelvan::Session session;
    zelvan::TDM dm{session};
    zel::ui::ScriptedDialogs dialogs;
    QWidget mainWindow;
    calcui::CalcWizard wizard{dm, mainWindow};

    // Writes the settings, the order and its print parts in one transaction, commits, then opens
    // the datasets on the order, so each benchmark starts from the same saved data.
    explicit Order(int parts) {
        dm.connectTo(database.path());
        dm.transaction().start();
        // There is no where clause, so every OBSH row gets these settings.
        execute(dm, "update OBSH set NDS=20, TIPNDS=1, SOCOTCH=30, ENRGCOST=5, TIPRENTAB=0");
        execute(dm,
                "insert into ZAKAZ (KOD, KOD_ARCHIV, DATA, NUM, TIPPROD, TIRAZ, RENT, KURS, "
                "FORMAT, LEN, WID, PLEFT, PRIGHT) values (10, 0, '2026-11-02 11:05:00', '1', 2, "
                "5000, 10, 0, 'A7', 74, 105, 4, 0)");
        // Part number tip gets KOD 100 + tip, TIP tip and PAINTRIGHT 0 when tip is even and 4 when
        // it is odd; for 5 parts that is keys 100 to 104 with PAINTRIGHT 0, 4, 0, 4, 0.
        for (int tip = 0; tip < parts; ++tip) {
            execute(dm, QStringLiteral(
                            "insert into ZAKPRINT (KOD, KOD_ZAKAZ, TIP, NAMETIP, LENIZD, WIDIZD, "
                            "LENLIST, WIDLIST, NAMELIST, CENALIST, PLOTNLIST, LENPREDREZ, "
                            "WIDPREDREZ, OTSTPECH, OTSTIZD, ZAZOR, PAINTLEFT, PAINTRIGHT, OBOROT, "
                            "TIPPLAST, CENASHTPLAST, KODPRINT, NAMEPRINT, PAINTPRINT, SPEEDPRINT, "
                            "MAXSPEEDPRINT, PRILAD1PRINT, PRILAD2PRINT, KOEFPRINT, COSTHOURPRINT, "
                            "ITOGOLISTPRILAD, LAKIR, NAMELAKIR, SPEEDLAKIR, CENALAKIR, TIPREZKA, "
                            "NAMEREZKA, SPEEDREZKA, CENAREZKA) values (%1, 10, %2, 'Этикетка %2', "
                            "74, 105, 1000, 700, 'Бумага 90', 142, 90, 700, 500, 10, 3, 2, 4, %3, "
                            "1, 1, 995, 2, 'Офсет', 4, 12000, 15000, 0.4, 0.25, 1, 2600, 90, 1, "
                            "'Лак', 1200, 750, 1, 'Резак', 3000, 700)")
                            .arg(100 + tip)
                            .arg(tip)
                            .arg(tip % 2 == 0 ? 0 : 4));
        }
        dm.transaction().commit();
        // The rows are committed before refresh opens the datasets on order kOrder, which is then
        // current.
        dm.refresh(kOrder);
    }

    calcui::TfrmInput& input() { return wizard.inputWindow(kLabelFamily); }

    // Starts the wizard and presses OK in the first two windows in the order they appear, which
    // leaves the input window up; NextFromInputWindow needs this before its first click.
    void openInputWindow() {
        wizard.start();
        QTest::mouseClick(wizard.tipWindow().findChild<QPushButton*>("btnOK"), Qt::LeftButton);
        QTest::mouseClick(wizard.doPechWindow().findChild<QPushButton*>("btnOK"), Qt::LeftButton);
    }
};

// "Далее" of the input window until the post-press works show; "Назад" (untimed) returns.
void NextFromInputWindow(benchmark::State& state) {
    // range(0) is the number of print parts: 1, 5 or 20, as registered below.
    Order order(static_cast<int>(state.range(0)));
    order.openInputWindow();
    // The input window's btnOK is the "Далее" button; it is looked up once, outside the timed
    // loop.
    auto* next = order.input().findChild<QPushButton*>("btnOK");
    for (auto _ : state) {
        QTest::mouseClick(next, Qt::LeftButton);
        // Only the click is timed; the check and the way back run with the timer stopped, and the
        // back click returns to the input window so the next iteration clicks "Далее" again.
        state.PauseTiming();
        if (!order.wizard.postPechWindow().isVisible()) {
            // The loop is left explicitly after the error, so no further click is made on a window
            // that did not open.
            state.SkipWithError("the post-press works did not open");
            break;
        }
        QTest::mouseClick(order.wizard.postPechWindow().findChild<QPushButton*>("btnBack"),
                          Qt::LeftButton);
        state.ResumeTiming();
    }
    // With kIsIterationInvariantRate the counter is the part count times iterations over the time,
    // in parts per second; kInvert turns it into seconds per part. For example 20 parts over 100
    // iterations in 2 s gives 1000 parts/s, shown as 0.001 s.
    state.counters["per part"] = benchmark::Counter(
        static_cast<double>(state.range(0)),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// The engine alone on the same print parts.
void CalculationAlone(benchmark::State& state) {
    Order order(static_cast<int>(state.range(0)));
    // Opening DSetZakPrint on the order gives the same print parts the wizard prices.
    order.dm.refresh(kOrder, {order.dm.DSetZakPrint});
    std::vector<costing::PrintPart> parts;
    // Every row is read into a PrintPart once, before timing, so only the calculation is measured.
    for (int row = 0; row < order.dm.DSetZakPrint->recordCount(); ++row) {
        order.dm.DSetZakPrint->moveTo(row);
        parts.push_back(zel::records::readPrintPart(*order.dm.DSetZakPrint));
    }
    const costing::OrderHeader header = zel::records::readOrder(*order.dm.DSetZakaz);
    const costing::Settings settings = zel::records::readSettings(*order.dm.DSetObsh);
    for (auto _ : state) {
        // A fresh copy each iteration, so every calculation starts from the unpriced parts rather
        // than the last iteration's results.
        std::vector<costing::PrintPart> calculated = parts;
        costing::CalcPrintParts(calculated, header, settings, costing::ProductFamily::Label);
        benchmark::DoNotOptimize(calculated.data());
    }
    state.counters["per part"] = benchmark::Counter(
        static_cast<double>(state.range(0)),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// Both are run at the same part counts, so their "per part" counters can be set side by side.
BENCHMARK(NextFromInputWindow)->Arg(1)->Arg(5)->Arg(20)->Unit(benchmark::kMillisecond);
BENCHMARK(CalculationAlone)->Arg(1)->Arg(5)->Arg(20)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    // Set before QApplication is built, so the windows can be shown without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The QApplication must exist before any Order builds its widgets.
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
