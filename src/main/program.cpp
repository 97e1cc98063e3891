#include "main/program.h"

#include <QCoreApplication>

#include "main/frm_main.h"
#include "orders/frm_zakaz.h"
#include "zelvan/frm_obsh.h"
#include "zelvan/frm_pass.h"
#include "zelvan/frm_users.h"
#include "zelvan/startup.h"

namespace zelvan {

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
    auto* zakaz = new TfrmZakaz(dm_, session_, main);
    auto* users = new TfrmUsers(dm_, session_, main);
    auto* obsh = new TfrmObsh(dm_, main);
    // The card's client and edition windows serve the settings menu as well.
    main->setDialogs(
        {pass_.get(), zakaz, users, obsh, &zakaz->clientWindow(), &zakaz->izdWindow()});
    QObject::connect(pass_.get(), &TfrmPass::loggedIn, main, &TfrmMain::showAfterLogin);
    pass_->showAtStartup();
    return true;
}

}  // namespace zelvan
