/*
 * Tests moving, deleting and copying orders of the register against a fresh database. Each test
 * adds orders and calculations through the register fixture, commits, opens the main list with
 * openWorkingList, runs one of moveOrders, deleteOrders or copyOrder, and then reads columns back
 * with orderValue, count, childCount and calculationOf. Lock conflicts come from an
 * OtherWorkstation, a second attachment that holds an uncommitted update. Those tests check that a
 * failed operation leaves every row as it was and the list is shown again. Where a test needs to
 * see what persists, dm.refresh runs the commit that the operations themselves leave to the next
 * refresh cycle.
 */
#include <gtest/gtest.h>

#include <QDateTime>

#include "core/fb/connection.h"
#include "core/fb/error.h"
#include "core/fb/transaction.h"
#include "core/schema/columns.h"
#include "order_register_fixture.h"
#include "orders/order_copy.h"
#include "orders/order_deletion.h"
#include "orders/order_lists.h"
#include "orders/order_moves.h"

namespace col = zel::col;

namespace {

using zelvan::copyOrder;
using zelvan::deleteOrders;
using zelvan::moveOrders;

// Adds only the second attachment to the register fixture; orders, calculations and readings all
// come from OrderRegisterTest.
class OrderOperationsTest : public zelvan::testing::OrderRegisterTest {
  protected:
    // A second workstation on the same database, holding its changes uncommitted.
    struct OtherWorkstation {
        // The members are declared connection first, so the transaction is built bound to a
        // connection that is not yet attached; the body attaches and only then starts the
        // transaction. On destruction the transaction goes before the connection.
        explicit OtherWorkstation(const QString& path) {
            connection.attach(path);
            transaction.start();
        }
        // Runs in the held transaction and is never committed here, so the rows it touches stay
        // locked until the test rolls it back.
        void execute(const QString& sql) { fb::Statement(transaction, sql).execute(); }
        fb::Connection connection;
        fb::Transaction transaction{connection};
    };
};

// The numbers already present are 41, "abc" (read as 0) and order 24's 7, so the largest is 41 and
// the estimates without a number get 42, 43 and 44.
TEST_F(OrderOperationsTest, MovingToTheCurrentOrdersNumbersInListOrderAndDatesNow) {
    addOrder(1, zelvan::kCurrentOrders, "2026-01-05 10:00:00", "41");
    addOrder(2, zelvan::kArchive, "2026-01-06 10:00:00", "abc");
    addOrder(21, zelvan::kEstimates, "2026-02-03 10:00:00");
    addOrder(22, zelvan::kEstimates, "2026-02-01 10:00:00");
    addOrder(23, zelvan::kEstimates, "2026-02-02 10:00:00");
    addOrder(24, zelvan::kEstimates, "2026-02-04 10:00:00", "7");
    commit();
    session.listIndex = zelvan::kEstimates;
    openWorkingList();

    // A one-second margin on each side of the call; the DATA of every moved order must fall inside
    // it.
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    // Keys in list order, as the main window collects them: by date.
    const QVariant returned =
        moveOrders(dm, *dm.DSetZakaz, {22, 23, 21, 24}, 23, zelvan::kCurrentOrders);
    const QDateTime after = QDateTime::currentDateTime().addSecs(1);

    // The key passed as current comes back unchanged when that order is still in the list.
    EXPECT_EQ(returned.toInt(), 23);
    const struct {
        int kod;
        const char* num;
    } expected[] = {{22, "42"}, {23, "43"}, {21, "44"}, {24, "7"}};
    // Numbers follow the order of the keys as passed, not the keys' values: 22 gets 42 and 21 gets
    // 44. Order 24 already had 7 and keeps it.
    for (const auto& order : expected) {
        SCOPED_TRACE(order.kod);
        EXPECT_EQ(orderValue(order.kod, "KOD_ARCHIV").toInt(), zelvan::kCurrentOrders);
        EXPECT_EQ(orderValue(order.kod, "NUM").toString(), order.num);
        const QDateTime data = orderValue(order.kod, "DATA").toDateTime();
        EXPECT_TRUE(data >= before && data <= after) << data.toString().toStdString();
    }
    // The second cycle committed: another attachment sees the moves.
    OtherWorkstation other(database.path());
    // Five orders: order 1, which was already current, plus the four moved.
    fb::Statement seen(other.transaction, "select count(*) from ZAKAZ where KOD_ARCHIV = 0");
    seen.execute();
    EXPECT_EQ(seen.value(0).toInt(), 5);
}

// Each pass deletes the orders and adds them again, so the move of one target cannot carry over
// into the next.
TEST_F(OrderOperationsTest, MovingToTheEstimatesOrTheArchiveKeepsNumberAndDate) {
    for (const int target : {zelvan::kEstimates, zelvan::kArchive}) {
        SCOPED_TRACE(target);
        execute("delete from ZAKAZ");
        addOrder(1, zelvan::kCurrentOrders, "2026-01-05 10:00:00", "41");
        addOrder(2, zelvan::kCurrentOrders, "2026-01-06 11:00:00");
        commit();
        session.listIndex = zelvan::kCurrentOrders;
        openWorkingList();
        moveOrders(dm, *dm.DSetZakaz, {1, 2}, 1, target);
        EXPECT_EQ(orderValue(1, "KOD_ARCHIV").toInt(), target);
        EXPECT_EQ(orderValue(2, "KOD_ARCHIV").toInt(), target);
        // Moving away from the current orders neither numbers nor dates an order: 41 stays, a null
        // number stays null, and DATA keeps its stored time.
        EXPECT_EQ(orderValue(1, "NUM").toString(), "41");
        EXPECT_FALSE(orderValue(2, "NUM").isValid());
        EXPECT_EQ(orderValue(2, "DATA").toDateTime(), QDateTime(QDate(2026, 1, 6), QTime(11, 0)));
        // The shown list is the current orders', and both orders have left it.
        EXPECT_TRUE(dm.DSetZakaz->isEmpty()) << "the list shown was reopened";
    }
}

// Order 2 is in the archive, not in the estimates list that is shown, so it keeps its list and
// gets no number. Order 1 gets "1" because no order has a number yet.
TEST_F(OrderOperationsTest, AKeyNoLongerInTheListIsSkipped) {
    addOrder(1, zelvan::kEstimates, "2026-01-05 10:00:00");
    addOrder(2, zelvan::kArchive, "2026-01-06 10:00:00");
    commit();
    session.listIndex = zelvan::kEstimates;
    openWorkingList();
    moveOrders(dm, *dm.DSetZakaz, {1, 2}, 1, zelvan::kCurrentOrders);
    EXPECT_EQ(orderValue(1, "NUM").toString(), "1");
    EXPECT_EQ(orderValue(2, "KOD_ARCHIV").toInt(), zelvan::kArchive);
    EXPECT_FALSE(orderValue(2, "NUM").isValid());
}

// The last of three orders is locked by another workstation: the two before it were
// already moved and numbered, and go back with the rest.
TEST_F(OrderOperationsTest, AConflictDuringAMoveLeavesEveryOrderWhereItWas) {
    addOrder(1, zelvan::kCurrentOrders, "2026-01-05 10:00:00", "41");
    addOrder(21, zelvan::kEstimates, "2026-02-01 10:00:00");
    addOrder(22, zelvan::kEstimates, "2026-02-02 10:00:00");
    addOrder(23, zelvan::kEstimates, "2026-02-03 10:00:00");
    commit();
    session.listIndex = zelvan::kEstimates;
    openWorkingList(21);
    OtherWorkstation other(database.path());
    // An uncommitted update of order 23 by the other attachment makes the move's write to that row
    // fail.
    other.execute("update ZAKAZ set NOTE = 'занято' where KOD = 23");

    EXPECT_THROW(moveOrders(dm, *dm.DSetZakaz, {21, 22, 23}, 21, zelvan::kCurrentOrders),
                 fb::Error);
    // The list is shown again with all three estimates, in date order.
    EXPECT_EQ(listed(*dm.DSetZakaz), QList<int>({21, 22, 23})) << "the list is shown again";
    // The other attachment's lock is released before dm.refresh commits.
    other.transaction.rollback();
    // What the next refresh cycle commits: nothing of the failed move.
    dm.refresh(21);
    for (const int kod : {21, 22, 23}) {
        SCOPED_TRACE(kod);
        EXPECT_EQ(orderValue(kod, "KOD_ARCHIV").toInt(), zelvan::kEstimates);
        EXPECT_FALSE(orderValue(kod, "NUM").isValid());
    }
    // Now 21 alone is moved and gets 42, one past 41, the largest number.
    EXPECT_EQ(moveOrders(dm, *dm.DSetZakaz, {21}, 21, zelvan::kCurrentOrders).toInt(), 21);
    EXPECT_EQ(orderValue(21, "NUM").toString(), "42") << "no number was used up";
}

TEST_F(OrderOperationsTest, DeletingRemovesEveryChildOfEveryKindAndNothingElse) {
    addOrder(30, zelvan::kCurrentOrders, "2026-01-05 10:00:00");
    addOrder(31, zelvan::kCurrentOrders, "2026-01-06 10:00:00");
    addCalculation(30);
    addCalculation(31);
    commit();
    // One calculation is 17 child rows: 3 works, 2 print parts, 5 make-ready rows, 3 process
    // cards, 2 materials and 2 run lengths.
    ASSERT_EQ(childCount(30), 17);
    openWorkingList(30);

    deleteOrders(dm, {30}, 30);

    EXPECT_EQ(count("select count(*) from ZAKAZ where KOD = 30"), 0);
    EXPECT_EQ(childCount(30), 0);
    // 3010 and 3011 are the keys of order 30's print parts (30 * 100 + 10 + part); their
    // make-ready rows are counted through those keys.
    EXPECT_EQ(count("select count(*) from ZAK_PRILAD where KOD_ZAKPRINT in (3010, 3011)"), 0);
    EXPECT_EQ(childCount(31), 17);
    // Order 30 was current; order 31 is the next one left, so the list stands on it.
    EXPECT_EQ(dm.DSetZakaz->value(col::zakaz::KOD).toInt(), 31);
}

// Expected order after a delete: after the last order, the one before it; otherwise the next order
// not deleted; if every later order is deleted, the nearest one before.
TEST_F(OrderOperationsTest, AfterDeletingTheNeighbourIsSelected) {
    // Orders 1, 2, 3 in date order.
    const struct {
        QVector<QVariant> deleted;
        int current;
        int shown;
    } cases[] = {
        {{3}, 3, 2},     // the last: the one before it
        {{1}, 1, 2},     // any other: the one after it
        {{2}, 2, 3},     //
        {{2, 3}, 2, 1},  // nothing left after it
        {{1, 2}, 1, 3},  // the next one not deleted
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.current);
        execute("delete from ZAKAZ");
        for (int kod = 1; kod <= 3; ++kod) {
            // Order kod is dated on day kod, so date order and key order agree.
            addOrder(kod, zelvan::kCurrentOrders, QStringLiteral("2026-01-0%1 10:00:00").arg(kod));
        }
        commit();
        openWorkingList(test.current);
        EXPECT_EQ(deleteOrders(dm, test.deleted, test.current).toInt(), test.shown);
        EXPECT_EQ(dm.DSetZakaz->value(col::zakaz::KOD).toInt(), test.shown);
        // The list is reopened without the deleted orders.
        EXPECT_EQ(listed(*dm.DSetZakaz).size(), 3 - test.deleted.size());
    }
}

