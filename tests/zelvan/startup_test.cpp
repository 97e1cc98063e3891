/*
 * Tests connectDataModule at start-up in three cases: a folder without root.cfg, root.cfg pointing
 * at databases the program refuses, and a database from the previous version. Each case builds its
 * own temporary folder, database, ScriptedDialogs, Session and TDM. It then checks the return
 * value and the one message shown, or that none is shown.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <functional>

#include "core/fb/connection.h"
#include "core/fb/statement.h"
#include "core/fb/transaction.h"
#include "support/bare_database.h"
#include "support/temp_database.h"
#include "ui/scripted_dialogs.h"
#include "zelvan/dm.h"
#include "zelvan/session.h"
#include "zelvan/startup.h"

namespace {

// Writes an empty first line and the database path on the second, each ended by CR LF.
void writeRootCfg(const QTemporaryDir& folder, const QString& databasePath) {
    QFile file(folder.filePath("root.cfg"));
    // In a void helper, ASSERT only returns from the helper; the caller goes on.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("\r\n" + databasePath.toUtf8() + "\r\n");
}

// Without root.cfg the connection fails with a single message. It names the missing file, explains
// the colon and the full path the file holds, and gives the create command.
TEST(StartUp, MissingRootCfgSaysWhatTheFileHoldsAndHowToMakeADatabase) {
    QTemporaryDir folder;
    zel::ui::ScriptedDialogs dialogs;
    zelvan::Session session;
    zelvan::TDM dm{session};
    EXPECT_FALSE(zelvan::connectDataModule(dm, folder.path()));
    ASSERT_EQ(dialogs.texts().size(), 1);
    const QString text = dialogs.texts().first();
    for (const char* part :
         {"Файл не найден", "root.cfg", "двоеточием", "полный путь", "zeldb create"}) {
        EXPECT_TRUE(text.contains(QString::fromUtf8(part))) << part << "\n" << text.toStdString();
    }
    // zelbase only rewrites an existing file: it cannot be the advice.
    EXPECT_FALSE(text.contains("zelbase")) << text.toStdString();
}

// A database that answers but is not one of the system's: the usual first line, then why.
TEST(StartUp, RefusedDatabaseShowsTheReasonAfterTheUsualMessage) {
    // A bare dialect 3 database, a bare dialect 1 database with no tables, and a copy of the test
    // database with OBSH emptied. Each must be refused with one message whose first line is the
    // usual connection error and which then contains the reason. The connection is left closed.
    struct Case {
        const char* name;
        std::function<void(const QString& path)> make;
        const char* reason;
    };
    const Case cases[] = {
        {"dialect 3", [](const QString& path) { zel::testing::createBareDatabase(path, 3); },
         "диалектом SQL 3"},
        {"no tables", [](const QString& path) { zel::testing::createBareDatabase(path, 1); },
         "нет таблиц программы"},
        {"no settings row",
         [](const QString& path) {
             // The copy is made while the source database exists; the source goes away when the
             // lambda returns and the copy stays.
             zel::testing::TempDatabase database;
             ASSERT_TRUE(QFile::copy(database.path(), path));
             fb::Connection connection;
             connection.attach(path);
             fb::Transaction transaction(connection);
             transaction.start();
             fb::Statement(transaction, "delete from OBSH").execute();
             transaction.commit();
         },
         "нет строки общих параметров"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir folder;
        const QString path = folder.filePath("zelvan.fdb");
        c.make(path);
        writeRootCfg(folder, path);
        zel::ui::ScriptedDialogs dialogs;
        zelvan::Session session;
        zelvan::TDM dm{session};
        EXPECT_FALSE(zelvan::connectDataModule(dm, folder.path()));
        ASSERT_EQ(dialogs.texts().size(), 1);
        const QString text = dialogs.texts().first();
        EXPECT_EQ(text.split('\n').first(), QString::fromUtf8("Ошибка связи с БД!!!"));
        EXPECT_TRUE(text.contains(QString::fromUtf8(c.reason))) << text.toStdString();
        EXPECT_FALSE(dm.connection().isConnected());
    }
}

// A database of the previous version (no table of run lengths) is used as it is, after
// one warning that names the command bringing it up to date; an up-to-date one says
// nothing.
TEST(StartUp, APreviousVersionsDatabaseWarnsOnceAndConnects) {
    // The unchanged copy connects silently. Dropping ZAKTIRAZ makes it look like the previous
    // version: it still connects with the common settings open, but shows one warning that names
    // the table and the upgrade command with this path.
    for (const bool previous : {false, true}) {
        SCOPED_TRACE(previous);
        QTemporaryDir folder;
        const QString path = folder.filePath("zelvan.fdb");
        {
            zel::testing::TempDatabase database;
            ASSERT_TRUE(QFile::copy(database.path(), path));
        }
        if (previous) {
            fb::Connection connection;
            connection.attach(path);
            fb::Transaction transaction(connection);
            transaction.start();
            fb::Statement(transaction, "drop table ZAKTIRAZ").execute();
            transaction.commit();
        }
        writeRootCfg(folder, path);
        zel::ui::ScriptedDialogs dialogs;
        zelvan::Session session;
        zelvan::TDM dm{session};
        ASSERT_TRUE(zelvan::connectDataModule(dm, folder.path()));
        EXPECT_TRUE(dm.DSetObsh->isActive());
        if (!previous) {
            EXPECT_TRUE(dialogs.texts().isEmpty());
            // An up-to-date database has nothing more to check.
            continue;
        }
        ASSERT_EQ(dialogs.texts().size(), 1);
        const QString text = dialogs.texts().first();
        EXPECT_TRUE(text.contains("ZAKTIRAZ")) << text.toStdString();
        EXPECT_TRUE(text.contains("zeldb upgrade " + path)) << text.toStdString();
    }
}

}  // namespace
