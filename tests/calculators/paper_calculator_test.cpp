/*
 * Tests the paper calculator, which lays products onto press sheets and press sheets onto parent
 * sheets, picks formats automatically, counts sheets, and weighs and prices paper. SetUp seeds two
 * parent formats, two press formats and a part with custom formats and manual shares of 9.
 * addPress adds a press and assigns it to the part. calculate opens the window from an input
 * window, lets a test act, and accepts unless the test closed it. The tests cover the automatic
 * choice and its failure, the layout a part opens with, linked switches, format lists, accept and
 * Escape, rounding of parent sheets, overflow errors and book-only controls.
 */
#include <cmath>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include "calculators/frm_calc_paper.h"
#include "calculators/sheet_preview.h"
#include "core/schema/columns.h"
#include "support/print_part_fixture.h"
#include "support/widget_driver.h"
#include "ui/radio_group.h"

namespace col = zel::col;

namespace zelvan::testing {
namespace {

using zel::testing::child;
using zel::testing::click;
using zel::ui::DialogKind;

// Parent formats 1000 × 700 and 900 × 640, press formats 700 × 500 and 450 × 320 (each
// list by width, widest first), a product of 90 × 60 with gap 3 and margin 5 on press
// sheets with gap 2 and margin 10.
class PaperCalculatorTest : public PrintPartTest {
  protected:
    void SetUp() override {
        PrintPartTest::SetUp();
        // KOD_TIP 2 rows fill the parent-format list, KOD_TIP 1 rows the press-format list, and
        // KOD_TIP 0 is a product size.
        execute(
            "insert into GOTIZD (KOD, KOD_TIP, NAME, LEN, WID) values (1, 2, '64x90', 900, 640)");
        execute(
            "insert into GOTIZD (KOD, KOD_TIP, NAME, LEN, WID) values (2, 2, '70x100', 1000, 700)");
        execute(
            "insert into GOTIZD (KOD, KOD_TIP, NAME, LEN, WID) values (3, 1, '32x45', 450, 320)");
        execute(
            "insert into GOTIZD (KOD, KOD_TIP, NAME, LEN, WID) values (4, 1, '50x70', 700, 500)");
        execute(
            "insert into GOTIZD (KOD, KOD_TIP, NAME, LEN, WID) values (5, 0, 'визитка', 90, 60)");
        // The shares are manual: 9 press sheets a parent sheet (KOLPREDREZ) and 9 products a press
        // sheet (DOLYA), on custom formats 860 × 610 and 430 × 305.
        execute(
            "update ZAKPRINT set LENIZD=90, WIDIZD=60, ZAZOR=3, OTSTIZD=5, ZAZORPECH=2, "
            "OTSTPECH=10, PREDREZ=1, KOLPREDREZ=9, TIPDOLYA=1, DOLYA=9, RASPOL=2, TIPPREDREZ=1, "
            "FORMATLIST='свой', LENLIST=860, WIDLIST=610, FORMATPREDREZ='свой', "
            "LENPREDREZ=430, WIDPREDREZ=305 where KOD=101");
        commit();
    }

    void addPress(double length, double width) {
        // The press always takes KOD 1, so a caller adding another press deletes the previous one
        // first, as the loop below does.
        execute(QStringLiteral("insert into MACHINE (KOD, TIP, NAME, LEN, WID) values (1, 0, "
                               "'Ромайор', %1, %2)")
                    .arg(length)
                    .arg(width));
        execute("update ZAKPRINT set KODPRINT=1 where KOD=101");
        commit();
    }

    // Opens the calculator from an input window; `inWindow` acts while it shows, then
    // "Принять и закрыть" unless it closed the window itself.
    void calculate(const std::function<void(costwin::TfrmCalcPaper&)>& inWindow) {
        openOrder();
        // The zero-delay timer runs from the calculator's own event loop while it shows;
        // acceptAndClose runs only if the callback left the window open.
        QTimer::singleShot(0, &window, [this, inWindow] {
            inWindow(window);
            if (window.isVisible()) {
                window.acceptAndClose();
            }
        });
        costwin::calculatePaper(dm, window, &inputWindow);
    }

