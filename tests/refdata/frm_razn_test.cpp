/*
 * Tests the window of miscellaneous constants. Its first three tabs show the GOTIZD formats of one
 * kind each in a shared grid, and the fourth tab edits the general settings row in OBSH. SetUp
 * zeroes the settings and seeds two formats of each kind 0, 1 and 2, so the tab filtering and the
 * order can both be checked. A format is stored when the tab changes or the window closes; a value
 * that cannot be stored keeps the user on the current tab.
 */
#include "refdata/frm_razn.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTabBar>

#include "core/entry_rules.h"
#include "core/schema/columns.h"
#include "refdata_fixture.h"
#include "support/widget_driver.h"
#include "ui/radio_group.h"
#include "zelvan/dialog_cycle.h"
#include "zelvan/dm.h"

namespace col = zel::col;

namespace {

using zel::testing::child;
using zel::testing::click;
using zel::ui::Answer;
using zel::ui::DbGrid;
using zelvan::TfrmRazn;

class RaznWindowTest : public zelvan::testing::RefDataTest {
  protected:
    void SetUp() override {
        RefDataTest::SetUp();
        // Zeroing the settings lets the settings test see its ones and 250 as changes.
        execute("update OBSH set TIPRENTAB = 0, TIP_CALCFOLG = 0, COSTRENT = 0");
        // Seeded keys start at 101, so a key below 100 marks a row the window added.
        for (const char* row : {"(101, 0, 'A4', 297, 210)", "(102, 0, 'A3', 420, 297)",
                                "(103, 1, '1/2', 500, 350)", "(104, 1, 'Лист', 700, 500)",
                                "(105, 2, '62x94', 940, 620)", "(106, 2, '70x100', 1000, 700)"}) {
            execute(QStringLiteral("insert into GOTIZD (KOD, KOD_TIP, NAME, LEN, WID) values %1")
                        .arg(QString::fromUtf8(row)));
        }
    }

    void openWindow() {
        zelvan::enterDialogCycle(dm, {dm.DSetGotIzd, dm.DSetObsh}, QVariant());
        constants.show();
        QApplication::processEvents();
    }

    QStringList formats() { return column(*child<DbGrid>(constants, "dbgrGotIzd"), 0); }

