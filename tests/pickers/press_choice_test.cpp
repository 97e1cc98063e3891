#include <QTimer>

#include "pickers/frm_ch_mach.h"
#include "support/print_part_fixture.h"
#include "support/widget_driver.h"

namespace zelvan::testing {
namespace {

using zel::testing::child;
using zel::testing::click;

// Presses: "Ромайор" with two modes, "Адаст" without modes; a folding machine that is no
// press.
class PressChoiceTest : public PrintPartTest {
  protected:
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
        openOrder();
        QTimer::singleShot(0, &window, [this, inWindow] { inWindow(window); });
        pickers::choosePress(dm, window, &inputWindow);
    }

    void highlightPress(const QString& name) { ASSERT_TRUE(dm.DSetMach->locate("NAME", name)); }

    QWidget inputWindow;
    pickers::TfrmChMach window{dm};
};

TEST_F(PressChoiceTest, APressWithoutModesRunsAtTopSpeedAtCoefficientOne) {
    addPresses();
    choosePress([&](pickers::TfrmChMach& shown) {
        highlightPress(QStringLiteral("Адаст"));
        click(shown, "btnOK");
    });
    zel::Dataset& part = *dm.DSetZakPrint;
    EXPECT_EQ(part.asInt("KODPRINT"), 2);
    EXPECT_EQ(part.asString("NAMEPRINT"), QStringLiteral("Адаст"));
    EXPECT_EQ(part.asDouble("SPEEDPRINT"), 5000);
    EXPECT_EQ(part.asDouble("KOEFPRINT"), 1);
    EXPECT_TRUE(part.isEditing());
}

TEST_F(PressChoiceTest, TheHighlightedModeGivesSpeedAndCoefficientAndThePressTheRest) {
    addPresses();
    QSize shownSize;
    QStringList listed;
    choosePress([&](pickers::TfrmChMach& shown) {
        shownSize = shown.size();
        for (int row = 0; row < dm.DSetMach->recordCount(); ++row) {
            listed << dm.DSetMach->valueAt(row, "NAME").toString();
        }
        highlightPress(QStringLiteral("Ромайор"));
        dm.DSetTipPech->moveTo(1);
        click(shown, "btnOK");
    });
    EXPECT_EQ(shownSize, QSize(750, 400));
    EXPECT_EQ(listed, (QStringList{QStringLiteral("Адаст"), QStringLiteral("Ромайор")}));
    zel::Dataset& part = *dm.DSetZakPrint;
    struct Expected {
        const char* column;
        double value;
    };
    const Expected expected[] = {
        {"KODPRINT", 1},         {"POWERPRINT", 15},      {"PAINTPRINT", 4},
        {"MAXSPEEDPRINT", 8000}, {"PRILAD1PRINT", 0.5},   {"PRILAD2PRINT", 0.25},
        {"AMORTPRINT", 120},     {"TRUDVSPOMPRINT", 0.3}, {"COSTHOURPRINT", 900},
        {"CHIMVCHAS", 20},       {"TIPNAKL", 1},          {"SPEEDPRINT", 4000},
        {"KOEFPRINT", 1.4},
    };
    for (const Expected& column : expected) {
        EXPECT_DOUBLE_EQ(part.asDouble(QLatin1String(column.column)), column.value)
            << column.column;
    }
    EXPECT_EQ(part.asString("NAMEPRINT"), QStringLiteral("Ромайор"));
    part.post();
    commit();
    EXPECT_EQ(storedColumn("NAMEPRINT").toString(), QStringLiteral("Ромайор"));
}

TEST_F(PressChoiceTest, CancelAndNoPressesLeaveThePressColumnsAlone) {
    execute("update ZAKPRINT set KODPRINT=7, NAMEPRINT='Старая', SPEEDPRINT=3000 where KOD=101");
    commit();
    for (const char* button : {"btnOK", "btnCancel"}) {
        SCOPED_TRACE(button);
        choosePress([&](pickers::TfrmChMach& shown) { click(shown, button); });
        zel::Dataset& part = *dm.DSetZakPrint;
        EXPECT_EQ(part.asInt("KODPRINT"), 7);
        EXPECT_EQ(part.asString("NAMEPRINT"), QStringLiteral("Старая"));
        EXPECT_EQ(part.asDouble("SPEEDPRINT"), 3000);
        if (part.isEditing()) {
            part.cancel();
        }
    }
}

TEST_F(PressChoiceTest, TheMachineListGetsItsStatementBack) {
    addPresses();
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
