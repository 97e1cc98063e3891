// zelvan61 started exactly as its main() starts it, then driven by the scenario named on
// the command line to the state a test wants to end it in by a signal. It prints
// "ready" when there, and waits like the real program.
//   posted        logged in as admin, a change of the current order posted, not committed
//   modal         logged in, the general settings open with a name typed, not posted
//   commit-fails  as posted, then the program's own attachment is cut by another one
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <cstdio>

#include "core/fb/connection.h"
#include "core/fb/statement.h"
#include "core/fb/transaction.h"
#include "core/program_start.h"
#include "core/schema/columns.h"
#include "main/frm_main.h"
#include "main/program.h"
#include "ui/quit_on_signals.h"
#include "zelvan/dm.h"
#include "zelvan/frm_pass.h"
#include "zelvan/session.h"

namespace col = zel::col;

namespace {

void announceReady() {
    std::puts("ready");
    std::fflush(stdout);
}

void logInAsAdmin(zelvan::TfrmPass& login) {
    login.findChild<QLineEdit*>(QStringLiteral("edName_User"))->setText(QStringLiteral("admin"));
    login.findChild<QLineEdit*>(QStringLiteral("edPass_User"))->setText(QStringLiteral("admin"));
    login.findChild<QAbstractButton*>(QStringLiteral("btnEnter"))->click();
}

void postOrderNote(zelvan::TDM& dm) {
    dm.DSetZakaz->edit();
    dm.DSetZakaz->setValue(col::zakaz::NOTE, QStringLiteral("сигнал"));
    dm.DSetZakaz->post();
}

// Another attachment deletes the program's own from the monitoring table: every later
// call of the program on it fails, as after a stopped server.
void cutAttachment(zelvan::TDM& dm) {
    fb::Statement own(dm.transaction(),
                      QStringLiteral("select current_connection from rdb$database"));
    own.execute();
    const qint64 id = own.value(0).toLongLong();
    fb::Connection other;
    other.attach(dm.connection().connectionString());
    fb::Transaction transaction(other);
    transaction.start();
    fb::Statement(
        transaction,
        QStringLiteral("delete from mon$attachments where mon$attachment_id = %1").arg(id))
        .execute();
    transaction.commit();
}

void openSettingsWithAnUnpostedName(zelvan::TfrmMain& mainWindow) {
    // The settings run modally inside the action; the typing comes from within.
    QTimer::singleShot(0, &mainWindow, [&mainWindow] {
        auto* name =
            QApplication::activeModalWidget()->findChild<QLineEdit*>(QStringLiteral("edNameOrg"));
        name->selectAll();
        QTest::keyClicks(name, QStringLiteral("Unsaved name"));
        announceReady();
    });
    mainWindow.action(QStringLiteral("Obsh"))->trigger();
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    zel::startInRussian(app);
    zel::ui::quitOnSignals(app);
    QApplication::setQuitOnLastWindowClosed(false);

    zelvan::Program program(QDir::currentPath());
    if (!program.start()) {
        return 1;
    }
    const QString scenario = QCoreApplication::arguments().value(1);
    QTimer::singleShot(0, &app, [&program, scenario] {
        logInAsAdmin(program.login());
        if (scenario == QLatin1String("modal")) {
            openSettingsWithAnUnpostedName(program.mainWindow());
            return;
        }
        postOrderNote(program.dm());
        if (scenario == QLatin1String("commit-fails")) {
            cutAttachment(program.dm());
        }
        announceReady();
    });
    return app.exec();
}
