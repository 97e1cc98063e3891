// zelstock started exactly as its main() starts it, then driven by the scenario named on
// the command line. It prints "ready" when there, and waits like the real program.
//   receipt        a receipt of 25 of the first material, accepted in the movement window
//   show WINDOW    one window shown over the main window (for screenshots): move, issue,
//                  jurn, edit, vybor, orders, zakaz, material, tipmater, postav,
//                  suppliers, types, calculation, card-print (the stock card's preview)
#include <QApplication>
#include <QDir>
#include <QTabWidget>
#include <QTimer>
#include <cstdio>

#include "core/program_start.h"
#include "core/schema/columns.h"
#include "ui/quit_on_signals.h"
#include "ui/radio_group.h"
#include "warehouse/dm.h"
#include "warehouse/frm_edit.h"
#include "warehouse/frm_jurn.h"
#include "warehouse/frm_main.h"
#include "warehouse/frm_material.h"
#include "warehouse/frm_move.h"
#include "warehouse/frm_postav.h"
#include "warehouse/frm_tip_mater.h"
#include "warehouse/frm_vybor.h"
#include "warehouse/frm_zakaz.h"
#include "warehouse/movement_details.h"
#include "warehouse/program.h"

namespace {

namespace col = zel::col;
using warehouse::MoveKind;

// The flush makes the line reach a reader on a pipe straight away, where stdout would otherwise
// sit in its buffer.
void announceReady() {
    std::puts("ready");
    std::fflush(stdout);
}

// The quantity 25 and the supplier are written into DSetMove after prepare(Receipt) and before
// accept().
void recordReceipt(warehouse::Program& program) {
    warehouse::TfrmMain& main = program.mainWindow();
    warehouse::TDM& dm = program.dm();
    main.moveWindow().prepare(MoveKind::Receipt);
    dm.DSetMove->setValue(col::move::PRIXOD, 25);
    dm.DSetMove->setValue(col::move::POSTAV, QStringLiteral("ООО \"Процесс-тест\""));
    main.moveWindow().accept();
}

// Picks the window by name and, for most names, shows it without blocking and falls through to the
// closing announceReady. The card-print, vybor and orders branches queue announceReady on a
// zero-delay timer before their call and then return at once, skipping the closing announce. The
// queued line fires from the next event loop that turns, including one running inside that call. A
// name matching no branch shows nothing but still prints "ready".
void showWindow(warehouse::Program& program, const QString& name) {
    warehouse::TfrmMain& main = program.mainWindow();
    warehouse::TDM& dm = program.dm();
    // Looked up by object name; only the suppliers and types branches use it, switching to tabs 1
    // and 2.
    auto* pages = main.findChild<QTabWidget*>(QStringLiteral("pgctrlMain"));
    if (name == QLatin1String("move") || name == QLatin1String("issue")) {
        main.moveWindow().prepare(name == QLatin1String("move") ? MoveKind::Receipt
                                                                : MoveKind::Issue);
        main.moveWindow().show();
    } else if (name == QLatin1String("card-print")) {
        QTimer::singleShot(0, &main, [] { announceReady(); });
        main.jurn().prepare();
        main.jurn().print();
        return;
    } else if (name == QLatin1String("jurn")) {
        main.jurn().prepare();
        main.jurn().show();
    } else if (name == QLatin1String("edit")) {
        main.editWindow().prepare();
        main.editWindow().show();
    } else if (name == QLatin1String("vybor") || name == QLatin1String("orders")) {
        QTimer::singleShot(0, &main, [] { announceReady(); });
        main.picker().pick(name == QLatin1String("vybor") ? MoveKind::Receipt : MoveKind::Issue,
                           main);
        return;
    } else if (name == QLatin1String("zakaz")) {
        // The current orders are restored into the data module and DSetZakaz is opened before the
        // order window is shown.
        warehouse::restoreCurrentOrders(dm);
        dm.DSetZakaz->open();
        main.orderWindow().show();
    } else if (name == QLatin1String("material")) {
        main.materialWindow().prepare(warehouse::TfrmMaterial::Mode::Edit);
        main.materialWindow().show();
    } else if (name == QLatin1String("tipmater")) {
        main.typeWindow().prepare(warehouse::TfrmTipMater::Mode::Edit);
        main.typeWindow().show();
    } else if (name == QLatin1String("postav")) {
        main.supplierWindow().prepare(warehouse::TfrmPostav::Mode::View);
        main.supplierWindow().show();
    } else if (name == QLatin1String("suppliers")) {
        pages->setCurrentIndex(1);
    } else if (name == QLatin1String("types")) {
        pages->setCurrentIndex(2);
    } else if (name == QLatin1String("calculation")) {
        // Selecting item 1 of the rgrCalcSklad radio group is what this scenario shows.
        main.findChild<zel::ui::RadioGroup*>(QStringLiteral("rgrCalcSklad"))->setItemIndex(1);
    }
    announceReady();
}

}  // namespace

// Sets up the application as the real program does, exiting with 1 if the program fails to start.
// The scenario is queued on a zero-delay timer, so it runs only once app.exec() has started the
// event loop. The arguments are captured by value and the program by reference, which stays valid
// because program lives until main returns, after exec.
int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Sklad Zelvan"));
    zel::startInRussian(app);
    zel::ui::quitOnSignals(app);

    // The program works from the current directory.
    warehouse::Program program(QDir::currentPath());
    if (!program.start()) {
        return 1;
    }
    const QStringList arguments = QCoreApplication::arguments();
    QTimer::singleShot(0, &app, [&program, arguments] {
        if (arguments.value(1) == QLatin1String("receipt")) {
            recordReceipt(program);
            announceReady();
        } else if (arguments.value(1) == QLatin1String("show")) {
            showWindow(program, arguments.value(2));
        } else {
            // With no scenario or an unknown one, the driver only reports ready and waits.
            announceReady();
        }
    });
    return app.exec();
}
