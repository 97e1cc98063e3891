// One order's plan and fact, from rows made by hand: the materials list against the
// warehouse's issues, the calculation's material cost against the value issued, and the
// process cards' dates and defects.
#include <gtest/gtest.h>

#include "plan_fact_fixture.h"
#include "planfact/order_plan_fact.h"

namespace planfact::testing {
namespace {

// A fixed "today" up to which open process cards count their lateness.
const QDate kToday(2026, 3, 10);

// Finds a line by its list name. When the name is absent it records a failure and returns null, so
// callers ASSERT_NE before using the result.
const MaterialLine* lineNamed(const OrderPlanFact& figures, const QString& name) {
    for (const MaterialLine& line : figures.materials) {
        if (line.name == name) {
            return &line;
        }
    }
    ADD_FAILURE() << "no line " << name.toStdString();
    return nullptr;
}

class OrderPlanFactTest : public PlanFactTest {
  protected:
    void SetUp() override {
        PlanFactTest::SetUp();
        // Order 1 carries the cost price 10000 read back as money.costPrice. Order 2 holds another
        // order's issue and print part, which must stay out of order 1's figures.
        order(1, 0, at(2, 1), 2, 10000);
        order(2, 0, at(2, 2), 2);
        // Paper: its weight in "Дополнительно" is no quantity; plates: two rows of one
        // name; ink: half a kilogram more; varnish: nothing issued.
        listRow(1, QStringLiteral("Бумага мелованная"), QStringLiteral("лист"), 100,
                QStringLiteral("80"), QStringLiteral("Бумага"));
        listRow(1, QStringLiteral("Краска Cyan"), QStringLiteral("кг."), 2.5, QStringLiteral("0,5"),
                QStringLiteral("Краски"));
        listRow(1, QStringLiteral("Пластины"), QStringLiteral("шт."), 4, QString(),
                QStringLiteral("Пластины"));
        listRow(1, QStringLiteral("пластины "), QStringLiteral("шт."), 4, QString(),
                QStringLiteral("Пластины"));
        listRow(1, QStringLiteral("Лак"), QStringLiteral("кг."), 1, QString(),
                QStringLiteral("Лаки"));
        // Paper's last argument, 80, equals the 80 in its list row, which is why that value is not
        // added to the planned 100.
        material(1, QStringLiteral("Бумага мелованная"), QStringLiteral("Бумага"), 6, 80);
        material(2, QStringLiteral("Краска Cyan"), QStringLiteral("Краски"), 900);
        material(3, QStringLiteral("Пластины"), QStringLiteral("Пластины"), 150);
        material(4, QStringLiteral("Лак"), QStringLiteral("Лаки"), 300);
        material(5, QStringLiteral("Скотч"), QStringLiteral("Прочее"), 40);

        // The expected values match the price of the latest earlier receipt: paper's 60 at 5 and
        // 50 at 6 give 600, and issue 5 belongs to order 2. Plates take 150, since receipt 8 has
        // no price. "Скотч" takes 40, because the receipt at 99 at the same moment was written
        // after the issue.
        receipt(1, 1, at(1, 1), 500, 5);
        issue(2, 1, at(2, 10), 60, 1);  // at 5
        receipt(3, 1, at(2, 15), 100, 6);
        issue(4, 1, at(2, 20), 50, 1);  // at 6
        issue(5, 1, at(2, 21), 7, 2);   // another order's
        receipt(6, 2, at(1, 5), 10, 900);
        issue(7, 2, at(2, 10), 2, 1);
        receipt(8, 3, at(1, 5), 20, QVariant());
        receipt(9, 3, at(1, 6), 20, 150);
        issue(10, 3, at(2, 10), 8, 1);
        receipt(11, 5, at(1, 5), 10, 40);
        issue(12, 5, at(2, 11), 3, 1);
        receipt(13, 5, at(2, 11), 10, 99);  // the same moment, written after the issue

        // Order 1's two print parts add up to 500 + 2000 + 1200 + 300 + 100 + 50 = 4150; order 2's
        // 999 is left out.
        printPart(1, 0, {{"CENABUM", 500}, {"CENAPAINT", 2000}, {"CENAPLAST", 1200}});
        printPart(1, 1, {{"CENALAK", 300}, {"COSTVSPOMMATER", 100}, {"CENAFOLG", 50}});
        printPart(2, 0, {{"CENABUM", 999}});
    }

