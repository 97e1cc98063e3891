/*
 * Drives the press choice window and checks the press and print mode it writes into the print
 * part. addPresses fills MACHINE and TIPPECH. choosePress opens the order, queues a zero-delay
 * timer for the test's actions and calls pickers::choosePress. The queued lambda acts on the open
 * window, for example by moving dm.DSetMach to a press and dm.DSetTipPech to a mode, and then
 * closes it. Because the window reads and moves these data module datasets, tests check both the
 * part's columns and where the lists stand.
 */
#include <QTimer>

#include "core/schema/columns.h"
#include "pickers/frm_ch_mach.h"
#include "support/print_part_fixture.h"
#include "support/widget_driver.h"
#include "ui/db_grid.h"

namespace col = zel::col;

namespace zelvan::testing {
namespace {

using zel::testing::child;
using zel::testing::click;

// Presses: "Ромайор" with two modes, "Адаст" without modes; a folding machine that is no
// press.
class PressChoiceTest : public PrintPartTest {
  protected:
    // Adds two machines of TIP 0 and one of TIP 3; only the TIP 0 rows appear in the list. Modes 1
    // and 2 belong to machine 1 "Ромайор", and "Адаст" has none.
    void addPresses() {
        execute(
            "insert into MACHINE (KOD, TIP, NAME, MAXSPEED, COST, LEN, WID, PRILAD1, PRILAD2, "
            "PAINT, AMORT, POWER, TRUDVSPOM, CHIMVCHAS, TIPNAKL) values (1, 0, 'Ромайор', "
            "8000, 900, 720, 520, 0.5, 0.25, 4, 120, 15, 0.3, 20, 1)");
        execute(
            "insert into MACHINE (KOD, TIP, NAME, MAXSPEED, COST, LEN, WID, PAINT) values "
            "(2, 0, 'Адаст', 5000, 400, 480, 340, 1)");
        execute("insert into MACHINE (KOD, TIP, NAME) values (3, 3, 'Фальцовка')");
        execute(
            "insert into TIPPECH (KOD, KOD_MACH, NAME, SPEED, KOEF) values (1, 1, 'Быстрый', "
            "7000, 1.1)");
        execute(
            "insert into TIPPECH (KOD, KOD_MACH, NAME, SPEED, KOEF) values (2, 1, 'Тонкий', "
            "4000, 1.4)");
        commit();
    }

    // Opens the window from an input window; `inWindow` acts while it shows.
    void choosePress(const std::function<void(pickers::TfrmChMach&)>& inWindow) {
        // The order is opened on every call, before the window shows.
        openOrder();
        // The timer fires once pickers::choosePress runs the window's event loop, so inWindow acts
        // on the open window.
        QTimer::singleShot(0, &window, [this, inWindow] { inWindow(window); });
        pickers::choosePress(dm, window, &inputWindow);
    }

    void highlightPress(const QString& name) {
        // An ASSERT in a void helper returns only from the helper on failure; the caller still
        // goes on to its click.
        ASSERT_TRUE(dm.DSetMach->locate(col::machine::NAME, name));
    }

