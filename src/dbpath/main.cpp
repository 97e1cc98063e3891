// zelbase: records where the shared database lives into root.cfg of the folder it is
// started from, and tests the connection.
#include <QApplication>
#include <QDir>

#include "core/program_start.h"
#include "dbpath/frm_main.h"
#include "ui/quit_on_signals.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    zel::startInRussian(app);
    zel::ui::quitOnSignals(app);
    zel::dbpath::TfrmMain window(QDir::currentPath());
    window.show();
    return app.exec();
}