    // If the reader returns no value, a failure is recorded and empty figures are returned, so the
    // later checks still run.
    OrderPlanFact read(int kod = 1) {
        const auto figures = readOrderPlanFact(dm.transaction(), kod, kToday);
        EXPECT_TRUE(figures.has_value());
        return figures.value_or(OrderPlanFact{});
    }
};

TEST_F(OrderPlanFactTest, EveryMaterialLineAgainstItsIssues) {
    const OrderPlanFact figures = read();
    struct Expected {
        const char* name;
        bool listed;
        double planned, issued, value, unitPrice;
        bool over;
    };
    // Lines come sorted by name. Ink plans 2.5 + "0,5" = 3. The rows "Пластины" and "пластины "
    // merge into one line of 8, ignoring case and the trailing space. "Скотч" was issued without
    // being listed and counts as over. unitPrice is issued value over issued quantity (600/110 for
    // paper), or the material's 300 for varnish, which had nothing issued.
    const Expected expected[] = {
        {"Бумага мелованная", true, 100, 110, 60 * 5 + 50 * 6, 600.0 / 110, true},
        {"Краска Cyan", true, 3, 2, 1800, 900, false},
        {"Лак", true, 1, 0, 0, 300, false},
        {"Пластины", true, 8, 8, 1200, 150, false},
        {"Скотч", false, 0, 3, 120, 40, true},
    };
    ASSERT_EQ(figures.materials.size(), std::size(expected));
    for (int i = 0; i < figures.materials.size(); ++i) {
        const MaterialLine& line = figures.materials[i];
        const Expected& want = expected[i];
        SCOPED_TRACE(want.name);
        EXPECT_EQ(line.name, QString::fromUtf8(want.name));
        EXPECT_EQ(line.listed, want.listed);
        EXPECT_DOUBLE_EQ(line.planned, want.planned);
        EXPECT_DOUBLE_EQ(line.issued, want.issued);
        EXPECT_DOUBLE_EQ(line.issuedValue, want.value);
        EXPECT_DOUBLE_EQ(line.unitPrice, want.unitPrice);
        EXPECT_DOUBLE_EQ(line.quantityDifference(), want.issued - want.planned);
        // The value difference prices the plan at the line's unit price: for ink, 1800 − 3 × 900 =
        // −900.
        EXPECT_DOUBLE_EQ(line.valueDifference(), want.value - want.planned * want.unitPrice);
        EXPECT_EQ(line.overIssued(), want.over);
        EXPECT_TRUE(line.warehouseName.isEmpty());
    }
}

TEST_F(OrderPlanFactTest, MoneyAgainstTheCalculationAndTheCostPrice) {
    const MoneyFigures money = read().money;
    // Calculated 4150 against issued 600 + 1800 + 1200 + 120 = 3720 gives a difference of −430.
    // The cost price with issued swaps one for the other: 10000 − 4150 + 3720 = 9570.
    EXPECT_DOUBLE_EQ(money.calculatedTotal, 500 + 2000 + 1200 + 300 + 100 + 50);
    EXPECT_DOUBLE_EQ(money.issuedTotal, 600 + 1800 + 1200 + 120);
    EXPECT_DOUBLE_EQ(money.difference(), 3720 - 4150);
    EXPECT_DOUBLE_EQ(money.costPrice, 10000);
    EXPECT_DOUBLE_EQ(money.costPriceWithIssued(), 10000 - 4150 + 3720);
    QStringList captions;
    double paper = 0;
    for (const CostLine& line : money.calculated) {
        captions.append(line.caption);
        if (line.caption == QStringLiteral("Бумага")) {
            paper = line.value;
        }
    }
    // All nine captions come in this fixed order, even ones with no value on the parts, such as
    // "Клише".
    EXPECT_EQ(captions, (QStringList{"Бумага", "Краска", "Лак", "Вспомогательные материалы",
                                     "Фотоформы", "Пластины", "Клише", "Конгрев", "Фольга"}));
    EXPECT_DOUBLE_EQ(paper, 500);
}

// The warehouse renames the paper after its first issue and issues again: both issues
// are one material by its key, and the list's old name finds it through its type.
TEST_F(OrderPlanFactTest, MaterialRenamedAfterItsIssue) {
    // After the rename, a further 5 issued at 6 brings the line to 115 issued worth 630, while
    // planned stays 100.
    execute(QStringLiteral("update MATERIALS set NAME = 'Бумага мелованная 80' where KOD = 1"));
    issue(20, 1, at(3, 1), 5, 1);
    const OrderPlanFact figures = read();
    const MaterialLine* paper = lineNamed(figures, QStringLiteral("Бумага мелованная"));
    ASSERT_NE(paper, nullptr);
    EXPECT_EQ(paper->warehouseName, QStringLiteral("Бумага мелованная 80"));
    EXPECT_DOUBLE_EQ(paper->issued, 115);
    EXPECT_DOUBLE_EQ(paper->issuedValue, 600 + 5 * 6);
    // The weight still is no quantity: the material's own parameter is known by its key.
    EXPECT_DOUBLE_EQ(paper->planned, 100);
    // The new name appears only as warehouseName, never as a line of its own.
    for (const MaterialLine& line : figures.materials) {
        EXPECT_NE(line.name, QStringLiteral("Бумага мелованная 80"));
    }
}

TEST_F(OrderPlanFactTest, ProductionDatesAndDefectsByStage) {
    // Stage 3 lands at stages[2], stage 2 at [1] and stage 7 at [6]. Lateness is the second date
    // less the first (3 days here). A second date before the first gives 0, an open card counts up
    // to kToday (9 days), and a card without dates gives no value.
    card(1, 3, 1, at(3, 1), at(3, 4), 15, QStringLiteral("Непрокрас"));
    card(1, 3, 2, at(3, 5), at(3, 3));
    card(1, 2, 1, at(3, 1), QVariant());  // still open: late up to today
    card(1, 7, 1, QVariant(), QVariant());
    const OrderPlanFact figures = read();
    // All eight stages come back, empty ones included; "Допечать" comes first with no cards.
    ASSERT_EQ(figures.stages.size(), 8);
    EXPECT_EQ(figures.stages[0].caption, QStringLiteral("Допечать"));
    EXPECT_TRUE(figures.stages[0].cards.isEmpty());
    ASSERT_EQ(figures.stages[1].cards.size(), 1);
    EXPECT_EQ(figures.stages[1].cards[0].daysLate, 9);
    const QVector<CardLine>& printing = figures.stages[2].cards;
    ASSERT_EQ(printing.size(), 2);
    EXPECT_EQ(printing[0].daysLate, 3);
    EXPECT_DOUBLE_EQ(printing[0].defects, 15);
    EXPECT_EQ(printing[0].defectReason, QStringLiteral("Непрокрас"));
    EXPECT_EQ(printing[1].daysLate, 0);
    EXPECT_EQ(figures.stages[6].cards[0].daysLate, std::nullopt);
}

TEST_F(OrderPlanFactTest, AnOrderThatIsGoneHasNoFigures) {
    // Key 77 is no order, so the reader returns no value rather than empty figures.
    EXPECT_FALSE(readOrderPlanFact(dm.transaction(), 77, kToday).has_value());
}

// The rules without a database.
TEST(MaterialMatching, PlannedQuantityTakesOnlyAQuantityFromTheExtraColumn) {
    struct Case {
        QVariant toIssue;
        const char* extra;
        QVariant parameter;
        double planned;
    };
    // Extra "5" adds 5, "2,5" with a comma adds 2.5 and " 0.5 " is trimmed before adding. "80"
    // equal to the parameter 80 is not added, but against 90 it is, giving 10 + 80. Text that is
    // no number adds nothing, and a null toIssue counts as 0.
    const Case cases[] = {
        {10, "", {}, 10},         {10, "5", {}, 15},     {10, "2,5", {}, 12.5},
        {10, "80", 80, 10},       {10, "80", 90, 90},    {10, "с запасом", {}, 10},
        {QVariant(), "3", {}, 3}, {1.5, " 0.5 ", {}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.extra);
        ListedMaterial row;
        row.toIssue = c.toIssue;
        row.extra = QString::fromUtf8(c.extra);
        row.catalogueParameter = c.parameter;
        EXPECT_DOUBLE_EQ(plannedQuantity(row), c.planned);
    }
}

TEST(MaterialMatching, ARenameIsTakenOnlyWhenItsTypeLeavesNoDoubt) {
    const auto listed = [](const char* name, const char* type) {
        ListedMaterial row;
        row.name = QString::fromUtf8(name);
        row.typeName = QString::fromUtf8(type);
        row.toIssue = 1;
        return row;
    };
    const auto issuedAs = [](const char* name, const char* type) {
        IssuedMaterial material;
        material.name = QString::fromUtf8(name);
        material.typeName = QString::fromUtf8(type);
        material.quantity = 1;
        return material;
    };
    // One idle line and one stray issue of a type: one material.
    QVector<MaterialLine> lines =
        compareMaterials({listed("Фольга золото", "Фольга")}, {issuedAs("Фольга Au", "фольга")});
    ASSERT_EQ(lines.size(), 1);
    EXPECT_EQ(lines[0].warehouseName, QStringLiteral("Фольга Au"));
    // Two idle lines of the type: nobody can tell which, so the issue stays on its own.
    lines =
        compareMaterials({listed("Фольга золото", "Фольга"), listed("Фольга серебро", "Фольга")},
                         {issuedAs("Фольга Au", "Фольга")});
    // Two listed lines, then the unlisted issue after them.
    ASSERT_EQ(lines.size(), 3);
    EXPECT_FALSE(lines[2].listed);
    EXPECT_EQ(lines[2].name, QStringLiteral("Фольга Au"));
    // Another type is another material.
    lines = compareMaterials({listed("Фольга золото", "Фольга")}, {issuedAs("Фольга Au", "Клише")});
    // The listed line with nothing issued, and the "Клише" issue as a separate line.
    ASSERT_EQ(lines.size(), 2);
    EXPECT_DOUBLE_EQ(lines[0].issued, 0);
}

TEST(PlanFactAccess, ManagersSeeTheirOwnOrdersOnly) {
    struct Case {
        int role, user;
        QVariant manager;
        bool may;
    };
    // Roles 0 and 2 see any order. Role 1 sees an order only when the user is its manager, never
    // when it has none. Role −1 sees nothing.
    const Case cases[] = {{0, 1, 5, true},  {2, 3, 5, true},           {1, 5, 5, true},
                          {1, 6, 5, false}, {1, 5, QVariant(), false}, {-1, 0, 5, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(mayView(c.role, c.user, c.manager), c.may) << c.role << " " << c.user;
    }
}

}  // namespace
}  // namespace planfact::testing