TEST_F(OrderOperationsTest, ACopyIsANewEstimateWithTheWholeCalculationUnderIt) {
    // The name and note hold line breaks and surrounding spaces, which the copy puts on one line
    // in the source as well.
    addOrder(40, zelvan::kCurrentOrders, "2026-01-05 10:00:00", "12", "ООО Клиент", kManagerKod,
             "\r\n  Журнал\r\n«Весна»  \n");
    execute("update ZAKAZ set NOTE = 'срочно\r\nк пятнице ', SROKIZG = '5 дней' where KOD = 40");
    addCalculation(40);
    commit();
    const QStringList calculation = calculationOf(40);
    ASSERT_EQ(calculation.size(), 17);
    openWorkingList(40);

    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    const int copy = copyOrder(dm, *dm.DSetZakaz).toInt();
    // The fixture's SetUp advanced ZAKAZ_KOD_GEN by 1000, so a key from the generator is above
    // 1000; test keys stay below it.
    EXPECT_GT(copy, 1000) << "a key from the generator";
    EXPECT_EQ(dm.DSetZakaz->value(col::zakaz::KOD).toInt(), copy) << "the copy stays current";

    // The source: only its note and name put on one line.
    EXPECT_EQ(orderValue(40, "NAMEIZD").toString(), "Журнал «Весна»");
    EXPECT_EQ(orderValue(40, "NOTE").toString(), "срочно к пятнице");
    EXPECT_EQ(orderValue(40, "KOD_ARCHIV").toInt(), zelvan::kCurrentOrders);
    // The source's calculation reads the same as before the copy; only its name and note changed.
    EXPECT_EQ(calculationOf(40), calculation);

    EXPECT_EQ(orderValue(copy, "NAMEIZD").toString(), "Копия Журнал «Весна»");
    EXPECT_EQ(orderValue(copy, "KOD_ARCHIV").toInt(), zelvan::kEstimates);
    EXPECT_FALSE(orderValue(copy, "NUM").isValid());
    EXPECT_GE(orderValue(copy, "DATA").toDateTime(), before);
    // Columns the copy takes over unchanged from the source.
    for (const char* column : {"NAMEORG", "NOTE", "SROKIZG", "KODMANAGER", "NAMEMANAGER", "STOIM",
                               "TIRAZ", "PAINTPREDL"}) {
        EXPECT_EQ(orderValue(copy, column), orderValue(40, column)) << column;
    }
    EXPECT_EQ(calculationOf(copy), calculation);
    // The five make-ready rows are reached through the copy's own print parts, so none still point
    // at the source's parts.
    EXPECT_EQ(count(QStringLiteral("select count(*) from ZAK_PRILAD r join ZAKPRINT p on p.KOD = "
                                   "r.KOD_ZAKPRINT where p.KOD_ZAKAZ = %1")
                        .arg(copy)),
              5)
        << "the make-ready rows point to the new print parts";

    // Not committed by the copy: the next refresh cycle does it.
    dm.refresh(copy);
    // After the commit the copy has the full 17 child rows.
    EXPECT_EQ(childCount(copy), 17);
}

