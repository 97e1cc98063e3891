// zelvan61: the order register, costing and production tracking of the printing house.
#include <QApplication>
#include <QDir>

#include "core/program_start.h"
#include "main/program.h"
#include "ui/quit_on_signals.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zelvan 6.1"));
    zel::startInRussian(app);
    zel::ui::quitOnSignals(app);
    // The program ends when the main window closes or the login gives up, never because
    // a message box was the last window on the screen while the login was hidden.
    QApplication::setQuitOnLastWindowClosed(false);

    zelvan::Program program(QDir::currentPath());
    if (!program.start()) {
        return 1;
    }
    return app.exec();
}
