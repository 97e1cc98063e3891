/*
 * Drives the machine reference window through its widgets and checks what the database and the
 * data module's datasets hold afterwards. Each test seeds MACHINE and its dependent tables with
 * SQL, runs the refresh cycle over DSetMach, then shows the window. Tab index and the machine's
 * TIP are the same number: tab 0 opens the press editor, every other tab the general editor.
 * Answers to questions are queued on `dialogs` before the click that asks them, and every question
 * asked is recorded there. One window object lives for the whole test, so the looping tests close
 * it after each case and open it again.
 */
#include "refdata/frm_machine.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTest>

#include "core/fb/connection.h"
#include "core/fb/statement.h"
#include "core/fb/transaction.h"
#include "core/schema/columns.h"
#include "refdata/frm_other_mach.h"
#include "refdata/frm_pech_mach.h"
#include "refdata_fixture.h"
#include "support/another_seat.h"
#include "support/deletion_questions.h"
#include "support/grid_typing.h"
#include "support/typing.h"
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
using zelvan::TfrmMachine;

// Adds to the reference-data fixture a machine window built on the shared data module and session.
class MachineWindowTest : public zelvan::testing::RefDataTest {
  protected:
    // The main window's wrapper: the refresh cycle opening the machine list, then the
    // window on its first tab.
    void openWindow() {
        // Only DSetMach is refreshed, with no key, before the window is shown.
        zelvan::enterDialogCycle(dm, {dm.DSetMach}, QVariant());
        machines.show();
        QApplication::processEvents();
    }

    // `tip` is the machine kind, the same number as the tab that lists it.
    void addMachine(int kod, int tip, const QString& name) {
        execute(QStringLiteral("insert into MACHINE (KOD, TIP, NAME) values (%1, %2, '%3')")
                    .arg(kod)
                    .arg(tip)
                    .arg(name));
    }

    // Names in the first grid column, which is only the machines of the current tab.
    QStringList listed() { return column(*child<DbGrid>(machines, "grMach"), 0); }

    bool enabled(const char* name) { return child<QWidget>(machines, name)->isEnabled(); }

    // One select over Firebird's single-row RDB$DATABASE adds up the rows of MACHINE and of three
    // other tables, so 0 means nothing of any machine remains. Example: a press with one mode and
    // one band gives 1 + 1 + 1 + 0 = 3.
    int leftovers() {
        return count(
            "select (select count(*) from MACHINE) + (select count(*) from TIPPECH) + "
            "(select count(*) from NAKLRASX) + (select count(*) from PRILAD) from RDB$DATABASE");
    }

    // The window shares `dm` and `session` with the fixture; the session keeps the tab index
    // across closes.
    TfrmMachine machines{dm, session};
};

TEST_F(MachineWindowTest, TabsStandInTheOrderOfTheMachineKinds) {
    openWindow();
    EXPECT_EQ(machines.windowTitle(), QString::fromUtf8("Информация о машинах"));
    auto* tabs = child<QTabBar>(machines, "pgCtrl");
    QStringList captions;
    for (int i = 0; i < tabs->count(); ++i) {
        captions.append(tabs->tabText(i));
    }
    EXPECT_EQ(captions, QString::fromUtf8("Печатные Припресс Лакирование Фальцовка Резка "
                                          "Листоподборка Тиснение Высечка Склейка Сшивка")
                            .split(' '));
    EXPECT_EQ(child<QPushButton>(machines, "btnAdd1")->text(), QString::fromUtf8("Добавить"));
}

TEST_F(MachineWindowTest, AMachineAddedOnATabTakesItsKindAndIsListedOnlyThere) {
    struct Case {
        int tab;
        const char* name;
    };
    // Tab numbers double as the TIP value the added machine must be stored with.
    const Case cases[] = {{4, "Резак"}, {7, "Высекальный пресс"}, {1, "Ламинатор"}};
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        openWindow();
        machines.selectTab(each.tab);
        click(machines, "btnAdd1");
        zelvan::TfrmOtherMach* editor = machines.otherEditor();
        ASSERT_TRUE(editor->isVisible());
        EXPECT_EQ(editor->mode(), zelvan::EditorMode::Add);
        zel::testing::typeText(child<QLineEdit>(*editor, "dbedName"), QString::fromUtf8(each.name));
        click(*editor, "btnOK");
        EXPECT_FALSE(editor->isVisible());

        EXPECT_EQ(count(QStringLiteral("select TIP from MACHINE where NAME = '%1'")
                            .arg(QString::fromUtf8(each.name))),
                  each.tab);
        // Each machine must show on its own tab and on none of the other nine.
        for (int tab = 0; tab < 10; ++tab) {
            machines.selectTab(tab);
            EXPECT_EQ(listed().contains(QString::fromUtf8(each.name)), tab == each.tab) << tab;
        }
        // Closing lets the next case open the window afresh.
        machines.close();
    }
}

