// Pictures of what two workstations of each program show when they get in each other's
// way on one database. A developer's tool: not installed.
//
//   seat_screens run START_FOLDER OUTPUT_FOLDER
//
// starts four seats in processes of their own, all from START_FOLDER (its root.cfg names
// the database: a file for the embedded engine, or "localhost:/path" on a server): two
// zelvan61 and two zelstock, each started as the program's main() starts it (zelvan61
// logged in as admin). It then makes them provoke the conflicts a user can: both edit the
// same order card, both edit the same client, one deletes an order the other then
// calculates; both edit the same material, one deletes a material the other then books a
// receipt of. Each seat pictures its window at the steps named, and every message it
// shows over the window it belongs to. Work on a copy of a demo database: the changes are
// committed there.
//
// A seat is the same program run as `seat_screens seat zelvan61|zelstock NAME OUTPUT`; it
// takes one command a line on its standard input and answers "ok" once the command's
// events have settled:
//   row N              the main list (orders, materials) on its row N
//   action NAME        a main window action of zelvan61 (EditZakaz, Calc, Clients...)
//   click NAME         the button NAME of the window in front
//   type NAME TEXT     TEXT typed over the line edit NAME of the window in front
//   cell GRID R C TEXT TEXT typed into a cell of a grid of the window in front
//   shot NAME          the window in front pictured as SEAT_NAME.png

#include <unistd.h>
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <QProcess>
#include <QSocketNotifier>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <memory>

#include "core/program_start.h"
#include "main/frm_main.h"
#include "main/program.h"
#include "support/typing.h"
#include "ui/db_grid.h"
#include "ui/dialogs.h"
#include "warehouse/frm_main.h"
#include "warehouse/program.h"
#include "zelvan/frm_pass.h"

namespace {

// ---- one seat ----

QString programName;
QString seatName;
QString output;
QWidget* mainWindow = nullptr;
int messages = 0;

void say(const QString& line) {
    std::printf("%s\n", qPrintable(line));
    std::fflush(stdout);
}

// The window the user looks at: a modal one, else the main window, else (while the
// program starts) the window that is active.
QWidget* front() {
    if (QWidget* modal = QApplication::activeModalWidget()) {
        return modal;
    }
    if (mainWindow != nullptr && mainWindow->isVisible()) {
        return mainWindow;
    }
    if (QWidget* active = QApplication::activeWindow()) {
        return active;
    }
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible()) {
            return window;
        }
    }
    return mainWindow;
}

void save(const QPixmap& picture, const QString& name) {
    const QString file =
        output + QLatin1Char('/') + seatName + QLatin1Char('_') + name + QStringLiteral(".png");
    picture.save(file);
    say(QStringLiteral("picture ") + file);
}

// Every message is shown as the real box would be, pictured over the window in front and
// answered as the user who wants the action would: "Да" to a question, "Игнорировать"
// to the second seat's start-up warning, else the box's first button.
void pictureMessages() {
    zel::ui::Dialogs::setHandler([](const zel::ui::DialogRequest& request) {
        QWidget* window = front();
        std::unique_ptr<QMessageBox> box(zel::ui::Dialogs::createMessageBox(window, request));
        box->show();
        QApplication::processEvents();
        const QPixmap message = box->grab();
        QPixmap picture = window != nullptr ? window->grab() : message;
        if (window != nullptr) {
            QPainter painter(&picture);
            painter.drawPixmap((picture.width() - message.width()) / 2,
                               (picture.height() - message.height()) / 3, message);
        }
        save(picture, QStringLiteral("%1_message").arg(++messages, 2, 10, QLatin1Char('0')));
        say(QStringLiteral("message ") + request.text.section(u'\n', 0, 0));
        for (const zel::ui::Answer wanted : {zel::ui::Answer::Yes, zel::ui::Answer::Ignore}) {
            if (request.buttons.contains(wanted)) {
                return wanted;
            }
        }
        return request.buttons.first();
    });
}

template <typename T>
T* named(const QString& name) {
    T* found = front()->findChild<T*>(name);
    if (found == nullptr) {
        say(QStringLiteral("no ") + name + QStringLiteral(" in ") + front()->windowTitle());
    }
    return found;
}

zel::ui::DbGrid* mainList() {
    const QString grid = programName == QLatin1String("zelvan61") ? QStringLiteral("dbgrZakaz")
                                                                  : QStringLiteral("DBGrid2");
    // Windows the main window owns have grids of the same name: the one on screen.
    for (zel::ui::DbGrid* candidate : mainWindow->findChildren<zel::ui::DbGrid*>(grid)) {
        if (candidate->isVisible()) {
            return candidate;
        }
    }
    say(QStringLiteral("no ") + grid + QStringLiteral(" on screen"));
    return nullptr;
}

