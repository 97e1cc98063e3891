/*
 * Tests that two driver processes and the test process can share one database file, each seeing
 * the others' committed writes. Each Driver runs the driver program on the fixture's database and
 * talks to it one line per command, one answer line per command. The fixture's members are built
 * in declaration order, so both drivers start before SetUp runs. SetUp then commits one ZAKAZ row
 * through the observer's connection and waits until each driver has answered "ready". observed
 * reads one value in a transaction of its own.
 */
#include <gtest/gtest.h>

#include <QProcess>
#include <QStringList>

#include "core/fb/connection.h"
#include "core/fb/statement.h"
#include "core/fb/transaction.h"
#include "support/temp_database.h"

namespace {

// A second program on the same database: the test driver in its own process. It is
// started without the test's FIREBIRD setting, so it prepares the engine's shared mode
// by itself, as every program of the system does.
class Driver {
  public:
    explicit Driver(const QString& database) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("FIREBIRD"));
        process_.setProcessEnvironment(environment);
        // The database path is the driver's only argument; with a different count it exits without
        // answering "ready".
        process_.start(QStringLiteral(SQL_DRIVER_PATH), {database});
    }
    ~Driver() {
        // Closing standard input ends the driver's command loop, so it exits; one that does not
        // finish within Qt's default wait is killed.
        process_.closeWriteChannel();
        if (!process_.waitForFinished()) {
            process_.kill();
            process_.waitForFinished();
        }
    }

    // Waits until a whole line is buffered; a partial line is not taken as an answer.
    QString answer() {
        while (!process_.canReadLine()) {
            // A driver that waits on a lock never answers: that is a failure, not a delay.
            if (!process_.waitForReadyRead(60000)) {
                return QStringLiteral("no answer");
            }
        }
        return QString::fromUtf8(process_.readLine()).trimmed();
    }
    QString send(const QString& command) {
        process_.write((command + u'\n').toUtf8());
        return answer();
    }

  private:
    QProcess process_;
};

class SharedDatabaseTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The test process stays attached all along: a third process on the file.
        observer.attach(database.path());
        transaction.start();
        fb::Statement(transaction, "insert into ZAKAZ (KOD, NAMEORG) values (1, 'Начало')")
            .execute();
        transaction.commit();
        // Both drivers are already running from member construction, so this only waits until each
        // one has attached.
        ASSERT_EQ(first.answer(), "ready");
        ASSERT_EQ(second.answer(), "ready");
    }

    // Starts and commits a transaction on every call, so each read begins after the drivers'
    // earlier commits.
    QString observed(const QString& sql) {
        transaction.start();
        fb::Statement select(transaction, sql);
        select.execute();
        const QString value = select.value(0).toString();
        transaction.commit();
        return value;
    }

    zel::testing::TempDatabase database;
    fb::Connection observer;
    fb::Transaction transaction{observer};
    Driver first{database.path()};
    Driver second{database.path()};
};

TEST_F(SharedDatabaseTest, TwoProcessesWriteToOneEmbeddedDatabaseAndSeeEachOther) {
    for (const QString command :
         {"start",
          "exec insert into USERS (KOD_USER, NAME_USER, TIP_USER) values (71, 'Иванова', 1)",
          "commit"}) {
        EXPECT_EQ(first.send(command), "ok") << command.toStdString();
    }
    for (const QString command :
         {"start",
          "exec insert into USERS (KOD_USER, NAME_USER, TIP_USER) values (72, 'Петров', 2)",
          "commit"}) {
        EXPECT_EQ(second.send(command), "ok") << command.toStdString();
    }
    // A new transaction for the first driver, started after the second committed row 72, so the
    // read below can find it.
    EXPECT_EQ(first.send("start"), "ok");
    EXPECT_EQ(first.send("value select NAME_USER from USERS where KOD_USER = 72"), "ok Петров");
    EXPECT_EQ(observed("select count(*) from USERS where KOD_USER in (71, 72)"), "2");
    EXPECT_EQ(observed("select NAME_USER from USERS where KOD_USER = 71"), "Иванова");
}

TEST_F(SharedDatabaseTest, SecondWriterOfARowFailsAtOnceWithTheServersText) {
    EXPECT_EQ(first.send("start"), "ok");
    EXPECT_EQ(second.send("start"), "ok");
    EXPECT_EQ(first.send("exec update ZAKAZ set NAMEORG = 'Первый' where KOD = 1"), "ok");

    // The first driver's update of row 1 is still uncommitted, so this update is expected to fail
    // straight away.
    const QString refused = second.send("exec update ZAKAZ set NAMEORG = 'Второй' where KOD = 1");
    EXPECT_TRUE(refused.startsWith("error ")) << refused.toStdString();
    EXPECT_TRUE(refused.contains("update conflicts with concurrent update"))
        << refused.toStdString();

    EXPECT_EQ(first.send("commit"), "ok");
    EXPECT_EQ(second.send("rollback"), "ok");
    EXPECT_EQ(observed("select NAMEORG from ZAKAZ where KOD = 1"), "Первый");
}

}  // namespace
