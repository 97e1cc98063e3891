/*
 * Turns plan-and-fact figures into landscape report documents for printing. buildOrderPlanFact
 * fills three tables (materials, material cost, production) from one order's figures.
 * buildPeriodPlanFact fills one table with a line per order of a period. Both take every number,
 * difference and date from the figures' own fields and methods, and only turn them into text cells
 * through quantity, lateText, listName and the shared format helpers. The order tables hold their
 * rows as text. The period table instead reads its rows on demand through a row source.
 */
#include "reports/plan_fact_report.h"

#include "core/display_text.h"
#include "planfact/order_plan_fact.h"
#include "planfact/period_report.h"

namespace zel::reports {

namespace {

// Every quantity cell of both reports goes through here, so changing the argument 3 changes all of
// them together.
QString quantity(double value) {
    return formatNumber(value, 3);
}

// An absent value gives an empty cell, while a known zero prints "0", so the two read differently.
QString lateText(const std::optional<int>& days) {
    return days ? QString::number(*days) : QString();
}

// Only the value 2 reads as "Архив"; every other value, unexpected ones included, reads as
// "Текущий".
QString listName(int list) {
    return list == 2 ? QStringLiteral("Архив") : QStringLiteral("Текущий");
}

}  // namespace

ReportDocument buildOrderPlanFact(const planfact::OrderPlanFact& figures,
                                  const QString& organisation) {
    ReportDocument document;
    document.name = QStringLiteral("RepPlanFact");
    // The order number is trimmed here and in the title, so padding in the stored value shows in
    // neither.
    document.fileName = QStringLiteral("План и факт № ") + figures.number.trimmed();
    document.orientation = QPageLayout::Landscape;
    document.titleLines << QStringLiteral("План и факт")
                        << QStringLiteral("ЗАКАЗ № ") + figures.number.trimmed();
    document.infoLines << QStringLiteral("Дата заказа: ") + formatDate(figures.date)
                       << QStringLiteral("Заказчик: ") + figures.organisation
                       << QStringLiteral("Название издания: ") + figures.edition
                       << QStringLiteral("Менеджер: ") + figures.manager;
    document.page.organisation = organisation;

    Table materials;
    materials.caption = QStringLiteral("Материалы");
    // Nine columns; every row added below must give exactly nine cells in this order. Columns
    // sharing a first text ("Кол-во", "Сумма") are told apart by their second text ("План",
    // "Выдано", "Разница").
    materials.columns = {{QStringLiteral("Наименование"), {}, Align::Left, 14},
                         {QStringLiteral("Ед. изм."), {}, Align::Center, 4},
                         {QStringLiteral("Кол-во"), QStringLiteral("План"), Align::Right, 5},
                         {QStringLiteral("Сумма"), QStringLiteral("План"), Align::Right, 6},
                         {QStringLiteral("Кол-во"), QStringLiteral("Выдано"), Align::Right, 5},
                         {QStringLiteral("Сумма"), QStringLiteral("Выдано"), Align::Right, 6},
                         {QStringLiteral("Кол-во"), QStringLiteral("Разница"), Align::Right, 5},
                         {QStringLiteral("Сумма"), QStringLiteral("Разница"), Align::Right, 6},
                         {QStringLiteral("Отметка"), {}, Align::Left, 8}};
    for (const planfact::MaterialLine& line : figures.materials) {
        QString name = line.name;
        // The warehouse name is appended only when one is recorded, as " (на складе: …)" after the
        // material name.
        if (!line.warehouseName.isEmpty()) {
            name += QStringLiteral(" (на складе: %1)").arg(line.warehouseName);
        }
        QStringList marks;
        // An unlisted material gets only "нет в списке", even if it was also over-issued, because
        // the over-issue test runs only for listed lines. The joined marks therefore hold one
        // entry at most, or none.
        if (!line.listed) {
            marks << QStringLiteral("нет в списке");
        } else if (line.overIssued()) {
            marks << QStringLiteral("перерасход");
        }
        // The planned value and both differences come from the line's own methods rather than
        // being worked out here, so these cells follow the figures' arithmetic.
        materials.rows << QStringList{name,
                                      materialUnitText(line.unit),
                                      quantity(line.planned),
                                      formatMoney(line.plannedValue()),
                                      quantity(line.issued),
                                      formatMoney(line.issuedValue),
                                      quantity(line.quantityDifference()),
                                      formatMoney(line.valueDifference()),
                                      marks.join(QStringLiteral(", "))};
    }
    document.tables << materials;

    const planfact::MoneyFigures& money = figures.money;
    Table cost;
    cost.caption = QStringLiteral("Стоимость материалов");
    cost.columns = {{QStringLiteral("Статья"), {}, Align::Left, 14},
                    {QStringLiteral("По калькуляции"), {}, Align::Right, 6}};
    for (const planfact::CostLine& line : money.calculated) {
        cost.rows << QStringList{line.caption, formatMoney(line.value)};
    }
    // The five totals compare the calculated material total with what was issued and give the cost
    // price both ways. All of them are read from the money figures, not added up from the rows
    // above.
    cost.totals << QStringLiteral("Материалы по калькуляции: ") + formatMoney(money.calculatedTotal)
                << QStringLiteral("Выдано со склада: ") + formatMoney(money.issuedTotal)
                << QStringLiteral("Разница: ") + formatMoney(money.difference())
                << QStringLiteral("Себестоимость по калькуляции: ") + formatMoney(money.costPrice)
                << QStringLiteral("Себестоимость по факту выдачи: ") +
                       formatMoney(money.costPriceWithIssued());
    document.tables << cost;

    Table production;
    production.caption = QStringLiteral("Производство");
    production.columns = {{QStringLiteral("Этап"), {}, Align::Left, 6},
                          {QStringLiteral("№"), {}, Align::Center, 2},
                          {QStringLiteral("Операция"), {}, Align::Left, 10},
                          {QStringLiteral("Машина"), {}, Align::Left, 8},
                          {QStringLiteral("Дата сдачи"), {}, Align::Center, 5},
                          {QStringLiteral("Факт. дата"), {}, Align::Center, 5},
                          {QStringLiteral("Опоздание, дн."), {}, Align::Right, 4},
                          {QStringLiteral("Брак"), {}, Align::Right, 4},
                          {QStringLiteral("Причина"), {}, Align::Left, 8}};
    for (const planfact::StageLine& stage : figures.stages) {
        // A stage with no cards still gets one row: its caption, "Карт нет" in the operation
        // column and seven blank cells. This keeps the row at nine cells and every stage visible.
        if (stage.cards.isEmpty()) {
            production.rows << QStringList{stage.caption, QString(), QStringLiteral("Карт нет"),
                                           QString(),     QString(), QString(),
                                           QString(),     QString(), QString()};
            continue;
        }
        for (const planfact::CardLine& card : stage.cards) {
            // One row per card, each repeating its stage caption in the first column. A defect
            // count of zero leaves its cell blank instead of printing 0.
            production.rows << QStringList{stage.caption,
                                           QString::number(card.num),
                                           card.name,
                                           card.machine,
                                           formatDate(card.due),
                                           formatDate(card.actual),
                                           lateText(card.daysLate),
                                           card.defects != 0 ? quantity(card.defects) : QString(),
                                           card.defectReason};
        }
    }
    document.tables << production;
    return document;
}

ReportDocument buildPeriodPlanFact(const planfact::PeriodReport& report,
                                   const QString& organisation) {
    ReportDocument document;
    document.name = QStringLiteral("RepPlanFactPeriod");
    // The file name uses ISO dates while the info line uses formatDate, so the file name keeps one
    // fixed date form whatever formatDate prints.
    document.fileName =
        QStringLiteral("План и факт %1 - %2")
            .arg(report.query.from.toString(Qt::ISODate), report.query.to.toString(Qt::ISODate));
    document.orientation = QPageLayout::Landscape;
    document.titleLines << QStringLiteral("План и факт за период");
    document.infoLines << QStringLiteral("С %1 по %2")
                              .arg(formatDate(report.query.from), formatDate(report.query.to));
    document.page.organisation = organisation;

    Table table;
    table.columns = {{QStringLiteral("Дата"), {}, Align::Center, 5},
                     {QStringLiteral("№ заказа"), {}, Align::Center, 4},
                     {QStringLiteral("Список"), {}, Align::Center, 4},
                     {QStringLiteral("Организация"), {}, Align::Left, 10},
                     {QStringLiteral("Название издания"), {}, Align::Left, 12},
                     {QStringLiteral("По калькуляции"), {}, Align::Right, 6},
                     {QStringLiteral("Выдано"), {}, Align::Right, 6},
                     {QStringLiteral("Разница"), {}, Align::Right, 6},
                     {QStringLiteral("Опоздание, дн."), {}, Align::Right, 4}};
    // The rows are read from the report as they are printed.
    auto source = std::make_shared<RowSource>();
    // Rows are built when printed: count gives the number of orders, and row(i) formats order i,
    // for 0 <= i < count.
    source->count = int(report.orders.size());
    // The init-capture gives the lambda its own copy of the order list, so the source stays usable
    // after `report` is gone.
    source->row = [orders = report.orders](int row) {
        const planfact::PeriodOrder& order = orders.at(row);
        return QStringList{formatDate(order.date),
                           order.number.trimmed(),
                           listName(order.list),
                           order.organisation,
                           order.edition,
                           formatMoney(order.planned),
                           formatMoney(order.issued),
                           formatMoney(order.difference()),
                           lateText(order.daysLate)};
    };
    table.rowSource = source;
    // The totals use the report's own sums and its count of late orders. Only the order count is
    // taken from the list itself.
    table.totals << QStringLiteral("Всего заказов: ") + QString::number(report.orders.size())
                 << QStringLiteral("По калькуляции: ") + formatMoney(report.planned)
                 << QStringLiteral("Выдано со склада: ") + formatMoney(report.issued)
                 << QStringLiteral("Разница: ") + formatMoney(report.difference())
                 << QStringLiteral("Заказов с опозданием: ") + QString::number(report.lateOrders);
    document.tables << table;
    return document;
}

}  // namespace zel::reports
