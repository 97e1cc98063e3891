// Shows the list, reference and editor windows of zelvan61 and every window of zelstock
// over a demo database and saves a picture of each, for comparing the windows before and
// after a change of how they are built. A developer's tool: not installed.
//
//   window_screens DATABASE OUTPUT_FOLDER
//
// Work on a copy of the demo database: the warehouse windows close through their refresh
// cycle, which commits.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPixmap>
#include <QTextStream>
#include <QTimer>
#include <cstdio>
#include <functional>

#include "calcui/frm_works.h"
#include "calculators/frm_calc_paper.h"
#include "core/dataset.h"
#include "core/schema/columns.h"
#include "demo_orders.h"
#include "orders/frm_archiv.h"
#include "orders/frm_client.h"
#include "orders/frm_predl.h"
#include "orders/frm_zapros.h"
#include "pickers/choose_material.h"
#include "pickers/frm_ch_mach.h"
#include "pickers/frm_vyb_mat.h"
#include "production/frm_zak_mat.h"
#include "production/frm_zak_proc.h"
#include "production/order_state.h"
#include "refdata/frm_machine.h"
#include "refdata/frm_other_mach.h"
#include "refdata/frm_pech_mach.h"
#include "refdata/frm_priladka.h"
#include "refdata/frm_raboty.h"
#include "refdata/frm_razn.h"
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
#include "zelvan/dialog_cycle.h"
#include "zelvan/dm.h"
#include "zelvan/frm_add_edit_user.h"
#include "zelvan/frm_obsh.h"
#include "zelvan/frm_users.h"
#include "zelvan/session.h"

namespace {

// The folder given as the second argument. save builds every picture path and tab-order file path
// under it, so main sets it before any window is shown.
QString output;

// Saves the picture of the window and, beside it, the order in which Tab visits its
// controls (object name and class of each control that takes the focus by Tab).
void save(QWidget& window, const QString& name) {
    // Lets pending layout and paint events run, so the grab shows the window as laid out.
    QApplication::processEvents();
    // Example: output "/tmp/shots" and name "client" give "/tmp/shots/client.png", and the tab
    // order goes to "/tmp/shots/client.tab.txt".
    const QString file = output + QLatin1Char('/') + name + QStringLiteral(".png");
    window.grab().save(file);
    // Each saved picture path is printed on standard output, one per line.
    std::printf("%s\n", qPrintable(file));
    QFile order(output + QLatin1Char('/') + name + QStringLiteral(".tab.txt"));
    // If the text file cannot be opened, the picture is still saved and only the tab order is
    // skipped.
    if (order.open(QIODevice::WriteOnly | QIODevice::Text)) {
        QTextStream out(&order);
        // Qt's focus chain is circular, so the walk starts after the window and stops when it
        // comes back to the window itself.
        for (QWidget* next = window.nextInFocusChain(); next != &window;
             next = next->nextInFocusChain()) {
            // Only controls that accept Tab and are visible relative to the window are listed, so
            // hidden controls and controls focused only by click are left out.
            if ((next->focusPolicy() & Qt::TabFocus) != 0 && next->isVisibleTo(&window)) {
                out << next->objectName() << ' ' << next->metaObject()->className() << '\n';
            }
        }
    }
}

// Shows a window that is not modal, saves it and closes it with `close` (its "Отмена").
void snap(QWidget& window, const QString& name, const std::function<void()>& close) {
    window.show();
    // Together with the pass inside save, this runs the event loop twice after show before the
    // grab.
    QApplication::processEvents();
    save(window, name);
    close();
    // The window is hidden even when the close step only cancels it, as with the pre-press window,
    // whose close step is hide.
    window.hide();
}

// Saves the modal window that `open` shows, then cancels it.
void snapModal(const QString& name, const std::function<void()>& open) {
    // The timer is armed before open because open blocks in the modal window's own event loop. 300
    // ms later, inside that loop, the timer saves the active modal dialog and rejects it, which
    // lets open return. If no QDialog is the active modal widget then, nothing is saved under that
    // name.
    QTimer::singleShot(300, [name] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            save(*dialog, name);
            dialog->reject();
        }
    });
    open();
}

