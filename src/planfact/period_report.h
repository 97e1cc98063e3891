#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>
#include <QVector>
#include <optional>

namespace fb {
class Transaction;
}

namespace planfact {

// Which orders the period report takes: current and archived orders dated from `from`
// (from its first moment) to `to` (to its last), of every manager (`manager` empty: the
// administrators' and technologists' view, orders without a manager left out as the lists
// leave them) or of one manager's own.
struct PeriodQuery {
    QDate from;
    QDate to;
    std::optional<int> manager;
};

// The query of a user by role (USERS.TIP_USER): a manager sees his own orders.
PeriodQuery periodQueryFor(int role, int kodUser, const QDate& from, const QDate& to);

struct PeriodOrder {
    QVariant kod;
    int list = 0;  // ZAKAZ.KOD_ARCHIV: 0 current, 2 archived
    QDateTime date;
    QString number;
    QString organisation;
    QString edition;
    double planned = 0;  // the calculation's material cost
    double issued = 0;   // the value issued by the warehouse
    // Of the card due last (by due date, then its key); nothing without dated cards.
    std::optional<int> daysLate;

    double difference() const { return issued - planned; }
};

struct PeriodReport {
    PeriodQuery query;
    QVector<PeriodOrder> orders;  // by date, then key
    double planned = 0;
    double issued = 0;
    int lateOrders = 0;  // orders whose last card is late

    double difference() const { return issued - planned; }
};

// Reads the report in `transaction`; open cards are late up to `today`. Each list is read
// through its index on (list, date), the print parts, issues and cards through their
// order's key, so the work grows with the orders in the range, not with the tables.
// Throws fb::Error.
PeriodReport readPeriodReport(fb::Transaction& transaction, const PeriodQuery& query,
                              const QDate& today);

// One bar of the chart: the difference of one order, or of one month when there are more
// than `kMaxOrderBars` orders.
struct DifferenceBar {
    QString label;
    double difference = 0;
};
inline constexpr int kMaxOrderBars = 40;
QVector<DifferenceBar> differenceBars(const PeriodReport& report);

}  // namespace planfact
