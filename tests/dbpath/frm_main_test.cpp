/*
 * Tests the database-path window TfrmMain, which reads root.cfg from the folder it is given when
 * it is constructed. Each test writes raw root.cfg bytes into a temporary folder, opens the window
 * and drives its widgets by object name. It then checks the fields, the bytes written back and the
 * dialog requests recorded by a ScriptedDialogs member. Line one of the file holds the server,
 * empty for a local database, and line two holds the path. Saving writes back only those two
 * lines.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include "dbpath/frm_main.h"
#include "support/bare_database.h"
#include "support/temp_database.h"
#include "support/widget_driver.h"
#include "ui/radio_group.h"
#include "ui/scripted_dialogs.h"

namespace {

using zel::dbpath::TfrmMain;
using zel::testing::child;
using zel::testing::click;
using zel::ui::Answer;
using zel::ui::ScriptedDialogs;

// Each test gets a fresh temporary folder, and one ScriptedDialogs that lives for the whole test.
class ZelbaseTest : public ::testing::Test {
  protected:
    // The bytes are raw, so each test controls the CRLF line ends and the encoding exactly; a
    // failed ASSERT here returns only from this helper.
    void writeCfg(const QByteArray& bytes) {
        QFile file(dir.filePath("root.cfg"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QByteArray cfgBytes() const {
        QFile file(dir.filePath("root.cfg"));
        // The sentinel keeps a missing file from ever equalling expected content, including an
        // empty expectation.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }
    // The window is shown so that later isVisible checks can tell whether OK or Cancel closed it.
    std::unique_ptr<TfrmMain> open() {
        auto window = std::make_unique<TfrmMain>(dir.path());
        window->show();
        return window;
    }
    static zel::ui::RadioGroup* kind(TfrmMain& w) {
        return child<zel::ui::RadioGroup>(w, "RadioGroup1");
    }

    QTemporaryDir dir;
    ScriptedDialogs dialogs;
};

TEST_F(ZelbaseTest, ShowsARemoteLocationWithoutTheColon) {
    // A non-empty line one selects remote, and its last character is dropped, so "db-server:"
    // shows as "db-server".
    writeCfg("db-server:\r\n/srv/zelvan.gdb\r\n1491\r\n");
    auto w = open();
    EXPECT_EQ(w->windowTitle(), QString::fromUtf8("Путь к БД"));
    EXPECT_EQ(kind(*w)->itemIndex(), TfrmMain::kRemote);
    EXPECT_EQ(child<QLineEdit>(*w, "Edit1")->text(), "db-server");
    EXPECT_TRUE(child<QLineEdit>(*w, "Edit1")->isEnabled());
    EXPECT_EQ(child<QLineEdit>(*w, "Edit2")->text(), "/srv/zelvan.gdb");
    EXPECT_TRUE(dialogs.requests().isEmpty());
}

// The dropped character need not be a colon: "server" becomes "serve".
TEST_F(ZelbaseTest, DropsTheLastCharacterOfLineOneWhateverItIs) {
    writeCfg("server\r\n/p.gdb\r\n");
    auto w = open();
    EXPECT_EQ(child<QLineEdit>(*w, "Edit1")->text(), "serve");
}

TEST_F(ZelbaseTest, LocalLocationDisablesTheServerField) {
    writeCfg("\r\n/srv/zelvan.gdb\r\n");
    auto w = open();
    EXPECT_EQ(kind(*w)->itemIndex(), TfrmMain::kLocal);
    EXPECT_FALSE(child<QLineEdit>(*w, "Edit1")->isEnabled());
    // Switching the radio group to remote re-enables Edit1 with no other input.
    kind(*w)->setItemIndex(TfrmMain::kRemote);
    EXPECT_TRUE(child<QLineEdit>(*w, "Edit1")->isEnabled());
}

TEST_F(ZelbaseTest, UnreadableFileIsReportedInRussianAndTheWindowOpensEmptyAndLocal) {
    struct Case {
        const char* name;
        bool asFolder;  // root.cfg is a folder, which no user can read as a file
        const char* reason;
    };
    // Each case uses its own folder and its own ScriptedDialogs, so the single expected request is
    // the one raised during this construction.
    for (const Case& c : {Case{"missing", false, "Файл не найден"},
                          Case{"a folder", true, "Это папка, а не файл"}}) {
        SCOPED_TRACE(c.name);
        QTemporaryDir folder;
        if (c.asFolder) {
            ASSERT_TRUE(QDir(folder.path()).mkdir("root.cfg"));
        }
        ScriptedDialogs boxes;
        TfrmMain w(folder.path());
        ASSERT_EQ(boxes.requests().size(), 1);
        EXPECT_EQ(boxes.requests().first().kind, zel::ui::DialogKind::Error);
        const QString text = boxes.texts().first();
        EXPECT_TRUE(text.contains("root.cfg")) << text.toStdString();
        EXPECT_TRUE(text.contains(QString::fromUtf8(c.reason))) << text.toStdString();
        // Any two English-looking words fail this, for example "No such", so the text must be
        // Russian apart from "root.cfg", which contains no space.
        EXPECT_FALSE(text.contains(QRegularExpression("[A-Za-z]{3,} [a-z]{2,}")))
            << text.toStdString();
        EXPECT_EQ(kind(w)->itemIndex(), TfrmMain::kLocal);
        EXPECT_TRUE(child<QLineEdit>(w, "Edit1")->text().isEmpty());
        EXPECT_TRUE(child<QLineEdit>(w, "Edit2")->text().isEmpty());
    }
}

TEST_F(ZelbaseTest, EscapeActsAsCancel) {
    writeCfg("srv:\r\n/p.gdb\r\n1491\r\n");
    auto w = open();
    w->activateWindow();
    // Escape only reaches the window once it is active, so the test waits for that before pressing
    // it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    child<QLineEdit>(*w, "Edit2")->setText("/other.gdb");
    QTest::keyClick(child<QLineEdit>(*w, "Edit2"), Qt::Key_Escape);
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(cfgBytes(), QByteArray("srv:\r\n/p.gdb\r\n1491\r\n"));
}

TEST_F(ZelbaseTest, OkWritesExactlyTwoLinesAndDropsTheMarker) {
    writeCfg("old:\r\n/old.gdb\r\n1491\r\n");
    auto w = open();
    child<QLineEdit>(*w, "Edit1")->setText("new-host");
    child<QLineEdit>(*w, "Edit2")->setText(QString::fromUtf8("/базы/новая.gdb"));
    click(*w, "Button1");
    EXPECT_EQ(cfgBytes(),
              QByteArray("new-host:\r\n/\xE1\xE0\xE7\xFB/\xED\xEE\xE2\xE0\xFF.gdb\r\n"));
    EXPECT_FALSE(w->isVisible());
}

TEST_F(ZelbaseTest, SavingUnchangedWritesTheSameLineOneBack) {
    writeCfg("srv:\r\n/p.gdb\r\n1491\r\n");
    auto w = open();
    click(*w, "Button1");
    // Line one read as "srv" is saved as "srv:", and the third line is not kept.
    EXPECT_EQ(cfgBytes(), QByteArray("srv:\r\n/p.gdb\r\n"));
}

TEST_F(ZelbaseTest, LocalOkWritesAnEmptyLineOneEvenWithServerText) {
    writeCfg("srv:\r\n/p.gdb\r\n");
    auto w = open();
    kind(*w)->setItemIndex(TfrmMain::kLocal);
    click(*w, "Button1");
    // Edit1 still holds "srv" here, but the local choice wins and line one is written empty.
    EXPECT_EQ(cfgBytes(), QByteArray("\r\n/p.gdb\r\n"));
}

TEST_F(ZelbaseTest, OkWithTheFileGoneReportsItWritesNothingAndStays) {
    writeCfg("\r\n/p.gdb\r\n");
    auto w = open();
    // The file is removed after the window has read it, so only the save step meets the missing
    // file. Saving must not recreate it and must leave the window open.
    QFile::remove(dir.filePath("root.cfg"));
    click(*w, "Button1");
    ASSERT_EQ(dialogs.requests().size(), 1);
    EXPECT_EQ(dialogs.requests().first().kind, zel::ui::DialogKind::Error);
    EXPECT_FALSE(QFile::exists(dir.filePath("root.cfg")));
    EXPECT_TRUE(w->isVisible());
}

TEST_F(ZelbaseTest, CancelClosesWithoutWriting) {
    writeCfg("srv:\r\n/p.gdb\r\n1491\r\n");
    auto w = open();
    child<QLineEdit>(*w, "Edit2")->setText("/other.gdb");
    click(*w, "Button2");
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(cfgBytes(), QByteArray("srv:\r\n/p.gdb\r\n1491\r\n"));
}

TEST_F(ZelbaseTest, BrowsingOffersGdbAndFdbAndCancelKeepsThePath) {
    writeCfg("\r\n/p.gdb\r\n");
    auto w = open();
    click(*w, "Button4");
    ASSERT_EQ(dialogs.fileRequests().size(), 1);
    EXPECT_TRUE(dialogs.fileRequests().first().filter.contains("*.gdb"));
    EXPECT_TRUE(dialogs.fileRequests().first().filter.contains("*.fdb"));
    // No file is queued for this first request, so it acts as a cancelled dialog and Edit2 keeps
    // its path.
    EXPECT_EQ(child<QLineEdit>(*w, "Edit2")->text(), "/p.gdb");

    // Queues the answer for the next file dialog only.
    dialogs.chooseFileNext("/data/chosen.fdb");
    click(*w, "Button4");
    EXPECT_EQ(child<QLineEdit>(*w, "Edit2")->text(), "/data/chosen.fdb");
}

TEST_F(ZelbaseTest, TestReportsSuccessAndFailureFromTheTypedTextsOnly) {
    zel::testing::TempDatabase database;
    // The path in root.cfg leads nowhere, so a success shows that the test uses Edit2's text. The
    // final check shows that testing never saves.
    writeCfg("\r\n/nowhere/in/the/file.gdb\r\n");
    auto w = open();
    child<QLineEdit>(*w, "Edit2")->setText(database.path());
    click(*w, "Button3");
    click(*w, "Button3");  // the second test closes the first connection first
    EXPECT_EQ(dialogs.texts(), QStringList({QString::fromUtf8("Успешное соединение!!!"),
                                            QString::fromUtf8("Успешное соединение!!!")}));
    EXPECT_TRUE(w->isTestConnected());

    child<QLineEdit>(*w, "Edit2")->setText(dir.filePath("absent.fdb"));
    click(*w, "Button3");
    EXPECT_EQ(dialogs.texts().last(), QString::fromUtf8("Нет соеденения с БД!!!"));
    EXPECT_EQ(dialogs.requests().last().kind, zel::ui::DialogKind::Warning);
    EXPECT_FALSE(w->isTestConnected());
    EXPECT_EQ(cfgBytes(), QByteArray("\r\n/nowhere/in/the/file.gdb\r\n"));
}

// The test connects by the programs' own rule: a database they would refuse fails it,
// and the reason follows the usual text.
TEST_F(ZelbaseTest, TestRefusesADatabaseTheProgramsCannotWorkWith) {
    struct Case {
        const char* name;
        int dialect;
        const char* reason;
    };
    writeCfg("\r\n/p.gdb\r\n");
    auto w = open();
    for (const Case& c :
         {Case{"dialect 3", 3, "диалектом SQL 3"}, Case{"no tables of the system", 1, "OBSH"}}) {
        SCOPED_TRACE(c.name);
        const QString path = dir.filePath(QString("bare%1.fdb").arg(c.dialect));
        // Each case creates its own database file, named by its dialect. The dialect 1 case stands
        // for a database that lacks the tables the programs expect, so its reason names OBSH.
        zel::testing::createBareDatabase(path, c.dialect);
        child<QLineEdit>(*w, "Edit2")->setText(path);
        click(*w, "Button3");
        // The first line of the warning is always the fixed text, and the reason comes on the
        // lines after it.
        const QStringList lines = dialogs.texts().last().split('\n');
        EXPECT_EQ(lines.first(), QString::fromUtf8("Нет соеденения с БД!!!"));
        EXPECT_TRUE(dialogs.texts().last().contains(QString::fromUtf8(c.reason)))
            << dialogs.texts().last().toStdString();
        EXPECT_EQ(dialogs.requests().last().kind, zel::ui::DialogKind::Warning);
        EXPECT_FALSE(w->isTestConnected());
    }
}

}  // namespace