void officeWindows(const QString& database) {
    // The data module and session come from the demo object by reference, so they live only as
    // long as demo does in this function.
    screenshots::DemoModule demo(database);
    zelvan::TDM& dm = demo.dm();
    zelvan::Session& session = demo.session();
    // The order and general settings data sets are opened before any window is built on them.
    dm.DSetZakaz->open();
    dm.DSetObsh->open();

    // Every office window has this shown 1366×768 window as its parent.
    QWidget owner;
    owner.resize(1366, 768);
    owner.show();

    zelvan::TfrmClient clients(dm, session, &owner);
    dm.DSetClients->open();
    clients.prepare(zelvan::TfrmClient::Opener::OrderCard);
    snap(clients, QStringLiteral("client"), [&] { clients.reject(); });
    // The archive and query windows take the client window, so it is built first; as locals of one
    // scope, they are destroyed before it.
    zelvan::TfrmArchiv archive(dm, session, clients, &owner);
    archive.prepare();
    snap(archive, QStringLiteral("archiv"), [&] { archive.reject(); });
    zelvan::TfrmZapros queries(dm, session, clients, &owner);
    queries.prepare();
    snap(queries, QStringLiteral("zapros"), [&] { queries.reject(); });
    zelvan::TfrmPredl proposal(dm, session, &owner);
    proposal.prepare(zelvan::currentOrderKod(dm));
    snap(proposal, QStringLiteral("predl"), [&] { proposal.reject(); });

    // The key of the current order is read once and passed to each dialog cycle below.
    const QVariant kod = zelvan::currentOrderKod(dm);
    // Before each window or group of windows, enterDialogCycle is called with the data sets that
    // group works on, and the list changes from group to group.
    zelvan::enterDialogCycle(dm, {dm.DSetAdmin, dm.DSetMan, dm.DSetTechn, dm.DSetUsers}, kod);
    zelvan::TfrmUsers users(dm, session, &owner);
    snap(users, QStringLiteral("users"), [&] { users.reject(); });
    zelvan::TfrmAddEditUser user(dm, &owner);
    user.start(zelvan::TfrmAddEditUser::Mode::EditAdmin);
    snap(user, QStringLiteral("add_edit_user"), [&] { user.reject(); });

    zelvan::enterDialogCycle(dm, {dm.DSetObsh}, kod);
    // The settings row is put into edit before the window that shows it is built.
    dm.DSetObsh->edit();
    zelvan::TfrmObsh settings(dm, &owner);
    snap(settings, QStringLiteral("obsh"), [&] { settings.reject(); });

    zelvan::enterDialogCycle(dm, {dm.DSetMach}, kod);
    zelvan::TfrmMachine machines(dm, session, &owner);
    machines.resize(800, 500);
    snap(machines, QStringLiteral("machine"), [&] { machines.reject(); });
    zelvan::enterDialogCycle(dm, {dm.DSetMach, dm.DSetTipPech, dm.DSetNakl, dm.DSetPrilad}, kod);
    zelvan::TfrmPechMach press(dm, session, &owner);
    press.start(zelvan::EditorMode::Edit);
    snap(press, QStringLiteral("pech_mach"), [&] { press.reject(); });
    // Reopens the machine set on the rows of tip 1 only, ordered by name, so the TfrmOtherMach
    // editor starts on the first of them.
    dm.DSetMach->setSelectSql(QStringLiteral("select * from MACHINE where tip=1 order by name"));
    dm.DSetMach->open();
    zelvan::TfrmOtherMach other(dm, session, &owner);
    other.start(zelvan::EditorMode::Edit);
    snap(other, QStringLiteral("other_mach"), [&] { other.reject(); });

    zelvan::enterDialogCycle(dm, {dm.DSetPriladka, dm.DSetProc}, kod);
    zelvan::TfrmPriladka norms(dm, &owner);
    norms.resize(700, 450);
    snap(norms, QStringLiteral("priladka"), [&] { norms.reject(); });
    zelvan::enterDialogCycle(dm, {dm.DSetDoPech, dm.DSetPosPech}, kod);
    zelvan::TfrmRaboty works(dm, &owner);
    works.resize(530, 600);
    snap(works, QStringLiteral("raboty"), [&] { works.reject(); });
    zelvan::enterDialogCycle(dm, {dm.DSetGotIzd, dm.DSetObsh}, kod);
    zelvan::TfrmRazn formats(dm, session, &owner);
    snap(formats, QStringLiteral("razn"), [&] { formats.reject(); });

    zelvan::enterDialogCycle(dm, {dm.DSetZakDop, dm.DSetDoPech}, kod);
    calcui::TfrmDoPech prePress(dm, &owner);
    prePress.resize(900, 500);
    // This window is closed by hide, not by reject.
    snap(prePress, QStringLiteral("do_pech"), [&] { prePress.hide(); });

    // The pickers and calculators of an input window, on the first print part of order 4.
    dm.DSetZakaz->openAt(zel::col::zakaz::KOD, 4);
    // The print parts are opened after the order set is positioned on key 4.
    dm.DSetZakPrint->open();
    pickers::TfrmVybMat picker(*dm.DSetTipMater, *dm.DSetMaterials, &owner);
    // The picker is built outside the lambda, so it outlives the modal call that shows it.
    snapModal(QStringLiteral("vyb_mat"),
              [&] { pickers::chooseMaterial(dm, picker, &owner, QStringLiteral("btnPaper")); });
    pickers::TfrmChMach presses(dm, &owner);
    snapModal(QStringLiteral("ch_mach"), [&] { pickers::choosePress(dm, presses, &owner); });
    costwin::TfrmCalcPaper paper(dm, &owner);
    snapModal(QStringLiteral("calc_paper"), [&] { costwin::calculatePaper(dm, paper, &owner); });
    // The make-ready window is opened from the same paper calculator that the previous call used.
    snapModal(QStringLiteral("calc_prilad"), [&] { paper.openMakeReady(); });

    // The editors of the order state window, on order 8.
    for (zel::Dataset* dataset : production::orderStateDatasets(dm)) {
        if (dataset == dm.DSetZakaz) {
            dataset->openAt(zel::Dataset::kKey, 8);
        } else {
            dataset->open();
        }
    }
    production::TfrmZakMat material(dm, &owner);
    material.prepare(false);
    snap(material, QStringLiteral("zak_mat"), [&] { material.reject(); });
    production::TfrmZakProc card(dm, session, &owner);
    card.prepare(false, 3);
    snap(card, QStringLiteral("zak_proc"), [&] { card.reject(); });
    // Rolls back the data module's transaction, so nothing the office windows did is committed.
    dm.transaction().rollback();
}

