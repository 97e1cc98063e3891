/*
 * Tests the window that ranks every press, mode and pair of formats able to print the order's
 * print part, ordered by total cost. SetUp seeds four presses with their modes, an overhead band
 * and a make-ready band, two press formats and two parent formats, and a part already costed on
 * the large press. choose opens the window through chooseCheapestPress and lets each test act in
 * it while it shows. The tests check the ranking and its differences from the current cost, the
 * side-by-side breakdown of a selected row, that only "Применить" writes the part, and the message
 * shown when nothing fits.
 */
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>

#include "calculators/frm_best_press.h"
#include "core/schema/columns.h"
#include "costing/order_totals.h"
#include "records/record_bridge.h"
#include "support/print_part_fixture.h"
#include "support/widget_driver.h"

namespace col = zel::col;

namespace zelvan::testing {
namespace {

using zel::testing::child;
using zel::testing::click;
using zel::ui::DialogKind;

// 15 000 squares of 100 × 100, 4+0, paper of 100 g/m² at 200 a kilo, printed now on F1
// cut from P1 on the large press in its mode "Стандарт" (4000: 3000 paper, 1 h at 1000).
// The large press also takes F2 (3900); the small one costs 950 an hour and 100 an hour of
// overheads from its band (4050); the slow one has no "Стандарт" and spoils 10 % in
// make-ready; the narrow one takes no press format.
class BestPressTest : public PrintPartTest {
  protected:
    // The totals worked in the class comment assume these two OBSH columns at zero.
    void SetUp() override {
        PrintPartTest::SetUp();
        execute("update OBSH set SOCOTCH=0, ENRGCOST=0");
        // At 1020 × 720 this press holds both F1 (500 × 300) and F2 (1000 × 500), and PRILAD1PLAST
        // 0 adds no make-ready sheets for plates.
        execute(
            "insert into MACHINE (KOD, TIP, NAME, LEN, WID, PAINT, MAXSPEED, COST, TIPNAKL, "
            "PRILAD1PLAST) values (1, 0, 'Большая', 1020, 720, 4, 1000, 1000, 2, 0)");
        // At 520 × 360 this press holds F1 but not F2; COST 950 is the hourly rate inside its
        // 4050.
        execute(
            "insert into MACHINE (KOD, TIP, NAME, LEN, WID, PAINT, MAXSPEED, COST, TIPNAKL, "
            "PRILAD1PLAST) values (2, 0, 'Малая', 520, 360, 4, 2000, 950, 1, 0)");
        // At 600 × 400 this press holds F1 only; it gets no "Стандарт" mode below, so its options
        // run at MAXSPEED 500.
        execute(
            "insert into MACHINE (KOD, TIP, NAME, LEN, WID, PAINT, MAXSPEED, COST, TIPNAKL, "
            "PRILAD1PLAST) values (3, 0, 'Тихая', 600, 400, 4, 500, 600, 2, 5)");
        // At 400 × 300 this press holds neither press format, because F1 is 500 long, so it yields
        // no option.
        execute(
            "insert into MACHINE (KOD, TIP, NAME, LEN, WID, PAINT, MAXSPEED, COST, TIPNAKL, "
            "PRILAD1PLAST) values (4, 0, 'Узкая', 400, 300, 4, 3000, 10, 2, 0)");
        execute(
            "insert into TIPPECH (KOD, KOD_MACH, NAME, SPEED, KOEF) values "
            "(1, 1, 'Медленный', 500, 1)");
        execute(
            "insert into TIPPECH (KOD, KOD_MACH, NAME, SPEED, KOEF) values "
            "(2, 1, 'Стандарт', 1000, 1)");
        // Modes belong to presses by KOD_MACH; press 2 also has a "Стандарт" mode, and the part's
        // options on it use that mode.
        execute(
            "insert into TIPPECH (KOD, KOD_MACH, NAME, SPEED, KOEF) values "
            "(3, 2, 'Быстрый', 2000, 1.5)");
        execute(
            "insert into TIPPECH (KOD, KOD_MACH, NAME, SPEED, KOEF) values "
            "(4, 2, 'Стандарт', 1000, 1)");
        // Press 3's only mode is not "Стандарт", so its option shows "—" in the mode column.
        execute(
            "insert into TIPPECH (KOD, KOD_MACH, NAME, SPEED, KOEF) values "
            "(5, 3, 'Эконом', 100, 1)");
        // Overheads of 100 an hour for press 2 in its band 0–5000; one press hour adds 100 to its
        // 3950.
        execute(
            "insert into NAKLRASX (KOD, KOD_MACH, OTLIST, DOLIST, COST) values "
            "(1, 2, 0, 5000, 100)");
        // Press 3 spoils 10 % in make-ready, which is 100 sheets on its 1000 press sheets.
        execute(
            "insert into PRILAD (KOD, KOD_MACH, OTLIST, DOLIST, PROCENT) values "
            "(1, 3, 0, 10000, 10)");
        // KOD_TIP 1 rows appear in the press-format column and KOD_TIP 2 rows in the parent
        // column.
        execute("insert into GOTIZD (KOD, KOD_TIP, NAME, LEN, WID) values (1, 1, 'F1', 500, 300)");
        execute("insert into GOTIZD (KOD, KOD_TIP, NAME, LEN, WID) values (2, 1, 'F2', 1000, 500)");
        // P1 cuts into 4 F1 or 1 F2; P2 at 700 × 500 holds 2 F1 turned and no F2.
        execute("insert into GOTIZD (KOD, KOD_TIP, NAME, LEN, WID) values (3, 2, 'P1', 1000, 600)");
        execute("insert into GOTIZD (KOD, KOD_TIP, NAME, LEN, WID) values (4, 2, 'P2', 700, 500)");
        // Current cost: 15 squares per F1 gives 1000 press sheets, which is 250 P1 sheets of 60 g,
        // so 15 kg at 200 = 3000, plus 1 h at 1000.
        execute("update ZAKAZ set TIRAZ=15000 where KOD=10");
        execute(
            "update ZAKPRINT set LENIZD=100, WIDIZD=100, ZAZOR=0, OTSTIZD=0, ZAZORPECH=0, "
            "OTSTPECH=0, PLOTNLIST=100, CENALIST=200, EDIZMLIST=0, PAINTLEFT=4, PAINTRIGHT=0, "
            "KODPRINT=1, NAMEPRINT='Большая', PAINTPRINT=4, SPEEDPRINT=1000, "
            "MAXSPEEDPRINT=1000, KOEFPRINT=1, COSTHOURPRINT=1000, TIPNAKL=2, NAKLRASX=0, "
            "FORMATLIST='P1', LENLIST=1000, WIDLIST=600, FORMATPREDREZ='F1', LENPREDREZ=500, "
            "WIDPREDREZ=300 where KOD=101");
        commit();
    }