// Types into a cell of `grid` as the user would: its editor opened, the text typed key by
// key, Enter.
void typeIntoCell(zel::ui::DbGrid& grid, int row, int column, const QString& text) {
    const QModelIndex index = grid.model()->index(row, column);
    grid.setCurrentIndex(index);
    grid.edit(index);
    for (QLineEdit* editor : grid.viewport()->findChildren<QLineEdit*>()) {
        if (editor->isVisible()) {
            editor->selectAll();
            zel::testing::typeText(editor, text);
            QTest::keyClick(editor, Qt::Key_Return);
            return;
        }
    }
    say(QStringLiteral("no cell editor in ") + grid.objectName());
}

// Runs one command. Buttons and actions are pressed from the event loop, so that a modal
// window they open runs while the seat keeps taking commands.
void run(const QString& line) {
    const QStringList words = line.split(QLatin1Char(' '));
    const QString command = words.value(0);
    const QString rest = words.mid(2).join(QLatin1Char(' '));
    if (command == QLatin1String("row")) {
        if (zel::ui::DbGrid* grid = mainList()) {
            grid->selectRow(words.value(1).toInt());
        }
    } else if (command == QLatin1String("action")) {
        QAction* action = static_cast<zelvan::TfrmMain*>(mainWindow)->action(words.value(1));
        QTimer::singleShot(0, action, &QAction::trigger);
    } else if (command == QLatin1String("click")) {
        if (auto* button = named<QAbstractButton>(words.value(1))) {
            QTimer::singleShot(0, button, &QAbstractButton::click);
        }
    } else if (command == QLatin1String("type")) {
        if (auto* edit = named<QLineEdit>(words.value(1))) {
            edit->setFocus();
            edit->selectAll();
            zel::testing::typeText(edit, rest);
        }
    } else if (command == QLatin1String("cell")) {
        if (auto* grid = named<zel::ui::DbGrid>(words.value(1))) {
            typeIntoCell(*grid, words.value(2).toInt(), words.value(3).toInt(),
                         words.mid(4).join(QLatin1Char(' ')));
        }
    } else if (command == QLatin1String("shot")) {
        QApplication::processEvents();
        save(front()->grab(), words.value(1));
    }
    // The answer comes once what the command started has had its time.
    QTimer::singleShot(700, [] { say(QStringLiteral("ok")); });
}

void takeCommands() {
    auto* input = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, qApp);
    QObject::connect(input, &QSocketNotifier::activated, [] {
        static QByteArray pending;
        char buffer[4096];
        const ssize_t got = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (got <= 0) {
            QCoreApplication::exit(0);
            std::_Exit(0);
        }
        pending.append(buffer, got);
        qsizetype end = 0;
        while ((end = pending.indexOf('\n')) >= 0) {
            const QString line = QString::fromUtf8(pending.left(end));
            pending.remove(0, end + 1);
            run(line);
        }
    });
}

int runSeat(QApplication& app) {
    QApplication::setQuitOnLastWindowClosed(false);
    pictureMessages();
    if (programName == QLatin1String("zelvan61")) {
        QApplication::setApplicationName(QStringLiteral("Zelvan 6.1"));
        zelvan::Program seat(QDir::currentPath());
        if (!seat.start()) {
            return 1;
        }
        auto& login = seat.login();
        login.findChild<QLineEdit*>(QStringLiteral("edName_User"))
            ->setText(QStringLiteral("admin"));
        login.findChild<QLineEdit*>(QStringLiteral("edPass_User"))
            ->setText(QStringLiteral("admin"));
        login.findChild<QAbstractButton*>(QStringLiteral("btnEnter"))->click();
        mainWindow = &seat.mainWindow();
        mainWindow->resize(1100, 700);
        takeCommands();
        say(QStringLiteral("ok"));
        return app.exec();
    }
    QApplication::setApplicationName(QStringLiteral("Sklad Zelvan"));
    warehouse::Program seat(QDir::currentPath());
    if (!seat.start()) {
        return 1;
    }
    mainWindow = &seat.mainWindow();
    mainWindow->showNormal();
    mainWindow->resize(1100, 700);
    takeCommands();
    say(QStringLiteral("ok"));
    return app.exec();
}

// ---- the scenario ----

