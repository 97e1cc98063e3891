#include "planfact/plan_sql.h"

#include <QStringList>
#include <algorithm>

namespace planfact::sql {

QString printPartMaterialCost() {
    const QStringList columns = {"CENABUM",        "CENAPAINT",  "CENALAK",
                                 "COSTVSPOMMATER", "CENAPHOTOV", "CENAPLAST",
                                 "CENAKLISH",      "CENAKONGR",  "CENAFOLG"};
    QStringList terms;
    for (const QString& column : columns) {
        terms.append(QStringLiteral("coalesce(p.%1, 0)").arg(column));
    }
    return terms.join(QStringLiteral(" + "));
}

QString issueValue() {
    // The descending journal index reads the receipt from the issue backwards.
    return QStringLiteral(
        "coalesce(i.RASXOD, 0) * coalesce((select first 1 coalesce(r.CENA, 0) from MOVE r "
        "where r.KOD_MATERIAL = i.KOD_MATERIAL and r.KOD_TIP = 1 and r.DATA <= i.DATA "
        "and (r.DATA < i.DATA or r.KOD < i.KOD) "
        "order by r.KOD_MATERIAL desc, r.DATA desc, r.KOD desc), m.CENA, 0)");
}

}  // namespace planfact::sql

namespace planfact {

std::optional<int> daysLate(const QDateTime& due, const QDateTime& actual, const QDate& today) {
    if (!due.isValid()) {
        return std::nullopt;
    }
    const QDate done = actual.isValid() ? actual.date() : today;
    return std::max<qint64>(0, due.date().daysTo(done));
}

}  // namespace planfact
