/*
 * Checks the paper arithmetic and the sheet drawing, all built from one laid-out print part.
 * wholeSheets rounds a sheet need up. overflowMessage reports a field too large for its column.
 * planSheets turns the part into rectangles for the parent sheet, its press sheets and the
 * products on them, and fitInto scales that plan into a box. The layout tests share laidOutPart
 * and the inside/onSomeSheet checks, so each asserts the same containment: press sheets lie on the
 * parent sheet and each product lies on some press sheet.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "calculators/paper_figures.h"
#include "calculators/sheet_plan.h"

namespace costwin {
namespace {

using costing::PrintPart;
using costing::ProductFamily;

TEST(WholeSheetsTest, ANeedWithAFractionTakesTheNextWholeSheet) {
    const struct {
        double need;
        double taken;
    } cases[] = {{507.5, 508}, {530, 530}, {19.01, 20}, {0.01, 1}, {0, 0}, {507.0000000001, 507}};
    for (const auto& c : cases) {
        EXPECT_EQ(wholeSheets(c.need), c.taken) << c.need;
    }
}

// A part as the layout leaves it: 4 press sheets of 450 × 320 on a 1000 × 700 parent
// sheet, 21 products of 90 × 60 on each.
PrintPart laidOutPart() {
    PrintPart part = costing::newPrintPart();
    part.LENLIST = 1000;
    part.WIDLIST = 700;
    part.LENPREDREZ = 450;
    part.WIDPREDREZ = 320;
    part.ZAZORPECH = 2;
    part.OTSTPECH = 10;
    part.KOLPREDREZ = 4;
    part.LENIZD = 90;
    part.WIDIZD = 60;
    part.ZAZOR = 3;
    part.OTSTIZD = 5;
    part.DOLYA = 21;
    part.KOLBUMLIST = 12;
    // 48 press sheets matches 12 parent sheets times 4 press sheets each.
    part.KOLLISTPECH = 48;
    part.KOLBUMKG = 1.06;
    part.CENABUM = 106;
    return part;
}

TEST(OverflowMessageTest, NamesTheValueItsColumnCannotHold) {
    EXPECT_TRUE(overflowMessage(laidOutPart()).isEmpty());

    const double infinity = std::numeric_limits<double>::infinity();
    const struct {
        // A pointer to member lets one loop set a different field of a fresh part in each case.
        costing::Number PrintPart::*member;
        double value;
        const char* named;
    } cases[] = {
        {&PrintPart::DOLYA, 144000, "«Доля готового издания» слишком велико: 144000"},
        {&PrintPart::KOLPREDREZ, 32768, "«Доля печатного листа» слишком велико: 32768"},
        {&PrintPart::KOLBUMLIST, 3e9, "«Кол-во больших листов» слишком велико: 3000000000"},
        {&PrintPart::KOLBUMKG, infinity, "«Кол-во кг бумаги» слишком велико для расчета"},
        {&PrintPart::CENABUM, std::nan(""), "«Стоимость бумаги» слишком велико для расчета"},
    };
    for (const auto& c : cases) {
        PrintPart part = laidOutPart();
        part.*c.member = c.value;
        const QString message = overflowMessage(part);
        // Finite values are quoted with their number. Infinity and NaN get the wording without
        // one. Every message also states that the calculation is not saved.
        EXPECT_TRUE(message.contains(QString::fromUtf8(c.named))) << message.toStdString();
        EXPECT_TRUE(message.contains(QStringLiteral("расчет не сохранен")));
    }
    // The largest values the columns hold are no overflow.
    PrintPart largest = laidOutPart();
    // 32767 and 2147483647 are the signed 16-bit and 32-bit maxima, and 1e300 shows that a finite
    // weight of any size passes.
    largest.DOLYA = 32767;
    largest.KOLBUMLIST = 2147483647;
    largest.KOLBUMKG = 1e300;
    EXPECT_TRUE(overflowMessage(largest).isEmpty());
}

bool inside(const SheetRect& inner, const SheetRect& outer) {
    // The slack absorbs rounding from fitInto's scaling, where edges land on computed doubles.
    constexpr double kSlack = 1e-9;
    return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack &&
           inner.x + inner.width <= outer.x + outer.width + kSlack &&
           inner.y + inner.height <= outer.y + outer.height + kSlack;
}

// True when the product lies wholly inside at least one press sheet; an empty list of sheets gives
// false.
bool onSomeSheet(const SheetRect& product, const std::vector<SheetRect>& sheets) {
    for (const SheetRect& sheet : sheets) {
        if (inside(product, sheet)) {
            return true;
        }
    }
    return false;
}

TEST(SheetPlanTest, TheParentSheetCarriesEveryPressSheetAndProduct) {
    const SheetPlan plan = planSheets(laidOutPart(), ProductFamily::Sheet);
    // LENLIST 1000 becomes the drawing's height and WIDLIST 700 its width.
    EXPECT_EQ(plan.parentSheet.width, 700);
    EXPECT_EQ(plan.parentSheet.height, 1000);
    ASSERT_EQ(plan.pressSheets.size(), 4U);
    // 84 is 4 press sheets times DOLYA 21 products each.
    ASSERT_EQ(plan.products.size(), 84U);
    for (const SheetRect& sheet : plan.pressSheets) {
        EXPECT_TRUE(inside(sheet, plan.parentSheet));
    }
    for (const SheetRect& product : plan.products) {
        EXPECT_TRUE(onSomeSheet(product, plan.pressSheets));
    }
}

TEST(SheetPlanTest, FittedIntoABoxKeepsProportionsAndStaysInside) {
    const SheetPlan plan = planSheets(laidOutPart(), ProductFamily::Sheet);
    // Worked: the 700 : 1000 sheet fits the 250 × 250 box as 175 × 250 and the 400 × 180 box as
    // 126 × 180, so height is the side that fills both boxes.
    for (const auto& [width, height] : {std::pair{250.0, 250.0}, std::pair{400.0, 180.0}}) {
        const SheetPlan fitted = fitInto(plan, width, height);
        const SheetRect box{0, 0, width, height};
        EXPECT_TRUE(inside(fitted.parentSheet, box));
        // The parent sheet fills the box in one direction and keeps 700 : 1000.
        EXPECT_NEAR(fitted.parentSheet.width / fitted.parentSheet.height, 0.7, 1e-9);
        EXPECT_TRUE(std::abs(fitted.parentSheet.width - width) < 1e-9 ||
                    std::abs(fitted.parentSheet.height - height) < 1e-9);
        for (const SheetRect& sheet : fitted.pressSheets) {
            EXPECT_TRUE(inside(sheet, fitted.parentSheet));
        }
        for (const SheetRect& product : fitted.products) {
            EXPECT_TRUE(onSomeSheet(product, fitted.pressSheets));
        }
    }
}

TEST(SheetPlanTest, CountsBeyondTheSheetAndOddMarginsDrawOnlyWhatFits) {
    PrintPart typed = laidOutPart();
    typed.KOLPREDREZ = 9;  // typed by hand: only 4 sheets of 450 × 320 fit
    typed.DOLYA = 0;
    const SheetPlan plan = planSheets(typed, ProductFamily::Sheet);
    // Only the 4 press sheets that fit are drawn, not the 9 typed; with DOLYA 0 no products are
    // drawn on them.
    EXPECT_EQ(plan.pressSheets.size(), 4U);
    EXPECT_TRUE(plan.products.empty());

    PrintPart negative = laidOutPart();
    // A negative margin and gap still yield sheets and products that stay within their containers,
    // as the checks below assert.
    negative.OTSTPECH = -40;
    negative.ZAZOR = -10;
    const SheetPlan odd = planSheets(negative, ProductFamily::Sheet);
    EXPECT_EQ(odd.pressSheets.size(), 4U);
    EXPECT_FALSE(odd.products.empty());
    for (const SheetRect& sheet : odd.pressSheets) {
        EXPECT_TRUE(inside(sheet, odd.parentSheet));
    }
    for (const SheetRect& product : odd.products) {
        EXPECT_TRUE(onSomeSheet(product, odd.pressSheets));
    }

    PrintPart noParent = laidOutPart();
    // With no parent length there is nothing to draw on, and fitInto on the empty plan stays empty
    // instead of failing.
    noParent.LENLIST = 0;
    const SheetPlan empty = planSheets(noParent, ProductFamily::Sheet);
    EXPECT_TRUE(empty.pressSheets.empty());
    EXPECT_TRUE(fitInto(empty, 250, 250).products.empty());
}

TEST(SheetPlanTest, ABookPlacesSpreads) {
    PrintPart book = laidOutPart();
    book.STRNALIST = 0;
    book.DBLSIDE = 0;  // the spread doubles the width: 90 × 120
    book.DOLYA = 9;
    const SheetPlan plan = planSheets(book, ProductFamily::Book);
    // 36 is 4 press sheets times 9 spreads. The spread's orientation is left open, so only its
    // shorter and longer sides are compared.
    ASSERT_EQ(plan.products.size(), 36U);
    const SheetRect& spread = plan.products.front();
    EXPECT_EQ(std::min(spread.width, spread.height), 90);
    EXPECT_EQ(std::max(spread.width, spread.height), 120);
}

}  // namespace
}  // namespace costwin