class Seat {
  public:
    Seat(const QString& program, const QString& name, const QString& folder) : name_(name) {
        process_.setWorkingDirectory(folder);
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process_.start(QCoreApplication::applicationFilePath(),
                       {QStringLiteral("seat"), program, name, output});
        waitForOk();
    }
    ~Seat() {
        process_.closeWriteChannel();
        if (!process_.waitForFinished(5000)) {
            process_.kill();
            process_.waitForFinished();
        }
    }
    Seat(const Seat&) = delete;
    Seat& operator=(const Seat&) = delete;

    Seat& operator<<(const QString& command) {
        say(name_ + QStringLiteral(" > ") + command);
        process_.write(command.toUtf8() + '\n');
        waitForOk();
        return *this;
    }

  private:
    void waitForOk() {
        for (;;) {
            while (!process_.canReadLine()) {
                if (!process_.waitForReadyRead(60000)) {
                    say(name_ + QStringLiteral(": no answer"));
                    return;
                }
            }
            const QString line = QString::fromUtf8(process_.readLine()).trimmed();
            if (line == QLatin1String("ok")) {
                return;
            }
            say(name_ + QStringLiteral(": ") + line);
        }
    }

    QString name_;
    QProcess process_;
};

void runScenario(const QString& folder) {
    Seat a1(QStringLiteral("zelvan61"), QStringLiteral("a1"), folder);
    Seat a2(QStringLiteral("zelvan61"), QStringLiteral("a2"), folder);
    Seat s1(QStringLiteral("zelstock"), QStringLiteral("s1"), folder);
    Seat s2(QStringLiteral("zelstock"), QStringLiteral("s2"), folder);

    // Both office seats open the card of the same order; the first stores its note.
    a1 << "row 0"
       << "action EditZakaz";
    a2 << "row 0"
       << "action EditZakaz";
    a1 << "type DBEdit14 первое место"
       << "click btnOK";
    a2 << "type DBEdit14 второе место"
       << "shot 1_card_typed"
       << "click btnOK"
       << "shot 2_card_reread"
       << "type DBEdit14 второе место"
       << "click btnOK"
       << "shot 3_list_after_card";

    // Both edit the same client in the client list; the first closes the list first.
    a1 << "action Clients";
    a2 << "action Clients";
    a1 << "cell dbgrClient 0 2 Первое место"
       << "click btnCancel";
    a2 << "cell dbgrClient 0 2 Второе место"
       << "shot 4_client_typed"
       << "click btnCancel"
       << "shot 5_client_reread"
       << "cell dbgrClient 0 2 Второе место"
       << "click btnCancel";

    // The first deletes an order the second still lists, and the second calculates it.
    a1 << "row 1"
       << "action DelZakaz"
       << "shot 6_order_deleted";
    a2 << "row 1"
       << "shot 7_order_chosen"
       << "action Calc"
       << "shot 8_after_calc";

    // Both stock seats edit the same material; the first stores its price.
    s1 << "row 0"
       << "click ToolButton7";
    s2 << "row 0"
       << "click ToolButton7";
    s1 << "type DBEdit3 11"
       << "click btnOk";
    s2 << "type DBEdit3 12"
       << "shot 1_material_typed"
       << "click btnOk"
       << "shot 2_material_reread"
       << "type DBEdit3 12"
       << "click btnOk"
       << "shot 3_list_after_material";

    // The first deletes a material the second still lists; the second books a receipt.
    s1 << "row 1"
       << "click ToolButton8"
       << "shot 4_material_deleted";
    s2 << "row 1"
       << "shot 5_material_chosen"
       << "click ToolButton10"
       << "shot 6_after_receipt";
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Zelvan"));  // where QSettings keep grids
    zel::startInRussian(app);
    const QString mode = QString::fromLocal8Bit(argc > 1 ? argv[1] : "");
    if (mode == QLatin1String("seat") && argc == 5) {
        programName = QString::fromLocal8Bit(argv[2]);
        seatName = QString::fromLocal8Bit(argv[3]);
        output = QString::fromLocal8Bit(argv[4]);
        return runSeat(app);
    }
    if (mode != QLatin1String("run") || argc != 4) {
        std::fprintf(stderr, "seat_screens run START_FOLDER OUTPUT_FOLDER\n");
        return 2;
    }
    output = QDir(QString::fromLocal8Bit(argv[3])).absolutePath();
    QDir().mkpath(output);
    runScenario(QDir(QString::fromLocal8Bit(argv[2])).absolutePath());
    return 0;
}
