// Shows the result window of the first calculated order of each product family over a
// demo database and saves a picture of it, and of the print preview of its detailed and
// client estimates. A developer's tool: not installed.
//
//   result_screens DATABASE OUTPUT_FOLDER
//
// The demo orders come calculated, so the windows show the stored figures as they are;
// use a copy of the demo database all the same, since closing a result window commits.

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QTimer>
#include <cstdio>

#include "calcui/result_window.h"
#include "calcui/result_windows.h"
#include "demo_orders.h"
#include "picture_files.h"
#include "reports/estimate.h"
#include "reports/page_view.h"
#include "reports/report_preview.h"
#include "reports/report_renderer.h"
#include "zelvan/dm.h"
#include "zelvan/session.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "result_screens DATABASE OUTPUT_FOLDER\n");
        return 2;
    }
    const QString output = QString::fromLocal8Bit(argv[2]);
    QDir().mkpath(output);

    screenshots::DemoModule demo(QString::fromLocal8Bit(argv[1]));
    zelvan::TDM& dm = demo.dm();

    QWidget owner;
    owner.resize(1366, 768);
    owner.show();
    calcui::ResultWindows results(dm);
    for (int family = 0; family < 4; ++family) {
        if (!screenshots::openFirstCalculatedOrder(dm, family).isValid()) {
            continue;
        }
        calcui::TfrmResult& window = results.window(family);
        results.show({zelvan::ResultOpener::MainWindow, &owner, {}});
        QApplication::processEvents();
        const QString name = window.metaObject()->className();
        screenshots::savePicture(
            window, output + QStringLiteral("/%1.png").arg(name.section(QStringLiteral("::"), -1)));
        const bool multiPart = family == 0 || family == 2;
        screenshots::savePreviewPicture(
            zel::reports::buildDetailedEstimate(
                {*dm.DSetZakaz, *dm.DSetZakPrint, *dm.DSetZakDop, *dm.DSetZakPos, *dm.DSetObsh},
                multiPart),
            output + QStringLiteral("/detailed-%1.png").arg(family), QSize(1000, 1200));
        screenshots::savePreviewPicture(
            zel::reports::buildClientEstimate(*dm.DSetZakaz, *dm.DSetObsh),
            output + QStringLiteral("/client-%1.png").arg(family), QSize(1000, 1200));
        window.close();
    }
    dm.transaction().rollback();
    return 0;
}