// copyOrder copies the current row, and after a copy the current row is the copy, so the second
// call copies the first copy and gets the prefix twice.
TEST_F(OrderOperationsTest, ACopyOfACopyIsPrefixedAgainAndALongNameIsCutToTheColumn) {
    addOrder(40, zelvan::kEstimates, "2026-01-05 10:00:00", {}, "ООО", kManagerKod, "Буклет");
    addOrder(41, zelvan::kEstimates, "2026-01-06 10:00:00", {}, "ООО", kManagerKod,
             QString(1020, QChar(u'ж')));
    commit();
    session.listIndex = zelvan::kEstimates;
    openWorkingList(40);
    const int first = copyOrder(dm, *dm.DSetZakaz).toInt();
    const int second = copyOrder(dm, *dm.DSetZakaz).toInt();
    EXPECT_EQ(orderValue(second, "NAMEIZD").toString(), "Копия Копия Буклет");
    EXPECT_EQ(orderValue(first, "NAMEIZD").toString(), "Копия Буклет");

    // The list is moved back to order 41 with its 1020-letter name.
    ASSERT_TRUE(dm.DSetZakaz->locate(col::zakaz::KOD, 41));
    const int cut = copyOrder(dm, *dm.DSetZakaz).toInt();
    EXPECT_EQ(orderValue(cut, "NAMEIZD").toString(),
              QStringLiteral("Копия ") + QString(1018, QChar(u'ж')));
}

