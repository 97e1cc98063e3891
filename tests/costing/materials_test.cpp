/*
 * Tests the materials side of a print part: the counts and prices of films and plates, ink,
 * varnish, the material totals, and one full part calculation. Each test fills only the PrintPart
 * fields a routine reads, calls that one routine, and checks the fields it writes. Film and plate
 * counts depend on the family, the colours on each side, OBOROT, STRNALIST, KOLPOLOS and the
 * QuarterSheet mode. Plates and films are priced per form, and hours per form, from the unit
 * values on the part.
 */
#include "costing/materials.h"

#include <gtest/gtest.h>

#include "costing/order.h"
#include "costing/print_part_run.h"

namespace costing {
namespace {

// Both the film and plate groups are switched on with unit prices 10 and 25, so a case's expected
// count gives its prices as 10 × forms and 25 × forms.
PrintPart formsPart(double left, double right, double oborot) {
    PrintPart part = newPrintPart();
    part.PAINTLEFT = left;
    part.PAINTRIGHT = right;
    part.OBOROT = oborot;
    part.TIPPHOTOV = 1;
    part.TIPPLAST = 1;
    part.CENASHTPHOTOV = 10;
    part.TIMEPHOTOV = 0.15;
    part.CENASHTPLAST = 25;
    part.TIMEPLAST = 0.1;
    return part;
}

TEST(CountFilmsAndPlates, FormsForTheColours) {
    struct Case {
        const char* what;
        ProductFamily family;
        double strnalist;
        double kolpolos;
        double left;
        double right;
        double oborot;
        double forms;
    };
    // One forms value serves both films and plates, because both groups are counted by the same
    // rule here. STRNALIST 1 marks single pages and 0 spreads, as the case names say.
    const Case cases[] = {
        {"leaflet 4+1, own back plates", ProductFamily::Sheet, 0, 0, 4, 1, 1, 5},
        {"leaflet 4+1, work-and-turn: Trunc(2.5) + 1", ProductFamily::Sheet, 0, 0, 4, 1, 0, 3},
        {"leaflet 4+4, work-and-turn", ProductFamily::Label, 0, 0, 4, 4, 0, 4},
        {"book 2 sheets 4+4, own back plates", ProductFamily::Book, 0, 2, 4, 4, 1, 16},
        {"book 2 sheets 4+4, work-and-turn", ProductFamily::Book, 0, 2, 4, 4, 0, 8},
        {"book 1.25 single pages: (1.25 + 0.25) × 8", ProductFamily::Book, 1, 1.25, 4, 4, 1, 12},
        {"book 1.5 single pages: no quarter", ProductFamily::Book, 1, 1.5, 4, 4, 1, 12},
        {"book 1.75 single pages: (1.75 + 0.25) × 8", ProductFamily::Book, 1, 1.75, 4, 4, 1, 16},
        {"book 1.25 spreads: no quarter", ProductFamily::Book, 0, 1.25, 4, 4, 1, 10},
        {"book 10 sheets 4+1 turn: 25, odd colours + 1", ProductFamily::Book, 0, 10, 4, 1, 0, 26},
        {"book 0.5 sheet, own plates: at least one per colour", ProductFamily::Book, 0, 0.5, 4, 0,
         1, 4},
        {"book 0.25 sheet turn 4+4: at least half the colours", ProductFamily::Book, 0, 0.25, 4, 4,
         0, 4},
        {"book 0.25 sheet turn 2+1: Trunc(1.5) then odd + 1", ProductFamily::Book, 0, 0.25, 2, 1, 0,
         2},
    };
    for (const Case& c : cases) {
        PrintPart part = formsPart(c.left, c.right, c.oborot);
        part.STRNALIST = c.strnalist;
        part.KOLPOLOS = c.kolpolos;
        // CountUp adds a quarter only to single-page counts ending in .25 or .75: 1.25 becomes 1.5
        // and gives 12 forms, 1.75 becomes 2 and gives 16, while spreads of 1.25 stay at Trunc(10)
        // = 10.
        CountFilmsAndPlates(part, c.family, QuarterSheet::CountUp);
        EXPECT_EQ(part.KOLPHOTOV, c.forms) << c.what;
        EXPECT_EQ(part.KOLPLAST, c.forms) << c.what;
        EXPECT_DOUBLE_EQ(part.CENAPHOTOV, 10 * c.forms) << c.what;
        EXPECT_DOUBLE_EQ(part.CENAPLAST, 25 * c.forms) << c.what;
    }
}

// A part printed on one side has no back to turn onto: its forms are counted as with
// separate back plates whatever OBOROT holds, in every family and on either side.
TEST(CountFilmsAndPlates, OneSidedPartHasAFormPerColourWhateverTheTurning) {
    struct Case {
        const char* what;
        ProductFamily family;
        double kolpolos;
        double left;
        double right;
        double forms;
    };
    const Case cases[] = {
        {"leaflet 4+0: one form per colour, not Trunc(4 / 2) = 2", ProductFamily::Sheet, 0, 4, 0,
         4},
        {"label 4+0", ProductFamily::Label, 0, 4, 0, 4},
        {"box 0+4, colours on the back only", ProductFamily::Box, 0, 0, 4, 4},
        {"leaflet 1+0: not Trunc(0.5) + 1 = 1 by luck but 1 form", ProductFamily::Sheet, 0, 1, 0,
         1},
        {"book 2 sheets 4+0: Trunc(2 × 4) = 8, not 4", ProductFamily::Book, 2, 4, 0, 8},
        {"book 0.25 sheet 4+0: at least one per colour, not half", ProductFamily::Book, 0.25, 4, 0,
         4},
    };
    for (const Case& c : cases) {
        // Each case is run with OBOROT 0 and 1 and must give the same count, which shows that
        // turning is ignored when one side has no colour.
        for (const double oborot : {0.0, 1.0}) {
            PrintPart part = formsPart(c.left, c.right, oborot);
            part.STRNALIST = 0;
            part.KOLPOLOS = c.kolpolos;
            CountFilmsAndPlates(part, c.family, QuarterSheet::CountUp);
            EXPECT_EQ(part.KOLPHOTOV, c.forms) << c.what << ", OBOROT " << oborot;
            EXPECT_EQ(part.KOLPLAST, c.forms) << c.what << ", OBOROT " << oborot;
        }
    }
}

TEST(CountFilmsAndPlates, TypedCountStaysAndPricesFollowIt) {
    PrintPart part = formsPart(4, 4, 1);
    // With TIPCALCPLAST 1 the typed count of 7 is kept, and the price and time are worked from it:
    // 7 × 25 = 175 and 7 × 0.1 = 0.7 h.
    part.TIPCALCPLAST = 1;
    part.KOLPLAST = 7;
    CountFilmsAndPlates(part, ProductFamily::Sheet, QuarterSheet::CountUp);
    EXPECT_EQ(part.KOLPLAST, 7);
    EXPECT_DOUBLE_EQ(part.CENAPLAST, 175);
    EXPECT_DOUBLE_EQ(part.TIMEALLPLAST, 0.70);
    EXPECT_EQ(part.KOLPHOTOV, 8) << "films are still counted";
    // 8 films × 0.15 h = 1.2000000000000002 h, kept to cents.
    EXPECT_DOUBLE_EQ(part.TIMEALLPHOTOV, 1.20);
}

TEST(CountFilmsAndPlates, SwitchedOffGroupIsCleared) {
    PrintPart part = formsPart(4, 4, 1);
    // TIPPHOTOV 0 turns films off: the code, name, typed mode, count, price and times set below
    // must all come back null or zero.
    part.TIPPHOTOV = 0;
    part.KODPHOTOV = 17;
    part.NAMEPHOTOV = "Плёнка";
    part.TIPCALCPHOTO = 1;
    part.KOLPHOTOV = 9;
    part.CENAPHOTOV = 90;
    part.TIMEALLPHOTOV = 1;
    CountFilmsAndPlates(part, ProductFamily::Sheet, QuarterSheet::CountUp);
    EXPECT_TRUE(part.KODPHOTOV.isNull());
    EXPECT_FALSE(part.NAMEPHOTOV.has_value());
    for (double value :
         {double(part.TIMEPHOTOV), double(part.CENASHTPHOTOV), double(part.TIMEALLPHOTOV),
          double(part.CENAPHOTOV), double(part.TIPCALCPHOTO), double(part.KOLPHOTOV)}) {
        EXPECT_EQ(value, 0);
    }
    EXPECT_EQ(part.KOLPLAST, 8) << "plates are counted on their own switch";
}

TEST(CountFilmsAndPlates, MakeReadyCountAddsNoQuarter) {
    PrintPart part = formsPart(4, 4, 1);
    part.STRNALIST = 1;
    part.KOLPOLOS = 1.25;
    // AsIs adds no quarter, so 1.25 single pages give Trunc(1.25 × 8) = 10 plates, where CountUp
    // gives 12.
    CountFilmsAndPlates(part, ProductFamily::Book, QuarterSheet::AsIs);
    EXPECT_EQ(part.KOLPLAST, 10) << "Trunc(1.25 × 8)";
}

TEST(CalcInk, ImpressionsIncludeMakeReadyAndTheNormScalesToThePressSheet) {
    PrintPart part;
    part.PAINTPRINT = 4;
    part.PAINTLEFT = 4;
    part.PAINTRIGHT = 1;
    part.KOLLISTPECH = 1000;
    part.ITOGOLISTPRILAD = 100;
    part.LENPREDREZ = 700;
    part.WIDPREDREZ = 500;
    // The ink norm is given for the reference sheet PRLENPAINT × PRWIDPAINT, and it is scaled by
    // the area of the press sheet against that sheet.
    part.NORMRASXPAINT = 1;
    part.PRLENPAINT = 1000;
    part.PRWIDPAINT = 700;
    part.CENAKGPAINT = 20;
    CalcInk(part);
    // 1100 sheets × 5 colours; 1 g per 0.7 m² scales to 0.5 g per 0.35 m² sheet: 2.75 kg.
    EXPECT_EQ(part.KOLPAINTOTT, 5500);
    EXPECT_DOUBLE_EQ(part.PAINTKG, 2.75);
    EXPECT_DOUBLE_EQ(part.CENAPAINT, 55);
}

TEST(CalcInk, PressWithoutInkingUnitsLaysNoInk) {
    PrintPart part;
    part.PAINTPRINT = 0;
    part.PAINTLEFT = 4;
    part.PAINTRIGHT = 4;
    part.KOLLISTPECH = 1000;
    // Stale results from an earlier run are set here, so the test can show that a press with
    // PAINTPRINT 0 writes all three back to zero.
    part.KOLPAINTOTT = 8000;
    part.PAINTKG = 3;
    part.CENAPAINT = 60;
    part.CENAKGPAINT = 20;
    CalcInk(part);
    EXPECT_EQ(part.KOLPAINTOTT, 0);
    EXPECT_EQ(part.PAINTKG, 0);
    EXPECT_EQ(part.CENAPAINT, 0);
}

TEST(CalcInk, WithoutAReferenceSheetTheImpressionsKeepTheirValue) {
    PrintPart part;
    part.PAINTPRINT = 4;
    part.PAINTLEFT = 4;
    part.KOLLISTPECH = 1000;
    // With no reference sheet, only kilograms and price are reset; the impression count of 123 is
    // left as it was.
    part.KOLPAINTOTT = 123;
    part.PAINTKG = 3;
    part.CENAKGPAINT = 20;
    CalcInk(part);
    EXPECT_EQ(part.KOLPAINTOTT, 123);
    EXPECT_EQ(part.PAINTKG, 0);
    EXPECT_EQ(part.CENAPAINT, 0);
}

TEST(CalcVarnishMaterial, VarnishedSidesOfTheRunWithoutMakeReady) {
    PrintPart part;
    part.LAKIR = 1;
    part.TIPLAKIR = 1;
    part.KOLLISTPECH = 1000;
    // Make-ready is set to 300 so that counting it would show: 2 × 1300 × 1 g would be 2.6 kg, not
    // 2.
    part.ITOGOLISTPRILAD = 300;
    part.LENPREDREZ = 700;
    part.WIDPREDREZ = 500;
    // Norm 2 on the 1000 × 700 reference sheet scales by 350000 / 700000 to 1 g on the 700 × 500
    // press sheet.
    part.NORMRASXLAK = 2;
    part.PRLENLAK = 1000;
    part.PRWIDLAK = 700;
    part.CENAKGLAK = 10;
    CalcVarnishMaterial(part);
    // 2 sides × 1000 sheets × 1 g per press sheet.
    EXPECT_DOUBLE_EQ(part.LAKKG, 2.00);
    EXPECT_DOUBLE_EQ(part.CENALAK, 20);
}

TEST(CalcMaterialTotals, AuxiliaryMaterialsAsAPercentage) {
    PrintPart part;
    part.CENABUM = 1000;
    part.CENAPAINT = 200;
    part.CENALAK = 0;
    part.VSPOMMATER = 5;
    // Base materials are 1000 + 200 + 0 = 1200; auxiliary materials are 5 % of that, 60, for a
    // total of 1260.
    CalcMaterialTotals(part);
    EXPECT_DOUBLE_EQ(part.COSTOSNMATER, 1200);
    EXPECT_DOUBLE_EQ(part.COSTVSPOMMATER, 60.00);
    EXPECT_DOUBLE_EQ(part.COSTITOGOMATER, 1260);
}

TEST(CalcPrintPart, BookFormsUseExactSheetsPerCopyThenItIsKeptToThreeDecimals) {
    // 6249 pages in spreads of 625 per press sheet: 6249 / 2500 = 2.4996 sheets per copy.
    // Plates for 4+0 with own back plates: Trunc(2.4996 × 4) = 9 (from 2.5 it would be 10).
    PrintPart part = newPrintPart();
    part.VSTR = 6249;
    part.STRNALIST = 0;
    part.TIPDOLYA = 1;
    part.DOLYA = 625;
    part.PAINTLEFT = 4;
    part.PAINTRIGHT = 0;
    part.OBOROT = 1;
    part.TIPPLAST = 1;
    OrderHeader order;
    order.TIRAZ = 100;
    // The plate count is taken from the unrounded 2.4996 sheets per copy, before KOLPOLOS is
    // rounded to 2.5.
    CalcPrintPart(part, order, Settings{}, ProductFamily::Book);
    EXPECT_EQ(part.KOLPLAST, 9);
    EXPECT_DOUBLE_EQ(part.KOLPOLOS, 2.5);

    // The same part is reused, with its earlier results still in it, and it is recalculated with a
    // new page count; 2.3456 is rounded to three decimals as 2.346.
    part.VSTR = 5864;  // 2.3456 sheets per copy
    CalcPrintPart(part, order, Settings{}, ProductFamily::Book);
    EXPECT_DOUBLE_EQ(part.KOLPOLOS, 2.346);
}

}  // namespace
}  // namespace costing