TEST_F(MachineWindowTest, EditAndDeleteFollowWhetherTheTabListsMachines) {
    addMachine(1, 4, "Резак");
    openWindow();
    // The window opens on tab 0, and there are no presses, so edit and delete start disabled.
    EXPECT_FALSE(enabled("btnEdit1"));
    EXPECT_FALSE(enabled("btnDel1"));
    machines.selectTab(4);
    EXPECT_EQ(listed(), QStringList({QString::fromUtf8("Резак")}));
    EXPECT_TRUE(enabled("btnEdit1"));
    EXPECT_TRUE(enabled("btnDel1"));
    machines.selectTab(5);
    EXPECT_FALSE(enabled("btnEdit1"));

    // Even called directly on an empty tab, edit opens nothing and delete asks nothing.
    machines.openEditor(zelvan::EditorMode::Edit);
    machines.deleteMachine();
    EXPECT_FALSE(machines.otherEditor()->isVisible());
    // An empty request list means no question was asked.
    EXPECT_TRUE(dialogs.requests().isEmpty());
}

TEST_F(MachineWindowTest, EditingChangesTheMachineAndTheListKeepsIt) {
    addMachine(1, 3, "Фальцовка А");
    addMachine(2, 3, "Фальцовка Б");
    openWindow();
    machines.selectTab(3);
    auto* grid = child<DbGrid>(machines, "grMach");
    // A click selects the second row and a double-click on it opens the editor on that machine.
    const QRect second = grid->visualRect(grid->model()->index(1, 0));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, second.center());
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, second.center());

    zelvan::TfrmOtherMach* editor = machines.otherEditor();
    ASSERT_TRUE(editor->isVisible());
    EXPECT_EQ(editor->mode(), zelvan::EditorMode::Edit);
    EXPECT_EQ(child<QLineEdit>(*editor, "dbedName")->text(), QString::fromUtf8("Фальцовка Б"));
    zel::testing::retype(*editor, "dbedCost", "150");
    click(*editor, "btnOK");

    EXPECT_DOUBLE_EQ(selectValue("select COST from MACHINE where KOD = 2").toDouble(), 150.0);
    // After OK the list is still positioned on the edited machine.
    EXPECT_EQ(dm.DSetMach->asInt(col::machine::KOD), 2);
}

TEST_F(MachineWindowTest, DeleteAsksAndRemovesOnlyOnYes) {
    addMachine(1, 0, "Heidelberg");
    execute("insert into TIPPECH (KOD, KOD_MACH, NAME) values (1, 1, 'Обычный')");
    execute("insert into NAKLRASX (KOD, KOD_MACH) values (1, 1)");
    openWindow();
    // The answer is queued before the click that asks the question.
    dialogs.answerNext(Answer::No);
    click(machines, "btnDel1");
    ASSERT_EQ(dialogs.requests().size(), 1);
    EXPECT_EQ(dialogs.requests().first().text,
              QString::fromUtf8("Вы действительно хотите удалить запись?"));
    zel::testing::expectDeletionQuestionsDefaultToNo(dialogs);
    // No kept the machine with its mode and its band: 1 + 1 + 1.
    EXPECT_EQ(leftovers(), 3);

    dialogs.answerNext(Answer::Yes);
    click(machines, "btnDel1");
    // Yes removes the machine together with its modes and bands, and the empty tab disables delete
    // again.
    EXPECT_EQ(leftovers(), 0);
    EXPECT_TRUE(listed().isEmpty());
    EXPECT_FALSE(enabled("btnDel1"));
}

