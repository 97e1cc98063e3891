#pragma once

#include <QDate>
#include <QString>

namespace zel {
class Dataset;
}

namespace warehouse {

// What the stock card shows of the current material's movements: those whose
// counterparty contains `organisation` (letter case counts; empty shows every one) and
// whose date lies from `from` 00:00:01 to `to` 23:59:59, ordered by `orderBy` (a MOVE
// column; anything else orders by date).
struct CardQuery {
    QDate from;
    QDate to;
    QString organisation;
    QString orderBy;
};

// Reopens the movements with the query; the values are bound as parameters. The
// statement stays in force for later refresh cycles until another replaces it.
void applyCardQuery(zel::Dataset& movements, const CardQuery& query);
// Every movement of the material by date: the statement the card starts with.
void showAllMovements(zel::Dataset& movements);

// What the card says while a query is in force (also one left from an earlier opening
// of the card): "Показаны не все движения" with its period, organisation and order;
// empty while every movement is shown by date.
QString cardNotice(const zel::Dataset& movements);

// The first and the last movement date of the list (null dates when it is empty).
std::pair<QDate, QDate> movementDateRange(zel::Dataset& movements);

}  // namespace warehouse
