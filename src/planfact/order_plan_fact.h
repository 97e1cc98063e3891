#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>
#include <QVector>
#include <optional>

#include "planfact/material_matching.h"

namespace fb {
class Transaction;
}

namespace planfact {

// Who may see an order's plan and fact: administrators and technologists every order,
// managers their own ones. `role` is USERS.TIP_USER, `orderManager` ZAKAZ.KODMANAGER.
bool mayView(int role, int kodUser, const QVariant& orderManager);
// The refusal shown to a manager for another manager's order.
QString refusalText();

// One group of the calculation's material cost.
struct CostLine {
    QString caption;
    double value = 0;
};

// The money side: the calculation's material cost against the value issued, and the
// order's cost price with the issued materials in place of the calculated ones.
struct MoneyFigures {
    QVector<CostLine> calculated;  // paper, ink, varnish, ..., each summed over the print parts
    double calculatedTotal = 0;
    double issuedTotal = 0;
    double costPrice = 0;  // ZAKAZ.SEBES

    double difference() const { return issuedTotal - calculatedTotal; }
    double costPriceWithIssued() const { return costPrice - calculatedTotal + issuedTotal; }
};

// One process card as the comparison shows it.
struct CardLine {
    int num = 0;
    QString name;
    QString machine;
    QString state;
    QDateTime due;
    QDateTime actual;
    std::optional<int> daysLate;
    double defects = 0;
    QString defectReason;
};

// One production stage (ZAKPROC.TIP 1..8) with its cards in operation order; a stage
// without cards has an empty list.
struct StageLine {
    int stage = 0;
    QString caption;
    QVector<CardLine> cards;
};

// The captions of the eight stages, stage 1 first.
const QStringList& stageCaptions();

// The whole comparison of one order.
struct OrderPlanFact {
    QVariant kod;
    QString number;
    QString organisation;
    QString edition;
    QString manager;
    QDateTime date;
    QVector<MaterialLine> materials;
    MoneyFigures money;
    QVector<StageLine> stages;  // all eight, in stage order
};

// Reads the comparison of the order `kod` in `transaction` (only reads: the order, its
// print parts, materials list and process cards, the warehouse's issues to it with their
// receipts, and the materials). Days late of open cards count to `today`. Nothing when the
// order does not exist. Throws fb::Error.
std::optional<OrderPlanFact> readOrderPlanFact(fb::Transaction& transaction, const QVariant& kod,
                                               const QDate& today);

}  // namespace planfact