// The window the main window opens 800 pixels wide shows all ten kinds of machines, and
// fits a screen 1366 pixels wide.
TEST_F(MachineWindowTest, AllTenTabsAreInSight) {
    machines.resize(800, 500);
    openWindow();
    const auto* tabs = child<QTabBar>(machines, "pgCtrl");
    ASSERT_EQ(tabs->count(), 10);
    // The last tab's right edge must lie within the bar, so no tab scrolls out of view.
    EXPECT_LE(tabs->tabRect(9).right(), tabs->width());
    EXPECT_LE(machines.width(), 1366);
}

TEST_F(MachineWindowTest, CancelRightAfterAddLeavesNothingBehind) {
    struct Case {
        int tab;
        bool fillPressLists;
    };
    // A press with its lists filled, an empty press, and a tab-6 machine using the general editor.
    const Case cases[] = {{0, true}, {0, false}, {6, false}};
    for (const Case& each : cases) {
        SCOPED_TRACE(::testing::Message() << each.tab << " " << each.fillPressLists);
        openWindow();
        machines.selectTab(each.tab);
        click(machines, "btnAdd1");
        QDialog* editor = each.tab == 0 ? static_cast<QDialog*>(machines.pressEditor())
                                        : static_cast<QDialog*>(machines.otherEditor());
        ASSERT_TRUE(editor->isVisible());
        // The machine exists while its editor is open.
        EXPECT_EQ(count("select count(*) from MACHINE"), 1);
        if (each.fillPressLists) {
            zel::testing::typeText(child<QLineEdit>(*editor, "dbedName"), "Ryobi");
            // Bands without modes as well as modes: "Отмена" removes them all. A row is
            // stored when the next one is added.
            click(*editor, "btnAddNakl");
            dm.DSetNakl->setValue(col::naklrasx::OTLIST, 1000);
            click(*editor, "btnAddPrilad");
            dm.DSetPrilad->setValue(col::prilad::OTLIST, 1000);
            click(*editor, "btnAddPrilad");
            dm.DSetPrilad->setValue(col::prilad::OTLIST, 2000);
            // Machine, the band stored when the first change mode was added, and that first mode
            // stored when the second was added: 3; the second mode is still unposted.
            EXPECT_EQ(leftovers(), 3);
            click(*editor, "btnAddPech");
            dm.DSetTipPech->setValue(col::tippech::NAME, "4+0");
            // Adding a print mode stores the second change mode, making 4, while the new print
            // mode stays unposted.
            EXPECT_EQ(leftovers(), 4);
        }
        click(*editor, "btnCancel");
        EXPECT_FALSE(editor->isVisible());
        // Cancel removes the machine together with every stored and pending row of its lists.
        EXPECT_EQ(leftovers(), 0);
        EXPECT_TRUE(listed().isEmpty());
        machines.close();
    }
}

TEST_F(MachineWindowTest, APressKeepsWhatItsGridsAddAndRefusesToDeleteFromAnEmptyGrid) {
    openWindow();
    click(machines, "btnAdd1");
    zelvan::TfrmPechMach* editor = machines.pressEditor();
    ASSERT_TRUE(editor->isVisible());
    EXPECT_EQ(editor->windowTitle(), QString::fromUtf8("Добавление, изменение печатных машин"));
    zel::testing::typeText(child<QLineEdit>(*editor, "dbedName"), "Ryobi");
    // Each delete button on an empty grid answers with a message and asks nothing else.
    for (const char* name : {"btnDelPech", "btnDelNakl", "btnDelPrilad"}) {
        SCOPED_TRACE(name);
        const auto asked = dialogs.requests().size();
        click(*editor, name);
        ASSERT_EQ(dialogs.requests().size(), asked + 1);
        EXPECT_EQ(dialogs.requests().last().text, QString::fromUtf8("Нет записи для удаления!"));
    }
    click(*editor, "btnAddPech");
    dm.DSetTipPech->setValue(col::tippech::NAME, "4+0");
    click(*editor, "btnAddPech");
    dm.DSetTipPech->setValue(col::tippech::NAME, "1+0");
    click(*editor, "btnAddNakl");
    dm.DSetNakl->setValue(col::naklrasx::OTLIST, 1000);
    // Yes answers the question asked when deleting the current mode, "1+0", the one added last, so
    // only "4+0" remains.
    dialogs.answerNext(Answer::Yes);
    click(*editor, "btnDelPech");
    click(*editor, "btnOK");

    // The new press's key, needed because the generator chose it.
    const int kod = count("select KOD from MACHINE where NAME = 'Ryobi' and TIP = 0");
    EXPECT_EQ(count(QStringLiteral("select count(*) from TIPPECH where KOD_MACH = %1").arg(kod)),
              1);
    EXPECT_EQ(count(QStringLiteral("select count(*) from NAKLRASX where KOD_MACH = %1").arg(kod)),
              1);
    EXPECT_EQ(listed(), QStringList({"Ryobi"}));
}

