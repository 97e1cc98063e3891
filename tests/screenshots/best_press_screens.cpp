// Shows "Подбор машины и форматов" for a print part of a demo database and saves a picture
// of the list with the cheapest way highlighted and one with the second way's breakdown,
// then applies the cheapest way and prints the part's cost before and after. A developer's
// tool: not installed.
//
//   best_press_screens DATABASE OUTPUT_FOLDER [ORDER_KOD]
//
// Nothing is committed: the change is rolled back when it ends.

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QTableWidget>
#include <QTimer>
#include <cstdio>

#include "calculators/best_press_rules.h"
#include "calculators/frm_best_press.h"
#include "calculators/print_part_rules.h"
#include "core/dataset.h"
#include "core/schema/columns.h"
#include "costing/order_totals.h"
#include "costing/print_part_run.h"
#include "demo_orders.h"
#include "records/record_bridge.h"
#include "zelvan/dm.h"
#include "zelvan/session.h"

namespace col = zel::col;

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "best_press_screens DATABASE OUTPUT_FOLDER [ORDER_KOD]\n");
        return 2;
    }
    const QString output = QString::fromLocal8Bit(argv[2]);
    QDir().mkpath(output);
    const int order = argc > 3 ? QString::fromLocal8Bit(argv[3]).toInt() : 5;

    screenshots::DemoModule demo(QString::fromLocal8Bit(argv[1]));
    zelvan::TDM& dm = demo.dm();
    dm.DSetZakaz->openAt(col::zakaz::KOD, order);
    dm.DSetZakPrint->open();

    QWidget owner;
    owner.resize(1366, 768);
    owner.show();

    costwin::TfrmBestPress window(dm, &owner);
    double before = 0;
    QTimer::singleShot(300, &window, [&] {
        window.grab().save(output + "/TfrmBestPress.png");
        auto* options = window.findChild<QTableWidget*>(QStringLiteral("grdOptions"));
        options->selectRow(1);
        window.grab().save(output + "/TfrmBestPress-second.png");
        std::printf("%s: %d ways, the cheapest %.2f, the part now %.2f\n",
                    qPrintable(window.windowTitle()), int(window.search().options.size()),
                    window.search().options.front().cost, window.search().currentCost);
        before = window.search().currentCost;
        options->selectRow(0);
        window.apply();
    });
    costwin::chooseCheapestPress(dm, window, &owner);

    costing::PrintPart applied = zel::records::readPrintPart(*dm.DSetZakPrint);
    costing::CalcPrintPart(applied, zel::records::readOrder(*dm.DSetZakaz),
                           zel::records::readSettings(*dm.DSetObsh), costwin::familyOf(dm));
    std::printf("applied: %s, %s on %s; the part costs %.2f (was %.2f)\n",
                qPrintable(dm.DSetZakPrint->asString(col::zakprint::NAMEPRINT)),
                qPrintable(dm.DSetZakPrint->asString(col::zakprint::FORMATPREDREZ)),
                qPrintable(dm.DSetZakPrint->asString(col::zakprint::FORMATLIST)),
                costing::PrintPartCost(applied), before);
    dm.transaction().rollback();
    return 0;
}