// A database made by the previous version has no table of run lengths: copying and
// deleting an order go on without it.
TEST_F(OrderOperationsTest, WithoutTheRunLengthTableCopyAndDeleteStillWork) {
    // ZAKTIRAZ's rows are deleted and committed before the table is dropped in a second commit.
    addOrder(40, zelvan::kEstimates, "2026-01-05 10:00:00");
    addCalculation(40);
    execute("delete from ZAKTIRAZ");
    commit();
    execute("drop table ZAKTIRAZ");
    commit();
    session.listIndex = zelvan::kEstimates;
    openWorkingList(40);

    const int copy = copyOrder(dm, *dm.DSetZakaz).toInt();
    dm.refresh(copy);
    // The copy gets the source's 2 print parts even without the run-length table.
    EXPECT_EQ(count(QStringLiteral("select count(*) from ZAKPRINT where KOD_ZAKAZ = %1").arg(copy)),
              2);
    deleteOrders(dm, {40}, 40);
    // After deleting order 40, only the copy and its 2 print parts remain.
    EXPECT_EQ(count("select count(*) from ZAKAZ"), 1);
    EXPECT_EQ(count("select count(*) from ZAKPRINT"), 2);
}

TEST_F(OrderOperationsTest, ALockConflictDuringADeleteLeavesEveryRowInPlace) {
    addOrder(30, zelvan::kCurrentOrders, "2026-01-05 10:00:00");
    addOrder(31, zelvan::kCurrentOrders, "2026-01-06 10:00:00");
    addCalculation(30);
    addCalculation(31);
    commit();
    openWorkingList(30);
    // The materials of order 31 come last among its children: its works, print parts and
    // process cards are deleted before the conflict.
    OtherWorkstation other(database.path());
    // 3150 is order 31's first material (31 * 100 + 50), so the delete reaches it only after order
    // 30 and its other child rows have been written.
    other.execute("update ZAKMAT set NOTE = 'занято' where KOD = 3150");

    try {
        deleteOrders(dm, {30, 31}, 30);
        FAIL() << "the conflict was not reported";
    } catch (const fb::Error& error) {
        // The text checked is the database's message for a write conflicting with another
        // transaction's uncommitted update.
        EXPECT_TRUE(error.text().contains("update conflicts with concurrent update"))
            << error.text().toStdString();
    }
    EXPECT_TRUE(dm.DSetZakaz->isActive()) << "the list is shown again";
    other.transaction.rollback();
    // What the next refresh cycle commits: nothing of the failed delete.
    dm.refresh(30);
    EXPECT_EQ(count("select count(*) from ZAKAZ"), 2);
    EXPECT_EQ(childCount(30), 17);
    EXPECT_EQ(childCount(31), 17);
}