// Another seat changed a print mode of the press and committed while this one changed it
// too: adding a band is refused with a Russian line and stores neither, the mode shows
// the other seat's speed, and once the speed is typed again the band is added and kept.
TEST_F(MachineWindowTest, AddingARowAfterAnotherSeatsChangeToAModeShowsItAndGoesThroughAgain) {
    addMachine(1, 0, "Ryobi");
    execute("insert into TIPPECH (KOD, KOD_MACH, NAME, SPEED, KOEF) values (1, 1, '4+0', 5000, 1)");
    commit();
    openWindow();
    click(machines, "btnEdit1");
    zelvan::TfrmPechMach* editor = machines.pressEditor();
    ASSERT_TRUE(editor->isVisible());
    auto* modes = child<DbGrid>(*editor, "dbgrTipPech");
    // Types 6000 into the first mode's cell in column 1 and leaves the edit unposted.
    zel::testing::typeIntoCell(*modes, 0, 1, "6000");
    // Commits a different speed from a separate connection while this seat's edit is pending.
    zel::testing::commitOnAnotherSeat(database.path(),
                                      "update TIPPECH set SPEED = 7000 where KOD = 1");
    // Adding a band first posts the edited mode, which now conflicts with the other seat's commit.
    click(*editor, "btnAddNakl");

    ASSERT_EQ(dialogs.requests().size(), 1);
    EXPECT_EQ(dialogs.requests().first().kind, zel::ui::DialogKind::Error);
    EXPECT_TRUE(dialogs.texts().first().startsWith(
        "Запись изменена или удалена другим пользователем. Окно показывает то, что он сохранил"))
        << dialogs.texts().first().toStdString();
    EXPECT_TRUE(editor->isVisible());
    EXPECT_EQ(count("select SPEED from TIPPECH where KOD = 1"), 7000);
    EXPECT_EQ(count("select count(*) from NAKLRASX"), 0);
    EXPECT_EQ(dm.DSetTipPech->asInt(col::tippech::SPEED), 7000);
    // The refused add leaves no band row half-inserted.
    EXPECT_NE(dm.DSetNakl->state(), zel::DatasetState::Insert);

    zel::testing::typeIntoCell(*modes, 0, 1, "6000");
    click(*editor, "btnAddNakl");
    dm.DSetNakl->setValue(col::naklrasx::OTLIST, 1000);
    click(*editor, "btnOK");
    // Still only the one error from the first attempt.
    EXPECT_EQ(dialogs.requests().size(), 1) << dialogs.texts().join('\n').toStdString();
    EXPECT_FALSE(editor->isVisible());
    EXPECT_EQ(count("select SPEED from TIPPECH where KOD = 1"), 6000);
    EXPECT_EQ(count("select count(*) from NAKLRASX where KOD_MACH = 1 and OTLIST = 1000"), 1);
}

