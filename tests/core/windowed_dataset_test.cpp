#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QVector>
#include <memory>

#include "core/dataset.h"
#include "core/fb/connection.h"
#include "core/fb/statement.h"
#include "core/fb/transaction.h"
#include "core/schema/columns.h"
#include "core/schema/schema.h"
#include "support/temp_database.h"

namespace col = zel::col;

namespace {

using zel::Dataset;

// Lists read by position in small blocks, so that every test crosses block boundaries.
constexpr int kBlock = 4;

class WindowedDatasetTest : public ::testing::Test {
  protected:
    void SetUp() override {
        connection.attach(database.path());
        transaction.start();
        execute("set generator KLIENT_KOD_GEN to 1000");
        // 30 clients; names repeat (ties broken by the key) and every seventh is null.
        for (int kod = 1; kod <= 30; ++kod) {
            execute(QStringLiteral("insert into KLIENT (KOD, NAME, TIP) values (%1, %2, 'T')")
                        .arg(kod)
                        .arg(kod % 7 == 0 ? QStringLiteral("null")
                                          : QStringLiteral("'Клиент %1'").arg(kod % 5)));
        }
    }

    void execute(const QString& sql) { fb::Statement(transaction, sql).execute(); }

    std::unique_ptr<Dataset> clients(const QString& sql, bool windowed = true) {
        auto dataset = std::make_unique<Dataset>("DSetClients", transaction);
        dataset->setSelectSql(sql);
        dataset->setUpdateTable(zel::schema::table("KLIENT"), "KLIENT_KOD_GEN");
        dataset->setBatchSize(kBlock);
        dataset->setWindowed(windowed);
        dataset->open();
        return dataset;
    }

    static QVector<int> keys(Dataset& dataset) {
        QVector<int> result;
        for (int row = 0; row < dataset.recordCount(); ++row) {
            result.append(dataset.valueAt(row, col::klient::KOD).toInt());
        }
        return result;
    }

    zel::testing::TempDatabase database;
    fb::Connection connection;
    fb::Transaction transaction{connection};
};

TEST_F(WindowedDatasetTest, OnlyPlainlyOrderedStatementsAreWindowed) {
    const struct {
        const char* sql;
        bool windowed;
        int rows;
    } cases[] = {
        {"select * from KLIENT order by NAME", true, 30},
        {"select * from KLIENT where KOD > 3 order by NAME desc, TIP", true, 27},
        {"select * from KLIENT", false, 30},
        {"select * from KLIENT order by upper(NAME)", false, 30},
        {"select first 5 * from KLIENT order by NAME", false, 5},
        {"select NAME, KOD from KLIENT order by TIP", false, 30},  // the order column is not read
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sql);
        auto list = clients(c.sql);
        EXPECT_EQ(list->isWindowed(), c.windowed);
        EXPECT_EQ(list->recordCount(), c.rows);
    }
}

TEST_F(WindowedDatasetTest, RowsAndKeyPositionsFollowTheStatementsOrderWithTiesByKey) {
    // A statement may name the key itself at the end of its order, in either direction.
    for (const char* order :
         {"NAME", "NAME desc", "TIP, NAME desc", "TIP, KOD", "NAME, KOD desc"}) {
        SCOPED_TRACE(order);
        const QString sql = QStringLiteral("select * from KLIENT order by %1").arg(order);
        auto windowed = clients(sql);
        auto sequential = clients(sql + ", KOD", false);
        ASSERT_TRUE(windowed->isWindowed());
        const QVector<int> expected = keys(*sequential);
        EXPECT_EQ(keys(*windowed), expected);
        for (int row = expected.size() - 1; row >= 0; --row) {
            ASSERT_TRUE(windowed->locate(col::klient::KOD, expected.at(row)));
            EXPECT_EQ(windowed->currentRow(), row);
            EXPECT_EQ(windowed->asInt(col::klient::KOD), expected.at(row));
        }
        EXPECT_FALSE(windowed->locate(col::klient::KOD, 999));
        EXPECT_LE(windowed->heldRows(), zel::RowWindow::kCachedBlocks * kBlock);
    }
}

