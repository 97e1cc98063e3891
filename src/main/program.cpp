/*
 * Creates the program's windows and connects the main window's actions to them. Program::start
 * connects the data module, builds the main window and the login, then creates every dialog once,
 * each given the main window as its parent argument, and hands them to composeWindows.
 * composeWindows and its helpers capture the TDM, the Session and the main window by reference
 * inside signal handlers, so these live as long as Program. Most per-order handlers follow the
 * same order: take the chosen order, refresh or enter the dialog cycle inside runOrShowError,
 * check stillChosen, run the window, then call updateActionState.
 */
#include "main/program.h"

#include <QAction>
#include <QCoreApplication>

#include "calcui/calc_wizard.h"
#include "calcui/result_windows.h"
#include "calculators/frm_best_press.h"
#include "calculators/frm_calc_paper.h"
#include "main/frm_main.h"
#include "orders/frm_archiv.h"
#include "orders/frm_client.h"
#include "orders/frm_izd.h"
#include "orders/frm_predl.h"
#include "orders/frm_zakaz.h"
#include "orders/frm_zapros.h"
#include "orders/order_lists.h"
#include "pickers/choose_material.h"
#include "pickers/frm_ch_mach.h"
#include "pickers/frm_vyb_mat.h"
#include "production/frm_plan_fact.h"
#include "production/frm_plan_fact_period.h"
#include "production/frm_sost.h"
#include "production/job_ticket_file.h"
#include "production/order_state.h"
#include "production/plan_fact_opening.h"
#include "refdata/frm_machine.h"
#include "refdata/frm_priladka.h"
#include "refdata/frm_raboty.h"
#include "refdata/frm_razn.h"
#include "ui/db_actions.h"
#include "ui/window_placement.h"
#include "zelvan/chosen_order.h"
#include "zelvan/dialog_cycle.h"
#include "zelvan/frm_obsh.h"
#include "zelvan/frm_pass.h"
#include "zelvan/frm_users.h"
#include "zelvan/startup.h"
#include "zelvan/working_list.h"

