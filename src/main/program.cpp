#include "main/program.h"

#include <QAction>
#include <QCoreApplication>

#include "calcui/calc_wizard.h"
#include "main/frm_main.h"
#include "orders/frm_client.h"
#include "orders/frm_izd.h"
#include "orders/frm_zakaz.h"
#include "ui/db_actions.h"
#include "zelvan/dialog_cycle.h"
#include "zelvan/frm_obsh.h"
#include "zelvan/frm_pass.h"
#include "zelvan/frm_users.h"
#include "zelvan/startup.h"
#include "zelvan/working_list.h"

namespace zelvan {

void composeWindows(TfrmMain& main, TDM& dm, Session& session, const Windows& windows) {
    const auto onAction = [&main, &dm](const char* action, QDialog* dialog,
                                       const std::function<DialogRun()>& run) {
        if (dialog == nullptr) {
            return;
        }
        QObject::connect(main.action(QString::fromLatin1(action)), &QAction::triggered, &main,
                         [&main, &dm, dialog, run] { runDialogInCycle(dm, main, *dialog, run()); });
    };
    if (TfrmPass* pass = windows.pass) {
        QObject::connect(main.action(QStringLiteral("ChUser")), &QAction::triggered, pass,
                         [pass] { pass->changeUser(); });
    }
    onAction("Users", windows.users, [&dm] {
        return DialogRun{.reopen = {dm.DSetAdmin, dm.DSetMan, dm.DSetTechn, dm.DSetUsers},
                         .size = QSize(480, 450)};
    });
    onAction("Obsh", windows.obsh, [&dm] {
        return DialogRun{.reopen = {dm.DSetObsh}, .prepare = [&dm] { dm.DSetObsh->edit(); }};
    });
    if (calcui::CalcWizard* wizard = windows.wizard) {
        QObject::connect(main.action(QStringLiteral("Calc")), &QAction::triggered, wizard,
                         [wizard] { wizard->start(); });
        QObject::connect(wizard, &calcui::CalcWizard::finished, &main,
                         [&main] { main.updateActionState(); });
    }
    if (TfrmZakaz* card = windows.zakaz) {
        // The card's client and edition windows serve the settings menu as well.
        TfrmClient* clients = &card->clientWindow();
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
                if (!zel::ui::runOrShowError(&main, [&] { rebuildWorkingList(dm, session); })) {
                    return;
                }
                const auto mode = adding ? TfrmZakaz::Mode::Add : TfrmZakaz::Mode::Edit;
                runDialogInCycle(
                    dm, main, *card,
                    {TfrmZakaz::datasets(dm), QSize(), [card, mode] { card->prepare(mode); },
                     [card] { return card->reportedKod(); }});
                main.updateActionState();
            });
    }
}

Program::Program(const QString& startFolder) {
    session_.startFolder = startFolder;
    session_.endProgram = [] { QCoreApplication::exit(0); };
}

Program::~Program() = default;

bool Program::start() {
    const std::optional<zel::DatabaseLocation> location =
        connectDataModule(dm_, session_.startFolder);
    if (!location) {
        return false;
    }
    mainWindow_ = std::make_unique<TfrmMain>(dm_, session_, *location);
    TfrmMain* main = mainWindow_.get();
    pass_ = std::make_unique<TfrmPass>(dm_, session_, main);
    composeWindows(
        *main, dm_, session_,
        {pass_.get(), new TfrmZakaz(dm_, session_, main), new TfrmUsers(dm_, session_, main),
         new TfrmObsh(dm_, main), new calcui::CalcWizard(dm_, *main, main)});
    QObject::connect(pass_.get(), &TfrmPass::loggedIn, main, &TfrmMain::showAfterLogin);
    pass_->showAtStartup();
    return true;
}

}  // namespace zelvan