    TfrmRazn constants{dm, session};
};

TEST_F(RaznWindowTest, EachTabListsItsFormatsInItsOrder) {
    openWindow();
    EXPECT_EQ(constants.windowTitle(), QString::fromUtf8("Различные постоянные"));
    auto* tabs = child<QTabBar>(constants, "pgCtrlFormat");
    ASSERT_EQ(tabs->count(), 4);
    EXPECT_EQ(tabs->tabText(2), QString::fromUtf8("Форматы на складе(поставщиков)"));
    EXPECT_EQ(tabs->tabText(3), QString::fromUtf8("Прочее"));
    struct Case {
        int tab;
        const char* names;
    };
    // Each tab lists its rows by width, widest first: on tab 0, A3 (WID 297) comes before A4 (WID
    // 210), and on tab 2, 70x100 (700) comes before 62x94 (620).
    const Case cases[] = {{0, "A3|A4"}, {1, "Лист|1/2"}, {2, "70x100|62x94"}};
    for (const Case& each : cases) {
        SCOPED_TRACE(each.tab);
        constants.selectTab(each.tab);
        EXPECT_EQ(formats(), QString::fromUtf8(each.names).split('|'));
        EXPECT_TRUE(child<QWidget>(constants, "dbgrGotIzd")->isVisible());
    }
}

TEST_F(RaznWindowTest, AFormatAddedOnPressSheetsTakesItsKindAndSortsWidestFirst) {
    openWindow();
    constants.selectTab(1);
    click(constants, "btnAddGotIzd");
    dm.DSetGotIzd->setValue(col::gotizd::NAME, QString::fromUtf8("Широкий"));
    dm.DSetGotIzd->setValue(col::gotizd::WID, 900);
    // Changing the tab stores the new format with the kind of tab 1, found as the largest key
    // below the seeded ones.
    constants.selectTab(0);
    const int kod = count("select max(KOD) from GOTIZD where KOD < 100");
    EXPECT_EQ(count(QStringLiteral("select KOD_TIP from GOTIZD where KOD = %1").arg(kod)), 1);
    constants.selectTab(1);
    // With WID 900 the new format is wider than Лист (500), so it is listed first.
    EXPECT_EQ(formats(), QString::fromUtf8("Широкий|Лист|1/2").split('|'));

    dialogs.answerNext(Answer::Yes);
    click(constants, "btnDelGotIzd");
    EXPECT_EQ(count(QStringLiteral("select count(*) from GOTIZD where KOD = %1").arg(kod)), 0);
}

// A format that cannot be stored keeps its tab and its row, with the message: a length of
// 70000 or a blank name.
TEST_F(RaznWindowTest, AFormatThatCannotBeStoredKeepsItsTab) {
    openWindow();
    const int before = count("select count(*) from GOTIZD");
    click(constants, "btnAddGotIzd");
    dm.DSetGotIzd->setValue(col::gotizd::NAME, QString::fromUtf8("Длинный"));
    // Setting 70000 exceeds the 0 to 10000 range, so the tab switch is refused with the range
    // message and the typed length stays.
    dm.DSetGotIzd->setValue(col::gotizd::LEN, 70000);
    constants.selectTab(1);
    EXPECT_EQ(constants.currentTab(), 0);
    EXPECT_EQ(dialogs.texts().last(), zel::outOfRangeMessage("Длина формата", 0, 10000));
    EXPECT_EQ(dm.DSetGotIzd->value(col::gotizd::LEN).toInt(), 70000);
    click(constants, "btnClose");
    EXPECT_TRUE(constants.isVisible());
    dm.DSetGotIzd->setValue(col::gotizd::LEN, 700);
    // Once the length is valid, a blank name still stops the close; reject then drops the row,
    // leaving the count as before.
    dm.DSetGotIzd->setValue(col::gotizd::NAME, QString());
    click(constants, "btnClose");
    EXPECT_EQ(dialogs.texts().last(), zel::blankNameMessage("Название формата"));
    EXPECT_EQ(count("select count(*) from GOTIZD"), before);
    constants.reject();
    EXPECT_FALSE(constants.isVisible());
    EXPECT_EQ(count("select count(*) from GOTIZD"), before);
}

TEST_F(RaznWindowTest, ClosingOnAnotherTabLeavesTheFinishedFormatsLoaded) {
    openWindow();
    constants.selectTab(2);
    constants.selectTab(3);
    // The settings tab hides the format grid; after closing, the page index is back at 0 and the
    // reopened dataset holds the formats of kind 0.
    EXPECT_FALSE(child<QWidget>(constants, "dbgrGotIzd")->isVisible());
    constants.close();
    EXPECT_EQ(session.formatPageIndex, 0);
    dm.DSetGotIzd->reopen();
    QStringList names;
    for (int row = 0; row < dm.DSetGotIzd->recordCount(); ++row) {
        names.append(dm.DSetGotIzd->valueAt(row, col::gotizd::NAME).toString());
    }
    EXPECT_EQ(names, QStringList({"A3", "A4"}));
}

TEST_F(RaznWindowTest, TheSettingsPageStoresItsChoicesInTheGeneralSettings) {
    openWindow();
    constants.selectTab(3);
    child<zel::ui::RadioGroup>(constants, "rgTipRentab")->setItemIndex(1);
    child<zel::ui::RadioGroup>(constants, "rgTipCalcFolg")->setItemIndex(1);
    zel::testing::retype(constants, "dbedCostRent", "250");
    // Closing stores the settings; the commit lets the later selects see them.
    constants.close();
    commit();
    EXPECT_EQ(count("select TIPRENTAB from OBSH"), 1);
    EXPECT_EQ(count("select TIP_CALCFOLG from OBSH"), 1);
    EXPECT_DOUBLE_EQ(selectValue("select COSTRENT from OBSH").toDouble(), 250.0);
}

}  // namespace
