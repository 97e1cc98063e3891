/*
 * Holds statement text shared by the order comparison and the period report, the preparation that
 * falls back to text without access plans, and the rule for days late.
 */
#include "planfact/plan_sql.h"

#include <QStringList>
#include <algorithm>

#include "core/fb/error.h"
#include "core/fb/statement.h"

namespace planfact::sql {

QString printPartMaterialCost() {
    // The same nine columns, in the same order, as the money groups of the order comparison.
    const QStringList columns = {"CENABUM",        "CENAPAINT",  "CENALAK",
                                 "COSTVSPOMMATER", "CENAPHOTOV", "CENAPLAST",
                                 "CENAKLISH",      "CENAKONGR",  "CENAFOLG"};
    QStringList terms;
    for (const QString& column : columns) {
        terms.append(QStringLiteral("coalesce(p.%1, 0)").arg(column));
    }
    return terms.join(QStringLiteral(" + "));
}

// The receipt taken is the latest row of KOD_TIP 1 before the issue: an earlier date, or the same
// date with a lower key. When there is none, the material's price is used, and then 0.
QString issueValue(bool plans) {
    // The descending journal index reads the receipt from the issue backwards; without
    // the plan the server also gathers every earlier movement of the material first.
    return QStringLiteral(
               "coalesce(i.RASXOD, 0) * coalesce((select first 1 coalesce(r.CENA, 0) from MOVE r "
               "where r.KOD_MATERIAL = i.KOD_MATERIAL and r.KOD_TIP = 1 and r.DATA <= i.DATA "
               "and (r.DATA < i.DATA or r.KOD < i.KOD) ") +
           (plans ? QStringLiteral("plan (r order IX_MOVE_KOD_MATERIAL_DATA_DESC) ") : QString()) +
           QStringLiteral("order by r.KOD_MATERIAL desc, r.DATA desc, r.KOD desc), m.CENA, 0)");
}

std::unique_ptr<fb::Statement> prepareWithPlans(fb::Transaction& transaction,
                                                const std::function<QString(bool plans)>& text) {
    // Any fb::Error raised while preparing the planned text falls back to the plain text; an error
    // from the plain text propagates.
    try {
        return std::make_unique<fb::Statement>(transaction, text(true));
    } catch (const fb::Error&) {
        return std::make_unique<fb::Statement>(transaction, text(false));
    }
}

}  // namespace planfact::sql

namespace planfact {

std::optional<int> daysLate(const QDateTime& due, const QDateTime& actual, const QDate& today) {
    if (!due.isValid()) {
        return std::nullopt;
    }
    const QDate done = actual.isValid() ? actual.date() : today;
    // Only dates count, not times. Due on the 5th and done on the 3rd gives 0; due on the 5th and
    // done on the 8th gives 3.
    return std::max<qint64>(0, due.date().daysTo(done));
}

}  // namespace planfact
