#include "warehouse/card_query.h"

#include <QDateTime>

#include "core/dataset.h"
#include "core/schema/columns.h"
#include "core/schema/schema.h"

namespace col = zel::col;

namespace warehouse {

namespace {

const QString kAllMovements =
    QStringLiteral("select * from Move where kod_material=:kod order by DATA");

QString orderColumn(const QString& field) {
    const zel::schema::Column* column =
        zel::schema::table(QStringLiteral("MOVE")).column(field.toUpper());
    return column != nullptr ? column->name : QStringLiteral("DATA");
}

}  // namespace

void applyCardQuery(zel::Dataset& movements, const CardQuery& query) {
    QString sql = QStringLiteral("select * from MOVE where kod_material=:kod ");
    if (!query.organisation.isEmpty()) {
        // The text is looked for as typed: its own % and _ are no wildcards.
        sql += QStringLiteral("and POST_POKU like '%' || :ORGANISATION || '%' escape '\\' ");
        QString literal = query.organisation;
        literal.replace(QLatin1Char('\\'), QStringLiteral("\\\\"))
            .replace(QLatin1Char('%'), QStringLiteral("\\%"))
            .replace(QLatin1Char('_'), QStringLiteral("\\_"));
        movements.setParam(QStringLiteral("ORGANISATION"), literal);
    }
    sql += QStringLiteral("and DATA between :DATE_FROM and :DATE_TO order by ") +
           orderColumn(query.orderBy.isEmpty() ? QStringLiteral("DATA") : query.orderBy);
    movements.setParam(QStringLiteral("DATE_FROM"), QDateTime(query.from, QTime(0, 0, 1)));
    movements.setParam(QStringLiteral("DATE_TO"), QDateTime(query.to, QTime(23, 59, 59)));
    movements.setSelectSql(sql);
    movements.open();
}

void showAllMovements(zel::Dataset& movements) {
    movements.setSelectSql(kAllMovements);
    movements.open();
}

std::pair<QDate, QDate> movementDateRange(zel::Dataset& movements) {
    if (!movements.isActive() || movements.isEmpty()) {
        return {};
    }
    const int last = movements.recordCount() - 1;
    return {movements.valueAt(0, col::move::DATA).toDateTime().date(),
            movements.valueAt(last, col::move::DATA).toDateTime().date()};
}

}  // namespace warehouse