    QWidget inputWindow;
    pickers::TfrmChMach window{dm};
};

// "Адаст" has no modes, so SPEEDPRINT takes its MAXSPEED of 5000 and KOEFPRINT is 1.
TEST_F(PressChoiceTest, APressWithoutModesRunsAtTopSpeedAtCoefficientOne) {
    addPresses();
    choosePress([&](pickers::TfrmChMach& shown) {
        highlightPress(QStringLiteral("Адаст"));
        click(shown, "btnOK");
    });
    zel::Dataset& part = *dm.DSetZakPrint;
    EXPECT_EQ(part.asInt(col::zakprint::KODPRINT), 2);
    EXPECT_EQ(part.asString(col::zakprint::NAMEPRINT), QStringLiteral("Адаст"));
    EXPECT_EQ(part.asDouble(col::zakprint::SPEEDPRINT), 5000);
    EXPECT_EQ(part.asDouble(col::zakprint::KOEFPRINT), 1);
    EXPECT_TRUE(part.isEditing());
}

// "Ромайор" is highlighted, and then mode row 1, which by name order ("Быстрый", "Тонкий") is
// "Тонкий". Enter copies the press's columns along with that mode's 4000 and 1.4.
TEST_F(PressChoiceTest, TheHighlightedModeGivesSpeedAndCoefficientAndThePressTheRest) {
    addPresses();
    QSize shownSize;
    QStringList listed;
    choosePress([&](pickers::TfrmChMach& shown) {
        shownSize = shown.size();
        // Reads every listed press name in row order; "Фальцовка", of TIP 3, must be absent and
        // the rest sorted by name.
        for (int row = 0; row < dm.DSetMach->recordCount(); ++row) {
            listed << dm.DSetMach->valueAt(row, col::machine::NAME).toString();
        }
        highlightPress(QStringLiteral("Ромайор"));
        dm.DSetTipPech->moveTo(1);
        // Enter in the mode list takes the highlighted press and mode, as "Выбрать" does.
        QTest::keyClick(child<QWidget>(shown, "Admin"), Qt::Key_Return);
        if (shown.isVisible()) {
            ADD_FAILURE() << "Enter left the press choice open";
            shown.reject();
        }
    });
    EXPECT_EQ(shownSize, QSize(750, 400));
    EXPECT_EQ(listed, (QStringList{QStringLiteral("Адаст"), QStringLiteral("Ромайор")}));
    zel::Dataset& part = *dm.DSetZakPrint;
    struct Expected {
        zel::ColumnName column;
        double value;
    };
    // Values come from the MACHINE row of "Ромайор" (COST 900 to COSTHOURPRINT, MAXSPEED 8000 to
    // MAXSPEEDPRINT), while SPEEDPRINT and KOEFPRINT come from the mode.
    const Expected expected[] = {
        {col::zakprint::KODPRINT, 1},        {col::zakprint::POWERPRINT, 15},
        {col::zakprint::PAINTPRINT, 4},      {col::zakprint::MAXSPEEDPRINT, 8000},
        {col::zakprint::PRILAD1PRINT, 0.5},  {col::zakprint::PRILAD2PRINT, 0.25},
        {col::zakprint::AMORTPRINT, 120},    {col::zakprint::TRUDVSPOMPRINT, 0.3},
        {col::zakprint::COSTHOURPRINT, 900}, {col::zakprint::CHIMVCHAS, 20},
        {col::zakprint::TIPNAKL, 1},         {col::zakprint::SPEEDPRINT, 4000},
        {col::zakprint::KOEFPRINT, 1.4},
    };
    for (const Expected& column : expected) {
        EXPECT_DOUBLE_EQ(part.asDouble(column.column), column.value)
            << column.column.toString().toStdString();
    }
    EXPECT_EQ(part.asString(col::zakprint::NAMEPRINT), QStringLiteral("Ромайор"));
    // Post and commit, then read the stored row, so the choice is shown to be kept beyond the
    // dataset.
    part.post();
    commit();
    EXPECT_EQ(storedColumn("NAMEPRINT").toString(), QStringLiteral("Ромайор"));
}

// "Выбрать" without a click on a mode takes the mode the list opened on, and it is never
// the first by name by accident: the part's own mode on its press, else coefficient 1,
// else the first. The modes of "Ромайор" by name: Быстрый 1.1, Картон 1.2, Норма 1,
// Тонкий 1.4; "Адаст" gets two modes without a coefficient of 1.
TEST_F(PressChoiceTest, TheModeListOpensOnAVisiblySelectedMode) {
    addPresses();
    execute(
        "insert into TIPPECH (KOD, KOD_MACH, NAME, SPEED, KOEF) values (3, 1, 'Картон', 6000, "
        "1.2)");
    execute(
        "insert into TIPPECH (KOD, KOD_MACH, NAME, SPEED, KOEF) values (4, 1, 'Норма', 7500, 1)");
    execute(
        "insert into TIPPECH (KOD, KOD_MACH, NAME, SPEED, KOEF) values (5, 2, 'Плотный', 3000, "
        "1.3)");
    execute(
        "insert into TIPPECH (KOD, KOD_MACH, NAME, SPEED, KOEF) values (6, 2, 'Быстрый', 4500, "
        "1.1)");
    commit();
    struct Case {
        const char* partsPress;   // KODPRINT, SPEEDPRINT, KOEFPRINT already on the part
        const char* highlighted;  // the press the user highlights, or none
        int modeRow;
        double speed;
        double coefficient;
    };
    // Case 1 has no press on the part and "Ромайор" highlighted, so the list opens on "Норма" (row
    // 2), the coefficient-1 mode. Case 2 matches the part's 4000 and 1.4 to "Тонкий", row 3. Case
    // 3 has 4000 with 1.2, which matches no mode, so coefficient 1 wins again. Case 4's "Адаст"
    // has "Быстрый" 1.1 and "Плотный" 1.3, neither at 1, so the first row is used.
    const Case cases[] = {
        {"KODPRINT=null, SPEEDPRINT=null, KOEFPRINT=null", "Ромайор", 2, 7500, 1},
        {"KODPRINT=1, SPEEDPRINT=4000, KOEFPRINT=1.4", nullptr, 3, 4000, 1.4},
        // A mode the press no longer has.
        {"KODPRINT=1, SPEEDPRINT=4000, KOEFPRINT=1.2", nullptr, 2, 7500, 1},
        {"KODPRINT=1, SPEEDPRINT=4000, KOEFPRINT=1.4", "Адаст", 0, 4500, 1.1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.partsPress);
        // The partsPress text is spliced in as the update's SET list, so each case string is SQL.
        execute(QStringLiteral("update ZAKPRINT set %1 where KOD=101")
                    .arg(QString::fromLatin1(c.partsPress)));
        commit();
        int current = -1;
        QModelIndexList selected;
        QStringList titles;
        choosePress([&](pickers::TfrmChMach& shown) {
            if (c.highlighted != nullptr) {
                highlightPress(QString::fromUtf8(c.highlighted));
            }
            // Both the current row and the grid's selection are read; the selection must hold
            // exactly that row, so the mode is visibly selected.
            current = dm.DSetTipPech->currentRow();
            auto* modes = child<zel::ui::DbGrid>(shown, "Admin");
            selected = modes->selectionModel()->selectedRows();
            for (int column = 0; column < 3; ++column) {
                titles << modes->model()->headerData(column, Qt::Horizontal).toString();
            }
            click(shown, "btnOK");
        });
        EXPECT_EQ(current, c.modeRow);
        ASSERT_EQ(selected.size(), 1);
        EXPECT_EQ(selected.first().row(), c.modeRow);
        EXPECT_EQ(titles, QStringList({"Режим", "Скорость", "Коэфф."}));
        EXPECT_DOUBLE_EQ(dm.DSetZakPrint->asDouble(col::zakprint::SPEEDPRINT), c.speed);
        EXPECT_DOUBLE_EQ(dm.DSetZakPrint->asDouble(col::zakprint::KOEFPRINT), c.coefficient);
        // Cancelling and closing the part lets the next case's update take effect when choosePress
        // opens the order again.
        dm.DSetZakPrint->cancel();
        dm.DSetZakPrint->close();
    }
}

// A part without a press opens the list on the press chosen last, so the next part of
// an order goes onto the same press with Enter; before any choice, on the first press.
TEST_F(PressChoiceTest, APartWithoutAPressOpensOnThePressChosenLast) {
    // The first round opens on "Адаст", the first press by name, and takes "Ромайор". The second
    // round opens on "Ромайор" and cancels.
    addPresses();
    QStringList opened;
    for (const bool choose : {true, false}) {
        choosePress([&](pickers::TfrmChMach& shown) {
            opened << dm.DSetMach->asString(col::machine::NAME);
            if (choose) {
                highlightPress(QStringLiteral("Ромайор"));
            }
            click(shown, choose ? "btnOK" : "btnCancel");
        });
        // The choice leaves the part in edit, and cancelling drops it, so the second round's part
        // again has no press.
        dm.DSetZakPrint->cancel();
    }
    EXPECT_EQ(opened, QStringList({"Адаст", "Ромайор"}));
}

// No presses are added, so MACHINE is empty: OK has nothing to take and Cancel takes nothing. Both
// must keep the 7, "Старая" and 3000 already on the part.
TEST_F(PressChoiceTest, CancelAndNoPressesLeaveThePressColumnsAlone) {
    execute("update ZAKPRINT set KODPRINT=7, NAMEPRINT='Старая', SPEEDPRINT=3000 where KOD=101");
    commit();
    for (const char* button : {"btnOK", "btnCancel"}) {
        SCOPED_TRACE(button);
        choosePress([&](pickers::TfrmChMach& shown) { click(shown, button); });
        zel::Dataset& part = *dm.DSetZakPrint;
        EXPECT_EQ(part.asInt(col::zakprint::KODPRINT), 7);
        EXPECT_EQ(part.asString(col::zakprint::NAMEPRINT), QStringLiteral("Старая"));
        EXPECT_EQ(part.asDouble(col::zakprint::SPEEDPRINT), 3000);
        // Either path may or may not leave the part in edit, so cancel only when it does.
        if (part.isEditing()) {
            part.cancel();
        }
    }
}

TEST_F(PressChoiceTest, TheMachineListGetsItsStatementBack) {
    addPresses();
    // This statement lists only TIP 3 rows, yet during the choice the list holds the two presses.
    // The window therefore uses its own statement, restores this one afterwards and leaves both
    // datasets closed.
    const QString statement = QStringLiteral("select * from Machine where tip=3 order by name");
    dm.DSetMach->setSelectSql(statement);
    choosePress([&](pickers::TfrmChMach& shown) {
        EXPECT_EQ(dm.DSetMach->recordCount(), 2);  // the presses only
        click(shown, "btnCancel");
    });
    EXPECT_EQ(dm.DSetMach->selectSql(), statement);
    EXPECT_FALSE(dm.DSetMach->isActive());
    EXPECT_FALSE(dm.DSetTipPech->isActive());
}

}  // namespace
}  // namespace zelvan::testing
