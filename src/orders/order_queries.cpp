/*
 * Builds the SELECT statements of the archive and query windows' order lists and reopens the
 * datasets with them. Each filter helper binds its value as a parameter on the dataset and returns
 * the matching "and ..." clause, so the parameters are set before the statement is given and
 * opened. The clauses are joined in order, and the ordering is appended last.
 */
#include "orders/order_queries.h"

#include <QDateTime>

#include "core/dataset.h"
#include "core/schema/columns.h"
#include "zelvan/session.h"
#include "zelvan/working_list.h"

namespace col = zel::col;

namespace zelvan {
namespace {

const QString kEscape = QStringLiteral(" escape '\\'");

QString dateRange(zel::Dataset& orders, const OrderFilter& filter) {
    orders.setParam(QStringLiteral("DATE_FROM"), QDateTime(filter.from, QTime(0, 0, 1)));
    orders.setParam(QStringLiteral("DATE_TO"), QDateTime(filter.to, QTime(23, 59, 59)));
    return QStringLiteral(" and data between :DATE_FROM and :DATE_TO");
}

QString nameFilter(zel::Dataset& orders, const QString& column, const QString& param,
                   const QString& text, bool always = false) {
    // With `always`, an empty text still filters: the pattern becomes %%, which matches every
    // non-null value, so rows with no value in that column are dropped.
    if (text.isEmpty() && !always) {
        return QString();
    }
    orders.setParam(param, containsPattern(text));
    return QStringLiteral(" and %1 like :%2").arg(column, param) + kEscape;
}

void reopenWith(zel::Dataset& orders, const QString& sql) {
    orders.setSelectSql(sql);
    orders.open();
}

}  // namespace

QString containsPattern(const QString& text) {
    QString escaped = text;
    // The backslash is doubled first, so that the backslashes added for % and _ are not doubled
    // again: 50%_a\b becomes %50\%\_a\\b%.
    escaped.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    escaped.replace(QLatin1Char('%'), QStringLiteral("\\%"));
    escaped.replace(QLatin1Char('_'), QStringLiteral("\\_"));
    return QLatin1Char('%') + escaped + QLatin1Char('%');
}

void showWholeArchive(zel::Dataset& archiv, const Session& session) {
    const QString manager = managerCondition(archiv, session);
    reopenWith(archiv, QStringLiteral("select * from ZAKAZ where kod_archiv=2") + manager +
                           QStringLiteral(" order by data"));
}

void queryArchive(zel::Dataset& archiv, const Session& session, const OrderFilter& filter,
                  const QString& orderBy) {
    const QString organisation = nameFilter(archiv, QStringLiteral("nameorg"),
                                            QStringLiteral("ORGANISATION"), filter.organisation);
    const QString dates = dateRange(archiv, filter);
    const QString manager = managerCondition(archiv, session);
    reopenWith(archiv, QStringLiteral("select * from ZAKAZ where kod_archiv=2") + organisation +
                           dates + manager + QStringLiteral(" order by ") + orderBy);
}

void showArchivedOrder(zel::Dataset& zakaz, const QVariant& kod) {
    zakaz.setParam(QStringLiteral("KOD"), kod);
    reopenWith(zakaz, QStringLiteral("select * from ZAKAZ where kod_archiv=2 and kod=:KOD"));
}

bool openArchiveAt(zel::Dataset& zakaz, const QVariant& kod) {
    // The statement is set without reopenWith: openAt opens it and places the cursor on `kod`, and
    // its result is returned.
    zakaz.setSelectSql(QStringLiteral("select * from ZAKAZ where kod_archiv=2 order by data"));
    return zakaz.openAt(col::zakaz::KOD, kod);
}

void showWholeList(zel::Dataset& zakaz, const Session& session, int list) {
    zakaz.setParam(QStringLiteral("LIST"), list);
    const QString manager = managerCondition(zakaz, session);
    reopenWith(zakaz, QStringLiteral("select * from ZAKAZ where kod_archiv=:LIST") + manager +
                          QStringLiteral(" order by data"));
}

void queryList(zel::Dataset& zakaz, const Session& session, int list, const OrderFilter& filter,
               const QString& orderBy, bool firstShowing) {
    zakaz.setParam(QStringLiteral("LIST"), list);
    QString sql = QStringLiteral("select * from ZAKAZ where kod_archiv=:LIST");
    sql += nameFilter(zakaz, QStringLiteral("nameorg"), QStringLiteral("ORGANISATION"),
                      filter.organisation, firstShowing);
    // The first showing filters by organisation even with no text typed, and leaves the manager
    // name out.
    if (!firstShowing) {
        sql += nameFilter(zakaz, QStringLiteral("namemanager"), QStringLiteral("MANAGER_NAME"),
                          filter.manager);
    }
    sql += dateRange(zakaz, filter);
    sql += managerCondition(zakaz, session);
    reopenWith(zakaz, sql + QStringLiteral(" order by ") + orderBy);
}

}  // namespace zelvan
