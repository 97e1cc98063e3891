#include "costing/best_press.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "costing/formats.h"
#include "costing/order_totals.h"
#include "press_reference.h"

namespace costing {
namespace {

struct Expected {
    std::size_t press;
    std::optional<std::size_t> mode;
    std::optional<std::size_t> parent;
    std::size_t pressFormat;
    double cost;
};

void expectRanking(const std::vector<PressOption>& options, const std::vector<Expected>& expected) {
    ASSERT_EQ(options.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE("place " + std::to_string(i));
        EXPECT_EQ(options[i].press, expected[i].press);
        EXPECT_EQ(options[i].mode, expected[i].mode);
        EXPECT_EQ(options[i].parentFormat, expected[i].parent);
        EXPECT_EQ(options[i].pressFormat, expected[i].pressFormat);
        EXPECT_DOUBLE_EQ(options[i].cost, expected[i].cost);
    }
}

TEST(RankPressOptions, CheapestFirstWhereLeastWasteIsNotLeastCost) {
    const std::vector<Press> all = presses();
    const PressCatalogue catalogue{all, kPressFormats, kParentFormats};
    const Settings settings;
    const std::vector<PressOption> options =
        RankPressOptions(squares(), run(), settings, ProductFamily::Sheet, catalogue);

    // By hand (paper kilos × 200 + hours × rate):
    // F2 on P1, large: 300 press sheets, 18 kg 3600, 0.3 h 300.
    // F1 on P1: 250 parent sheets 15 kg 3000; 1000 passes, 1 h on the large press 1000,
    // on the small one 950 + 100 overheads, on the slow one (no "Стандарт": 500 an hour)
    // with 100 make-ready sheets 2.2 h 1320 and 275 parent sheets 3300.
    // F1 on P2 (two a sheet): 500 parent sheets 17.5 kg 3500; the slow press 550, 3850.
    expectRanking(options, {{0, 1, 0, 1, 3900},
                            {0, 1, 0, 0, 4000},
                            {1, 1, 0, 0, 4050},
                            {0, 1, 1, 0, 4500},
                            {1, 1, 1, 0, 4550},
                            {2, std::nullopt, 0, 0, 4620},
                            {2, std::nullopt, 1, 0, 5170}});

    // The least waste on the large press is F1 on P1, not the cheapest F2.
    PrintPart leastWaste = squares();
    const auto chosen = ChooseFormatsAuto(leastWaste, run(), ProductFamily::Sheet,
                                          MachineSize{1020, 720}, kPressFormats, kParentFormats);
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->press, 0u);
    EXPECT_EQ(chosen->parent, 0u);

