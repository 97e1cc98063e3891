/*
 * Tests the login window against a temporary database seeded with four users in three roles. It
 * checks how the name and password are matched, what the login and main windows do on success,
 * failure and cancel, and how the marker in root.cfg guards the start-up. LoginTest::SetUp fills
 * USERS, writes root.cfg with the marker, then builds a Workstation and shows its login, so every
 * test starts from a marked root.cfg and a visible login. ScriptedDialogs records each dialog
 * request and gives the answer queued with answerNext; tests read back its requests and texts.
 * Some tests build a second Workstation on the same database to act as another copy of the
 * program.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>
#include <memory>

#include "core/fb/connection.h"
#include "core/fb/statement.h"
#include "core/root_cfg.h"
#include "core/schema/columns.h"
#include "support/temp_database.h"
#include "support/widget_driver.h"
#include "ui/scripted_dialogs.h"
#include "zelvan/dm.h"
#include "zelvan/frm_pass.h"
#include "zelvan/session.h"

namespace col = zel::col;

namespace {

using zel::testing::child;
using zel::testing::click;
using zel::ui::Answer;
using zel::ui::DialogKind;
using zelvan::Session;
using zelvan::TDM;
using zelvan::TfrmPass;

// The question the start-up guard asks when root.cfg carries no marker; tests compare it whole, so
// it must match the form's text character for character.
const QString kGuardQuestion = QString::fromUtf8(
    "Программа Zelvan уже запущена или предыдущее завершение программы было аварийным. "
    "Нажмите Игнорировать, если требуется возобновление работы после аврийного завершения.");

// Lets tests compare root.cfg byte for byte before and after an action; a failed open is reported
// as a non-fatal failure that names the path.
QByteArray fileBytes(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

// One workstation: its data module, its session and its hidden main window, started
// from the folder of the test database, whose root.cfg points at it.
struct Workstation {
    // The spy is built in the initializer list from login, which is declared before loggedIn, so
    // it already exists; the members are declared in the order each needs: dm uses session, and
    // login uses dm, session and mainWindow. endProgram is replaced by a counter, so a cancel or a
    // refused guard ends nothing real.
    Workstation(const zel::testing::TempDatabase& database)
        : loggedIn(&login, &TfrmPass::loggedIn) {
        // startFolder is the folder where the fixture writes root.cfg, so the guard reads the file
        // the test controls.
        dm.connectTo(database.path());
        session.startFolder = database.folder();
        session.endProgram = [this] { ++programEnds; };
    }

    // Fills the name field, then the password field, through the widget driver, before a click on
    // Enter.
    void type(const QString& name, const QString& password) {
        zel::testing::retype(login, "edName_User", name);
        zel::testing::retype(login, "edPass_User", password);
    }
    void clickEnter() { click(login, "btnEnter"); }
    // Reads what each field holds now; after a failed attempt this shows which fields the form
    // cleared.
    QString name() const { return child<QLineEdit>(login, "edName_User")->text(); }
    QString password() const { return child<QLineEdit>(login, "edPass_User")->text(); }

    Session session;
    TDM dm{session};
    QWidget mainWindow;
    TfrmPass login{dm, session, &mainWindow};
    // Goes up by one on each call of session.endProgram: Cancel, Escape and the guard's Cancel
    // each add one.
    int programEnds = 0;
    // Counts emissions of TfrmPass::loggedIn; each successful login adds one.
    QSignalSpy loggedIn;
};

class LoginTest : public ::testing::Test {
  protected:
    // Four users: code 1 with role 0, code 2 with password 1111 and role 1, code 3 with a null
    // password and role 2, and code 4 named 007. The generator is set to 4 so that rows added
    // through it get codes from 5 up. The data is committed and root.cfg is written before the
    // Workstation connects and the login shows, so the guard finds the marker unless a test
    // rewrites the file.
    void SetUp() override {
        fb::Connection connection;
        connection.attach(database.path());
        fb::Transaction transaction(connection);
        transaction.start();
        for (const char* sql : {"insert into USERS (KOD_USER, NAME_USER, PASS_USER, TIP_USER) "
                                "values (1, 'admin', 'admin', 0)",
                                "insert into USERS (KOD_USER, NAME_USER, PASS_USER, TIP_USER) "
                                "values (2, 'Иванова', '1111', 1)",
                                "insert into USERS (KOD_USER, NAME_USER, PASS_USER, TIP_USER) "
                                "values (3, 'Петров', null, 2)",
                                "insert into USERS (KOD_USER, NAME_USER, PASS_USER, TIP_USER) "
                                "values (4, '007', 'x', 1)",
                                "set generator USERS_KOD_USER_GEN to 4"}) {
            // All five statements run in one transaction, which is committed once after the loop.
            fb::Statement(transaction, QString::fromUtf8(sql)).execute();
        }
        transaction.commit();
        rootCfg.writeWithMarker(location);
        // Built only after the commit, so the data module's connection sees the seeded users.
        station = std::make_unique<Workstation>(database);
        station->login.showAtStartup();
    }

    // Declared first because rootCfg and location are initialized from it.
    zel::testing::TempDatabase database;
    zel::RootCfg rootCfg{database.folder()};
    // An empty server and the database path; the same location is written into root.cfg with or
    // without the marker.
    const zel::DatabaseLocation location{QString(), database.path()};
    zel::ui::ScriptedDialogs dialogs;
    // Held by pointer so that it is created in SetUp, after the users exist.
    std::unique_ptr<Workstation> station;
};

// The caption is checked both on the widget and on its native window. The password field echoes
// one star per character, so three characters give "***" even with a non-Latin letter among them,
// while text() still returns what was typed.
TEST_F(LoginTest, TheTitleIsTheCaptionAloneAndThePasswordShowsAsStars) {
    const QString caption = QString::fromUtf8("Введите имя пользователя и пароль");
    EXPECT_EQ(station->login.windowTitle(), caption);
    ASSERT_NE(station->login.windowHandle(), nullptr);
    EXPECT_EQ(station->login.windowHandle()->title(), caption);

    station->type(QString::fromUtf8("Иванова"), QString::fromUtf8("1ы1"));
    const auto* edPass = child<QLineEdit>(station->login, "edPass_User");
    EXPECT_EQ(edPass->displayText(), "***");
    EXPECT_EQ(station->password(), QString::fromUtf8("1ы1"));
}

// Right after showAtStartup the main window is disabled and hidden, and the login is shown
// modeless with the users dataset already open.
TEST_F(LoginTest, StartUpDisablesTheMainWindowAndShowsTheLoginWithTheUsersOpen) {
    EXPECT_FALSE(station->mainWindow.isEnabled());
    EXPECT_FALSE(station->mainWindow.isVisible());
    EXPECT_TRUE(station->login.isVisible());
    EXPECT_FALSE(station->login.isModal());
    EXPECT_TRUE(station->dm.DSetUsers->isActive());
    EXPECT_EQ(station->login.windowTitle(), QString::fromUtf8("Введите имя пользователя и пароль"));
}

// Matching is exact: letter case, a trailing blank and leading zeros all count, and a user with a
// null password does not match a non-empty one. A wrong name clears both fields and focuses the
// name field; a wrong password keeps the name, clears the password and focuses the password field.
TEST_F(LoginTest, AFailedAttemptNamesWhatWasWrongAndClearsTheFieldsToRetype) {
    struct Case {
        const char* name;
        const char* password;
        const char* message;
        const char* nameAfter;
    };
    const QString wrongName = QString::fromUtf8("Не правильно введено имя пользователя.");
    const QString wrongPassword = QString::fromUtf8("Не правильно введен пароль.");
    const Case cases[] = {
        {"иванова", "1111", "name", ""},  // letter case of the name
        {"ADMIN", "admin", "name", ""},
        {"Иванова ", "1111", "name", ""},  // a trailing blank
        {"7", "x", "name", ""},            // "007" is a name, not the number 7
        {"", "", "name", ""},
        {"Иванова", "1112", "password", "Иванова"},
        {"admin", "Admin", "password", "admin"},  // letter case of the password
        {"Иванова", "1111 ", "password", "Иванова"},
        {"Петров", "x", "password", "Петров"},  // a user without a password
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(std::string(each.name) + " / " + each.password);
        // Failures pile up in the same window, so each case counts the requests made before it and
        // expects exactly one more.
        const qsizetype asked = dialogs.requests().size();
        station->type(QString::fromUtf8(each.name), QString::fromUtf8(each.password));
        station->clickEnter();

        ASSERT_EQ(dialogs.requests().size(), asked + 1);
        EXPECT_EQ(dialogs.texts().last(),
                  std::string(each.message) == "name" ? wrongName : wrongPassword);
        EXPECT_EQ(station->name(), QString::fromUtf8(each.nameAfter));
        EXPECT_EQ(station->password(), QString());
        // Focus goes to the field that was at fault.
        QLineEdit* focused = std::string(each.message) == "name"
                                 ? child<QLineEdit>(station->login, "edName_User")
                                 : child<QLineEdit>(station->login, "edPass_User");
        EXPECT_EQ(station->login.focusWidget(), focused);
        EXPECT_TRUE(station->login.isVisible());
        EXPECT_FALSE(station->mainWindow.isEnabled());
    }
    // After all nine failures nothing has logged in or ended the program, and the marker is still
    // there because only a successful login removes it.
    EXPECT_EQ(station->loggedIn.count(), 0);
    EXPECT_EQ(station->programEnds, 0);
    EXPECT_TRUE(rootCfg.read().hasMarker());
}

// With the marker in place the login raises no dialog. Code 2 has TIP_USER 1, which maps to
// kManager. The login opens the common-settings dataset, leaves a transaction running, and
// rewrites root.cfg without the marker but with the same empty server and path.
TEST_F(LoginTest, ALoginAfterACleanEndIsSilentRemembersTheUserAndRemovesTheMarker) {
    station->type(QString::fromUtf8("Иванова"), "1111");
    station->clickEnter();

    // On failure, prints every dialog text joined by bars to show what was asked.
    EXPECT_TRUE(dialogs.requests().isEmpty()) << dialogs.texts().join("|").toStdString();
    EXPECT_EQ(station->loggedIn.count(), 1);
    EXPECT_TRUE(station->mainWindow.isEnabled());
    EXPECT_FALSE(station->login.isVisible());
    EXPECT_EQ(station->session.user.role, zelvan::kManager);
    EXPECT_EQ(station->session.user.kodUser, 2);
    EXPECT_EQ(station->session.user.name, QString::fromUtf8("Иванова"));
    EXPECT_TRUE(station->dm.DSetObsh->isActive());
    EXPECT_TRUE(station->dm.transaction().inTransaction());

    const zel::RootCfgContent after = rootCfg.read();
    EXPECT_FALSE(after.hasMarker());
    EXPECT_EQ(after.location.server, QString());
    EXPECT_EQ(after.location.path, database.path());
    EXPECT_EQ(station->programEnds, 0);
}

// A null PASS_USER is matched by an empty field; code 3 has TIP_USER 2, which maps to
// kTechnologist.
TEST_F(LoginTest, AUserWithoutAPasswordLogsInWithAnEmptyField) {
    station->type(QString::fromUtf8("Петров"), "");
    station->clickEnter();
    EXPECT_EQ(station->loggedIn.count(), 1);
    EXPECT_EQ(station->session.user.role, zelvan::kTechnologist);
    EXPECT_EQ(station->session.user.kodUser, 3);
}

TEST_F(LoginTest, LoginCancelAndEscapeEndTheProgramWithoutTouchingRootCfg) {
    const QByteArray before = fileBytes(rootCfg.filePath());
    click(station->login, "btnCancel");
    EXPECT_EQ(station->programEnds, 1);
    // Escape is sent to the name field and still reaches the form.
    QTest::keyClick(child<QLineEdit>(station->login, "edName_User"), Qt::Key_Escape);
    EXPECT_EQ(station->programEnds, 2);
    EXPECT_EQ(fileBytes(rootCfg.filePath()), before);
    EXPECT_EQ(station->loggedIn.count(), 0);
    EXPECT_TRUE(dialogs.requests().isEmpty());
}

// With the marker removed, a correct login makes the guard ask a confirmation with Cancel and
// Ignore. Cancel ends the program, keeps the main window disabled and leaves the file's bytes
// unchanged.
TEST_F(LoginTest, WithoutTheMarkerTheGuardAsksAndCancelEndsTheProgramLeavingRootCfgAsItWas) {
    rootCfg.writeWithoutMarker(location);
    const QByteArray before = fileBytes(rootCfg.filePath());
    // The answer is queued before the click because the question is asked during the click.
    dialogs.answerNext(Answer::Cancel);
    station->type("admin", "admin");
    station->clickEnter();

    ASSERT_EQ(dialogs.requests().size(), 1);
    EXPECT_EQ(dialogs.requests().first().kind, DialogKind::Confirmation);
    EXPECT_EQ(dialogs.requests().first().text, kGuardQuestion);
    EXPECT_EQ(dialogs.requests().first().buttons,
              QVector<Answer>({Answer::Cancel, Answer::Ignore}));
    EXPECT_EQ(station->programEnds, 1);
    EXPECT_EQ(station->loggedIn.count(), 0);
    EXPECT_FALSE(station->mainWindow.isEnabled());
    EXPECT_EQ(fileBytes(rootCfg.filePath()), before);
}

TEST_F(LoginTest, WithoutTheMarkerIgnoreGoesOnAndRewritesRootCfgWithoutIt) {
    // zelbase's save leaves exactly two lines.
    rootCfg.rewriteExisting(location);
    // Ignore lets the login go on as if the marker had been found, and root.cfg is written again
    // without the marker. TIP_USER 0 gives kAdministrator.
    dialogs.answerNext(Answer::Ignore);
    station->type("admin", "admin");
    station->clickEnter();

    ASSERT_EQ(dialogs.requests().size(), 1);
    EXPECT_EQ(dialogs.requests().first().text, kGuardQuestion);
    EXPECT_EQ(station->programEnds, 0);
    EXPECT_EQ(station->loggedIn.count(), 1);
    EXPECT_TRUE(station->mainWindow.isEnabled());
    EXPECT_EQ(station->session.user.role, zelvan::kAdministrator);
    const zel::RootCfgContent after = rootCfg.read();
    EXPECT_FALSE(after.hasMarker());
    EXPECT_EQ(after.location.path, database.path());
}

// changeUser hides the main window, shows the login again and writes the marker back with the same
// path. It keeps the last name and password in the fields, reopens the users and closes the common
// settings. Because the marker is back, Return in the password field logs the same user in a
// second time with no question.
TEST_F(LoginTest, ChangeOfUserLeavesTheMarkerAndOffersTheSameLoginAgainSilently) {
    station->type(QString::fromUtf8("Иванова"), "1111");
    station->clickEnter();
    ASSERT_EQ(station->loggedIn.count(), 1);
    // Shown first so that the hide done by changeUser can be observed.
    station->mainWindow.show();
    ASSERT_FALSE(rootCfg.read().hasMarker());

    station->login.changeUser();

    EXPECT_FALSE(station->mainWindow.isVisible());
    EXPECT_TRUE(station->login.isVisible());
    EXPECT_TRUE(rootCfg.read().hasMarker());
    EXPECT_EQ(rootCfg.read().marker, QString("1491"));
    EXPECT_EQ(rootCfg.read().location.path, database.path());
    EXPECT_EQ(station->name(), QString::fromUtf8("Иванова"));
    EXPECT_EQ(station->password(), QString("1111"));
    EXPECT_TRUE(station->dm.DSetUsers->isActive());
    EXPECT_FALSE(station->dm.DSetObsh->isActive());

    // Enter logs the same user in again, and the guard finds the marker.
    QTest::keyClick(child<QLineEdit>(station->login, "edPass_User"), Qt::Key_Return);
    EXPECT_TRUE(dialogs.requests().isEmpty()) << dialogs.texts().join("|").toStdString();
    EXPECT_EQ(station->loggedIn.count(), 2);
    EXPECT_FALSE(rootCfg.read().hasMarker());
    EXPECT_EQ(station->session.user.kodUser, 2);
}

// The administrator posts a new row through the managers' dataset, then changes user. A second
// Workstation has its own connection, so it can log the new user in only if changeUser committed
// the posted row. The new user logs in as a manager.
TEST_F(LoginTest, ChangeOfUserCommitsWhatWasPosted) {
    station->type("admin", "admin");
    station->clickEnter();
    zelvan::TDM& dm = station->dm;
    dm.DSetMan->open();
    dm.DSetMan->append();
    dm.DSetMan->setValue(col::users::NAME_USER, QString::fromUtf8("Новый"));
    dm.DSetMan->setValue(col::users::PASS_USER, "5");
    dm.DSetMan->post();

    station->login.changeUser();

    // Another workstation sees the new user: the work was committed.
    Workstation other(database);
    other.login.showAtStartup();
    other.type(QString::fromUtf8("Новый"), "5");
    other.clickEnter();
    EXPECT_EQ(other.loggedIn.count(), 1);
    EXPECT_EQ(other.session.user.role, zelvan::kManager);
}

// Once the first copy has logged in, the marker is gone, so a second copy from the same folder is
// asked the guard question. Its Cancel ends only the second copy. The text list holds exactly one
// entry, so the first copy's login raised no dialog.
TEST_F(LoginTest, ASecondCopyFromTheSameFolderIsAskedWhileTheFirstIsLoggedIn) {
    station->type("admin", "admin");
    station->clickEnter();
    ASSERT_EQ(station->loggedIn.count(), 1);

    Workstation second(database);
    second.login.showAtStartup();
    dialogs.answerNext(Answer::Cancel);
    second.type(QString::fromUtf8("Иванова"), "1111");
    second.clickEnter();
    EXPECT_EQ(dialogs.texts(), QStringList({kGuardQuestion}));
    EXPECT_EQ(second.programEnds, 1);
    EXPECT_EQ(second.loggedIn.count(), 0);
}

}  // namespace
