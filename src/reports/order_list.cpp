/*
 * Prints an order list as a landscape table. Each row of the orders dataset becomes thirteen
 * cells, read by row index, and the STOIM values are summed for a totals line that ends with the
 * main currency from the settings row. The two-argument overload chooses the report name, title
 * and colour column for the estimate or the current list, and then replaces the file name with a
 * longer list label.
 */
#include "reports/order_list.h"

#include <QDate>

#include "core/dataset.h"
#include "core/display_text.h"
#include "core/schema/columns.h"
#include "reports/file_names.h"

namespace col = zel::col;

namespace zel::reports {

namespace {

const QString kFormatGroup = QStringLiteral("Формат издания");

QVector<Column> orderColumns() {
    return {
        {QStringLiteral("Дата"), {}, Align::Center, 7.5},
        {QStringLiteral("№ Заказа"), {}, Align::Center, 5},
        {QStringLiteral("Организация"), {}, Align::Left, 13},
        {QStringLiteral("Конт. лицо"), {}, Align::Left, 11},
        {QStringLiteral("Телефоны"), {}, Align::Left, 11},
        {QStringLiteral("Название издания"), {}, Align::Left, 17},
        {QStringLiteral("Рентабе-льность"), {}, Align::Right, 6},
        {QStringLiteral("Тираж"), {}, Align::Right, 5.5},
        {QStringLiteral("длина"), kFormatGroup, Align::Right, 5},
        {QStringLiteral("ширина"), kFormatGroup, Align::Right, 5.5},
        {QStringLiteral("Красоч-ность"), {}, Align::Center, 6.5},
        {QStringLiteral("Стоимость"), {}, Align::Right, 8},
        {QStringLiteral("За экземпляр"), {}, Align::Right, 7},
    };
}

// The cells must follow orderColumns() one for one, because a missing or moved cell would shift
// every later column. The date, profitability, run and money cells go through the format helpers;
// the rest use the dataset's display text.
QStringList orderCells(const Dataset& orders, int row, ColumnName colourField) {
    const auto text = [&](ColumnName field) { return orders.displayText(row, field); };
    const auto value = [&](ColumnName field) { return orders.valueAt(row, field); };
    return {
        formatDate(value(col::zakaz::DATA)),
        text(col::zakaz::NUM),
        text(col::zakaz::NAMEORG),
        text(col::zakaz::FIO),
        text(col::zakaz::TEL),
        text(col::zakaz::NAMEIZD),
        formatNumber(value(col::zakaz::RENT)),
        formatCount(value(col::zakaz::TIRAZ)),
        text(col::zakaz::LEN),
        text(col::zakaz::WID),
        orders.displayText(row, colourField),
        formatMoney(value(col::zakaz::STOIM)),
        formatMoney(value(col::zakaz::EXEMP)),
    };
}

// Returns an empty string when the settings row is closed or empty, so a missing currency simply
// drops the suffix in the totals.
QString settingText(Dataset& obsh, ColumnName field) {
    if (!obsh.isActive() || obsh.isEmpty()) {
        return QString();
    }
    return obsh.asString(field).trimmed();
}

}  // namespace

ReportDocument buildOrderList(Dataset& orders, Dataset& obsh, const QString& name,
                              const QString& title, ColumnName colourField) {
    ReportDocument document;
    document.name = name;
    document.titleLines << title;
    // The file name carries today's date, not a date taken from the orders.
    document.fileName = orderListFileName(title, QDate::currentDate());
    document.orientation = QPageLayout::Landscape;
    document.page.organisation = settingText(obsh, col::obsh::NAMEORG);

    Table table;
    table.columns = orderColumns();
    // Every record counted by recordCount is printed. STOIM is added as a double, so a null or
    // non-numeric price counts as 0.
    const int count = orders.recordCount();
    double sum = 0;
    for (int row = 0; row < count; ++row) {
        table.rows << orderCells(orders, row, colourField);
        sum += orders.valueAt(row, col::zakaz::STOIM).toDouble();
    }
    const QString currency = settingText(obsh, col::obsh::OSNVAL);
    // Example: three orders priced 100, 250.5 and null give "Всего заказов: 3" and "На сумму: "
    // followed by formatMoney(350.5), then a blank and the currency if one is set.
    table.totals << QStringLiteral("Всего заказов: %1").arg(count)
                 << (QStringLiteral("На сумму: ") + formatMoney(sum) +
                     (currency.isEmpty() ? QString() : QStringLiteral(" ") + currency));
    document.tables << table;
    return document;
}

ReportDocument buildOrderList(Dataset& orders, Dataset& obsh, bool estimates) {
    ReportDocument document =
        estimates ? buildOrderList(orders, obsh, QStringLiteral("RepRasch"),
                                   QStringLiteral("Расчетные заказы"), col::zakaz::PAINT)
                  : buildOrderList(orders, obsh, QStringLiteral("RepTek"),
                                   QStringLiteral("Текущие заказы"), col::zakaz::PAINTPREDL);
    // This overrides the name the general overload derived from the title, so the file is named
    // "Список текущих заказов" plus the day rather than "Текущие заказы" plus the day.
    document.fileName = orderListFileName(estimates ? QStringLiteral("Список расчетных заказов")
                                                    : QStringLiteral("Список текущих заказов"),
                                          QDate::currentDate());
    return document;
}

}  // namespace zel::reports