    const PressOption& best = options.front();
    EXPECT_EQ(best.productsPerPressSheet, 50);
    EXPECT_EQ(best.pressSheetsPerParent, 1);
    EXPECT_EQ(best.parentSheets, 300);
    EXPECT_EQ(best.pressHours, 0.3);
    EXPECT_EQ(best.paperCost, 3600);
    const PressOption& slowest = options[5];
    EXPECT_EQ(slowest.makeReadySheets, 100);
    EXPECT_EQ(slowest.parentSheets, 275);
    EXPECT_EQ(slowest.pressHours, 2.2);
}

TEST(RankPressOptions, TheChosenOptionPrintsThePartAsRanked) {
    const std::vector<Press> all = presses();
    const PressCatalogue catalogue{all, kPressFormats, kParentFormats};
    const Settings settings;
    PrintPart part = squares();
    // Make-ready items of the part keep their 20 sheets; the press's own share follows the
    // press (the large one has no waste bands).
    part.PRILADLISTPRINT = 10;
    part.ITOGOLISTPRILAD = 30;
    const std::vector<PressOption> options =
        RankPressOptions(part, run(), settings, ProductFamily::Sheet, catalogue);
    // The 20 sheets cost less on the small press sheet, which now comes first: 1020 passes
    // 1.02 h, 255 parent sheets 15.3 kg 3060; 4080 on the large press, 969 + 102 + 3060 on
    // the small one; F2 costs 320 + 19.2 kg 3840.
    ASSERT_EQ(options.size(), 7u);
    EXPECT_EQ(options[0].pressFormat, 0u);
    EXPECT_EQ(options[0].makeReadySheets, 20);
    EXPECT_DOUBLE_EQ(options[0].cost, 4080);
    EXPECT_DOUBLE_EQ(options[1].cost, 4131);
    EXPECT_EQ(options[2].pressFormat, 1u);
    EXPECT_DOUBLE_EQ(options[2].cost, 4160);

    const PressOption& onSmall = options[1];
    ASSERT_EQ(onSmall.press, 1u);
    const PrintPart printed =
        printedWith(part, run(), settings, ProductFamily::Sheet, catalogue, onSmall);
    EXPECT_EQ(printed.NAMEPRINT, "Малая");
    EXPECT_EQ(printed.KODPRINT, 2);
    EXPECT_EQ(printed.SPEEDPRINT, 1000);
    EXPECT_EQ(printed.KOEFPRINT, 1);
    EXPECT_EQ(printed.COSTHOURPRINT, 950);
    EXPECT_EQ(printed.NAKLRASX, 100);
    EXPECT_EQ(printed.COSTNAKLRASX, 102);
    EXPECT_EQ(printed.FORMATPREDREZ, "F1");
    EXPECT_EQ(printed.FORMATLIST, "P1");
    EXPECT_EQ(printed.LENPREDREZ, 500);
    EXPECT_EQ(printed.WIDLIST, 600);
    EXPECT_EQ(printed.ITOGOLISTPRILAD, 20);
    EXPECT_EQ(printed.DOLYA, onSmall.productsPerPressSheet);
    EXPECT_DOUBLE_EQ(PrintPartCost(printed), onSmall.cost);
}

TEST(RankPressOptions, APickedPaperKeepsItsSheet) {
    const std::vector<Press> all = presses();
    const PressCatalogue catalogue{all, kPressFormats, kParentFormats};
    PrintPart part = squares();
    part.NAMELIST = "Мелованная";
    part.FORMATLIST = "50x70";
    part.LENLIST = 700;
    part.WIDLIST = 500;
    const std::vector<PressOption> options =
        RankPressOptions(part, run(), Settings{}, ProductFamily::Sheet, catalogue);
    expectRanking(options, {{0, 1, std::nullopt, 0, 4500},
                            {1, 1, std::nullopt, 0, 4550},
                            {2, std::nullopt, std::nullopt, 0, 5170}});
    const PrintPart printed =
        printedWith(part, run(), Settings{}, ProductFamily::Sheet, catalogue, options.front());
    EXPECT_EQ(printed.FORMATLIST, "50x70");
    EXPECT_EQ(printed.LENLIST, 700);
}

TEST(RankPressOptions, NoPressTakingAFormatOrRunningAtASpeedGivesNothing) {
    const std::vector<Press> narrow{presses().back()};
    EXPECT_TRUE(RankPressOptions(squares(), run(), Settings{}, ProductFamily::Sheet,
                                 {narrow, kPressFormats, kParentFormats})
                    .empty());
    // Large enough, but without a top speed and without a mode of the part's name.
    Press stopped = presses().front();
    stopped.MAXSPEED = 0;
    stopped.modes = {{"Стандарт", 0, 1}};
    const std::vector<Press> still{stopped};
    EXPECT_TRUE(RankPressOptions(squares(), run(), Settings{}, ProductFamily::Sheet,
                                 {still, kPressFormats, kParentFormats})
                    .empty());
    stopped.modes.clear();
    const std::vector<Press> noModes{stopped};
    EXPECT_TRUE(RankPressOptions(squares(), run(), Settings{}, ProductFamily::Sheet,
                                 {noModes, kPressFormats, kParentFormats})
                    .empty());
}

TEST(CurrentModeName, TheModeOfThePartsPressWithItsSpeedAndCoefficient) {
    const std::vector<Press> all = presses();
    PrintPart part = squares();
    EXPECT_EQ(currentModeName(part, all), "Стандарт");
    part.SPEEDPRINT = 500;
    EXPECT_EQ(currentModeName(part, all), "Медленный");
    part.KOEFPRINT = 1.2;
    EXPECT_EQ(currentModeName(part, all), std::nullopt);
    part.KODPRINT.setNull();
    EXPECT_EQ(currentModeName(part, all), std::nullopt);
}

}  // namespace
}  // namespace costing