// Opening at a key reads only the blocks around its row; the rest of the list comes in
// at either end as it is needed, the current row staying on the same order.
TEST_F(WindowedDatasetTest, OpeningAtAKeyReadsTheStretchAroundItsRow) {
    for (const char* order : {"NAME", "TIP, NAME desc"}) {
        SCOPED_TRACE(order);
        const QString sql = QStringLiteral("select * from KLIENT order by %1").arg(order);
        auto sequential = clients(sql + ", KOD", false);
        const QVector<int> expected = keys(*sequential);
        for (const int row : {0, 7, static_cast<int>(expected.size()) - 1}) {
            SCOPED_TRACE(row);
            auto windowed = clients(sql);
            windowed->close();
            ASSERT_TRUE(windowed->openAt(col::klient::KOD, expected.at(row)));
            ASSERT_TRUE(windowed->isWindowed());
            EXPECT_EQ(windowed->asInt(col::klient::KOD), expected.at(row));
            EXPECT_LE(windowed->fetchedCount(), 2 * kBlock);
            EXPECT_EQ(windowed->isStartReached(), row < kBlock);
            // The stretch holds the list's rows around the key, in the list's order.
            const int first = row - windowed->currentRow();
            for (int at = 0; at < windowed->fetchedCount(); ++at) {
                EXPECT_EQ(windowed->valueAt(at, col::klient::KOD).toInt(), expected.at(first + at));
            }
            EXPECT_EQ(keys(*windowed), expected);
            EXPECT_EQ(windowed->currentRow(), row);
            EXPECT_EQ(windowed->asInt(col::klient::KOD), expected.at(row));
        }
        auto missing = clients(sql);
        missing->close();
        EXPECT_FALSE(missing->openAt(col::klient::KOD, 999));
        EXPECT_EQ(missing->currentRow(), 0);
        EXPECT_EQ(missing->asInt(col::klient::KOD), expected.first());
        EXPECT_TRUE(missing->isStartReached());
    }
}

TEST_F(WindowedDatasetTest, ReadingBeforeTheStretchMovesTheRowNumbersOn) {
    auto sequential = clients("select * from KLIENT order by NAME, KOD", false);
    const QVector<int> expected = keys(*sequential);
    auto list = clients("select * from KLIENT order by NAME");
    list->close();
    ASSERT_TRUE(list->openAt(col::klient::KOD, expected.at(20)));
    QSignalSpy prepended(list.get(), &Dataset::rowsPrepended);
    const int before = list->currentRow();
    EXPECT_EQ(list->fetchEarlier(1), kBlock);
    EXPECT_EQ(prepended.count(), 1);
    EXPECT_EQ(list->currentRow(), before + kBlock);
    EXPECT_EQ(list->asInt(col::klient::KOD), expected.at(20));
    // Stepping back over the stretch's first row reads the rows before it.
    for (int row = 19; row >= 0; --row) {
        list->prior();
        ASSERT_EQ(list->asInt(col::klient::KOD), expected.at(row));
    }
    EXPECT_EQ(list->currentRow(), 0);
    list->prior();
    EXPECT_TRUE(list->bof());
    EXPECT_TRUE(list->isStartReached());
    EXPECT_EQ(list->fetchEarlier(kBlock), 0);

    // A search by another field starts at the list's first row, not the stretch's.
    list->close();
    ASSERT_TRUE(list->openAt(col::klient::KOD, expected.at(20)));
    ASSERT_FALSE(list->isStartReached());
    ASSERT_TRUE(list->locate(col::klient::NAME, QString("Клиент 0")));
    EXPECT_EQ(list->asInt(col::klient::KOD),
              expected.at(4));  // after the four clients without a name
    EXPECT_FALSE(list->locate(col::klient::NAME, QString("Нет такого")));
    EXPECT_EQ(list->asInt(col::klient::KOD), expected.at(4));
}

TEST_F(WindowedDatasetTest, LastAndFirstReachTheEndsAtOnceAndFewRowsStayInMemory) {
    execute(
        "insert into KLIENT (KOD, NAME) select KOD + 100 * m.n, NAME from KLIENT, "
        "(select 1 as n from rdb$database union all select 2 from rdb$database union all "
        "select 3 from rdb$database) m");
    auto list = clients("select * from KLIENT order by KOD");
    QSignalSpy moved(list.get(), &Dataset::currentRowChanged);
    QSignalSpy reread(list.get(), &Dataset::rowsReread);
    list->last();
    EXPECT_EQ(list->asInt(col::klient::KOD), 330);
    EXPECT_EQ(list->currentRow(), list->fetchedCount() - 1);
    EXPECT_TRUE(list->eof());
    EXPECT_EQ(moved.count(), 1);
    EXPECT_EQ(reread.count(), 1);
    EXPECT_EQ(list->heldRows(), kBlock);
    EXPECT_TRUE(list->isFullyFetched());
    EXPECT_FALSE(list->isStartReached());
    list->first();
    EXPECT_EQ(list->asInt(col::klient::KOD), 1);
    EXPECT_EQ(list->currentRow(), 0);
    EXPECT_EQ(reread.count(), 2);

    // The whole list, 30 blocks, read through: blocks beyond the cache let their rows go
    // and read them again by key when asked for.
    QVector<int> expected;
    for (int hundred = 0; hundred <= 300; hundred += 100) {
        for (int kod = 1; kod <= 30; ++kod) {
            expected.append(hundred + kod);
        }
    }
    EXPECT_EQ(keys(*list), expected);
    EXPECT_LE(list->heldRows(), zel::RowWindow::kCachedBlocks * kBlock);
    EXPECT_EQ(keys(*list), expected);
    ASSERT_TRUE(list->locate(col::klient::KOD, 5));
    EXPECT_EQ(list->currentRow(), 4);
}

