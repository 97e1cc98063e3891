// Shows the order state window with its two pages, the material row editor, the process
// card editor of the cutting and printing stages, and the previews of the materials
// requisition and the process-card document over a demo database, and saves a picture
// of each. A developer's tool: not installed.
//
//   production_screens DATABASE OUTPUT_FOLDER [ORDER_KOD]
//
// Nothing is committed: the lists are filled from the calculation in the open
// transaction, which is rolled back when it ends.

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QTabWidget>
#include <QTimer>
#include <cstdio>

#include "core/dataset.h"
#include "demo_orders.h"
#include "picture_files.h"
#include "production/frm_sost.h"
#include "production/frm_zak_mat.h"
#include "production/frm_zak_proc.h"
#include "production/materials_list.h"
#include "production/order_state.h"
#include "production/process_list.h"
#include "reports/materials_requisition.h"
#include "reports/process_cards.h"
#include "reports/report_preview.h"
#include "reports/report_renderer.h"
#include "zelvan/dialog_cycle.h"
#include "zelvan/dm.h"
#include "zelvan/session.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "production_screens DATABASE OUTPUT_FOLDER [ORDER_KOD]\n");
        return 2;
    }
    const QString output = QString::fromLocal8Bit(argv[2]);
    QDir().mkpath(output);
    const int order = argc > 3 ? QString::fromLocal8Bit(argv[3]).toInt() : 8;

    screenshots::DemoModule demo(QString::fromLocal8Bit(argv[1]));
    zelvan::TDM& dm = demo.dm();
    zelvan::Session& session = demo.session();
    for (zel::Dataset* dataset : production::orderStateDatasets(dm)) {
        if (dataset == dm.DSetZakaz) {
            dataset->openAt(zel::Dataset::kKey, order);
        } else {
            dataset->open();
        }
    }

    QWidget mainWindow;
    auto* window = new production::TfrmSost(dm, session, mainWindow);
    window->show();
    QApplication::processEvents();
    production::copyMaterialsFromCalculation(dm, window);
    screenshots::savePicture(*window, output + QStringLiteral("/sost_materials.png"));

    for (int stage = 8; stage >= 1; --stage) {
        window->selectStage(stage);
        production::copyProcessesFromCalculation(dm, stage, window);
    }
    window->selectPage(1);
    window->selectStage(3);
    screenshots::savePicture(*window, output + QStringLiteral("/sost_processes.png"));

    production::TfrmZakProc& card = window->cardEditor();
    card.prepare(false, 3);
    card.show();
    screenshots::savePicture(card, output + QStringLiteral("/card_printing.png"));
    card.reject();
    window->selectStage(2);
    card.prepare(false, 2);
    card.show();
    screenshots::savePicture(card, output + QStringLiteral("/card_cutting.png"));
    card.reject();

    window->selectPage(0);
    production::TfrmZakMat& material = window->materialEditor();
    material.prepare(false);
    material.show();
    screenshots::savePicture(material, output + QStringLiteral("/material.png"));
    material.reject();

    screenshots::savePreviewPicture(
        zel::reports::buildMaterialsRequisition(*dm.DSetZakaz, *dm.DSetObsh, *dm.DSetZakMat),
        output + QStringLiteral("/requisition.png"), QSize(900, 1000));
    for (zel::Dataset* stage : dm.DSetZakProc) {
        stage->open();
    }
    screenshots::savePreviewPicture(
        zel::reports::buildProcessCards(*dm.DSetZakaz, *dm.DSetObsh, dm.DSetZakProc),
        output + QStringLiteral("/process_cards.png"), QSize(900, 1000));
    window->close();
    dm.transaction().rollback();
    return 0;
}
