/*
 * Builds the period report. For the current list and then the archive, it reads the orders in
 * range with their calculated material cost and the lateness of their last card, and sums issue
 * values into one hash by order key. readPeriodReport then sorts all orders by date and key, fills
 * each order's issued value from the hash and adds up the totals. ordersInRange and bindRange go
 * together: the WHERE names MANAGER only when the query has a manager, and only then is it bound.
 * differenceBars turns the report into chart bars.
 */
#include "planfact/period_report.h"

#include <QHash>
#include <QLocale>
#include <algorithm>

#include "core/fb/statement.h"
#include "planfact/plan_sql.h"

namespace planfact {

namespace {

constexpr int kManagerRole = 1;
// The ZAKAZ.KOD_ARCHIV values of the two lists the report reads.
constexpr int kCurrentList = 0;
constexpr int kArchiveList = 2;

QString text(const QVariant& value) {
    return value.isNull() ? QString() : value.toString();
}
double number(const QVariant& value) {
    return value.isNull() ? 0.0 : value.toDouble();
}

// The orders of one list in the range, as the statement's WHERE.
QString ordersInRange(const PeriodQuery& query) {
    // Without a manager, the condition `<> 0` also excludes orders whose KODMANAGER is null,
    // because a comparison with null is not true.
    return QStringLiteral(
               " where z.KOD_ARCHIV = :LIST and z.DATA >= :FROM_MOMENT and z.DATA < :TO_MOMENT") +
           (query.manager ? QStringLiteral(" and z.KODMANAGER = :MANAGER")
                          : QStringLiteral(" and z.KODMANAGER <> 0"));
}

void bindRange(fb::Statement& statement, const PeriodQuery& query, int list) {
    statement.setParameter(QStringLiteral("LIST"), list);
    // The range is half-open: from 1 March to 31 March binds DATA from 1 March 00:00 up to, but
    // not including, 1 April 00:00, so every moment of 31 March counts.
    statement.setParameter(QStringLiteral("FROM_MOMENT"), QDateTime(query.from, QTime(0, 0)));
    statement.setParameter(QStringLiteral("TO_MOMENT"),
                           QDateTime(query.to.addDays(1), QTime(0, 0)));
    if (query.manager) {
        statement.setParameter(QStringLiteral("MANAGER"), *query.manager);
    }
}

// Appends the list's orders to `orders`. The planned cost is the print parts' summed material
// cost, 0 when there are none. Both subselects pick the same card, the one with the latest DATA1
// and then the highest KOD, so its DATA2 belongs to that card. Without a dated card, DATA1 is
// invalid and daysLate gives nothing.
void readList(fb::Transaction& transaction, const PeriodQuery& query, int list, const QDate& today,
              QVector<PeriodOrder>& orders) {
    fb::Statement rows(
        transaction,
        QStringLiteral("select z.KOD, z.DATA, z.NUM, z.NAMEORG, z.NAMEIZD, "
                       "(select sum(") +
            sql::printPartMaterialCost() +
            QStringLiteral(") from ZAKPRINT p where p.KOD_ZAKAZ = z.KOD), "
                           "(select first 1 c.DATA1 from ZAKPROC c where c.KOD_ZAKAZ = z.KOD "
                           "and c.DATA1 is not null order by c.DATA1 desc, c.KOD desc), "
                           "(select first 1 c.DATA2 from ZAKPROC c where c.KOD_ZAKAZ = z.KOD "
                           "and c.DATA1 is not null order by c.DATA1 desc, c.KOD desc) "
                           "from ZAKAZ z") +
            ordersInRange(query) + QStringLiteral(" order by z.KOD_ARCHIV, z.DATA, z.KOD"));
    bindRange(rows, query, list);
    rows.open();
    while (rows.fetch()) {
        PeriodOrder order;
        order.kod = rows.value(0);
        order.list = list;
        order.date = rows.value(1).toDateTime();
        order.number = text(rows.value(2));
        order.organisation = text(rows.value(3));
        order.edition = text(rows.value(4));
        order.planned = number(rows.value(5));
        order.daysLate = daysLate(rows.value(6).toDateTime(), rows.value(7).toDateTime(), today);
        orders.append(order);
    }
}

// The value issued to each order of the list in the range, by the order's key.
void readIssued(fb::Transaction& transaction, const PeriodQuery& query, int list,
                QHash<qlonglong, double>& issued) {
    // From the orders of the range to their issues, never the other way round.
    const auto text = [&query](bool plans) {
        // With plans, ZAKAZ is read through its (list, date) index, MOVE through its order index
        // and MATERIALS through its primary key.
        return QStringLiteral("select i.KODZAKAZ, ") + sql::issueValue(plans) +
               QStringLiteral(
                   " from ZAKAZ z join MOVE i on i.KODZAKAZ = z.KOD "
                   "and i.KOD_TIP = 2 "
                   "left join MATERIALS m on m.KOD = i.KOD_MATERIAL") +
               ordersInRange(query) +
               (plans ? QStringLiteral(" plan join (join (z index (IX_ZAKAZ_KOD_ARCHIV_DATA), "
                                       "i index (IX_MOVE_KODZAKAZ)), m index (PK_MATERIALS))")
                      : QString());
    };
    const std::unique_ptr<fb::Statement> issues = sql::prepareWithPlans(transaction, text);
    bindRange(*issues, query, list);
    issues->open();
    while (issues->fetch()) {
        // Each issue row is added to its order's total, so the hash ends with one summed value per
        // order key across both lists.
        issued[issues->value(0).toLongLong()] += number(issues->value(1));
    }
}

}  // namespace

// Only a manager is limited to his own orders; any other role gets the query of every manager.
PeriodQuery periodQueryFor(int role, int kodUser, const QDate& from, const QDate& to) {
    PeriodQuery query{from, to, std::nullopt};
    if (role == kManagerRole) {
        query.manager = kodUser;
    }
    return query;
}

PeriodReport readPeriodReport(fb::Transaction& transaction, const PeriodQuery& query,
                              const QDate& today) {
    PeriodReport report;
    report.query = query;
    QHash<qlonglong, double> issued;
    // The current list is read before the archive, so orders arrive grouped by list until the sort
    // below.
    for (int list : {kCurrentList, kArchiveList}) {
        readList(transaction, query, list, today, report.orders);
        readIssued(transaction, query, list, issued);
    }
    // The sort interleaves the two lists by date and compares keys as numbers, so key 9 comes
    // before key 10.
    std::stable_sort(report.orders.begin(), report.orders.end(),
                     [](const PeriodOrder& a, const PeriodOrder& b) {
                         if (a.date != b.date) {
                             return a.date < b.date;
                         }
                         return a.kod.toLongLong() < b.kod.toLongLong();
                     });
    for (PeriodOrder& order : report.orders) {
        // An order with no issues is missing from the hash and gets 0.
        order.issued = issued.value(order.kod.toLongLong());
        report.planned += order.planned;
        report.issued += order.issued;
        // An order without dated cards counts as not late.
        if (order.daysLate.value_or(0) > 0) {
            ++report.lateOrders;
        }
    }
    return report;
}

// With at most kMaxOrderBars orders, there is one bar per order, labelled by its number or a dash
// when it has none. With more, there is one bar per calendar month. This relies on the orders
// being sorted by date, so that each month forms one run.
QVector<DifferenceBar> differenceBars(const PeriodReport& report) {
    QVector<DifferenceBar> bars;
    if (report.orders.size() <= kMaxOrderBars) {
        for (const PeriodOrder& order : report.orders) {
            bars.append(
                {order.number.isEmpty() ? QStringLiteral("—") : order.number, order.difference()});
        }
        return bars;
    }
    const QLocale russian(QLocale::Russian);
    QDate month;
    for (const PeriodOrder& order : report.orders) {
        const QDate first(order.date.date().year(), order.date.date().month(), 1);
        // `month` starts as a null date, so the isEmpty test is what opens the first bar. Each
        // change of month opens a new bar labelled "MM.yyyy".
        if (bars.isEmpty() || first != month) {
            month = first;
            bars.append({russian.toString(first, QStringLiteral("MM.yyyy")), 0.0});
        }
        bars.last().difference += order.difference();
    }
    return bars;
}

}  // namespace planfact
