// zelstock: the warehouse of the printing house — materials, stock cards, suppliers and
// issues of materials to the current orders.
#include <QApplication>
#include <QDir>

#include "core/program_start.h"
#include "ui/quit_on_signals.h"
#include "warehouse/program.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Sklad Zelvan"));
    QApplication::setOrganizationName(QStringLiteral("Zelvan"));  // where QSettings keep grids
    zel::startInRussian(app);
    zel::ui::quitOnSignals(app);

    warehouse::Program program(QDir::currentPath());
    if (!program.start()) {
        return 1;
    }
    return app.exec();
}
