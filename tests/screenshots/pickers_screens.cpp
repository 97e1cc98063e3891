// Shows the material picker, the press chooser, the paper calculator and the make-ready
// calculator over a demo database and saves a picture of each, for looking at them
// before the input windows that open them exist. A developer's tool: not installed.
//
//   pickers_screens DATABASE OUTPUT_FOLDER [ORDER_KOD]
//
// Nothing is committed: the windows' changes are rolled back when it ends.

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <cstdio>
#include <functional>

#include "calculators/frm_calc_paper.h"
#include "calculators/frm_calc_prilad.h"
#include "core/dataset.h"
#include "core/schema/columns.h"
#include "demo_orders.h"
#include "pickers/choose_material.h"
#include "pickers/frm_ch_mach.h"
#include "pickers/frm_vyb_mat.h"
#include "zelvan/dm.h"
#include "zelvan/session.h"

namespace col = zel::col;

namespace {

// Saves `window` once it shows, then closes it.
void snapOnShow(QDialog& window, const QString& file, const std::function<void()>& before = {}) {
    QTimer::singleShot(200, &window, [&window, file, before] {
        if (before) {
            before();
        }
        window.grab().save(file);
        // Where the window lies on the screen, to see that it fits the screen.
        const QRect frame = window.frameGeometry();
        const QRect screen = window.screen()->availableGeometry();
        std::printf("%s %dx%d%+d%+d on %dx%d%s\n", qPrintable(file), frame.width(), frame.height(),
                    frame.x(), frame.y(), screen.width(), screen.height(),
                    screen.contains(frame) ? "" : " (does not fit)");
        window.reject();
    });
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "pickers_screens DATABASE OUTPUT_FOLDER [ORDER_KOD]\n");
        return 2;
    }
    const QString output = QString::fromLocal8Bit(argv[2]);
    QDir().mkpath(output);
    const int order = argc > 3 ? QString::fromLocal8Bit(argv[3]).toInt() : 4;

    screenshots::DemoModule demo(QString::fromLocal8Bit(argv[1]));
    zelvan::TDM& dm = demo.dm();
    dm.DSetZakaz->openAt(col::zakaz::KOD, order);
    dm.DSetZakPrint->open();

    QWidget owner;
    owner.resize(1366, 768);
    owner.show();

    pickers::TfrmVybMat picker(*dm.DSetTipMater, *dm.DSetMaterials, &owner);
    snapOnShow(picker, output + "/TfrmVybMat.png");
    pickers::chooseMaterial(dm, picker, &owner, QStringLiteral("btnPaper"));

    pickers::TfrmChMach presses(dm, &owner);
    snapOnShow(presses, output + "/TfrmChMach.png");
    pickers::choosePress(dm, presses, &owner);

    costwin::TfrmCalcPaper paper(dm, &owner);
    snapOnShow(paper, output + "/TfrmCalcPaper.png");
    costwin::calculatePaper(dm, paper, &owner);

    QTimer::singleShot(100, &paper, [&] {
        snapOnShow(paper.makeReadyWindow(), output + "/TfrmCalcPrilad.png");
        paper.openMakeReady();
        paper.reject();
    });
    costwin::calculatePaper(dm, paper, &owner);

    dm.transaction().rollback();
    return 0;
}
