/*
 * Runs against a Firebird server reached over the network rather than a file opened in-process.
 * SetUp creates a fresh database with zel::schema::createDatabase in a temporary directory and
 * keeps its localhost: connection string, and each test then attaches one or two connections. The
 * tests check the dialect and a write-then-read round trip. They also check that a second
 * transaction updating a row another transaction has changed fails at once while still seeing its
 * snapshot. Last, they check that zel's error helpers turn such a conflict and a killed attachment
 * into Russian messages.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "core/database_error.h"
#include "core/fb/connection.h"
#include "core/fb/error.h"
#include "core/fb/statement.h"
#include "core/fb/transaction.h"
#include "core/schema/create_database.h"

namespace {

// These tests talk to the Firebird server on 127.0.0.1 that the test command starts,
// through the remote syntax "localhost:/path" of the first line of root.cfg.
class ServerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        // The server process runs under its own account and must be able to write here.
        QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                              QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                              QFileDevice::WriteOther | QFileDevice::ExeOther);
        // The localhost: prefix makes the client go through the server instead of opening the file
        // directly.
        location = "localhost:" + dir.filePath("server.fdb");
        fb::Connection creator;
        zel::schema::createDatabase(creator, location);
        // The creating connection is detached so each test starts with only its own attachments.
        creator.detach();
    }

    QTemporaryDir dir;
    QString location;
};

TEST_F(ServerTest, ConnectsByHostAndPathInDialectOne) {
    fb::Connection connection;
    connection.attach(location);
    // Databases made by createDatabase are expected to use SQL dialect 1.
    EXPECT_EQ(connection.sqlDialect(), 1);
    fb::Transaction transaction(connection);
    transaction.start();
    fb::Statement insert(transaction,
                         "insert into USERS (KOD_USER, NAME_USER, TIP_USER) values (:K, :N, 1)");
    // The key is taken from the USERS generator before the insert.
    insert.setParameter("K", fb::nextGeneratorValue(transaction, "USERS_KOD_USER_GEN"));
    insert.setParameter("N", QString::fromUtf8("Менеджер"));
    insert.execute();
    // Commit then restart, so the name is read back in a new transaction after the write is
    // committed.
    transaction.commit();
    transaction.start();
    fb::Statement select(transaction, "select NAME_USER from USERS");
    select.execute();
    EXPECT_EQ(select.value(0).toString(), QString::fromUtf8("Менеджер"));
}

TEST_F(ServerTest, ConcurrentWorkstationsConflictAtOnceAndNothingIsLost) {
    fb::Connection first;
    fb::Connection second;
    first.attach(location);
    second.attach(location);
    fb::Transaction firstTransaction(first);
    fb::Transaction secondTransaction(second);
    // The row is committed before both transactions start, so each one sees it in its snapshot.
    firstTransaction.start();
    fb::Statement(firstTransaction, "insert into ZAKAZ (KOD, NAMEORG) values (1, 'Начало')")
        .execute();
    firstTransaction.commit();
    firstTransaction.start();
    secondTransaction.start();

    // The first transaction changes the row and holds it uncommitted.
    fb::Statement(firstTransaction, "update ZAKAZ set NAMEORG = 'Первая станция' where KOD = 1")
        .execute();
    try {
        // The second update must fail immediately rather than wait for the first transaction, and
        // the engine text must name the concurrent update conflict.
        fb::Statement(secondTransaction,
                      "update ZAKAZ set NAMEORG = 'Вторая станция' where KOD = 1")
            .execute();
        FAIL() << "the second workstation's update was not refused";
    } catch (const fb::Error& error) {
        EXPECT_TRUE(error.text().contains("update conflicts with concurrent update"))
            << error.what();
    }
    // The second workstation's snapshot still shows the committed row.
    fb::Statement stale(secondTransaction, "select NAMEORG from ZAKAZ where KOD = 1");
    stale.execute();
    EXPECT_EQ(stale.value(0).toString(), QString::fromUtf8("Начало"));

    // After the first commit, only a transaction started afterwards on the second connection sees
    // the change.
    firstTransaction.commit();
    secondTransaction.commit();
    secondTransaction.start();
    fb::Statement fresh(secondTransaction, "select NAMEORG from ZAKAZ where KOD = 1");
    fresh.execute();
    EXPECT_EQ(fresh.value(0).toString(), QString::fromUtf8("Первая станция"));
}

// Over the network the server's refusals read as on the embedded engine: a conflict with
// another workstation, and a workstation the administrator cut off.
TEST_F(ServerTest, ConflictsAndACutConnectionAreExplainedInRussian) {
    fb::Connection first;
    fb::Connection second;
    first.attach(location);
    second.attach(location);
    fb::Transaction firstWork(first);
    fb::Transaction secondWork(second);
    firstWork.start();
    fb::Statement(firstWork, "insert into ZAKAZ (KOD, NAMEORG) values (1, 'Начало')").execute();
    firstWork.commit();
    firstWork.start();
    secondWork.start();
    fb::Statement(firstWork, "update ZAKAZ set NAMEORG = 'Первая' where KOD = 1").execute();
    try {
        fb::Statement(secondWork, "update ZAKAZ set NAMEORG = 'Вторая' where KOD = 1").execute();
        FAIL() << "the second workstation's update was not refused";
    } catch (const fb::Error& error) {
        // The expected text says the record was changed or deleted by another user and asks to
        // press F5 and retry, followed by a blank line before the engine's details.
        EXPECT_TRUE(zel::databaseErrorMessage(error).startsWith(
            "Запись изменена или удалена другим пользователем. Нажмите F5, чтобы увидеть его "
            "изменения, и повторите.\n\n"))
            << error.what();
    }
    firstWork.commit();
    // The refused transaction is rolled back before the second connection is used again.
    secondWork.rollback();

    secondWork.start();
    // CURRENT_CONNECTION gives this attachment's id, so the first connection can delete its
    // MON$ATTACHMENTS row and cut the second connection off.
    fb::Statement self(secondWork, "select CURRENT_CONNECTION from RDB$DATABASE");
    self.execute();
    firstWork.start();
    fb::Statement cut(firstWork, "delete from MON$ATTACHMENTS where MON$ATTACHMENT_ID = :ID");
    cut.setParameter("ID", self.value(0));
    cut.execute();
    firstWork.commit();
    try {
        fb::Statement(secondWork, "update ZAKAZ set NAMEORG = 'Вторая' where KOD = 1").execute();
        FAIL() << "the cut workstation still wrote";
    } catch (const fb::Error& error) {
        // The next statement on the cut connection fails; it must classify as ConnectionLost and
        // be explained as having no link to the database.
        EXPECT_EQ(zel::classifyDatabaseError(error), zel::DatabaseFailure::ConnectionLost)
            << error.what();
        EXPECT_TRUE(zel::databaseErrorMessage(error).startsWith("Нет связи с базой данных"));
    }
    // The value committed by the first connection survives the cut.
    firstWork.start();
    fb::Statement stored(firstWork, "select NAMEORG from ZAKAZ where KOD = 1");
    stored.execute();
    EXPECT_EQ(stored.value(0).toString(), QString::fromUtf8("Первая"));
}

}  // namespace