TEST_F(MachineWindowTest, UnitLabelsFollowTheCalculationTypeOnEachTab) {
    addMachine(1, 6, "Тиснение");
    addMachine(2, 2, "Лак");
    openWindow();
    // Tab 6 and tab 2 differ in which controls show under calculation type 0.
    for (const int tab : {6, 2}) {
        SCOPED_TRACE(tab);
        machines.selectTab(tab);
        click(machines, "btnEdit1");
        zelvan::TfrmOtherMach* editor = machines.otherEditor();
        ASSERT_TRUE(editor->isVisible());
        auto* calcType = child<zel::ui::RadioGroup>(*editor, "DBRgrTipCalc");
        const auto text = [editor](const char* name) {
            return child<QLabel>(*editor, name)->text();
        };
        // Calculation type 1 switches all four unit labels on both tabs, and the per-sheet-or-hour
        // choice hides.
        calcType->setItemIndex(1);
        EXPECT_EQ(QStringList({text("lbCost"), text("lbSpeed"), text("lbNakl"), text("lbPrilad")}),
                  QString::fromUtf8("за лист|не требуется|за лист|цена приладки").split('|'));
        EXPECT_FALSE(child<QWidget>(*editor, "dbrgrListChas")->isVisible());
        calcType->setItemIndex(0);
        EXPECT_EQ(text("lbSpeed"), QString::fromUtf8("требуется"));
        EXPECT_EQ(child<QWidget>(*editor, "lbCost")->isVisible(), tab != 6);
        EXPECT_EQ(child<QWidget>(*editor, "dbrgrListChas")->isVisible(), tab == 6);
        // The choice is stored with the machine.
        click(*editor, "btnOK");
        // The last choice made, item 0, is what is stored as TIPNAKL.
        EXPECT_EQ(count(QStringLiteral("select TIPNAKL from MACHINE where TIP = %1").arg(tab)), 0);
    }
}

TEST_F(MachineWindowTest, ChoosingWritesTheNameIntoTheCardAndOffersNoEditing) {
    addMachine(1, 4, "Резак Полар");
    execute("insert into ZAKPROC (KOD, KOD_ZAKAZ, TIP, NAMEMACHTIP) values (7, 1, 1, 'старое')");
    // The refresh cycle also covers the card dataset, which is then narrowed to card 7 alone.
    zelvan::enterDialogCycle(dm, {dm.DSetMach, dm.DSetZakProcAll}, QVariant());
    zel::Dataset& card = *dm.DSetZakProcAll;
    card.setSelectSql("select * from ZAKPROC where KOD = 7");
    card.open();

    // Choosing mode is set before the window is shown, and the window shows that mode's buttons.
    machines.startChoosing(card);
    machines.show();
    QApplication::processEvents();
    EXPECT_EQ(child<QPushButton>(machines, "btnAdd1")->text(), QString::fromUtf8("Выбрать"));
    EXPECT_FALSE(child<QWidget>(machines, "btnEdit1")->isVisible());
    EXPECT_FALSE(child<QWidget>(machines, "btnDel1")->isVisible());

    // Nothing to choose on an empty tab: the card keeps its machine.
    machines.selectTab(2);
    click(machines, "btnAdd1");
    EXPECT_TRUE(machines.isVisible());
    EXPECT_EQ(card.asString(col::zakproc::NAMEMACHTIP), QString::fromUtf8("старое"));

    machines.selectTab(4);
    auto* grid = child<DbGrid>(machines, "grMach");
    const QPoint first = grid->visualRect(grid->model()->index(0, 0)).center();
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, first);
    // A double-click on a listed machine writes its name into the card and closes the window.
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, first);
    EXPECT_FALSE(machines.isVisible());
    EXPECT_EQ(card.asString(col::zakproc::NAMEMACHTIP), QString::fromUtf8("Резак Полар"));
    EXPECT_FALSE(machines.isChoosing());
    // Choosing adds no machine.
    EXPECT_EQ(count("select count(*) from MACHINE"), 1);

    // Shown again from the main window, it edits again.
    openWindow();
    EXPECT_EQ(child<QPushButton>(machines, "btnAdd1")->text(), QString::fromUtf8("Добавить"));
    EXPECT_TRUE(child<QWidget>(machines, "btnEdit1")->isVisible());
}

TEST_F(MachineWindowTest, ClosingOnAnotherTabLeavesThePressesListed) {
    addMachine(1, 0, "Heidelberg");
    addMachine(2, 8, "Клеевая");
    openWindow();
    machines.selectTab(8);
    // Closing returns the window and the session to tab 0, whatever tab was open.
    machines.close();
    EXPECT_EQ(machines.currentTab(), 0);
    EXPECT_EQ(session.machinePageIndex, 0);
    // After a reopen DSetMach lists only the tab-0 press, not the tab-8 machine.
    dm.DSetMach->reopen();
    EXPECT_EQ(dm.DSetMach->recordCount(), 1);
    EXPECT_EQ(dm.DSetMach->asString(col::machine::NAME), QString("Heidelberg"));
}

}  // namespace
