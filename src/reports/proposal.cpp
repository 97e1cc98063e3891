/*
 * Builds a price proposal for the chosen orders. The title holds the organisation and emblem from
 * the settings row, and the client lines are taken from the first chosen order. The table has one
 * row per order, and its total sums the orders' costs. With withTerm the document gets another
 * name and an extra production-term column.
 */
#include "reports/proposal.h"

#include "core/dataset.h"
#include "core/display_text.h"
#include "core/schema/columns.h"

namespace col = zel::col;

namespace zel::reports {
namespace {

// An inactive or empty settings row yields an empty QVariant, so emblem, organisation and currency
// come out empty rather than being read from no record.
QVariant setting(Dataset& obsh, ColumnName field) {
    return obsh.isActive() && !obsh.isEmpty() ? obsh.value(field) : QVariant();
}

}  // namespace

ReportDocument buildProposal(Dataset& chosen, Dataset& obsh, bool withTerm, const QDate& today) {
    ReportDocument document;
    document.name = withTerm ? QStringLiteral("RepPredlSrok") : QStringLiteral("RepPredl");
    document.image = setting(obsh, col::obsh::EMBL).toByteArray();
    const QString organisation = setting(obsh, col::obsh::NAMEORG).toString().trimmed();
    document.titleLines << organisation;
    document.page.organisation = organisation;

    const int count = chosen.recordCount();
    // Client details come from the first chosen order only; with no orders they are blank.
    const auto first = [&](ColumnName field) {
        return count > 0 ? chosen.valueAt(0, field).toString() : QString();
    };
    document.infoLines << QStringLiteral("Организация: ") + first(col::zakaz::NAMEORG)
                       << QStringLiteral("Контактное лицо: ") + first(col::zakaz::FIO)
                       << QStringLiteral("Телефоны: ") + first(col::zakaz::TEL)
                       << QStringLiteral("Дата: ") + today.toString(QStringLiteral("dd.MM.yyyy"));

    Table table;
    table.columns = {{QStringLiteral("№ п/п"), {}, Align::Center, 3},
                     {QStringLiteral("Название издания"), {}, Align::Left, 16},
                     {QStringLiteral("Формат"), {}, Align::Center, 6},
                     {QStringLiteral("Бумага"), {}, Align::Left, 11},
                     {QStringLiteral("Красок"), {}, Align::Center, 5},
                     {QStringLiteral("Тираж"), {}, Align::Right, 5},
                     {QStringLiteral("За экземпляр"), {}, Align::Right, 7},
                     {QStringLiteral("Сумма"), {}, Align::Right, 7}};
    if (withTerm) {
        // Inserted at 7, just before "Сумма". Each row's cell is inserted at the same place below,
        // so headings and cells stay aligned.
        table.columns.insert(7, Column{QStringLiteral("Срок изгот-ния"), {}, Align::Center, 6});
    }
    double sum = 0;
    for (int row = 0; row < count; ++row) {
        const auto value = [&](ColumnName field) { return chosen.valueAt(row, field); };
        QStringList cells{QString::number(row + 1),
                          value(col::zakaz::NAMEIZD).toString().trimmed(),
                          displayText(value(col::zakaz::LEN)) + QStringLiteral("х") +
                              displayText(value(col::zakaz::WID)),
                          value(col::zakaz::PAPER).toString().trimmed(),
                          value(col::zakaz::PAINTPREDL).toString(),
                          formatCount(value(col::zakaz::TIRAZ)),
                          formatMoney(value(col::zakaz::EXEMP)),
                          formatMoney(value(col::zakaz::STOIM))};
        if (withTerm) {
            cells.insert(7, value(col::zakaz::SROKIZG).toString());
        }
        table.rows << cells;
        sum += value(col::zakaz::STOIM).toDouble();
    }
    const QString currency = setting(obsh, col::obsh::OSNVAL).toString().trimmed();
    // The currency follows the sum after a space, and only when the setting holds one.
    table.totals << QStringLiteral("Итого сумма: ") + formatMoney(sum) +
                        (currency.isEmpty() ? QString() : QStringLiteral(" ") + currency);
    document.tables << table;
    return document;
}

}  // namespace zel::reports
