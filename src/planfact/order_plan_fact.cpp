/*
 * Reads one order's plan and fact in a single transaction: its header, its materials list beside
 * the warehouse's issues, the calculation's cost groups, and its process cards by stage.
 * readOrderPlanFact reads the order first and returns nothing when no row comes back. Only then
 * does it read the list and the issues and hand both to compareMaterials. It then reads the money
 * figures with the order's cost price, adds every material line's issued value into them, and
 * reads the stages last. OrderStatement binds the order's key for each statement, and text and
 * number turn a null column into an empty string or 0.
 */
#include "planfact/order_plan_fact.h"

#include <QHash>
#include <QStringList>

#include "core/fb/statement.h"
#include "planfact/plan_sql.h"

namespace planfact {

namespace {

// The TIP_USER value of a manager, the only role mayView limits to the orders it manages.
constexpr int kManagerRole = 1;

// A null column reads as an empty string rather than whatever toString gives for a null value.
QString text(const QVariant& value) {
    return value.isNull() ? QString() : value.toString();
}
// A null figure counts as 0, so a missing price or quantity adds nothing to a sum.
double number(const QVariant& value) {
    return value.isNull() ? 0.0 : value.toDouble();
}

// Every statement of this file filters by the order under the same parameter name, so the
// constructor binds it once and the caller only opens or executes.
class OrderStatement : public fb::Statement {
  public:
    OrderStatement(fb::Transaction& transaction, const QString& sql, const QVariant& kod)
        : fb::Statement(transaction, sql) {
        setParameter(QStringLiteral("ORDER_KOD"), kod);
    }
};

// Rows come by name, then key. The two subselects take the catalogue material of the same name
// with the lowest KOD; both are null when there is none, and number turns the missing price into
// 0.
QVector<ListedMaterial> readList(fb::Transaction& transaction, const QVariant& kod) {
    // The catalogue's material of the same name gives the extra parameter and the price
    // a row that nothing was issued for is valued at.
    OrderStatement rows(
        transaction,
        QStringLiteral(
            "select l.NAME, l.EDIZM, l.FORMAT, l.POSTAV, l.VYDAT, l.DOP, "
            "(select first 1 m.PLOTN from MATERIALS m where m.NAME = l.NAME order by m.KOD), "
            "(select first 1 m.CENA from MATERIALS m where m.NAME = l.NAME order by m.KOD) "
            "from ZAKMAT l where l.KOD_ZAKAZ = :ORDER_KOD order by l.NAME, l.KOD"),
        kod);
    QVector<ListedMaterial> list;
    rows.open();
    while (rows.fetch()) {
        // The values follow ListedMaterial's field order. "Выдать" and the catalogue parameter
        // stay variants, so plannedQuantity can still tell an empty value from a number.
        list.append({text(rows.value(0)), text(rows.value(1)), text(rows.value(2)),
                     text(rows.value(3)), rows.value(4), text(rows.value(5)), rows.value(6),
                     number(rows.value(7))});
    }
    return list;
}

// Makes one IssuedMaterial for each distinct KOD_MATERIAL among the order's MOVE rows with KOD_TIP
// 2. Name, unit, type and parameter come from the first row of each material, and quantity and
// value are summed over all its rows.
QVector<IssuedMaterial> readIssues(fb::Transaction& transaction, const QVariant& kod) {
    const std::unique_ptr<fb::Statement> issues =
        sql::prepareWithPlans(transaction, [](bool plans) {
            return QStringLiteral(
                       "select i.KOD_MATERIAL, m.NAME, m.EDIZM, t.NAME, m.PLOTN, "
                       "coalesce(i.RASXOD, 0), ") +
                   sql::issueValue(plans) +
                   QStringLiteral(
                       " from MOVE i left join MATERIALS m on m.KOD = i.KOD_MATERIAL "
                       "left join TIPMATERIALS t on t.KOD = m.KOD_TIP "
                       "where i.KODZAKAZ = :ORDER_KOD and i.KOD_TIP = 2 "
                       "order by i.KOD_MATERIAL, i.DATA, i.KOD");
        });
    issues->setParameter(QStringLiteral("ORDER_KOD"), kod);
    QVector<IssuedMaterial> materials;
    // Maps a material's key to its index in `materials`. A null KOD_MATERIAL reads as 0, so all
    // such rows gather into one entry with empty warehouse fields, because the left joins find
    // nothing.
    QHash<qlonglong, int> byKey;
    issues->open();
    while (issues->fetch()) {
        const qlonglong key = issues->value(0).toLongLong();
        auto found = byKey.constFind(key);
        if (found == byKey.constEnd()) {
            IssuedMaterial material;
            material.kod = issues->value(0);
            material.name = text(issues->value(1));
            material.unit = text(issues->value(2));
            material.typeName = text(issues->value(3));
            material.parameter = issues->value(4);
            found = byKey.insert(key, int(materials.size()));
            materials.append(material);
        }
        // For example, issues of 10 and 5 priced 3 and 4 give quantity 15 and value 50.
        materials[*found].quantity += number(issues->value(5));
        materials[*found].value += number(issues->value(6));
    }
    return materials;
}

// One aggregate row holds nine sums over the order's print parts. Column g of the result is group
// g of the table, so the table's order sets both the SQL columns and the captions. When the order
// has no print parts, each sum is null and number makes it 0.
MoneyFigures readMoney(fb::Transaction& transaction, const QVariant& kod, double costPrice) {
    static const QVector<std::pair<const char*, const char*>> groups = {
        {"Бумага", "CENABUM"},       {"Краска", "CENAPAINT"},
        {"Лак", "CENALAK"},          {"Вспомогательные материалы", "COSTVSPOMMATER"},
        {"Фотоформы", "CENAPHOTOV"}, {"Пластины", "CENAPLAST"},
        {"Клише", "CENAKLISH"},      {"Конгрев", "CENAKONGR"},
        {"Фольга", "CENAFOLG"}};
    QStringList sums;
    for (const auto& group : groups) {
        sums.append(QStringLiteral("sum(coalesce(p.%1, 0))").arg(QLatin1String(group.second)));
    }
    OrderStatement parts(transaction,
                         QStringLiteral("select ") + sums.join(QStringLiteral(", ")) +
                             QStringLiteral(" from ZAKPRINT p where p.KOD_ZAKAZ = :ORDER_KOD"),
                         kod);
    parts.execute();
    MoneyFigures money;
    money.costPrice = costPrice;
    for (int g = 0; g < groups.size(); ++g) {
        const double value = number(parts.value(g));
        money.calculated.append({QString::fromUtf8(groups[g].first), value});
        // Only the calculated side is filled here; issuedTotal is added by readOrderPlanFact from
        // the material lines.
        money.calculatedTotal += value;
    }
    return money;
}

// All eight stages are created first, numbered from 1, so a stage without cards still appears with
// an empty list.
QVector<StageLine> readStages(fb::Transaction& transaction, const QVariant& kod,
                              const QDate& today) {
    QVector<StageLine> stages;
    for (int s = 0; s < stageCaptions().size(); ++s) {
        stages.append({s + 1, stageCaptions().at(s), {}});
    }
    OrderStatement cards(transaction,
                         QStringLiteral("select TIP, NUM, NAME, NAMEMACHTIP, SOST, DATA1, DATA2, "
                                        "BRAK, BRAKPRICH from ZAKPROC where KOD_ZAKAZ = :ORDER_KOD "
                                        "order by TIP, NUM, KOD"),
                         kod);
    cards.open();
    while (cards.fetch()) {
        const int stage = cards.value(0).toInt();
        // A card whose TIP lies outside 1 to 8 belongs to no stage and is dropped.
        if (stage < 1 || stage > stages.size()) {
            continue;
        }
        CardLine card;
        card.num = cards.value(1).toInt();
        card.name = text(cards.value(2));
        card.machine = text(cards.value(3));
        card.state = text(cards.value(4));
        card.due = cards.value(5).toDateTime();
        card.actual = cards.value(6).toDateTime();
        // A card without an actual date counts to `today`: due on the 3rd, not done, and today the
        // 10th gives 7.
        card.daysLate = daysLate(card.due, card.actual, today);
        card.defects = number(cards.value(7));
        card.defectReason = text(cards.value(8));
        stages[stage - 1].cards.append(card);
    }
    return stages;
}

}  // namespace

// Any role other than a manager's may view every order when it is zero or more, and no order when
// it is negative. A manager may view an order only when its manager is set and equals `kodUser`.
bool mayView(int role, int kodUser, const QVariant& orderManager) {
    if (role != kManagerRole) {
        return role >= 0;
    }
    return !orderManager.isNull() && orderManager.toLongLong() == kodUser;
}

QString refusalText() {
    return QStringLiteral("План и факт заказа другого менеджера недоступен.");
}

const QStringList& stageCaptions() {
    static const QStringList captions = {
        QStringLiteral("Допечать"), QStringLiteral("Резка"),       QStringLiteral("Печать"),
        QStringLiteral("Припресс"), QStringLiteral("Лакирование"), QStringLiteral("Листоподборка"),
        QStringLiteral("Прочее"),   QStringLiteral("Послепечать")};
    return captions;
}

std::optional<OrderPlanFact> readOrderPlanFact(fb::Transaction& transaction, const QVariant& kod,
                                               const QDate& today) {
    OrderStatement order(transaction,
                         QStringLiteral("select NUM, NAMEORG, NAMEIZD, NAMEMANAGER, DATA, SEBES "
                                        "from ZAKAZ where KOD = :ORDER_KOD"),
                         kod);
    order.open();
    if (!order.fetch()) {
        return std::nullopt;
    }
    OrderPlanFact figures;
    figures.kod = kod;
    figures.number = text(order.value(0));
    figures.organisation = text(order.value(1));
    figures.edition = text(order.value(2));
    figures.manager = text(order.value(3));
    figures.date = order.value(4).toDateTime();
    const double costPrice = number(order.value(5));
    // The order's single row is read in full, so its cursor is closed before the other statements
    // open in the same transaction.
    order.close();

    figures.materials = compareMaterials(readList(transaction, kod), readIssues(transaction, kod));
    figures.money = readMoney(transaction, kod, costPrice);
    // issuedTotal sums every line, including the issued materials not on the list.
    for (const MaterialLine& line : figures.materials) {
        figures.money.issuedTotal += line.issuedValue;
    }
    figures.stages = readStages(transaction, kod, today);
    return figures;
}

}  // namespace planfact
