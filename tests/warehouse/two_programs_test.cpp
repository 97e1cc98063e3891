#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <csignal>
#include <map>

#include "core/fb/connection.h"
#include "core/fb/statement.h"
#include "core/fb/transaction.h"
#include "warehouse/dm.h"
#include "warehouse/movements.h"

namespace {

constexpr int kWaitMs = 60000;

// The demo database in a folder with its root.cfg, as `make run` prepares it.
class DemoFolder : public ::testing::Test {
  protected:
    void SetUp() override {
        QProcess zeldb;
        zeldb.start(ZELDB_PATH, {"create", database(), "--demo"});
        ASSERT_TRUE(zeldb.waitForFinished(kWaitMs));
        ASSERT_EQ(zeldb.exitCode(), 0) << zeldb.readAllStandardError().toStdString();
        QFile cfg(folder.filePath("root.cfg"));
        ASSERT_TRUE(cfg.open(QIODevice::WriteOnly));
        cfg.write("\r\n" + database().toUtf8() + "\r\n1491\r\n");
    }

    QString database() const { return folder.filePath("zelvan.fdb"); }

    QVariant select(const QString& sql) {
        fb::Connection connection;
        connection.attach(database());
        fb::Transaction transaction(connection);
        transaction.start();
        fb::Statement statement(transaction, sql);
        statement.execute();
        return statement.value(0);
    }

    void start(QProcess& process, const QString& program, const QStringList& arguments) {
        process.setWorkingDirectory(folder.path());
        process.start(program, arguments);
        ASSERT_TRUE(process.waitForStarted(kWaitMs));
    }

    static void waitForReady(QProcess& process) {
        const QDeadlineTimer deadline(kWaitMs);
        while (!process.canReadLine()) {
            ASSERT_FALSE(deadline.hasExpired()) << "the driver never got ready";
            ASSERT_EQ(process.state(), QProcess::Running)
                << process.readAllStandardError().toStdString();
            process.waitForReadyRead(100);
        }
        ASSERT_EQ(process.readLine().trimmed(), "ready");
    }

    // Ends a program as the desktop would at logout; its exit code, -1 for a crash.
    static int terminate(QProcess& process) {
        if (process.processId() <= 0) {
            return -1;
        }
        ::kill(static_cast<pid_t>(process.processId()), SIGTERM);
        if (!process.waitForFinished(kWaitMs) || process.exitStatus() != QProcess::NormalExit) {
            process.kill();
            process.waitForFinished();
            return -1;
        }
        return process.exitCode();
    }

    QTemporaryDir folder;
};

// zelvan61 logged in with a change of an order posted, and zelstock beside it recording
// a receipt, both on the one embedded database file: each program's work is saved.
TEST_F(DemoFolder, ZelvanAndZelstockWriteToOneEmbeddedDatabaseAtOnce) {
    const QString receipt = "select count(*) from MOVE where POSTAV = 'ООО \"Процесс-тест\"'";
    const double before = select("select OSTATOK from MATERIALS where KOD = 2").toDouble();

    QProcess zelvan;
    ASSERT_NO_FATAL_FAILURE(start(zelvan, ZELVAN61_DRIVER_PATH, {"posted"}));
    ASSERT_NO_FATAL_FAILURE(waitForReady(zelvan));
    QProcess zelstock;
    ASSERT_NO_FATAL_FAILURE(start(zelstock, ZELSTOCK_DRIVER_PATH, {"receipt"}));
    ASSERT_NO_FATAL_FAILURE(waitForReady(zelstock));

    // The receipt was committed by the warehouse's refresh cycle while both run.
    EXPECT_EQ(select(receipt).toInt(), 1);
    EXPECT_EQ(select("select KOD_MATERIAL from MOVE where POSTAV = 'ООО \"Процесс-тест\"'").toInt(),
              2);

    EXPECT_EQ(terminate(zelstock), 0) << zelstock.readAllStandardError().toStdString();
    EXPECT_EQ(terminate(zelvan), 0) << zelvan.readAllStandardError().toStdString();
    EXPECT_EQ(select("select count(*) from ZAKAZ where NOTE = 'сигнал'").toInt(), 1);
    EXPECT_EQ(select(receipt).toInt(), 1);
    EXPECT_DOUBLE_EQ(select("select OSTATOK from MATERIALS where KOD = 2").toDouble(), before + 25);
}

// Every stock card of the demo data already holds its running balances: recalculating
// them changes nothing, and each material's balance is its latest movement's.
TEST_F(DemoFolder, DemoStockCardsAreConsistent) {
    warehouse::TDM dm;
    dm.connectTo(database());
    dm.transaction().start();
    const auto values = [&dm](const QString& sql) {
        fb::Statement statement(dm.transaction(), sql);
        statement.open();
        std::map<int, double> result;
        while (statement.fetch()) {
            result[statement.value(0).toInt()] = statement.value(1).toDouble();
        }
        return result;
    };
    const QString moves = "select KOD, OSTATOK from MOVE";
    const QString materials =
        "select KOD, OSTATOK from MATERIALS where KOD in (select KOD_MATERIAL from MOVE)";
    const std::map<int, double> movesBefore = values(moves);
    const std::map<int, double> materialsBefore = values(materials);
    ASSERT_GE(materialsBefore.size(), 5U);
    EXPECT_GT(values("select KOD, KOD_TIP from MOVE where KOD_TIP = 2").size(), 0U)
        << "the demo has issues";
    EXPECT_GT(values("select KOD, KOD_TIP from MOVE where KOD_TIP = 1").size(), 0U)
        << "and receipts";

    for (const auto& [kod, balance] : materialsBefore) {
        warehouse::recalculateBalances(dm, kod, warehouse::startingBalance(dm, kod));
    }
    const std::map<int, double> movesAfter = values(moves);
    const std::map<int, double> materialsAfter = values(materials);
    for (const auto& [kod, balance] : movesBefore) {
        EXPECT_NEAR(movesAfter.at(kod), balance, 1e-6) << "movement " << kod;
    }
    for (const auto& [kod, balance] : materialsBefore) {
        EXPECT_NEAR(materialsAfter.at(kod), balance, 1e-6) << "material " << kod;
    }
    dm.transaction().rollback();
}

}  // namespace