// Rows written locally keep their place in the stretch, and the blocks read after the
// writes neither repeat nor lose a row, whichever way the changed rows sort on the server.
TEST_F(WindowedDatasetTest, EditsInsertsAndDeletesKeepTheStretchInPlaceUntilReadAnew) {
    auto list = clients("select * from KLIENT order by NAME");
    auto sequential = clients("select * from KLIENT order by NAME, KOD", false);
    QVector<int> expected = keys(*sequential);

    // The last row of the second block renamed so that it would sort last.
    list->moveTo(kBlock * 2 - 1);
    const int renamed = list->asInt(col::klient::KOD);
    list->setValue(col::klient::NAME, QString("Я последний"));
    list->post();
    // A row inserted before the last row of the third block, named to sort first.
    list->moveTo(kBlock * 3 - 1);
    list->insert();
    const int inserted = list->asInt(col::klient::KOD);
    list->setValue(col::klient::NAME, QString("А вставленный"));
    list->post();
    expected.insert(kBlock * 3 - 1, inserted);
    // The first row of a block deleted; the current row takes the next one.
    list->moveTo(kBlock);
    list->remove();
    EXPECT_EQ(list->asInt(col::klient::KOD), expected.at(kBlock + 1));
    expected.remove(kBlock);
    // An inserted row cancelled.
    list->moveTo(5);
    list->insert();
    list->cancel();
    EXPECT_EQ(list->currentRow(), 5);
    EXPECT_FALSE(list->isFullyFetched());

    EXPECT_EQ(keys(*list), expected);
    for (const int kod : {renamed, inserted, expected.last()}) {
        ASSERT_TRUE(list->locate(col::klient::KOD, kod));
        EXPECT_EQ(list->currentRow(), expected.indexOf(kod));
    }
    EXPECT_EQ(list->valueAt(expected.indexOf(renamed), col::klient::NAME).toString(),
              QString("Я последний"));

    // A row appended goes after the last row.
    list->append();
    const int appended = list->asInt(col::klient::KOD);
    list->setValue(col::klient::NAME, QString("Я самый последний"));
    list->post();
    EXPECT_EQ(list->currentRow(), list->fetchedCount() - 1);
    EXPECT_EQ(list->valueAt(list->currentRow() - 1, col::klient::KOD).toInt(), expected.last());

    list->reopen();
    sequential->reopen();
    EXPECT_EQ(list->asInt(col::klient::KOD), appended);
    EXPECT_EQ(keys(*list), keys(*sequential));
    EXPECT_EQ(keys(*list).indexOf(inserted), 4);  // after the four clients without a name
}

// At the list's end, read from there: the last row deleted, a row inserted before the
// new last one; the rows read before them afterwards neither repeat nor lose a row.
TEST_F(WindowedDatasetTest, WritesAtTheEndOfAStretchReadFromTheEnd) {
    auto sequential = clients("select * from KLIENT order by NAME, KOD", false);
    QVector<int> expected = keys(*sequential);
    auto list = clients("select * from KLIENT order by NAME");
    list->last();
    ASSERT_FALSE(list->isStartReached());
    list->remove();
    expected.removeLast();
    EXPECT_EQ(list->asInt(col::klient::KOD), expected.last());
    EXPECT_EQ(list->currentRow(), list->fetchedCount() - 1);
    list->insert();
    const int inserted = list->asInt(col::klient::KOD);
    list->setValue(col::klient::NAME, QString("А вставленный"));
    list->post();
    expected.insert(expected.size() - 1, inserted);
    EXPECT_EQ(keys(*list), expected);
    ASSERT_TRUE(list->locate(col::klient::KOD, inserted));
    EXPECT_EQ(list->currentRow(), expected.size() - 2);
}

TEST_F(WindowedDatasetTest, AWindowedDetailFollowsItsMaster) {
    for (int kod = 1; kod <= 9; ++kod) {
        execute(QStringLiteral("insert into DOPOSTPECH (KOD, KOD_ZAKAZ, TIP, NUM) "
                               "values (%1, %2, 0, %3)")
                    .arg(kod)
                    .arg(kod % 3 + 1)
                    .arg(10 - kod));
    }
    auto master = clients("select * from KLIENT order by KOD");
    Dataset works("DSetWorks", transaction);
    works.setSelectSql("select * from DOPOSTPECH where KOD_ZAKAZ = :KOD order by NUM");
    works.setBatchSize(2);
    works.setWindowed(true);
    works.setMaster(master.get());
    works.open();
    ASSERT_TRUE(works.isWindowed());
    EXPECT_EQ(keys(works), QVector<int>({9, 6, 3}));
    master->next();
    EXPECT_EQ(keys(works), QVector<int>({7, 4, 1}));
    ASSERT_TRUE(works.locate(col::dopostpech::KOD, 1));
    EXPECT_EQ(works.currentRow(), 2);
    master->last();
    EXPECT_EQ(works.recordCount(), 0);
}

}  // namespace
