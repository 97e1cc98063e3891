/*
 * Checks the material catalogue rules against the test database. The SQL from zel::materialsSql
 * must filter the materials list by the selected type and by stock, and sort it by the given
 * column. severalTypesExist must count the types. deleteMaterialType must refuse while the current
 * type still has materials, and typeInUseText must give the refusal text. Each case inserts rows
 * with execute, assigns SQL to DSetMaterials and refreshes dm on a type before reading.
 */
#include "warehouse/catalogue_rules.h"

#include <QStringList>

#include "core/material_datasets.h"
#include "warehouse_fixture.h"

namespace col = zel::col;

namespace warehouse::testing {
namespace {

// Reads the NAME column row by row, so the list keeps the order the dataset was sorted in.
QStringList names(zel::Dataset& materials) {
    QStringList listed;
    const int count = materials.recordCount();
    for (int row = 0; row < count; ++row) {
        listed << materials.valueAt(row, col::materials::NAME).toString();
    }
    return listed;
}

// The fixture's type "Бумага" holds "Офсет 80" with nothing in stock.
TEST_F(WarehouseTest, TheMaterialsListFiltersByTheTypeAndTheBalanceAndSortsByAColumn) {
    execute("insert into TIPMATERIALS (KOD, NAME) values (2, 'Клей')");
    execute("insert into MATERIALS (KOD, KOD_TIP, NAME, OSTATOK) values (2, 1, 'Мелованная', 5)");
    // A negative balance: the in-stock case keeps it and drops only the zero balance of "Офсет
    // 80".
    execute("insert into MATERIALS (KOD, KOD_TIP, NAME, OSTATOK) values (3, 1, 'Альфа', -1)");
    // A material of type 2, which a refresh on kType never lists.
    execute("insert into MATERIALS (KOD, KOD_TIP, NAME, OSTATOK) values (4, 2, 'ПВА', 0)");
    // Sorting by OSTATOK gives -1, 0, 5, so "Офсет 80" moves between the other two.
    const struct {
        const char* orderBy;
        bool inStockOnly;
        QStringList listed;
    } cases[] = {
        {"name", false, {"Альфа", "Мелованная", "Офсет 80"}},
        {"name", true, {"Альфа", "Мелованная"}},
        {"OSTATOK", false, {"Альфа", "Офсет 80", "Мелованная"}},
    };
    for (const auto& c : cases) {
        // Traces the generated SQL, so a failing case shows its query.
        SCOPED_TRACE(zel::materialsSql(c.orderBy, c.inStockOnly).toStdString());
        dm.DSetMaterials->setSelectSql(zel::materialsSql(c.orderBy, c.inStockOnly));
        dm.refresh({kType, {}, {}, {}});
        EXPECT_EQ(names(*dm.DSetMaterials), c.listed);
    }
}

TEST_F(WarehouseTest, TypesMayBeDeletedOnlyWhileThereAreSeveral) {
    // The fixture holds one type, which is not enough.
    EXPECT_FALSE(severalTypesExist(dm));
    execute("insert into TIPMATERIALS (KOD, NAME) values (2, 'Клей')");
    EXPECT_TRUE(severalTypesExist(dm));
    execute("insert into TIPMATERIALS (KOD, NAME) values (3, 'Краски')");
    EXPECT_TRUE(severalTypesExist(dm));
    execute("delete from MATERIALS");
    execute("delete from TIPMATERIALS");
    EXPECT_FALSE(severalTypesExist(dm));
}

// Every material keeps its type, also one the zero filter does not show.
TEST_F(WarehouseTest, ATypeIsDeletedOnlyWithoutMaterials) {
    execute("insert into TIPMATERIALS (KOD, NAME) values (2, 'Клей')");
    dm.DSetMaterials->setSelectSql(zel::materialsSql(QStringLiteral("name"), true));
    dm.refresh({kType, {}, {}, {}});
    // The in-stock filter hides "Офсет 80", yet it still belongs to the type, so the deletion
    // below must be refused.
    ASSERT_TRUE(dm.DSetMaterials->isEmpty());
    EXPECT_FALSE(deleteMaterialType(dm));
    EXPECT_EQ(typeInUseText(),
              "Невозможно удалить! Сначала удалите все материалы относящиеся к подгруппе");

    // Type 2 has no materials, so selecting it lets the deletion go through and leaves only type
    // 1.
    dm.refresh({2, {}, {}, {}});
    ASSERT_EQ(dm.DSetTipMater->asInt(col::tipmaterials::KOD), 2);
    EXPECT_TRUE(deleteMaterialType(dm));
    dm.refresh();
    EXPECT_EQ(selectValue("select count(*) from TIPMATERIALS").toInt(), 1);
    EXPECT_EQ(selectValue("select count(*) from TIPMATERIALS where KOD = 1").toInt(), 1);
}

}  // namespace
}  // namespace warehouse::testing
