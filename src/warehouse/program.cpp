/*
 * Starts the warehouse program in a fixed order: it reads the database location from the start-up
 * folder's configuration, connects the data module and refreshes its datasets, and only then
 * builds the main window over that module. Each failure before the window exists shows its own
 * error with no parent window and makes start return false, so a window is never built over an
 * unconnected module.
 */
#include "warehouse/program.h"

#include <QScreen>

#include "core/fb/error.h"
#include "core/root_cfg.h"
#include "ui/dialogs.h"
#include "warehouse/frm_main.h"

namespace warehouse {

Program::Program(const QString& startFolder) : startFolder_(startFolder) {}

Program::~Program() = default;

bool Program::start() {
    zel::DatabaseLocation location;
    try {
        location = zel::RootCfg(startFolder_).readLocation();
    } catch (const zel::RootCfgError& error) {
        zel::ui::Dialogs::showError(
            nullptr, error.message() +
                         QStringLiteral("\n\nВ папке, из которой запущена программа, должен "
                                        "лежать файл root.cfg, записанный программой zelbase."));
        return false;
    }
    try {
        dm_.connectTo(location.connectionString());
        dm_.refresh();
    } catch (const fb::UnusableDatabase& refusal) {
        zel::ui::Dialogs::showError(nullptr,
                                    QStringLiteral("Ошибка связи с БД!!!\n\n") + refusal.text());
        return false;
    } catch (const fb::Error&) {
        zel::ui::Dialogs::showError(nullptr, QStringLiteral("Ошибка связи с БД!!!"));
        return false;
    }
    mainWindow_ = std::make_unique<TfrmMain>(dm_);
    mainWindow_->start();
    // The geometry is set from the screen's available area only when the window reports a screen;
    // showing maximized follows either way.
    if (QScreen* display = mainWindow_->screen()) {
        mainWindow_->setGeometry(display->availableGeometry());
    }
    mainWindow_->showMaximized();
    mainWindow_->fitGrids();
    return true;
}

}  // namespace warehouse
