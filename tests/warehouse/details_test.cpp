/*
 * Checks findMovementDetails on the current movement of DSetMove. The POSTAV text must match a
 * supplier name exactly. An order is taken by the KODZAKAZ key unless the number after "№" in
 * POKUP differs from the order's NUM. On success the found row is current in DSetPostav or
 * DSetZakaz, and restoreCurrentOrders must then bring DSetZakaz back to the orders with KOD_ARCHIV
 * 0. A second test opens zelvan's TDM on the same database file and checks that both programs'
 * type sets list the same types for each visibility code.
 */
#include "core/material_datasets.h"
#include "warehouse/movement_details.h"
#include "warehouse_fixture.h"
#include "zelvan/dm.h"
#include "zelvan/session.h"

namespace col = zel::col;

namespace warehouse::testing {
namespace {

// "Сведения" on movements of every kind: the supplier by its exact name, the order by
// its key while it still carries the number the recipient text names.
TEST_F(WarehouseTest, DetailsFindTheSupplierOrTheOrderOfAMovement) {
    // The one supplier, matched only by its exact name: "Бумторг старый" in a case below finds
    // nothing.
    execute("insert into POSTAV (KOD, NAME) values (1, 'Бумторг')");
    // Orders 1 and 3 are current (KOD_ARCHIV 0) and order 2 is archived; the archived one is still
    // found by its key.
    execute("insert into ZAKAZ (KOD, KOD_ARCHIV, NUM, NAMEORG) values (1, 0, '123', 'Альфа')");
    execute("insert into ZAKAZ (KOD, KOD_ARCHIV, NUM, NAMEORG) values (2, 2, '77', 'Архив')");
    execute("insert into ZAKAZ (KOD, KOD_ARCHIV, NUM, NAMEORG) values (3, 0, 'пять', 'Бета')");
    // The cases expect "0123" to match "123", a text without "№" such as " самовывоз" not to
    // contradict order 1, and a movement without KODZAKAZ to find no order whatever its text says.
    const struct {
        const char* name;
        const char* postav;
        const char* pokup;
        QVariant order;
        Details details;
        QString orderNumber;
    } cases[] = {
        {"supplier", "Бумторг", "", {}, Details::Supplier, {}},
        {"renamed supplier", "Бумторг старый", "", {}, Details::SupplierMissing, {}},
        {"order", "", "№ 123 - Альфа", 1, Details::Order, "123"},
        {"number written as 0123", "", "№ 0123 - Альфа", 1, Details::Order, "123"},
        {"archived order", "", "№ 77 - Архив", 2, Details::Order, "77"},
        {"other number now", "", "№ 124 - Альфа", 1, Details::OrderMissing, {}},
        {"number became text", "", "№ 5 - Бета", 3, Details::OrderMissing, {}},
        {"deleted order", "", "№ 9 - Гамма", 99, Details::OrderMissing, {}},
        {"typed by hand", "", "Иванов' or '1'='1", {}, Details::OrderMissing, {}},
        {"quotes after the sign", "", "№ 1'or'1'='1 - x", 1, Details::OrderMissing, {}},
        {"no number at all", "", " самовывоз", 1, Details::Order, "123"},
        {"neither", "", "", {}, Details::Nothing, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Emptying MOVE leaves exactly the one movement inserted below, which the assertion after
        // the refresh checks.
        execute("delete from MOVE");
        // Parameters carry the quoted cases into the table exactly as written.
        fb::Statement insert(dm.transaction(),
                             QStringLiteral("insert into MOVE (KOD, KOD_MATERIAL, KOD_TIP, POSTAV, "
                                            "POKUP, KODZAKAZ) values (1, 1, 1, :P, :R, :Z)"));
        const auto textOrNull = [](const char* text) {
            // An empty text becomes NULL, so "neither" stores no supplier and no recipient at all.
            return *text == 0 ? QVariant() : QVariant(QString::fromUtf8(text));
        };
        insert.setParameter("P", textOrNull(c.postav));
        insert.setParameter("R", textOrNull(c.pokup));
        insert.setParameter("Z", c.order);
        insert.execute();
        dm.refresh();
        ASSERT_EQ(dm.DSetMove->recordCount(), 1);

        EXPECT_EQ(findMovementDetails(dm), c.details);
        if (c.details == Details::Supplier) {
            EXPECT_EQ(dm.DSetPostav->asString(col::postav::NAME), QStringLiteral("Бумторг"));
        }
        if (c.details == Details::Order) {
            EXPECT_EQ(dm.DSetZakaz->asString(col::zakaz::NUM), c.orderNumber);
        }
        // findMovementDetails can leave DSetZakaz on an archived or missing order; restoring must
        // reopen it on the two current orders, 1 and 3, whatever the case did.
        restoreCurrentOrders(dm);
        dm.DSetZakaz->open();
        EXPECT_EQ(dm.DSetZakaz->recordCount(), 2) << "the current orders are back";
    }
}

// With no movement to read, nothing is found.
TEST_F(WarehouseTest, NoMovementsShowNothing) {
    EXPECT_EQ(findMovementDetails(dm), Details::Nothing);
}

// A type's visibility code decides where both programs list it: the warehouse view and
// zelvan61's order state catalogue show codes 0 and 1, the calculation view and the
// calculation's material picker codes 0 and 2.
TEST_F(WarehouseTest, VisibilityCodesAreSharedByBothPrograms) {
    // Code 1 is listed only by the warehouse side and code 2 only by the calculation side; the
    // fixture's "Бумага" appears in every view.
    execute("insert into TIPMATERIALS (KOD, NAME, TIPVISIBLE) values (2, 'Только склад', 1)");
    execute("insert into TIPMATERIALS (KOD, NAME, TIPVISIBLE) values (3, 'Только расчет', 2)");
    dm.refresh();

    // A second program's data module on the same database file, with its own session and
    // transaction.
    zelvan::Session session;
    zelvan::TDM main(session);
    main.connectTo(database.path());
    main.transaction().start();

    // Opens the set with the SQL just assigned, reads the names in the set's order and closes it
    // again before the next case assigns other SQL.
    const auto names = [](zel::Dataset& types) {
        QStringList result;
        types.open();
        for (int row = 0; row < types.recordCount(); ++row) {
            result << types.valueAt(row, col::tipmaterials::NAME).toString();
        }
        types.close();
        return result;
    };
    // All lists the three types in name order.
    const struct {
        zel::CatalogueView view;
        QStringList names;
    } cases[] = {
        {zel::CatalogueView::Warehouse, {"Бумага", "Только склад"}},
        {zel::CatalogueView::Calculation, {"Бумага", "Только расчет"}},
        {zel::CatalogueView::All, {"Бумага", "Только расчет", "Только склад"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.view));
        // Both programs get the same SQL from materialTypesSql, so one expected list holds for
        // each of them; a failure names the dataset.
        for (zel::Dataset* types : {dm.DSetTipMater, main.DSetTipMater}) {
            types->setSelectSql(zel::materialTypesSql(c.view));
            EXPECT_EQ(names(*types), c.names) << types->name().toStdString();
        }
    }
}

}  // namespace
}  // namespace warehouse::testing
