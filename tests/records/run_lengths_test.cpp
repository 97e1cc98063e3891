// An order's run lengths stored and read back, replaced all or nothing, and refused with
// the upgrade notice on a database of the previous version.
#include <gtest/gtest.h>

#include <QDateTime>
#include <functional>
#include <initializer_list>

#include "core/fb/connection.h"
#include "core/fb/error.h"
#include "core/fb/statement.h"
#include "core/fb/transaction.h"
#include "records/run_lengths.h"
#include "support/temp_database.h"

namespace {

using zel::records::StoredRun;

class RunLengthsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        connection.attach(database.path());
        transaction.start();
    }

    void execute(const QString& sql) {
        transaction.start();
        fb::Statement(transaction, sql).execute();
        transaction.commit();
    }

    QVariant value(const QString& sql) {
        fb::Statement select(transaction, sql);
        select.execute();
        return select.value(0);
    }
    int count(const QString& sql) { return value(sql).toInt(); }
    QString text(const QString& sql) { return value(sql).toString(); }

    zel::testing::TempDatabase database;
    fb::Connection connection;
    fb::Transaction transaction{connection};
    const QDateTime calculated{QDate(2026, 12, 13), QTime(14, 30, 5)};
};

TEST_F(RunLengthsTest, RunsAreStoredInTheirOrderAndReplacedWhole) {
    const QString longSheet = QString(70, QChar(u'ш'));
    const QVector<StoredRun> runs{
        {1000, 13440.0, 13.44, 10000.0, QString(), calculated},
        {500, 8960.5, 17.92, 6800.25, QStringLiteral("310х470 из 620х940"), calculated},
        {5000, 40320.0, 8.06, 30000.0, longSheet, calculated}};
    zel::records::replaceRunLengths(transaction, 7, runs);
    zel::records::replaceRunLengths(transaction, 8, {runs.first()});

    QVector<StoredRun> expected = runs;
    expected[2].sheet = longSheet.left(64);
    EXPECT_EQ(zel::records::loadRunLengths(transaction, 7), expected);
    EXPECT_EQ(text("select list(NUM || '=' || TIRAZ) from (select NUM, TIRAZ from ZAKTIRAZ "
                   "where KOD_ZAKAZ = 7 order by NUM)"),
              "1=1000,2=500,3=5000");
    EXPECT_EQ(count("select count(*) from ZAKTIRAZ where KOD_ZAKAZ = 7 and FORMATLIST is null"), 1);

    // A second calculation replaces the first one's rows, and no other order's.
    zel::records::replaceRunLengths(transaction, 7, {runs.at(1)});
    EXPECT_EQ(zel::records::loadRunLengths(transaction, 7), QVector<StoredRun>{runs.at(1)});
    EXPECT_EQ(zel::records::loadRunLengths(transaction, 8), QVector<StoredRun>{runs.first()});
    zel::records::replaceRunLengths(transaction, 7, {});
    EXPECT_TRUE(zel::records::loadRunLengths(transaction, 7).isEmpty());
    EXPECT_EQ(count("select count(*) from ZAKTIRAZ"), 1);
}

// A run the database refuses part-way (a trigger stands for any failure of the server)
// leaves the order's stored runs as they were, and the transaction usable.
TEST_F(RunLengthsTest, AFailurePartWayKeepsTheStoredRuns) {
    transaction.commit();
    execute("create exception RUN_REFUSED 'refused'");
    execute(
        "create trigger REFUSE_RUN for ZAKTIRAZ before insert as begin "
        "if (new.TIRAZ = 13) then exception RUN_REFUSED; end");
    transaction.start();
    const QVector<StoredRun> stored{{1000, 100.0, 0.1, 80.0, QString(), calculated}};
    zel::records::replaceRunLengths(transaction, 7, stored);

    EXPECT_THROW(
        zel::records::replaceRunLengths(transaction, 7,
                                        {{2000, 150.0, 0.075, 120.0, QString(), calculated},
                                         {13, 50.0, 3.85, 40.0, QString(), calculated}}),
        fb::Error);
    EXPECT_EQ(zel::records::loadRunLengths(transaction, 7), stored);
    transaction.commit();
    transaction.start();
    EXPECT_EQ(zel::records::loadRunLengths(transaction, 7), stored);
}

// A database of the previous version has no run-length table: the feature says which
// command brings it up to date, and nothing else is disturbed.
TEST_F(RunLengthsTest, APreviousVersionsDatabaseGetsTheUpgradeNotice) {
    EXPECT_TRUE(zel::records::runLengthsAvailable(transaction));
    transaction.commit();
    execute("drop table ZAKTIRAZ");
    transaction.start();
    EXPECT_FALSE(zel::records::runLengthsAvailable(transaction));
    const QString notice = zel::records::runLengthsMissingNotice(transaction);
    EXPECT_TRUE(notice.contains("zeldb upgrade " + database.path())) << notice.toStdString();
    EXPECT_TRUE(notice.contains("ZAKTIRAZ"));
    for (const auto& attempt : std::initializer_list<std::function<void()>>{
             [&] { zel::records::loadRunLengths(transaction, 7); },
             [&] { zel::records::replaceRunLengths(transaction, 7, {}); }}) {
        try {
            attempt();
            ADD_FAILURE() << "no refusal";
        } catch (const zel::records::RunLengthsMissing& refusal) {
            EXPECT_EQ(refusal.notice(), notice);
        }
    }
    EXPECT_EQ(count("select count(*) from OBSH"), 1);
}

}  // namespace
