/*
 * Covers two pieces of machine logic without opening a window. unitLabels maps a calculation type
 * and the embossing-tab flag to the unit captions, and to whether the cost and sheets-per-hour
 * fields are shown. deleteCurrentMachine removes the current row of the machine dataset together
 * with the press's modes, overhead bands and waste bands, or the machine alone. The fixture seeds
 * presses with counted child rows, and rowsOf adds up every row tied to one key, so a single
 * number shows whether a press went whole or stayed whole.
 */
#include "refdata/machine_rules.h"

#include <gtest/gtest.h>

#include "core/fb/error.h"
#include "core/schema/columns.h"
#include "refdata_fixture.h"
#include "zelvan/dm.h"

namespace col = zel::col;

namespace {

using zelvan::deleteCurrentMachine;
using zelvan::unitLabels;

TEST(UnitLabelsTest, FollowTheCalculationTypeAndTheEmbossingTab) {
    struct Case {
        int calcType;
        bool embossing;
        const char* cost;
        const char* speed;
        const char* nakl;
        const char* prilad;
        bool costShown;
        bool listChasShown;
    };
    // Only type 0 with embossing hides the cost field and shows sheets per hour; types 1 and 2
    // give the same labels whatever the flag.
    const Case cases[] = {
        {0, false, "за час", "требуется", "цена за час", "в часах", true, false},
        {0, true, "за час", "требуется", "цена за час", "в часах", false, true},
        {1, false, "за лист", "не требуется", "за лист", "цена приладки", true, false},
        {1, true, "за лист", "не требуется", "за лист", "цена приладки", true, false},
        {2, false, "за экземпляр", "не требуется", "за экземпляр", "цена приладки", true, false},
        {2, true, "за экземпляр", "не требуется", "за экземпляр", "цена приладки", true, false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(::testing::Message() << each.calcType << " embossing " << each.embossing);
        const zelvan::UnitLabels units = unitLabels(each.calcType, each.embossing);
        EXPECT_EQ(units.cost, QString::fromUtf8(each.cost));
        EXPECT_EQ(units.speed, QString::fromUtf8(each.speed));
        EXPECT_EQ(units.nakl, QString::fromUtf8(each.nakl));
        EXPECT_EQ(units.prilad, QString::fromUtf8(each.prilad));
        EXPECT_EQ(units.costShown, each.costShown);
        EXPECT_EQ(units.listChasShown, each.listChasShown);
    }
}

class DeleteMachineTest : public zelvan::testing::RefDataTest {
  protected:
    // Press `kod` with its modes, overhead bands and waste bands.
    void addPress(int kod, int modes, int overheads, int wastes) {
        // The one arg fills both %1 places, so press 3 is named П3.
        execute(
            QStringLiteral("insert into MACHINE (KOD, TIP, NAME) values (%1, 0, 'П%1')").arg(kod));
        // Child keys are kod * 100 + i, so two presses never share a key while each count stays
        // below 100.
        const auto rows = [this, kod](const char* table, int number) {
            for (int i = 0; i < number; ++i) {
                execute(QStringLiteral("insert into %1 (KOD, KOD_MACH) values (%2, %3)")
                            .arg(QString::fromLatin1(table))
                            .arg(kod * 100 + i)
                            .arg(kod));
            }
        };
        rows("TIPPECH", modes);
        rows("NAKLRASX", overheads);
        rows("PRILAD", wastes);
    }

    int rowsOf(int kod) {
        // Selecting from RDB$DATABASE, a table with one row, turns the four subquery counts into
        // one value.
        return count(QStringLiteral("select (select count(*) from MACHINE where KOD = %1) + "
                                    "(select count(*) from TIPPECH where KOD_MACH = %1) + "
                                    "(select count(*) from NAKLRASX where KOD_MACH = %1) + "
                                    "(select count(*) from PRILAD where KOD_MACH = %1) "
                                    "from RDB$DATABASE")
                         .arg(kod));
    }
};

TEST_F(DeleteMachineTest, APressGoesWithEveryRowItHasAndNoOtherPressLosesAny) {
    struct Case {
        int modes, overheads, wastes;
    };
    // With modes, with bands but no modes, with nothing but itself.
    const Case cases[] = {{2, 3, 1}, {0, 2, 2}, {0, 0, 0}};
    for (const Case& each : cases) {
        SCOPED_TRACE(::testing::Message()
                     << each.modes << " " << each.overheads << " " << each.wastes);
        // Every table is emptied for each case, so rows left by the previous case cannot alter the
        // counts.
        execute("delete from MACHINE");
        execute("delete from TIPPECH");
        execute("delete from NAKLRASX");
        execute("delete from PRILAD");
        addPress(1, each.modes, each.overheads, each.wastes);
        // Press 2 has one row in each table, four in all, and must keep all of them.
        addPress(2, 1, 1, 1);
        ASSERT_EQ(rowsOf(1), 1 + each.modes + each.overheads + each.wastes);
        dm.DSetMach->reopen();
        ASSERT_TRUE(dm.DSetMach->locate(col::machine::KOD, 1));

        deleteCurrentMachine(dm, true);

        EXPECT_EQ(rowsOf(1), 0);
        EXPECT_EQ(rowsOf(2), 4);
    }
}

TEST_F(DeleteMachineTest, APressTheDatabaseRefusesToDeleteKeepsEveryRow) {
    // The trigger makes every delete on MACHINE fail, so deleteCurrentMachine must throw.
    execute("create exception MACHINE_KEPT 'kept'");
    execute(
        "create trigger MACHINE_KEEP for MACHINE before delete as begin "
        "exception MACHINE_KEPT; end");
    commit();
    addPress(1, 2, 3, 1);
    dm.DSetMach->open();
    ASSERT_TRUE(dm.DSetMach->locate(col::machine::KOD, 1));

    EXPECT_THROW(deleteCurrentMachine(dm, true), fb::Error);

    // Seven is the press itself plus 2 modes, 3 overhead bands and 1 waste band; the datasets
    // still show the modes and bands, and the rows remain after a commit.
    EXPECT_EQ(rowsOf(1), 7);
    EXPECT_EQ(dm.DSetTipPech->recordCount(), 2);
    EXPECT_EQ(dm.DSetNakl->recordCount(), 3);
    // The transaction goes on: what is committed afterwards keeps the press whole.
    commit();
    EXPECT_EQ(rowsOf(1), 7);
}

TEST_F(DeleteMachineTest, AFinishingMachineGoesAloneAndAnEmptyListIsLeftAlone) {
    execute("insert into MACHINE (KOD, TIP, NAME) values (5, 4, 'Резак')");
    execute("insert into MACHINE (KOD, TIP, NAME) values (6, 4, 'Резак 2')");
    // Type 4 machines have no child rows, so passing false deletes just the current machine.
    zelvan::setMachineList(*dm.DSetMach, 4);
    dm.DSetMach->open();
    ASSERT_TRUE(dm.DSetMach->locate(col::machine::KOD, 5));
    deleteCurrentMachine(dm, false);
    EXPECT_EQ(count("select count(*) from MACHINE"), 1);

    // Type 7 has no machines; deleting from the empty list must neither throw nor remove anything.
    zelvan::setMachineList(*dm.DSetMach, 7);
    dm.DSetMach->open();
    EXPECT_NO_THROW(deleteCurrentMachine(dm, false));
    EXPECT_EQ(count("select count(*) from MACHINE"), 1);
}

}  // namespace
