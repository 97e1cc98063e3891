// The period report over orders made by hand: which orders it takes, their figures and
// the totals, and the bars of its chart.
#include <gtest/gtest.h>

#include "plan_fact_fixture.h"
#include "planfact/period_report.h"

namespace planfact::testing {
namespace {

const QDate kToday(2026, 3, 20);

class PeriodReportTest : public PlanFactTest {
  protected:
    void SetUp() override {
        PlanFactTest::SetUp();
        material(1, QStringLiteral("Бумага"), QStringLiteral("Бумага"), 10);
        receipt(1, 1, at(1, 1), 1000, 10);
        order(1, 0, at(3, 1, 0), 2);    // current, the first moment of the range
        order(2, 2, at(3, 15), 2);      // archived
        order(3, 1, at(3, 10), 2);      // an estimate: not in the report
        order(4, 0, at(3, 31, 23), 3);  // another manager's, the last hour of the range
        order(5, 0, at(4, 1, 0), 2);    // after the range
        order(6, 2, at(3, 12), 0);      // no manager: shown to nobody
        printPart(1, 0, {{"CENABUM", 100}, {"CENAPAINT", 20}});
        printPart(2, 0, {{"CENABUM", 300}});
        printPart(2, 1, {{"CENAPLAST", 50}});
        printPart(4, 0, {{"CENABUM", 40}});
        printPart(5, 0, {{"CENABUM", 1000}});
        issue(2, 1, at(3, 2), 15, 1);   // 150
        issue(3, 1, at(3, 16), 30, 2);  // 300
        issue(4, 1, at(3, 17), 2, 2);   // 20
        issue(5, 1, at(4, 2), 9, 5);
        // Order 1: the card due last is 3 days late; order 2's last card is still open.
        card(1, 3, 1, at(3, 5), at(3, 6));
        card(1, 8, 1, at(3, 9), at(3, 12));
        card(2, 3, 1, at(3, 18), QVariant());
        card(2, 1, 1, at(3, 16), at(3, 30));
    }

    PeriodReport read(int role, int user) {
        return readPeriodReport(dm.transaction(),
                                periodQueryFor(role, user, QDate(2026, 3, 1), QDate(2026, 3, 31)),
                                kToday);
    }
};

TEST_F(PeriodReportTest, OrdersOfTheRangeWithTheirFiguresAndTotals) {
    const PeriodReport report = read(0, 1);
    struct Expected {
        int kod, list;
        double planned, issued;
        std::optional<int> late;
    };
    const Expected expected[] = {
        {1, 0, 120, 150, 3}, {2, 2, 350, 320, 2}, {4, 0, 40, 0, std::nullopt}};
    ASSERT_EQ(report.orders.size(), std::size(expected));
    for (int i = 0; i < report.orders.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(report.orders[i].kod.toInt(), expected[i].kod);
        EXPECT_EQ(report.orders[i].list, expected[i].list);
        EXPECT_DOUBLE_EQ(report.orders[i].planned, expected[i].planned);
        EXPECT_DOUBLE_EQ(report.orders[i].issued, expected[i].issued);
        EXPECT_DOUBLE_EQ(report.orders[i].difference(), expected[i].issued - expected[i].planned);
        EXPECT_EQ(report.orders[i].daysLate, expected[i].late);
    }
    EXPECT_DOUBLE_EQ(report.planned, 510);
    EXPECT_DOUBLE_EQ(report.issued, 470);
    EXPECT_DOUBLE_EQ(report.difference(), -40);
    EXPECT_EQ(report.lateOrders, 2);
}

// A database made before the issues got their index answers the same, without the
// access plans that name it.
TEST_F(PeriodReportTest, AnOlderDatabaseWithoutTheIssueIndex) {
    commit();
    execute(QStringLiteral("drop index IX_MOVE_KODZAKAZ"));
    commit();
    const PeriodReport report = read(0, 1);
    EXPECT_EQ(report.orders.size(), 3);
    EXPECT_DOUBLE_EQ(report.issued, 470);
}

TEST_F(PeriodReportTest, TheManagerConditionOfTheLists) {
    struct Case {
        int role, user;
        QVector<int> kods;
    };
    const Case cases[] = {
        {0, 1, {1, 2, 4}}, {2, 9, {1, 2, 4}}, {1, 2, {1, 2}}, {1, 3, {4}}, {1, 7, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.role << " " << c.user);
        const PeriodReport report = read(c.role, c.user);
        QVector<int> kods;
        for (const PeriodOrder& order : report.orders) {
            kods.append(order.kod.toInt());
        }
        EXPECT_EQ(kods, c.kods);
    }
}

TEST(DifferenceBars, ByOrderUpToFortyThenByMonth) {
    PeriodReport report;
    for (int i = 0; i < kMaxOrderBars; ++i) {
        PeriodOrder order;
        order.number = QString::number(i + 1);
        order.date = QDateTime(QDate(2026, 1 + i / 20, 1 + i % 20), QTime(9, 0));
        order.planned = 10;
        order.issued = 10 + i % 2;
        report.orders.append(order);
    }
    QVector<DifferenceBar> bars = differenceBars(report);
    ASSERT_EQ(bars.size(), kMaxOrderBars);
    EXPECT_EQ(bars[1].label, QStringLiteral("2"));
    EXPECT_DOUBLE_EQ(bars[1].difference, 1);

    report.orders.append(report.orders.last());
    bars = differenceBars(report);
    ASSERT_EQ(bars.size(), 2);
    EXPECT_EQ(bars[0].label, QStringLiteral("01.2026"));
    EXPECT_DOUBLE_EQ(bars[0].difference, 10);
    EXPECT_EQ(bars[1].label, QStringLiteral("02.2026"));
    EXPECT_DOUBLE_EQ(bars[1].difference, 11);
}

}  // namespace
}  // namespace planfact::testing
