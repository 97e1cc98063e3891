// Several run lengths of one order priced side by side: works that follow the run and works
// that keep their quantity, the press's make-ready per run, the format choice per run, the
// price of an extra thousand and the usual comparison runs.

#include "costing/run_lengths.h"

#include <gtest/gtest.h>

#include <vector>

#include "costing/order_totals.h"
#include "costing/print_part_run.h"
#include "costing/rounding.h"
#include "press_reference.h"

namespace costing {
namespace {

// The squares printed on the parent sheet P2 (700 × 500) cut into press sheets F1
// (500 × 300), 15 squares to a press sheet, run 15 000: 1000 press sheets.
OrderRecords squaresOrder() {
    OrderRecords records;
    records.family = ProductFamily::Sheet;
    records.order = run();
    records.order.RENT = 20;
    records.order.KURS = 80;
    records.settings.NDS = 20;
    records.settings.TIPNDS = 1;
    PrintPart part = squares();
    part.FORMATLIST = "P2";
    part.LENLIST = 700;
    part.WIDLIST = 500;
    part.FORMATPREDREZ = "F1";
    part.LENPREDREZ = 500;
    part.WIDPREDREZ = 300;
    records.parts = {part};
    // Pre-press: a proof per copy of the run and one layout; post-press: packing per copy of
    // the run and 200 labels.
    records.prepress = {{15000, 0.001, 0.1, {}, {}}, {1, 2, 500, {}, {}}};
    records.postpress = {{15000, 0.0001, 0.05, {}, {}}, {200, 0, 1, {}, {}}};
    return records;
}

struct Catalogue {
    std::vector<Press> presses = costing::presses();
    RunReferences references() const { return {presses, kPressFormats, kParentFormats}; }
};

TEST(RunLengths, WorksOfTheOrdersRunFollowTheRunOthersKeepTheirQuantity) {
    const Catalogue catalogue;
    const OrderRecords at = CalcAtRunLength(squaresOrder(), 30000, catalogue.references(), false);
    struct Line {
        const Work& work;
        double copies, hours, money;
    };
    for (const Line& line :
         {Line{at.prepress[0], 30000, 30, 3000}, Line{at.prepress[1], 1, 2, 500},
          Line{at.postpress[0], 30000, 3, 1500}, Line{at.postpress[1], 200, 0, 200}}) {
        EXPECT_DOUBLE_EQ(line.work.KOLVO, line.copies);
        EXPECT_DOUBLE_EQ(line.work.ALLTIME, line.hours);
        EXPECT_DOUBLE_EQ(line.work.ALLCENA, line.money);
    }
    EXPECT_DOUBLE_EQ(at.order.TIRAZ, 30000);
    EXPECT_DOUBLE_EQ(at.order.COSTDOPECH, 3500);
    EXPECT_DOUBLE_EQ(at.order.COSTPOSTPECH, 1700);
    EXPECT_DOUBLE_EQ(at.parts[0].KOLLISTPECH, 2000);
}

// At the order's own run, with no press listed and the formats kept, the price is the
// order's calculation itself.
TEST(RunLengths, TheOrdersOwnRunPricesAsTheOrdersCalculation) {
    OrderRecords records = squaresOrder();
    const std::vector<RunPrice> prices =
        PriceRunLengths(records, std::vector<double>{15000}, RunReferences{}, false);

    for (Work& work : records.prepress) {
        CalcWorkLineTotals(work);
    }
    CalcPrintParts(records.parts, records.order, records.settings, records.family);
    CalcOrderTotals(records.order, records.parts, 0, records.prepress, records.postpress,
                    records.settings, records.family);
    ASSERT_EQ(prices.size(), 1u);
    EXPECT_DOUBLE_EQ(prices[0].totals.SEBES, records.order.SEBES);
    EXPECT_DOUBLE_EQ(prices[0].totals.STOIM, records.order.STOIM);
    EXPECT_DOUBLE_EQ(prices[0].totals.EXEMP, records.order.EXEMP);
    EXPECT_DOUBLE_EQ(prices[0].totals.STOIMDOPVAL, records.order.STOIMDOPVAL);
    EXPECT_GT(prices[0].totals.STOIM, 0);
    EXPECT_FALSE(prices[0].otherSheets);
    EXPECT_FALSE(prices[0].perExtraThousand);
}

// The slow press spoils 10 % of the press sheets from 0 to 10 000 sheets, no plates. Its
// 100 sheets at the order's run of 15 000 are what its bands give: the make-ready follows
// the run, what the items add (7 sheets) stays, and a run beyond the last band makes ready
// with the items alone. 55 sheets typed by hand stay at every run.
TEST(RunLengths, ThePressMakeReadyOfTheBandsFollowsTheRunAndOneTypedByHandStays) {
    const Catalogue catalogue;
    OrderRecords records = squaresOrder();
    records.parts[0].KODPRINT = 3;
    records.parts[0].PRILADLISTPRINT = 100;
    records.parts[0].ITOGOLISTPRILAD = 107;
    OrderRecords typed = records;
    typed.parts[0].PRILADLISTPRINT = 55;
    typed.parts[0].ITOGOLISTPRILAD = 62;
    struct Case {
        double run, pressSheets, pressMakeReady;
    };
    for (const Case& c : {Case{15000, 1000, 100}, Case{45000, 3000, 300}, Case{150000, 10000, 1000},
                          Case{300000, 20000, 0}}) {
        SCOPED_TRACE(c.run);
        const OrderRecords at = CalcAtRunLength(records, c.run, catalogue.references(), false);
        EXPECT_DOUBLE_EQ(at.parts[0].KOLLISTPECH, c.pressSheets);
        EXPECT_DOUBLE_EQ(at.parts[0].PRILADLISTPRINT, c.pressMakeReady);
        EXPECT_DOUBLE_EQ(at.parts[0].ITOGOLISTPRILAD, c.pressMakeReady + 7);
        const OrderRecords byHand = CalcAtRunLength(typed, c.run, catalogue.references(), false);
        EXPECT_DOUBLE_EQ(byHand.parts[0].PRILADLISTPRINT, 55);
        EXPECT_DOUBLE_EQ(byHand.parts[0].ITOGOLISTPRILAD, 62);
    }
}

// With the format choice redone, the squares go on P1 (1000 × 600, no waste) for every run
// and each run says its sheet differs from the order's P2; kept, nothing differs. A picked
// paper keeps its P2 sheet, on which F1 is still the best press sheet.
TEST(RunLengths, TheFormatChoiceIsRedoneForEachRunWhenAsked) {
    const Catalogue catalogue;
    const std::vector<double> runs{15000, 1000, 100000};
    const OrderRecords records = squaresOrder();

    for (const RunPrice& price : PriceRunLengths(records, runs, catalogue.references(), true)) {
        SCOPED_TRACE(price.run);
        ASSERT_EQ(price.sheets.size(), 1u);
        EXPECT_EQ(price.sheets[0], (PartSheets{"P1", 1000, 600, "F1", 500, 300}));
        EXPECT_TRUE(price.otherSheets);
    }
    for (const RunPrice& price : PriceRunLengths(records, runs, catalogue.references(), false)) {
        EXPECT_EQ(price.sheets[0], sheetsOf(records.parts[0]));
        EXPECT_FALSE(price.otherSheets);
    }
    OrderRecords paper = records;
    paper.parts[0].NAMELIST = "Мелованная";
    for (const RunPrice& price : PriceRunLengths(paper, runs, catalogue.references(), true)) {
        EXPECT_EQ(price.sheets[0], sheetsOf(records.parts[0]));
        EXPECT_FALSE(price.otherSheets);
    }
    // The cheaper sheet lowers the price of the same run.
    const auto kept = PriceRunLengths(records, runs, catalogue.references(), false);
    const auto redone = PriceRunLengths(records, runs, catalogue.references(), true);
    EXPECT_LT(redone[0].totals.STOIM, kept[0].totals.STOIM);
}

// Each run is compared with the next smaller run of the table, whatever order they were
// typed in; the smallest has no extra thousand.
TEST(RunLengths, AnExtraThousandIsPricedOverTheNextSmallerRun) {
    const Catalogue catalogue;
    const std::vector<double> runs{15000, 60000, 5000, 30000};
    const std::vector<RunPrice> prices =
        PriceRunLengths(squaresOrder(), runs, catalogue.references(), false);
    ASSERT_EQ(prices.size(), runs.size());
    const auto extra = [&](std::size_t larger, std::size_t smaller) {
        return roundToCents((prices[larger].totals.STOIM - prices[smaller].totals.STOIM) /
                            (runs[larger] - runs[smaller]) * 1000);
    };
    EXPECT_EQ(prices[2].perExtraThousand, std::nullopt);
    EXPECT_EQ(prices[0].perExtraThousand, extra(0, 2));
    EXPECT_EQ(prices[3].perExtraThousand, extra(3, 0));
    EXPECT_EQ(prices[1].perExtraThousand, extra(1, 3));
    // A longer run costs more in all and less per copy.
    EXPECT_GT(*prices[1].perExtraThousand, 0);
    EXPECT_LT(prices[1].totals.EXEMP, prices[2].totals.EXEMP);
}

TEST(RunLengths, TypicalRunsAreHalfTwiceFiveAndTenTimesInRoundNumbers) {
    struct Case {
        double run;
        std::vector<double> typical;
    };
    for (const Case& c :
         {Case{3000, {1500, 6000, 15000, 30000}}, Case{1234, {620, 2500, 6200, 12000}},
          Case{1, {2, 5, 10}}, Case{2, {1, 4, 10, 20}}, Case{97, {49, 190, 490, 970}},
          Case{40000000, {20000000, 80000000, 100000000}}}) {
        SCOPED_TRACE(c.run);
        EXPECT_EQ(TypicalRunLengths(c.run), c.typical);
    }
}

}  // namespace
}  // namespace costing
