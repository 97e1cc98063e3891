// Shows "Тиражи" of the result window of the demo database's sheet order: the usual run
// lengths beside the order's own priced with the formats chosen again, and the chart of the
// price per copy; saves a picture of the window, then of the preview of "Для клиента по
// тиражам" of the runs just priced (with the quote as PDF beside it). A developer's tool:
// not installed.
//
//   run_lengths_screens DATABASE OUTPUT_FOLDER
//
// Nothing is written: the transaction is rolled back at the end.

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTabWidget>
#include <cstdio>

#include "calcui/result_window.h"
#include "calcui/result_windows.h"
#include "calcui/run_lengths_panel.h"
#include "demo_orders.h"
#include "picture_files.h"
#include "reports/scripted_preview.h"
#include "zelvan/dm.h"
#include "zelvan/session.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "run_lengths_screens DATABASE OUTPUT_FOLDER\n");
        return 2;
    }
    const QString output = QString::fromLocal8Bit(argv[2]);
    QDir().mkpath(output);

    screenshots::DemoModule demo(QString::fromLocal8Bit(argv[1]));
    zelvan::TDM& dm = demo.dm();

    if (!screenshots::openFirstCalculatedOrder(dm, 1).isValid()) {
        std::fprintf(stderr, "the database has no calculated sheet order\n");
        return 1;
    }

    QWidget owner;
    owner.resize(1366, 768);
    owner.show();
    calcui::ResultWindows results(dm);
    calcui::TfrmResult& window = results.window(1);
    results.show({zelvan::ResultOpener::MainWindow, &owner, {}});
    window.resize(1300, 720);
    window.findChild<QTabWidget*>(QStringLiteral("pgResult"))->setCurrentIndex(1);
    auto* panel = window.findChild<calcui::RunLengthsPanel*>(QStringLiteral("pnlRuns"));
    panel->findChild<QPushButton*>(QStringLiteral("btnTypical"))->click();
    panel->findChild<QCheckBox*>(QStringLiteral("chbReformat"))->setChecked(true);
    QElapsedTimer priced;
    priced.start();
    panel->findChild<QPushButton*>(QStringLiteral("btnCalcRuns"))->click();
    const qint64 pricedMs = priced.elapsed();
    screenshots::savePicture(window, output + QStringLiteral("/runs-sheet-order.png"));
    std::printf("%zu run lengths priced in %lld ms\n", panel->prices().size(),
                static_cast<long long>(pricedMs));

    {
        const zel::reports::ScriptedPreview previews;
        window.findChild<QPushButton*>(QStringLiteral("btnKratkoTiraz"))->click();
        if (previews.documents().size() != 1) {
            std::fprintf(stderr, "\"Для клиента по тиражам\" showed no quote\n");
            return 1;
        }
        screenshots::savePreviewPicture(previews.documents().first(),
                                        output + QStringLiteral("/quote-preview.png"),
                                        QSize(1000, 1200));
    }
    dm.transaction().rollback();
    return 0;
}