    // Opens the window from an input window; `inWindow` acts while it shows, then
    // "Закрыть" unless it closed the window itself.
    void choose(const std::function<void(costwin::TfrmBestPress&)>& inWindow) {
        openOrder();
        // The zero-delay timer is queued before chooseCheapestPress, so it fires from the event
        // loop the window runs while showing; the isVisible check skips "Закрыть" once the
        // callback has applied.
        QTimer::singleShot(0, &window, [this, inWindow] {
            inWindow(window);
            if (window.isVisible()) {
                click(window, "btnClose");
            }
        });
        costwin::chooseCheapestPress(dm, window, &inputWindow);
    }

    // A cell that was never filled has no item; returning an empty string lets such cells be
    // compared instead of dereferencing null.
    static QString text(const QTableWidget& table, int row, int column) {
        const QTableWidgetItem* item = table.item(row, column);
        return item != nullptr ? item->text() : QString();
    }

    QWidget inputWindow;
    costwin::TfrmBestPress window{dm};
};

TEST_F(BestPressTest, ListsTheCheapestWaysAndWritesOnlyTheAppliedOne) {
    choose([&](costwin::TfrmBestPress& best) {
        EXPECT_EQ(best.windowTitle(), QStringLiteral("Подбор машины и форматов"));
        const auto* options = child<QTableWidget>(best, "grdOptions");
        // Seven options exist; the first six are checked below in order of total.
        ASSERT_EQ(options->rowCount(), 7);
        struct Row {
            const char* press;
            const char* mode;
            const char* parent;
            const char* pressFormat;
            const char* total;
            const char* difference;
        };
        // F2 on P1: 50 squares per press sheet and 300 parent sheets, so 18 kg gives 3600, plus
        // 0.3 h at 1000 = 3900. P2 holds two F1, so 500 sheets (17.5 kg) give 3500, plus 1000 =
        // 4500. The small press adds 950 + 100 to 3000 or 3500. The difference is the total less
        // the current 4000.
        const Row rows[] = {{"Большая", "Стандарт", "P1", "F2", "3 900,00", "-100,00"},
                            {"Большая", "Стандарт", "P1", "F1", "4 000,00", "0,00"},
                            {"Малая", "Стандарт", "P1", "F1", "4 050,00", "+50,00"},
                            {"Большая", "Стандарт", "P2", "F1", "4 500,00", "+500,00"},
                            {"Малая", "Стандарт", "P2", "F1", "4 550,00", "+550,00"},
                            {"Тихая", "—", "P1", "F1", "4 620,00", "+620,00"}};
        for (int row = 0; row < int(std::size(rows)); ++row) {
            SCOPED_TRACE(row);
            EXPECT_EQ(text(*options, row, 0), QString::fromUtf8(rows[row].press));
            EXPECT_EQ(text(*options, row, 1), QString::fromUtf8(rows[row].mode));
            EXPECT_EQ(text(*options, row, 2), QString::fromUtf8(rows[row].parent));
            EXPECT_EQ(text(*options, row, 3), QString::fromUtf8(rows[row].pressFormat));
            // The formatted totals use a no-break space as group separator; replacing it lets the
            // expected texts use plain spaces.
            EXPECT_EQ(text(*options, row, 10).replace(QChar(0xA0), ' '),
                      QString::fromUtf8(rows[row].total));
            EXPECT_EQ(text(*options, row, 11).replace(QChar(0xA0), ' '),
                      QString::fromUtf8(rows[row].difference));
        }
        // The slow press: 15 products on F1, 275 parent sheets, 100 make-ready
        // sheets, 2.2 hours.
        EXPECT_EQ(text(*options, 5, 4), QStringLiteral("15"));
        EXPECT_EQ(text(*options, 5, 5), QStringLiteral("275"));
        EXPECT_EQ(text(*options, 5, 6), QStringLiteral("100"));
        // The slow press runs 1100 press sheets at 500 an hour, 2.2 h × 600 = 1320; 275 × 0.06 kg
        // × 200 = 3300 of paper makes 4620.
        EXPECT_EQ(text(*options, 5, 7), QStringLiteral("2,2"));

        // A click shows the small press's costs beside the current ones.
        const_cast<QTableWidget*>(options)->selectRow(2);
        const auto* breakdown = child<QTableWidget>(best, "grdBreakdown");
        // The last breakdown row holds the totals: column 1 is current, column 2 is the selected
        // option.
        const int total = breakdown->rowCount() - 1;
        EXPECT_EQ(text(*breakdown, total, 0), QStringLiteral("Итого"));
        EXPECT_EQ(text(*breakdown, total, 1).replace(QChar(0xA0), ' '), QStringLiteral("4 000,00"));
        EXPECT_EQ(text(*breakdown, total, 2).replace(QChar(0xA0), ' '), QStringLiteral("4 050,00"));
        // Row 9 is overheads: the small press adds 1 hour at 100.
        EXPECT_EQ(text(*breakdown, 9, 0), QStringLiteral("Накладные расходы"));
        EXPECT_EQ(text(*breakdown, 9, 2), QStringLiteral("100,00"));
        // Nothing is written before "Применить".
        EXPECT_EQ(storedColumn("KODPRINT").toInt(), 1);
        EXPECT_EQ(dm.DSetZakPrint->asInt(col::zakprint::KODPRINT), 1);
        click(best, "btnApply");
        // "Применить" closes the window itself, so choose clicks no "Закрыть".
        EXPECT_FALSE(best.isVisible());
    });
    EXPECT_TRUE(dialogs.requests().isEmpty());
    // The part is committed before the stored columns are read back.
    commit();
    // The part now equals the chosen row: the press and its mode as the press choice writes
    // them, the formats, the overhead rate of the small press, and its cost.
    EXPECT_EQ(storedColumn("KODPRINT").toInt(), 2);
    EXPECT_EQ(storedColumn("NAMEPRINT").toString(), QStringLiteral("Малая"));
    EXPECT_EQ(storedColumn("COSTHOURPRINT").toDouble(), 950);
    // MAXSPEEDPRINT 2000 comes from the press, SPEEDPRINT 1000 from its "Стандарт" mode.
    EXPECT_EQ(storedColumn("MAXSPEEDPRINT").toDouble(), 2000);
    EXPECT_EQ(storedColumn("SPEEDPRINT").toDouble(), 1000);
    EXPECT_EQ(storedColumn("KOEFPRINT").toDouble(), 1);
    EXPECT_EQ(storedColumn("FORMATPREDREZ").toString(), QStringLiteral("F1"));
    EXPECT_EQ(storedColumn("FORMATLIST").toString(), QStringLiteral("P1"));
    EXPECT_EQ(storedColumn("NAKLRASX").toDouble(), 100);
    // Reopening lets readPrintPart see the stored row; its cost equals the chosen row's 4050.
    dm.DSetZakPrint->reopen();
    EXPECT_DOUBLE_EQ(costing::PrintPartCost(zel::records::readPrintPart(*dm.DSetZakPrint)), 4050);
}

TEST_F(BestPressTest, APressWithoutThePartsModeIsWrittenAtItsTopSpeed) {
    choose([&](costwin::TfrmBestPress& best) {
        // Row 5 is the slow press, the only one without "Стандарт".
        child<QTableWidget>(best, "grdOptions")->selectRow(5);
        // The option's press field holds 2, while that press's KOD is 3.
        EXPECT_EQ(best.search().options[5].press, 2u);
        click(best, "btnApply");
    });
    commit();
    EXPECT_EQ(storedColumn("NAMEPRINT").toString(), QStringLiteral("Тихая"));
    // With no matching mode, the press's MAXSPEED 500 is written with coefficient 1.
    EXPECT_EQ(storedColumn("SPEEDPRINT").toDouble(), 500);
    EXPECT_EQ(storedColumn("KOEFPRINT").toDouble(), 1);
    // The 10 % make-ready of 1000 press sheets goes into both make-ready columns.
    EXPECT_EQ(storedColumn("PRILADLISTPRINT").toDouble(), 100);
    EXPECT_EQ(storedColumn("ITOGOLISTPRILAD").toDouble(), 100);
}

TEST_F(BestPressTest, APickedPaperKeepsItsSheetAndClosingChangesNothing) {
    // With NAMELIST set to a paper, the options keep that paper's sheet P2.
    execute(
        "update ZAKPRINT set NAMELIST='Мелованная', FORMATLIST='P2', LENLIST=700, WIDLIST=500 "
        "where KOD=101");
    commit();
    choose([&](costwin::TfrmBestPress& best) {
        const auto* options = child<QTableWidget>(best, "grdOptions");
        // Three options remain, and every one is on P2.
        ASSERT_EQ(options->rowCount(), 3);
        for (int row = 0; row < 3; ++row) {
            EXPECT_EQ(text(*options, row, 2), QStringLiteral("P2"));
        }
    });
    // Closing with "Закрыть" leaves both the dataset and the stored row unchanged.
    EXPECT_EQ(dm.DSetZakPrint->asInt(col::zakprint::KODPRINT), 1);
    EXPECT_EQ(dm.DSetZakPrint->asDouble(col::zakprint::LENLIST), 700);
    EXPECT_EQ(storedColumn("FORMATPREDREZ").toString(), QStringLiteral("F1"));
}

TEST_F(BestPressTest, NoPressThatFitsIsSaidAndNoWindowShown) {
    // Only the narrow press stays, with no modes or bands, and it fits neither press format.
    execute("delete from TIPPECH");
    execute("delete from NAKLRASX");
    execute("delete from PRILAD");
    execute("delete from MACHINE where KOD<>4");
    commit();
    bool shown = false;
    choose([&](costwin::TfrmBestPress&) { shown = true; });
    EXPECT_FALSE(shown);
    // A single information dialog appears in place of the window.
    ASSERT_EQ(dialogs.requests().size(), 1);
    EXPECT_EQ(dialogs.requests().front().kind, DialogKind::Information);
    EXPECT_EQ(dialogs.requests().front().text,
              QStringLiteral("Ни одна печатная машина не может напечатать эту часть ни на одной "
                             "паре форматов: подбирать не из чего."));
}

}  // namespace
}  // namespace zelvan::testing
