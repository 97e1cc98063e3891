#include <gtest/gtest.h>

#include <QList>
#include <QStringList>

#include "core/data_module.h"
#include "core/dataset.h"
#include "core/fb/connection.h"
#include "core/fb/error.h"
#include "core/fb/statement.h"
#include "core/fb/transaction.h"
#include "core/schema/schema.h"
#include "core/write_guard.h"
#include "support/temp_database.h"

namespace {

using zel::DatasetError;
using zel::WriteGuard;
using zel::writeWhole;

// The lines the program writes to its log while this lives.
class CapturedLog {
  public:
    CapturedLog() { previous_ = qInstallMessageHandler(&CapturedLog::keep); }
    ~CapturedLog() {
        qInstallMessageHandler(previous_);
        lines().clear();
    }
    CapturedLog(const CapturedLog&) = delete;
    CapturedLog& operator=(const CapturedLog&) = delete;

    QString text() const { return lines().join(QLatin1Char('\n')); }

  private:
    static QStringList& lines() {
        static QStringList kept;
        return kept;
    }
    static void keep(QtMsgType, const QMessageLogContext&, const QString& message) {
        lines().append(message);
    }
    QtMessageHandler previous_ = nullptr;
};

class WriteGuardTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dm.connectTo(database.path());
        dm.refreshCycle({});
    }

    void addClient(int kod) {
        fb::Statement insert(dm.transaction(),
                             "insert into KLIENT (KOD, NAME) values (:KOD, 'Клиент')");
        insert.setParameter("KOD", kod);
        insert.execute();
    }

    // A write with nothing to read again after an undo.
    void whole(const std::function<void()>& steps) { writeWhole(dm, steps, {}); }

    // The clients as the data module's transaction sees them.
    QList<int> clients() { return clientsIn(dm.transaction()); }

    static QList<int> clientsIn(fb::Transaction& transaction) {
        fb::Statement select(transaction, "select KOD from KLIENT order by KOD");
        select.open();
        QList<int> kods;
        while (select.fetch()) {
            kods.append(select.value(0).toInt());
        }
        return kods;
    }

    // Cuts the data module's connection from the server's side, as an administrator (or
    // a server restart) does: the next call on it fails.
    void loseConnection() {
        fb::Statement own(dm.transaction(), "select current_connection from rdb$database");
        own.execute();
        const QVariant attachment = own.value(0);
        fb::Connection administrator;
        administrator.attach(database.path());
        fb::Transaction transaction(administrator);
        transaction.start();
        fb::Statement cut(transaction, "delete from MON$ATTACHMENTS where MON$ATTACHMENT_ID = :ID");
        cut.setParameter("ID", attachment);
        cut.execute();
        transaction.commit();
    }

    zel::testing::TempDatabase database;
    zel::DataModule dm;
};

TEST_F(WriteGuardTest, AnInnerWriteUndoneLeavesTheOuterOneToGoOn) {
    whole([&] {
        addClient(1);
        EXPECT_THROW(whole([&] {
                         addClient(2);
                         throw DatasetError("отказ");
                     }),
                     DatasetError);
        EXPECT_EQ(clients(), QList<int>({1}));
        addClient(3);
    });
    EXPECT_EQ(clients(), QList<int>({1, 3}));

    // The same with the guards themselves: an inner guard left without commit undoes its
    // own writes only, however deep.
    WriteGuard outer(dm.transaction());
    addClient(4);
    {
        WriteGuard middle(dm.transaction());
        addClient(5);
        {
            WriteGuard inner(dm.transaction());
            addClient(6);
            EXPECT_NE(inner.savepoint(), middle.savepoint());
            EXPECT_NE(inner.savepoint(), outer.savepoint());
        }
        middle.commit();
    }
    outer.commit();
    EXPECT_EQ(clients(), QList<int>({1, 3, 4, 5}));
}

TEST_F(WriteGuardTest, AnOuterWriteUndoneTakesTheCommittedInnerOneWithIt) {
    addClient(9);  // posted before: not the write's to undo
    EXPECT_THROW(whole([&] {
                     addClient(1);
                     whole([&] { addClient(2); });
                     WriteGuard inner(dm.transaction());
                     addClient(3);
                     inner.commit();
                     throw DatasetError("отказ");
                 }),
                 DatasetError);
    EXPECT_EQ(clients(), QList<int>({9}));

    // Nor is it when the write fails in the database.
    addClient(7);
    EXPECT_THROW(whole([&] { addClient(7); }), fb::Error);  // the key is taken
    dm.refreshCycle({});
    EXPECT_EQ(clients(), QList<int>({7, 9}));
}