void stockWindows(const QString& database) {
    warehouse::TDM dm;
    dm.connectTo(database);
    dm.refresh();

    warehouse::TfrmMain main(dm);
    main.start();
    main.resize(1366, 768);
    main.show();
    // The grids are fitted after show, so they fit the window's shown size.
    main.fitGrids();
    // The main window is saved but stays shown, as parent of the other stock windows, until the
    // end of this function.
    save(main, QStringLiteral("stock_main"));

    warehouse::TfrmPostav postav(dm, &main);
    postav.prepare(warehouse::TfrmPostav::Mode::Edit);
    snap(postav, QStringLiteral("stock_postav"), [&] { postav.reject(); });
    warehouse::TfrmMaterial material(dm, &main);
    material.prepare(warehouse::TfrmMaterial::Mode::Edit);
    snap(material, QStringLiteral("stock_material"), [&] { material.reject(); });
    warehouse::TfrmTipMater type(dm, &main);
    type.prepare(warehouse::TfrmTipMater::Mode::Edit);
    snap(type, QStringLiteral("stock_tip_mater"), [&] { type.reject(); });

    // TfrmVybor takes the supplier window and TfrmMove takes TfrmVybor, which fixes the order in
    // which these are built.
    warehouse::TfrmVybor vybor(dm, postav, &main);
    warehouse::TfrmMove move(dm, vybor, &main);
    snapModal(QStringLiteral("stock_move_receipt"),
              [&] { move.run(warehouse::MoveKind::Receipt, main); });
    snapModal(QStringLiteral("stock_move_issue"),
              [&] { move.run(warehouse::MoveKind::Issue, main); });
    // Here the modal window is the picker that vybor.pick opens inside a prepared receipt. The
    // timer rejects the picker, and the move window is then rejected by hand.
    snapModal(QStringLiteral("stock_vybor"), [&] {
        move.prepare(warehouse::MoveKind::Receipt);
        vybor.pick(warehouse::MoveKind::Receipt, main);
        move.reject();
    });

    // The movement data set is opened before the edit window is prepared on it.
    dm.DSetMove->open();
    warehouse::TfrmEdit edit(dm, vybor, &main);
    edit.prepare();
    snap(edit, QStringLiteral("stock_edit"), [&] { edit.reject(); });
    warehouse::TfrmZakaz order(dm, &main);
    dm.DSetZakaz->open();
    snap(order, QStringLiteral("stock_zakaz"), [&] { order.reject(); });
    // The journal takes the move, edit, supplier and order windows, so all four are built before
    // it.
    warehouse::TfrmJurn jurn(dm, {move, edit, postav, order}, &main);
    jurn.prepare();
    jurn.resize(900, 600);
    snap(jurn, QStringLiteral("stock_jurn"), [&] { jurn.reject(); });
    main.close();
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    // With fewer than two arguments, the usage line is printed and the exit code is 2, before any
    // window is shown; extra arguments are ignored.
    if (argc < 3) {
        std::fprintf(stderr, "window_screens DATABASE OUTPUT_FOLDER\n");
        return 2;
    }
    output = QString::fromLocal8Bit(argv[2]);
    // mkpath creates the output folder along with any missing parent folders.
    QDir().mkpath(output);
    const QString database = QString::fromLocal8Bit(argv[1]);
    // The office windows run first and roll back at their end, then the stock windows open on the
    // same database path.
    officeWindows(database);
    stockWindows(database);
    return 0;
}
