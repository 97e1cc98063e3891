/*
 * Builds the SQL statement of the stock card's movement list and later reads that same statement
 * back to describe it. applyCardQuery composes a filtered, ordered statement with bound parameters
 * and reopens the dataset, and showAllMovements puts back the unfiltered one. cardNotice keeps no
 * state of its own: it compares the dataset's current text with kAllMovements, takes the order
 * column after the first "order by ", and unescapes the ORGANISATION parameter. It therefore
 * depends on applyCardQuery's exact text layout. movementDateRange reads the dates of the first
 * and last rows, which are the earliest and latest only while the list is ordered by date.
 */
#include "warehouse/card_query.h"

#include <QDateTime>
#include <QMap>

#include "core/dataset.h"
#include "core/schema/columns.h"
#include "core/schema/schema.h"

namespace col = zel::col;

namespace warehouse {

namespace {

// The text is identical to the statement TDM first gives DSetMove, so a card that was never
// queried shows no notice; cardNotice compares the text exactly, so changing either copy alone
// makes the notice appear.
const QString kAllMovements =
    QStringLiteral("select * from Move where kod_material=:kod order by DATA, KOD");

// The clicked name is looked up in MOVE's schema. Only the schema's own column name, or DATA when
// there is none, is pasted into the statement text.
QString orderColumn(const QString& field) {
    const zel::schema::Column* column =
        zel::schema::table(QStringLiteral("MOVE")).column(field.toUpper());
    return column != nullptr ? column->name : col::move::DATA.toString();
}

}  // namespace

void applyCardQuery(zel::Dataset& movements, const CardQuery& query) {
    QString sql = QStringLiteral("select * from MOVE where kod_material=:kod ");
    if (!query.organisation.isEmpty()) {
        // The text is looked for as typed: its own % and _ are no wildcards.
        sql += QStringLiteral("and POST_POKU like '%' || :ORGANISATION || '%' escape '\\' ");
        // Backslashes are doubled first, so the escapes added for % and _ are not doubled again:
        // 10%_a\b becomes 10\%\_a\\b.
        QString literal = query.organisation;
        literal.replace(QLatin1Char('\\'), QStringLiteral("\\\\"))
            .replace(QLatin1Char('%'), QStringLiteral("\\%"))
            .replace(QLatin1Char('_'), QStringLiteral("\\_"));
        movements.setParam(QStringLiteral("ORGANISATION"), literal);
    }
    // Movements of one moment keep the order their balances were counted in.
    sql += QStringLiteral("and DATA between :DATE_FROM and :DATE_TO order by ") +
           orderColumn(query.orderBy.isEmpty() ? col::move::DATA.toString() : query.orderBy) +
           QStringLiteral(", KOD");
    // The parameters are date-times; cardNotice turns them back into the typed days with toDate.
    movements.setParam(QStringLiteral("DATE_FROM"), QDateTime(query.from, QTime(0, 0, 1)));
    movements.setParam(QStringLiteral("DATE_TO"), QDateTime(query.to, QTime(23, 59, 59)));
    movements.setSelectSql(sql);
    movements.open();
}

void showAllMovements(zel::Dataset& movements) {
    movements.setSelectSql(kAllMovements);
    movements.open();
}

namespace {

QString columnTitle(const QString& field) {
    static const QMap<QString, QString> titles = {
        {col::move::DATA, QStringLiteral("Дата")},
        {col::move::POST_POKU, QStringLiteral("От кого получено или кому отпущено")},
        {col::move::PRIXOD, QStringLiteral("Приход")},
        {col::move::RASXOD, QStringLiteral("Расход")},
        {col::move::OSTATOK, QStringLiteral("Остаток")},
        {col::move::CENA, QStringLiteral("Стоимость")},
    };
    // A column without a title here is named by its field.
    return titles.value(field, field);
}

}  // namespace

QString cardNotice(const zel::Dataset& movements) {
    const QString sql = movements.selectSql();
    // Any other text, including one set by applyCardQuery with no filter at all, gets a notice.
    if (sql == kAllMovements) {
        return QString();
    }
    const QString format = QStringLiteral("dd.MM.yyyy");
    QString text = QStringLiteral("Показаны не все движения: с %1 по %2")
                       .arg(movements.param(QStringLiteral("DATE_FROM")).toDate().toString(format),
                            movements.param(QStringLiteral("DATE_TO")).toDate().toString(format));
    if (sql.contains(QStringLiteral(":ORGANISATION"))) {
        // The text as typed: the escapes of the LIKE pattern taken off.
        const QString pattern = movements.param(QStringLiteral("ORGANISATION")).toString();
        QString organisation;
        for (int i = 0; i < pattern.size(); ++i) {
            // A backslash is dropped and the character after it is kept as it is; a lone trailing
            // backslash stays. 10\%\_a\\b reads back as 10%_a\b.
            if (pattern.at(i) == QLatin1Char('\\') && i + 1 < pattern.size()) {
                ++i;
            }
            organisation += pattern.at(i);
        }
        text += QStringLiteral(", организация содержит \"%1\"").arg(organisation);
    }
    // The organisation is bound as a parameter and never put in the text, so the first "order by "
    // is the one applyCardQuery appended: "... order by PRIXOD, KOD" gives PRIXOD.
    const QString order =
        sql.section(QStringLiteral("order by "), 1).section(QLatin1Char(','), 0, 0).trimmed();
    if (order != col::move::DATA.view()) {
        text += QStringLiteral(", порядок по столбцу \"%1\"").arg(columnTitle(order));
    }
    return text;
}

std::pair<QDate, QDate> movementDateRange(zel::Dataset& movements) {
    if (!movements.isActive() || movements.isEmpty()) {
        return {};
    }
    // The dates come from the first and last rows in the current order, not from the smallest and
    // largest dates.
    const int last = movements.recordCount() - 1;
    return {movements.valueAt(0, col::move::DATA).toDateTime().date(),
            movements.valueAt(last, col::move::DATA).toDateTime().date()};
}

}  // namespace warehouse