    QWidget inputWindow;
    costwin::TfrmCalcPaper window{dm};
};

TEST_F(PaperCalculatorTest, AutomaticFormatsTakeTheLeastWastePairOnEitherPress) {
    // The four pairs waste 403000, 154600, 279000 and 318600 mm²: 450 × 320 on 1000 × 700
    // wins; a 480 × 340 press cannot take 700 × 500 and the choice stays.
    for (const auto& [length, width] : {std::pair{720.0, 520.0}, std::pair{480.0, 340.0}}) {
        SCOPED_TRACE(length);
        execute("delete from MACHINE");
        addPress(length, width);
        QSize shown;
        calculate([&](costwin::TfrmCalcPaper& calculator) {
            shown = calculator.size();
            click(calculator, "btnAuto");
            // The whole parent sheet is drawn: 4 press sheets with 21 products each.
            const auto* preview = child<costwin::SheetPreview>(calculator, "pnlPreview");
            // 2 × 2 press sheets of 450 × 320 fit on 1000 × 700, at 21 products each, which makes
            // 84.
            EXPECT_EQ(preview->plan().pressSheets.size(), 4U);
            EXPECT_EQ(preview->plan().products.size(), 84U);
            const costwin::SheetRect drawn = preview->drawnPlan().parentSheet;
            // The scaled parent sheet lies within the preview and keeps the ratio 700 / 1000.
            EXPECT_TRUE(QRectF(preview->rect())
                            .contains(QRectF(drawn.x, drawn.y, drawn.width, drawn.height)));
            EXPECT_NEAR(drawn.width / drawn.height, 0.7, 0.01);
            // The automatic choice disables the manual share edit.
            EXPECT_FALSE(child<QLineEdit>(calculator, "Dolya2")->isEnabled());
        });
        EXPECT_EQ(shown, QSize(810, 700));
        EXPECT_TRUE(dialogs.requests().isEmpty());
        // The formats are stored; the layout stays in the row for the input window.
        EXPECT_EQ(storedColumn("FORMATPREDREZ").toString(), QStringLiteral("32x45"));
        EXPECT_EQ(storedColumn("FORMATLIST").toString(), QStringLiteral("70x100"));
        const zel::Dataset& part = *dm.DSetZakPrint;
        EXPECT_EQ(part.asDouble(col::zakprint::LENPREDREZ), 450);
        // The sizes and shares sit in the dataset, while storedColumn above shows the format names
        // reached the database.
        EXPECT_EQ(part.asDouble(col::zakprint::WIDLIST), 700);
        EXPECT_EQ(part.asDouble(col::zakprint::KOLPREDREZ), 4);
        EXPECT_EQ(part.asDouble(col::zakprint::DOLYA), 21);
        for (const zel::ColumnName automatic :
             {col::zakprint::TIPDOLYA, col::zakprint::RASPOL, col::zakprint::PREDREZ,
              col::zakprint::TIPPREDREZ}) {
            EXPECT_EQ(part.asInt(automatic), 0) << automatic.toString().toStdString();
        }
        // Dropping the unposted layout and committing lets the next press start from the stored
        // row.
        dm.DSetZakPrint->cancel();
        commit();
    }
}

TEST_F(PaperCalculatorTest, NoFittingPairKeepsTheFormatsAndSaysSo) {
    // A product of 800 × 600 fits on no press sheet of the list.
    execute("update ZAKPRINT set LENIZD=800, WIDIZD=600 where KOD=101");
    commit();
    calculate([&](costwin::TfrmCalcPaper& calculator) { click(calculator, "btnAuto"); });
    ASSERT_EQ(dialogs.requests().size(), 1);
    EXPECT_EQ(dialogs.requests().front().kind, DialogKind::Information);
    EXPECT_EQ(dialogs.requests().front().text,
              QStringLiteral("Ни одна пара форматов не подходит к изделию и печатной машине, "
                             "форматы оставлены без изменений."));
    const zel::Dataset& part = *dm.DSetZakPrint;
    EXPECT_EQ(part.asString(col::zakprint::FORMATLIST), QStringLiteral("свой"));
    EXPECT_EQ(part.asDouble(col::zakprint::LENLIST), 860);
    EXPECT_EQ(part.asString(col::zakprint::FORMATPREDREZ), QStringLiteral("свой"));
    EXPECT_EQ(part.asDouble(col::zakprint::WIDPREDREZ), 305);
    // TIPDOLYA still 1 shows the manual share setting is kept as well.
    EXPECT_EQ(part.asInt(col::zakprint::TIPDOLYA), 1);
}

// A part without a press sheet opens laid out on the automatic choice, quietly, with the
// press's make-ready (10 % of the press sheets here) unless the part has make-ready of its
// own; when nothing fits it opens as it is. Escape leaves the part as it was.
TEST_F(PaperCalculatorTest, APartNotLaidOutOpensOnTheAutomaticChoiceWithThePressMakeReady) {
    addPress(720, 520);
    // A 10 % make-ready band wide enough for any count here.
    execute(
        "insert into PRILAD (KOD, KOD_MACH, OTLIST, DOLIST, PROCENT) values (1, 1, 0, "
        "1000000, 10)");
    struct Case {
        int productLength;
        int makeReadyBefore;
        double pressSheetShown;
        bool pressMakeReady;
    };
    // Each case gives the product length, the make-ready before, the press-sheet length expected
    // on opening, and whether the press make-ready replaces the part's own. At 800 nothing fits,
    // so the null size reads as 0.
    for (const Case c :
         {Case{90, 0, 450, true}, Case{90, 50, 450, false}, Case{800, 0, 0, false}}) {
        // The sums 90, 140 and 800 tell the three cases apart.
        SCOPED_TRACE(c.productLength + c.makeReadyBefore);
        // Nulling the press-sheet sizes and format makes the part not laid out.
        execute(QStringLiteral("update ZAKPRINT set LENIZD=%1, LENPREDREZ=null, WIDPREDREZ=null, "
                               "FORMATPREDREZ=null, PRILADLISTPRINT=0, ITOGOLISTPRILAD=%2 "
                               "where KOD=101")
                    .arg(c.productLength)
                    .arg(c.makeReadyBefore));
        commit();
        double shown = -1;
        double makeReady = -1;
        double pressSheets = -1;
        calculate([&](costwin::TfrmCalcPaper& calculator) {
            const zel::Dataset& part = *dm.DSetZakPrint;
            shown = part.asDouble(col::zakprint::LENPREDREZ);
            makeReady = part.asDouble(col::zakprint::ITOGOLISTPRILAD);
            pressSheets = part.asDouble(col::zakprint::KOLLISTPECH);
            QTest::keyClick(&calculator, Qt::Key_Escape);
        });
        EXPECT_EQ(shown, c.pressSheetShown);
        // Press make-ready is the truncated 10 % of the press sheets; otherwise the part's own
        // value stays.
        EXPECT_EQ(makeReady, c.pressMakeReady ? std::trunc(pressSheets / 10) : c.makeReadyBefore);
        if (c.pressMakeReady) {
            EXPECT_GT(makeReady, 0);
        }
        EXPECT_TRUE(dialogs.requests().isEmpty());
        // After Escape the press sheet is null again and the make-ready is back to its value
        // before.
        EXPECT_FALSE(dm.DSetZakPrint->value(col::zakprint::LENPREDREZ).isValid());
        EXPECT_EQ(dm.DSetZakPrint->asDouble(col::zakprint::ITOGOLISTPRILAD), c.makeReadyBefore);
        // Dropping the edit before the next case.
        dm.DSetZakPrint->cancel();
    }
}

TEST_F(PaperCalculatorTest, TheSwitchesOfAGroupStayOppositeAndOpenTheirEdits) {
    calculate([&](costwin::TfrmCalcPaper& calculator) {
        auto* automatic = child<QCheckBox>(calculator, "AutoDolya2");
        auto* manual = child<QCheckBox>(calculator, "VruchDolya2");
        // The part's PREDREZ=1 opens group 2 on its manual switch.
        EXPECT_TRUE(manual->isChecked());
        EXPECT_FALSE(automatic->isChecked());
        automatic->click();
        EXPECT_FALSE(manual->isChecked());
        // Group 2 writes PREDREZ: 0 when automatic is checked, 1 when manual is.
        EXPECT_EQ(dm.DSetZakPrint->asInt(col::zakprint::PREDREZ), 0);
        EXPECT_FALSE(child<QLineEdit>(calculator, "Dolya2")->isEnabled());
        // Automatic enables the layout choice Raspol2 and disables Dolya2; manual does the
        // reverse.
        EXPECT_TRUE(child<zel::ui::RadioGroup>(calculator, "Raspol2")->isEnabled());

        manual->click();
        EXPECT_FALSE(automatic->isChecked());
        EXPECT_EQ(dm.DSetZakPrint->asInt(col::zakprint::PREDREZ), 1);
        EXPECT_TRUE(child<QLineEdit>(calculator, "Dolya2")->isEnabled());
        EXPECT_FALSE(child<zel::ui::RadioGroup>(calculator, "Raspol2")->isEnabled());
        // Dolya2 edits KOLPREDREZ, which reads 6 after closing.
        zel::testing::retype(calculator, "Dolya2", QStringLiteral("6"));
        // The other group is left as it was.
        EXPECT_TRUE(child<QCheckBox>(calculator, "VruchDolya1")->isChecked());
    });
    EXPECT_EQ(dm.DSetZakPrint->asInt(col::zakprint::KOLPREDREZ), 6);
}

TEST_F(PaperCalculatorTest, FormatListsCopyTheirSizesAndCalculateLaysOut) {
    calculate([&](costwin::TfrmCalcPaper& calculator) {
        auto* big = child<QComboBox>(calculator, "dblkpBig");
        // dblkpBig lists only the two parent formats.
        ASSERT_EQ(big->count(), 2);
        big->setCurrentIndex(big->findText(QStringLiteral("64x90")));
        // setCurrentIndex does not emit activated, which Qt sends only for a user's choice, so it
        // is emitted here to copy the sizes.
        emit big->activated(big->currentIndex());
        auto* press = child<QComboBox>(calculator, "dblkpPech");
        press->setCurrentIndex(press->findText(QStringLiteral("32x45")));
        emit press->activated(press->currentIndex());
        click(calculator, "btnCalc");
    });
    const zel::Dataset& part = *dm.DSetZakPrint;
    EXPECT_EQ(part.asString(col::zakprint::FORMATLIST), QStringLiteral("64x90"));
    EXPECT_EQ(part.asDouble(col::zakprint::LENLIST), 900);
    EXPECT_EQ(part.asDouble(col::zakprint::WIDLIST), 640);
    EXPECT_EQ(part.asDouble(col::zakprint::LENPREDREZ), 450);
    EXPECT_EQ(part.asDouble(col::zakprint::WIDPREDREZ), 320);
    // Manual shares as stored: 9 products a press sheet, 9 press sheets a parent sheet.
    EXPECT_EQ(part.asDouble(col::zakprint::KOLLISTPECH),
              117);  // ⌈1000 / 81⌉ = 13 parent sheets × 9
}

TEST_F(PaperCalculatorTest, AcceptStoresPartAndRunAndKeepsThemEditing) {
    calculate([&](costwin::TfrmCalcPaper& calculator) {
        zel::testing::retype(calculator, "DBEdit1", QStringLiteral("2500"));
        zel::testing::retype(calculator, "edZazor1", QStringLiteral("4"));
        click(calculator, "btnOk");
        EXPECT_FALSE(calculator.isVisible());
    });
    // Both datasets stay in edit, yet the typed values already read back from the database.
    EXPECT_TRUE(dm.DSetZakPrint->isEditing());
    EXPECT_TRUE(dm.DSetZakaz->isEditing());
    EXPECT_EQ(storedColumn("ZAZOR").toDouble(), 4);
    EXPECT_EQ(selectValue("select TIRAZ from ZAKAZ where KOD=10").toInt(), 2500);
}

// Escape is "Отмена": what was typed, chosen and calculated in the window goes, the
// print part and the run are as the window found them.
TEST_F(PaperCalculatorTest, EscapePutsThePartAndTheRunBack) {
    QVariantList before;
    QVariantList after;
    namespace zp = col::zakprint;
    const zel::ColumnName columns[] = {zp::ZAZOR,         zp::FORMATLIST, zp::LENLIST,
                                       zp::FORMATPREDREZ, zp::WIDPREDREZ, zp::TIPDOLYA,
                                       zp::KOLPREDREZ};
    calculate([&](costwin::TfrmCalcPaper& calculator) {
        for (const zel::ColumnName column : columns) {
            // A snapshot taken on opening, before anything is typed.
            before << dm.DSetZakPrint->value(column);
        }
        before << dm.DSetZakaz->value(col::zakaz::TIRAZ);
        zel::testing::retype(calculator, "DBEdit1", QStringLiteral("2500"));
        zel::testing::retype(calculator, "edZazor1", QStringLiteral("4"));
        click(calculator, "btnAuto");
        // Escape follows typing and an automatic choice; none of them should survive.
        QTest::keyClick(&calculator, Qt::Key_Escape);
        EXPECT_FALSE(calculator.isVisible());
    });
    for (const zel::ColumnName column : columns) {
        after << dm.DSetZakPrint->value(column);
    }
    after << dm.DSetZakaz->value(col::zakaz::TIRAZ);
    EXPECT_EQ(after, before);
    EXPECT_EQ(dm.DSetZakPrint->asString(col::zakprint::FORMATLIST), QStringLiteral("свой"));
}

TEST_F(PaperCalculatorTest, ParentSheetsShowWholeWhileThePaperCountsTheFraction) {
    // 17964 copies, 9 a press sheet, 4 press sheets a parent sheet: 499 parent sheets and
    // 30 make-ready press sheets, 7.5 parent sheets more. The paper is priced per sheet.
    execute("update ZAKAZ set TIRAZ=17964 where KOD=10");
    execute(
        "update ZAKPRINT set KOLPREDREZ=4, ITOGOLISTPRILAD=30, PLOTNLIST=100, CENALIST=2, "
        "EDIZMLIST=1 where KOD=101");
    commit();
    QString shown;
    calculate([&](costwin::TfrmCalcPaper& calculator) {
        // "btnCalc" lays out and counts with the stored shares.
        click(calculator, "btnCalc");
        shown = child<QLineEdit>(calculator, "DBEdit5")->text();
    });
    // 499 + 7.5 = 506.5 parent sheets, shown as the whole number 507.
    EXPECT_EQ(shown, QStringLiteral("507"));
    const zel::Dataset& part = *dm.DSetZakPrint;
    // BigListCalc keeps the fraction, while KOLBUMLIST stores the 499 parent sheets of the run
    // alone.
    EXPECT_EQ(part.asDouble(col::zakprint::BigListCalc), 506.5);
    EXPECT_EQ(storedColumn("KOLBUMLIST").toInt(), 499);
    // EDIZMLIST=1 prices per sheet.
    EXPECT_EQ(storedColumn("CENABUM").toDouble(), 1013);  // 506.5 sheets at 2
}

TEST_F(PaperCalculatorTest, AnOverflowNamesTheValueAndStoresNothing) {
    // Products of 1 × 1 without gaps: 430 × 305 = 131150 a press sheet, more than the
    // share column holds.
    execute(
        "update ZAKPRINT set LENIZD=1, WIDIZD=1, ZAZOR=0, OTSTIZD=0, TIPDOLYA=0, RASPOL=0 "
        "where KOD=101");
    commit();
    const QVariant sheetsBefore = storedColumn("KOLLISTPECH");
    calculate([&](costwin::TfrmCalcPaper& calculator) {
        // "btnCalc" and "btnAuto" each raise one error.
        click(calculator, "btnCalc");
        click(calculator, "btnAuto");
    });
    ASSERT_EQ(dialogs.requests().size(), 2);
    for (const auto& request : dialogs.requests()) {
        EXPECT_EQ(request.kind, DialogKind::Error);
        EXPECT_TRUE(
            request.text.startsWith(QStringLiteral("Значение «Доля готового издания» "
                                                   "слишком велико:")))
            << request.text.toStdString();
    }
    // The share, the sheet count and the parent format all keep their values from before.
    EXPECT_EQ(dm.DSetZakPrint->asDouble(col::zakprint::DOLYA), 9);
    EXPECT_EQ(storedColumn("DOLYA").toInt(), 9);
    EXPECT_EQ(storedColumn("KOLLISTPECH"), sheetsBefore);
    EXPECT_EQ(storedColumn("FORMATLIST").toString(), QStringLiteral("свой"));
}

TEST_F(PaperCalculatorTest, BookControlsShowForBooksOnly) {
    // TIPPROD 0 shows the four book controls and 1 hides them.
    for (const int family : {0, 1}) {
        SCOPED_TRACE(family);
        execute(QStringLiteral("update ZAKAZ set TIPPROD=%1 where KOD=10").arg(family));
        // STRNALIST 0, so rgrDbl starts visible for books.
        execute("update ZAKPRINT set STRNALIST=0 where KOD=101");
        commit();
        calculate([&](costwin::TfrmCalcPaper& calculator) {
            for (const char* name : {"edVstr", "dbchkStrList", "edKolPolos", "rgrDbl"}) {
                EXPECT_EQ(!child<QWidget>(calculator, name)->isHidden(), family == 0) << name;
            }
            if (family == 0) {
                // Checking dbchkStrList writes STRNALIST 1 and hides rgrDbl.
                child<QCheckBox>(calculator, "dbchkStrList")->click();
                EXPECT_TRUE(child<QWidget>(calculator, "rgrDbl")->isHidden());
                EXPECT_EQ(dm.DSetZakPrint->asInt(col::zakprint::STRNALIST), 1);
            }
        });
        // Dropping the checkbox edit before the next family.
        dm.DSetZakPrint->cancel();
    }
}

}  // namespace
}  // namespace zelvan::testing