// The source name has a leading space and a line break, and copying would normalise it; this test
// shows that this write is undone too.
TEST_F(OrderOperationsTest, AConflictDuringACopyLeavesNeitherCopyNorChildren) {
    addOrder(40, zelvan::kEstimates, "2026-01-05 10:00:00", {}, "ООО", kManagerKod, " Журнал\r\n");
    addCalculation(40);
    commit();
    session.listIndex = zelvan::kEstimates;
    openWorkingList(40);
    // The other workstation has taken the key the copy's first process card would get:
    // the order, its works, print parts and make-ready rows are written before that.
    OtherWorkstation other(database.path());
    // gen_id with a step of 0 reads the generator without advancing it, so adding 1 gives the key
    // the copy's next process card takes.
    fb::Statement generator(other.transaction,
                            "select gen_id(ZAKPROC_KOD_GEN, 0) + 1 from rdb$database");
    generator.execute();
    // An uncommitted row with that key makes the copy's insert of its first process card fail. The
    // order, works, print parts and make-ready rows were written before it.
    other.execute(QStringLiteral("insert into ZAKPROC (KOD, KOD_ZAKAZ, TIP) values (%1, 99, 1)")
                      .arg(generator.value(0).toLongLong()));

    EXPECT_THROW(copyOrder(dm, *dm.DSetZakaz), fb::Error);
    EXPECT_EQ(dm.DSetZakaz->value(col::zakaz::KOD).toInt(), 40) << "back on the source";
    other.transaction.rollback();
    dm.refresh(40);
    // Only the source's rows remain: 1 order, 2 print parts, 5 make-ready rows and 3 works.
    EXPECT_EQ(count("select count(*) from ZAKAZ"), 1);
    EXPECT_EQ(count("select count(*) from ZAKPRINT"), 2);
    EXPECT_EQ(count("select count(*) from ZAK_PRILAD"), 5);
    EXPECT_EQ(count("select count(*) from DOPOSTPECH"), 3);
    EXPECT_EQ(orderValue(40, "NAMEIZD").toString(), " Журнал\r\n")
        << "the source's normalised name went with the rest";
}

}  // namespace