TEST_F(WriteGuardTest, EveryGuardHasASavepointOfItsOwn) {
    QStringList names;
    for (int round = 0; round < 3; ++round) {
        WriteGuard first(dm.transaction());
        WriteGuard second(dm.transaction());
        names << first.savepoint() << second.savepoint();
        second.commit();
        first.commit();
    }
    names.removeDuplicates();
    EXPECT_EQ(names.size(), 6) << names.join(' ').toStdString();
}

// The connection is lost in the middle of a write: the undo cannot reach the server
// either. The caller sees the write's own error, the failed undo is in the log beside
// it, and the server has dropped everything the transaction held.
TEST_F(WriteGuardTest, ALostConnectionKeepsTheFirstErrorAndLogsTheFailedUndo) {
    CapturedLog log;
    try {
        whole([&] {
            addClient(1);
            loseConnection();
            throw DatasetError("первая ошибка");
        });
        FAIL() << "the error was not passed on";
    } catch (const DatasetError& error) {
        EXPECT_EQ(error.message(), "первая ошибка");
    }
    EXPECT_TRUE(log.text().contains("первая ошибка")) << log.text().toStdString();
    EXPECT_TRUE(log.text().contains("не удалось")) << log.text().toStdString();
    EXPECT_FALSE(dm.transaction().inTransaction());

    fb::Connection later;
    later.attach(database.path());
    fb::Transaction transaction(later);
    transaction.start();
    EXPECT_TRUE(clientsIn(transaction).isEmpty());
}

TEST_F(WriteGuardTest, AGuardLeftByAnErrorAfterTheConnectionWasLostLogsItsFailedUndo) {
    CapturedLog log;
    QString savepoint;
    try {
        WriteGuard guard(dm.transaction());
        savepoint = guard.savepoint();
        addClient(1);
        loseConnection();
        addClient(2);
        FAIL() << "the lost connection went unnoticed";
    } catch (const fb::Error&) {
        // The error of the write reaches the caller: the guard's end threw nothing else.
    }
    EXPECT_TRUE(log.text().contains(savepoint)) << log.text().toStdString();
    EXPECT_TRUE(log.text().contains("не удалось")) << log.text().toStdString();
}

// A step that ends the transaction (a refresh cycle in the middle of a write) leaves the
// savepoint nothing to return to: the transaction the failed write continued in is
// rolled back whole instead and a new one started, so nothing of that part is committed.
TEST_F(WriteGuardTest, AnUndoThatCannotReturnToItsSavepointRollsTheTransactionBack) {
    CapturedLog log;
    EXPECT_THROW(whole([&] {
                     addClient(1);
                     dm.commitAndRestart();
                     addClient(2);
                     throw DatasetError("первая ошибка");
                 }),
                 DatasetError);
    EXPECT_TRUE(dm.transaction().inTransaction());
    EXPECT_EQ(clients(), QList<int>({1})) << "the part before the commit cannot be undone";
    EXPECT_TRUE(log.text().contains("первая ошибка")) << log.text().toStdString();
}

// The datasets the write touched show what is stored once it is undone, also those it
// closed on its way.
TEST_F(WriteGuardTest, TheTouchedDatasetsAreReadAgainAfterTheUndo) {
    addClient(1);
    dm.refreshCycle({});
    zel::Dataset* listed = dm.addDataset("DSetClients", "select * from KLIENT order by KOD");
    listed->setUpdateTable(zel::schema::table("KLIENT"), "KLIENT_KOD_GEN");
    zel::Dataset* closed = dm.addDataset("DSetOther", "select * from KLIENT order by KOD");
    listed->open();
    closed->open();
    EXPECT_THROW(writeWhole(dm, {listed, closed},
                            [&] {
                                listed->remove();
                                closed->close();
                                throw DatasetError("отказ");
                            }),
                 DatasetError);
    ASSERT_TRUE(listed->isActive());
    EXPECT_EQ(listed->recordCount(), 1);
    ASSERT_TRUE(closed->isActive());
    EXPECT_EQ(closed->recordCount(), 1);
}

}  // namespace