namespace zelvan {

void composeWindows(TfrmMain& main, TDM& dm, Session& session, const Windows& windows) {
    // Wires one named action to one dialog. `run` is called on each trigger, so the DialogRun and
    // its prepare step are built anew every time. A null dialog is not wired, which leaves that
    // action with no handler.
    const auto onAction = [&main, &dm](const char* action, QDialog* dialog,
                                       const std::function<DialogRun()>& run) {
        if (dialog == nullptr) {
            return;
        }
        QObject::connect(main.action(QString::fromLatin1(action)), &QAction::triggered, &main,
                         [&main, &dm, dialog, run] { runDialogInCycle(dm, main, *dialog, run()); });
    };
    // The login window is the receiver here, so the connection ends if the login window is
    // destroyed.
    if (TfrmPass* pass = windows.pass) {
        QObject::connect(main.action(QStringLiteral("ChUser")), &QAction::triggered, pass,
                         [pass] { pass->changeUser(); });
    }
    onAction("Users", windows.users, [&dm] {
        return DialogRun{.reopen = {dm.DSetAdmin, dm.DSetMan, dm.DSetTechn, dm.DSetUsers},
                         .size = QSize(760, 480)};
    });
    onAction("Obsh", windows.obsh, [&dm] {
        // The prepare step puts DSetObsh into edit state before the window shows.
        return DialogRun{.reopen = {dm.DSetObsh}, .prepare = [&dm] { dm.DSetObsh->edit(); }};
    });
    onAction("Machine", windows.machine,
             [&dm] { return DialogRun{.reopen = {dm.DSetMach}, .size = QSize(800, 500)}; });
    onAction("Priladka", windows.priladka, [&dm] {
        return DialogRun{.reopen = {dm.DSetPriladka, dm.DSetProc}, .size = QSize(700, 450)};
    });
    onAction("Raboty", windows.raboty, [&dm] {
        return DialogRun{.reopen = {dm.DSetDoPech, dm.DSetPosPech}, .size = QSize(530, 600)};
    });
    onAction("Razn", windows.razn, [&dm] {
        return DialogRun{.reopen = {dm.DSetGotIzd, dm.DSetObsh}};
    });
    // The wizard is not run through runDialogInCycle; it starts itself, and its finished signal
    // refreshes the main window's action state.
    if (calcui::CalcWizard* wizard = windows.wizard) {
        QObject::connect(main.action(QStringLiteral("Calc")), &QAction::triggered, wizard,
                         [wizard] { wizard->start(); });
        QObject::connect(wizard, &calcui::CalcWizard::finished, &main,
                         [&main] { main.updateActionState(); });
    }
    if (TfrmZakaz* card = windows.zakaz) {
        // The card's client and edition windows serve the settings menu as well.
        TfrmClient* clients = &card->clientWindow();
        // The settings-menu entries use the card's own client and edition windows, prepared with
        // Opener::MainWindow rather than the opener the card uses.
        onAction("Clients", clients, [&dm, clients] {
            return DialogRun{
                .reopen = {dm.DSetClients}, .size = QSize(800, 600), .prepare = [clients] {
                    clients->prepare(TfrmClient::Opener::MainWindow);
                }};
        });
        TfrmIzd* editions = &card->izdWindow();
        onAction("Izdanie", editions, [&dm, editions] {
            return DialogRun{
                .reopen = {dm.DSetProduct}, .size = QSize(600, 600), .prepare = [editions] {
                    editions->prepare(TfrmIzd::Opener::MainWindow);
                }};
        });
        QObject::connect(
            &main, &TfrmMain::orderCardRequested, card, [&main, &dm, &session, card](bool adding) {
                // The chosen order is taken before the working list is rebuilt, so that
                // stillChosen can then check that the same order survived the rebuild. "Добавить"
                // needs no chosen order. "Изменить" on an empty list (invalid kod) does nothing.
                const ChosenOrder chosen = chosenOrder(dm);
                if (!adding && !chosen.kod.isValid()) {
                    return;
                }
                // A failed rebuild shows its error and ends the handler; the card is not opened.
                if (!zel::ui::runOrShowError(&main, [&] { rebuildWorkingList(dm, session); })) {
                    return;
                }
                // The order vanished during the rebuild: only the action state is refreshed, and
                // no card opens.
                if (!adding && !stillChosen(dm, chosen, &main)) {
                    main.updateActionState();
                    return;
                }
                const auto mode = adding ? TfrmZakaz::Mode::Add : TfrmZakaz::Mode::Edit;
                // The card's datasets are reopened with no size given. The prepare step sets the
                // add or edit mode, and the last member hands the cycle the kod the card reports.
                runDialogInCycle(
                    dm, main, *card,
                    {TfrmZakaz::datasets(dm), QSize(), [card, mode] { card->prepare(mode); },
                     [card] { return card->reportedKod(); }});
                // Runs after every card run, whether the card was accepted or cancelled.
                main.updateActionState();
            });
    }
    // The remaining wiring uses the same Windows and references. Each helper checks its own
    // windows for null.
    composeOrderRegister(main, dm, windows);
    composeProduction(main, dm, session);
    composeResults(main, dm, windows);
}

void composeProduction(TfrmMain& main, TDM& dm, Session& session) {
    QObject::connect(
        main.action(QStringLiteral("Sost")), &QAction::triggered, &main, [&main, &dm, &session] {
            const ChosenOrder chosen = chosenOrder(dm);
            // Short-circuit order matters: an invalid kod skips the dialog cycle entirely, and a
            // cycle that throws shows its error and stops here.
            if (!chosen.kod.isValid() || !zel::ui::runOrShowError(&main, [&] {
                    enterDialogCycle(dm, production::orderStateDatasets(dm), chosen.kod);
                })) {
                return;
            }
            // The order left the list during the cycle: no window is made, and only the action
            // state changes.
            if (!stillChosen(dm, chosen, &main)) {
                main.updateActionState();
                return;
            }
            auto* window = new production::TfrmSost(dm, session, main);
            // A window of its own (the main window is disabled while it shows),
            // yet it never outlives the main window.
            QObject::connect(&main, &QObject::destroyed, window, [window] { delete window; });
            // The window is centred on the main window before it shows. It is shown modelessly,
            // not through exec.
            zel::ui::centreOn(*window, main);
            window->show();
        });
    // The ticket of the chosen order as the last committed work left it.
    QObject::connect(main.action(QStringLiteral("Xjdf")), &QAction::triggered, &main, [&main, &dm] {
        const ChosenOrder chosen = chosenOrder(dm);
        // Unlike a vanished order, a failed refresh returns without updating the action state. The
        // kod is passed to the ticket writer as an int.
        if (!chosen.kod.isValid() ||
            !zel::ui::runOrShowError(&main, [&] { dm.refresh(chosen.kod); })) {
            return;
        }
        if (stillChosen(dm, chosen, &main)) {
            production::saveJobTicket(dm, &main, chosen.kod.toInt());
        }
        main.updateActionState();
    });
    composePlanFact(main, dm, session);
}

// "План и факт" of the chosen order and "План и факт за период", each read on a fresh
// snapshot, so that what the warehouse issued since is counted.
void composePlanFact(TfrmMain& main, TDM& dm, Session& session) {
    // Made once, with the main window as its parent argument. Each trigger reuses this same
    // instance and prepares it again.
    auto* planFact = new production::TfrmPlanFact(&main);
    QObject::connect(
        main.action(QStringLiteral("PlanFact")), &QAction::triggered, planFact,
        [&main, &dm, &session, planFact] {
            const ChosenOrder chosen = chosenOrder(dm);
            // Each of the three failures (no order, a failed refresh, a vanished order) still
            // refreshes the action state before returning.
            if (!chosen.kod.isValid() ||
                !zel::ui::runOrShowError(&main, [&] { dm.refresh(chosen.kod); }) ||
                !stillChosen(dm, chosen, &main)) {
                main.updateActionState();
                return;
            }
            // preparePlanFact may return false; then the window is not shown.
            if (production::preparePlanFact(*planFact, dm, session, chosen.kod, &main)) {
                zel::ui::runModal(*planFact, main);
            }
            main.updateActionState();
        });
    // The reader is built once here from dm and session, and the period window keeps it for every
    // showing.
    auto* period = new production::TfrmPlanFactPeriod(production::periodReader(dm, session), &main);
    QObject::connect(main.action(QStringLiteral("PlanFactPeriod")), &QAction::triggered, period,
                     [&main, &dm, period] {
                         // Uses the current kod without checking that it is valid, unlike the
                         // per-order actions above.
                         const QVariant kod = currentOrderKod(dm);
                         QString organisation;
                         if (!zel::ui::runOrShowError(&main, [&] {
                                 dm.refresh(kod);
                                 // The organisation name is read inside the same guarded block, so
                                 // a failure in either step stops the window from opening.
                                 organisation = production::organisationName(dm);
                             })) {
                             return;
                         }
                         const QDate today = QDate::currentDate();
                         // The period defaults to the current month so far; on day 17 it runs from
                         // the 1st to the 17th.
                         period->prepare(QDate(today.year(), today.month(), 1), today,
                                         organisation);
                         zel::ui::runModal(*period, main);
                     });
}

void composeResults(TfrmMain& main, TDM& dm, const Windows& windows) {
    calcui::ResultWindows* results = windows.results;
    if (results == nullptr) {
        return;
    }
    QObject::connect(
        main.action(QStringLiteral("See")), &QAction::triggered, results, [&main, &dm, results] {
            const ChosenOrder chosen = chosenOrder(dm);
            if (!chosen.kod.isValid()) {
                return;
            }
            const bool ready = zel::ui::runOrShowError(&main, [&] {
                // The refresh names three datasets rather than relying on the default set.
                dm.refresh(chosen.kod, {dm.DSetZakDop, dm.DSetZakPrint, dm.DSetZakPos});
            });
            if (!ready || !stillChosen(dm, chosen, &main)) {
                main.updateActionState();
                return;
            }
            // The callback handed to the result windows refreshes the main window's action state.
            results->show({ResultOpener::MainWindow, &main, [&main] { main.updateActionState(); }});
        });
    if (calcui::CalcWizard* wizard = windows.wizard) {
        // The wizard's last step shows the same result windows. Their backRequested signal returns
        // the user to the wizard's post-press step.
        wizard->setResultStep([&main, results] {
            results->show({ResultOpener::MainWindow, &main, [&main] { main.updateActionState(); }});
        });
        QObject::connect(results, &calcui::ResultWindows::backRequested, wizard,
                         &calcui::CalcWizard::backToPostPress);
    }
    // One ShowResult is shared, so "Просмотр" in the archive and the queries opens the same result
    // windows with the request each builds.
    const ShowResult show = [results](const ResultRequest& request) { results->show(request); };
    if (windows.archiv != nullptr) {
        windows.archiv->setShowResult(show);
    }
    if (windows.zapros != nullptr) {
        windows.zapros->setShowResult(show);
    }
}

// The archive, the queries and the commercial proposals.
void composeOrderRegister(TfrmMain& main, TDM& dm, const Windows& windows) {
    if (TfrmArchiv* archive = windows.archiv) {
        // The main window shows the estimates before and after the archive: an order
        // handed back or made from an archived one is an estimate.
        const auto runArchive = [&main, &dm, archive] {
            main.showList(kEstimates);
            // The current kod is kept, so that a failed start or a plain close returns the list to
            // it.
            const QVariant kod = currentOrderKod(dm);
            const bool ready = zel::ui::runOrShowError(&main, [&] {
                enterDialogCycle(dm, {dm.DSetZakaz, dm.DSetArchiv, dm.DSetObsh, dm.DSetClients},
                                 kod);
                archive->prepare();
            });
            QVariant select = kod;
            if (ready) {
                zel::ui::centreOn(*archive, main);
                archive->exec();
                // Used: the order now current in dm is selected. HandedBack: the kod the archive
                // reports is selected. Any other outcome keeps the kod taken before opening.
                if (archive->outcome() == TfrmArchiv::Outcome::Used) {
                    select = currentOrderKod(dm);
                } else if (archive->outcome() == TfrmArchiv::Outcome::HandedBack) {
                    select = archive->handedBack();
                }
            }
            // Runs even when preparation failed, so the list is always rebuilt on the estimates.
            main.showList(kEstimates, select);
        };
        QObject::connect(main.action(QStringLiteral("Archiv")), &QAction::triggered, archive,
                         runArchive);
        // The same runner serves the menu action and the main window's request after orders were
        // sent to the archive.
        QObject::connect(&main, &TfrmMain::archiveRequested, archive, runArchive);
    }
    if (TfrmZapros* queries = windows.zapros) {
        QObject::connect(main.action(QStringLiteral("Zapros")), &QAction::triggered, queries,
                         [&main, queries] {
                             // The queries window is prepared again on each opening, and then run
                             // modally over the main window.
                             queries->prepare();
                             zel::ui::centreOn(*queries, main);
                             queries->exec();
                             main.updateActionState();
                         });
    }
    if (TfrmPredl* proposal = windows.predl) {
        QObject::connect(main.action(QStringLiteral("ComPredl")), &QAction::triggered, proposal,
                         [&main, &dm, proposal] {
                             // The estimates list is shown first, so the kod passed to the
                             // proposal is taken from the estimates.
                             main.showList(kEstimates);
                             proposal->prepare(currentOrderKod(dm));
                             zel::ui::centreOn(*proposal, main);
                             proposal->exec();
                             main.updateActionState();
                         });
    }
}

namespace {

// The material picker, the press chooser and the paper calculator behind the buttons of
// the calculation's input windows.
calcui::WizardPickers inputWindowPickers(TDM& dm, QWidget* owner) {
    // The four windows are made once, with `owner` as their parent argument. The returned
    // callbacks keep raw pointers and reuse the same windows on every call.
    auto* materials = new pickers::TfrmVybMat(*dm.DSetTipMater, *dm.DSetMaterials, owner);
    auto* presses = new pickers::TfrmChMach(dm, owner);
    auto* paper = new costwin::TfrmCalcPaper(dm, owner);
    auto* cheapest = new costwin::TfrmBestPress(dm, owner);
    return {.chooseMaterial =
                [&dm, materials](QWidget* window, const QString& button) {
                    pickers::chooseMaterial(dm, *materials, window, button);
                },
            .choosePress =
                [&dm, presses](QWidget* window) { pickers::choosePress(dm, *presses, window); },
            .calculatePaper =
                [&dm, paper](QWidget* window) { costwin::calculatePaper(dm, *paper, window); },
            .chooseCheapestPress =
                [&dm, cheapest](QWidget* window) {
                    costwin::chooseCheapestPress(dm, *cheapest, window);
                }};
}

}  // namespace

Program::Program(const QString& startFolder) {
    session_.startFolder = startFolder;
    // Ending the program exits the event loop with code 0, so app.exec in main returns 0.
    session_.endProgram = [] { QCoreApplication::exit(0); };
}

// Defined here, where TfrmMain and TfrmPass are complete types, as std::unique_ptr requires.
// Members are destroyed in reverse order: the login, then the main window, then dm_, then
// session_.
Program::~Program() = default;

bool Program::start() {
    const std::optional<zel::DatabaseLocation> location =
        connectDataModule(dm_, session_.startFolder);
    // Connection failed: start returns false, and main returns 1 without entering the event loop.
    if (!location) {
        return false;
    }
    // The main window has no parent; Program owns it.
    mainWindow_ = std::make_unique<TfrmMain>(dm_, session_, *location);
    TfrmMain* main = mainWindow_.get();
    pass_ = std::make_unique<TfrmPass>(dm_, session_, main);
    // The card is made before the archive and the queries, because both take the card's client
    // window.
    auto* card = new TfrmZakaz(dm_, session_, main);
    auto* wizard = new calcui::CalcWizard(dm_, *main, main);
    // The pickers are set before the wiring. They share the main window as owner.
    wizard->setPickers(inputWindowPickers(dm_, main));
    composeWindows(*main, dm_, session_,
                   {.pass = pass_.get(),
                    .zakaz = card,
                    .users = new TfrmUsers(dm_, session_, main),
                    .obsh = new TfrmObsh(dm_, main),
                    .machine = new TfrmMachine(dm_, session_, main),
                    .priladka = new TfrmPriladka(dm_, main),
                    .raboty = new TfrmRaboty(dm_, main),
                    .razn = new TfrmRazn(dm_, session_, main),
                    .archiv = new TfrmArchiv(dm_, session_, card->clientWindow(), main),
                    .zapros = new TfrmZapros(dm_, session_, card->clientWindow(), main),
                    .predl = new TfrmPredl(dm_, session_, main),
                    .wizard = wizard,
                    .results = new calcui::ResultWindows(dm_, main)});
    // Connected before the login shows, so the first successful login already brings up the main
    // window.
    QObject::connect(pass_.get(), &TfrmPass::loggedIn, main, &TfrmMain::showAfterLogin);
    pass_->showAtStartup();
    return true;
}

}  // namespace zelvan
