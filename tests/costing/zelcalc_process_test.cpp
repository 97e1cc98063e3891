// zelcalc run as a process: JSON in, JSON out, and its refusals of malformed input.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <unistd.h>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "costing/best_press.h"
#include "costing/order_totals.h"
#include "costing/print_part_run.h"
#include "costing/record_columns.h"
#include "costing/run_lengths.h"
#include "press_reference.h"

namespace {

using Json = nlohmann::ordered_json;

// exitCode stays -1 unless the process ended with a normal exit. runZelcalc sets it from the wait
// status and fills out and err from the files it captured.
struct ProcessResult {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Binary mode keeps the bytes exactly as zelcalc wrote them, with no line-ending translation. That
// matters for the "\r\n" and broken UTF-8 cases. If the file cannot be opened, nothing is inserted
// and the result is empty.
std::string readAll(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// Runs zelcalc with input on standard input; standard output goes to outputPath when one is
// given (then out stays empty), else it is read back into out.
ProcessResult runZelcalc(const std::string& arguments, const std::string& input,
                         const std::string& outputPath = {}) {
    // The process id in the directory name keeps separate test processes from writing over each
    // other's files. Each call uses its directory and removes it before returning.
    const auto dir =
        std::filesystem::temp_directory_path() / ("zelcalc-test-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    { std::ofstream(dir / "in.json", std::ios::binary) << input; }
    // A caller's path such as /dev/full takes the place of the captured output file, so the test
    // can see how zelcalc behaves when a write fails.
    const std::string output = outputPath.empty() ? (dir / "out").string() : outputPath;
    // The shell command runs the binary named by ZELCALC_PATH. It feeds in.json as standard input
    // and redirects standard output and standard error to files. The single quotes keep paths with
    // spaces as one word.
    const std::string command = std::string("'") + ZELCALC_PATH + "' " + arguments + " < '" +
                                (dir / "in.json").string() + "' > '" + output + "' 2> '" +
                                (dir / "err").string() + "'";
    // On POSIX, std::system returns a wait status rather than the exit code. It has to be decoded
    // with WIFEXITED and WEXITSTATUS.
    const int status = std::system(command.c_str());
    ProcessResult run;
    // A process ended by a signal reports -1, which no test expects. A crash therefore fails every
    // exit-code check.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    // When output went to the caller's path, it is not read back. out stays empty, and only err is
    // checked.
    run.out = outputPath.empty() ? readAll(dir / "out") : std::string();
    run.err = readAll(dir / "err");
    // Removal happens after both files are read. Otherwise the captured text would be lost.
    std::filesystem::remove_all(dir);
    return run;
}

// A leaflet order: 1000 copies of 100 × 70, 4+0 on a four-colour press, folded by time,
// one post-press work. Hand figures: 18 leaflets per press sheet, 4 press sheets per
// parent sheet, ⌈1000 / 72⌉ = 14 parent sheets, 56 press sheets, with 20 make-ready
// sheets 76 press sheets and 19 parent sheets.
Json leafletOrder() {
    // Raw string JSON with 1000 copies and one post-press work. Several tests below change single
    // fields of it through operator[] or a JSON pointer and keep the rest.
    return Json::parse(R"({
      "family": 1,
      "settings": {"NDS": 12, "TIPNDS": 0, "SOCOTCH": 20, "ENRGCOST": 5, "TIPRENTAB": 0,
                   "OSNVAL": "руб."},
      "order": {"KOD": 7, "NAMEORG": "Типография", "TIRAZ": 1000, "RENT": 10, "KURS": 0},
      "parts": [{
        "NAMETIP": "Листовка", "LENLIST": 1000, "WIDLIST": 700, "OTSTPECH": 10,
        "ZAZORPECH": 5, "LENPREDREZ": 450, "WIDPREDREZ": 320, "OTSTIZD": 5, "ZAZOR": 2,
        "LENIZD": 100, "WIDIZD": 70, "ITOGOLISTPRILAD": 20, "PLOTNLIST": 80,
        "CENALIST": 100, "EDIZMLIST": 0, "PAINTLEFT": 4, "PAINTRIGHT": 0, "OBOROT": 1,
        "PAINTPRINT": 4, "SPEEDPRINT": 5000, "PRILAD1PRINT": 0.5, "PRILAD2PRINT": 0.25,
        "KOEFPRINT": 1, "COSTHOURPRINT": 1000, "TIPNAKL": 2, "NAKLRASX": 100,
        "TIPFALTS": 1, "TIPCALCFALTS": 0, "SPEEDFALTS": 2000, "PRILADFALTS": 0.25,
        "CENAFALTS": 200, "NAKLFALTS": 20
      }],
      "dopech": [],
      "postpech": [{"NUM": 1, "NAME": "Упаковка", "KOLVO": 1000, "TIMEOPER": 0.001,
                    "CENA": 0.2}]
    })");
}

// Checks one full calc against the hand figures. These are the counts from the layout, hours
// rounded to hundredths, and money derived from those rounded hours.
TEST(ZelcalcProcess, CalcFillsEveryColumnAndTheOrderTotals) {
    const ProcessResult run = runZelcalc("calc", leafletOrder().dump());
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "");
    const Json out = Json::parse(run.out);
    ASSERT_EQ(out["parts"].size(), 1u);
    const Json& part = out["parts"][0];
    EXPECT_EQ(part.size(), 252u + 2u) << "all columns and the two computed fields";
    EXPECT_EQ(part["NAMETIP"], "Листовка");
    EXPECT_EQ(part["KOLPREDREZ"], 4);
    EXPECT_EQ(part["DOLYA"], 18);
    // 14 = ⌈1000 / 72⌉, where 72 is 18 leaflets per press sheet times 4 press sheets per parent
    // sheet.
    EXPECT_EQ(part["KOLBUMLIST"], 14);
    // 76 press sheets (56 plus 20 make-ready) divided by 4 per parent sheet gives 19.
    EXPECT_DOUBLE_EQ(part["BigListCalc"].get<double>(), 19);
    EXPECT_DOUBLE_EQ(part["CENABUM"].get<double>(), 106);  // 1.06 kg at 100
    // One pass of 76 sheets: 0.75 + 76 / 5000 = 0.7652 → 0.77 h.
    EXPECT_EQ(part["LISTPROGON"], 76);
    EXPECT_DOUBLE_EQ(part["KOLHOURPRINT"].get<double>(), 0.77);
    // The labour cost comes from the rounded hours: 0.77 × COSTHOURPRINT 1000 = 770. It does not
    // use 0.7652.
    EXPECT_DOUBLE_EQ(part["COSTTRUDPRINT"].get<double>(), 770);
    // Folding: 0.25 + 56 / 2000 = 0.278 → 0.28 h at 200 and 20.
    EXPECT_DOUBLE_EQ(part["KOLHOURFALTS"].get<double>(), 0.28);
    // 0.28 h × CENAFALTS 200 = 56.
    EXPECT_DOUBLE_EQ(part["COSTFALTS"].get<double>(), 56);
    EXPECT_TRUE(part["KODPHOTOV"].is_null()) << "films off: their material is empty";
    EXPECT_EQ(part["VSTR"], 0) << "a leaflet has no pages";

    // Printing: paper 106 + labour 770 + social 154 + overheads 100 + folding 56 + 5.6.
    const Json& order = out["order"];
    // Columns that the calculation does not compute are passed through as they were sent.
    EXPECT_EQ(order["NAMEORG"], "Типография") << "other order columns come back unchanged";
    // EXPECT_NEAR with 1e-9 is used because 106 + 770 + 154 + 100 + 56 + 5.6 is a sum of decimal
    // fractions that double need not give exactly. The 154 equals SOCOTCH 20 % of the labour 770.
    EXPECT_NEAR(order["COSTPRINT"].get<double>(), 1191.6, 1e-9);
    EXPECT_DOUBLE_EQ(order["COSTPOSTPECH"].get<double>(), 200);
    // SEBES = COSTPRINT 1191.6 + COSTPOSTPECH 200.
    EXPECT_NEAR(order["SEBES"].get<double>(), 1391.6, 1e-9);
    // RENT 10 % of SEBES 1391.6 gives 139.16.
    EXPECT_DOUBLE_EQ(order["RENTCENA"].get<double>(), 139.16);
    EXPECT_DOUBLE_EQ(order["NDSCENA"].get<double>(), 166.99);  // 12 % of 1391.6 = 166.992
    // 1391.6 + 139.16 + 166.99 = 1697.75, and spread over TIRAZ 1000 copies it rounds from 1.69775
    // to 1.70.
    EXPECT_DOUBLE_EQ(order["EXEMP"].get<double>(), 1.70);      // 1697.75 / 1000
    // With KURS 0 the amount in the other currency is 0, not a division failure.
    EXPECT_EQ(order["STOIMDOPVAL"], 0);
    // KOLVO 1000 × TIMEOPER 0.001 = 1 h, and 1000 × CENA 0.2 = 200.
    EXPECT_DOUBLE_EQ(out["postpech"][0]["ALLTIME"].get<double>(), 1.00);
    EXPECT_DOUBLE_EQ(out["postpech"][0]["ALLCENA"].get<double>(), 200.00);
    EXPECT_EQ(out["postpech"][0]["NAME"], "Упаковка");
    EXPECT_EQ(out["settings"]["OSNVAL"], "руб.");
}

// The leaflet is printed 4+0: it has no back to turn onto, so "Свой" (OBOROT 0) counts
// four plates, not Trunc(4 / 2) = 2, and makes the press ready once per pass, not half:
// the same 0.77 h as with "Чужой".
TEST(ZelcalcProcess, OneSidedPartIsCountedAsOtherSidePlates) {
    // Both OBOROT values must give the same counts. TIPPLAST and TIPPHOTOV are switched on so that
    // KOLPLAST and KOLPHOTOV are computed at all.
    for (const int oborot : {0, 1}) {
        Json order = leafletOrder();
        order["parts"][0]["OBOROT"] = oborot;
        order["parts"][0]["TIPPLAST"] = 1;
        order["parts"][0]["TIPPHOTOV"] = 1;
        const ProcessResult run = runZelcalc("calc", order.dump());
        ASSERT_EQ(run.exitCode, 0) << run.err;
        const Json out = Json::parse(run.out);
        const Json& part = out["parts"][0];
        EXPECT_EQ(part["KOLPLAST"], 4) << "OBOROT " << oborot;
        EXPECT_EQ(part["KOLPHOTOV"], 4) << "OBOROT " << oborot;
        EXPECT_EQ(part["LISTPROGON"], 76) << "OBOROT " << oborot;
        EXPECT_DOUBLE_EQ(part["KOLHOURPRINT"].get<double>(), 0.77) << "OBOROT " << oborot;
    }
}

// calc's output, with all columns and the computed fields, is fed back as input. Recalculating
// must reproduce it exactly, so a stored answer can be sent again unchanged.
TEST(ZelcalcProcess, OutputReadsBackAsInputAndGivesTheSameAnswer) {
    const ProcessResult first = runZelcalc("calc", leafletOrder().dump());
    ASSERT_EQ(first.exitCode, 0) << first.err;
    const ProcessResult second = runZelcalc("calc", first.out);
    ASSERT_EQ(second.exitCode, 0) << second.err;
    // Both answers are parsed before comparing, so number spelling does not matter. ordered_json
    // compares object keys in order, so the key order must match as well.
    EXPECT_EQ(Json::parse(second.out), Json::parse(first.out));
}

// A 600 × 400 item cannot fit on the only press format (450 × 320). The command still exits 0,
// reports no choice and leaves the six format columns as they were sent.
TEST(ZelcalcProcess, FormatsWithoutAFittingPairLeaveThePartAlone) {
    const Json part = Json::parse(R"({"LENIZD": 600, "WIDIZD": 400, "FORMATLIST": "мой",
                                      "LENLIST": 860, "WIDLIST": 610, "FORMATPREDREZ": "свой",
                                      "LENPREDREZ": 430, "WIDPREDREZ": 305})");
    Json formats = {{"family", 1}, {"order", {{"TIRAZ", 1000}}}, {"part", part}};
    // machine is null here, while LayoutFormatsAndMakeReady passes a machine size.
    formats["machine"] = nullptr;
    formats["pressFormats"] = Json::parse(R"([{"NAME": "32x45", "LEN": 450, "WID": 320}])");
    formats["parentFormats"] = Json::parse(R"([{"NAME": "70x100", "LEN": 1000, "WID": 700}])");
    const ProcessResult result = runZelcalc("formats", formats.dump());
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const Json output = Json::parse(result.out);
    EXPECT_TRUE(output["chosen"].is_null());
    for (const char* column :
         {"FORMATLIST", "LENLIST", "WIDLIST", "FORMATPREDREZ", "LENPREDREZ", "WIDPREDREZ"}) {
        // Each column is compared with the value sent, including the non-catalogue names "мой" and
        // "свой".
        EXPECT_EQ(output["part"][column], part[column]) << column;
    }
}

// A picked paper (name and price) keeps its 500 × 700 sheet; only the press sheet is
// chosen, and "chosen" says the paper's sheet was kept.
TEST(ZelcalcProcess, FormatsKeepAPickedPapersSheet) {
    // NAMELIST and CENALIST together mark the paper as picked. The 500 × 700 parent sheet must
    // then survive, even though a parent format list is supplied.
    const Json part = Json::parse(R"({"LENIZD": 90, "WIDIZD": 60, "ZAZOR": 3, "OTSTIZD": 5,
                                      "ZAZORPECH": 2, "OTSTPECH": 10, "NAMELIST": "Самоклейка",
                                      "CENALIST": 28, "FORMATLIST": "50x70", "LENLIST": 700,
                                      "WIDLIST": 500})");
    Json formats = {{"family", 2}, {"order", {{"TIRAZ", 1000}}}, {"part", part}};
    formats["machine"] = nullptr;
    formats["pressFormats"] = Json::parse(
        R"([{"NAME": "50x70", "LEN": 700, "WID": 500}, {"NAME": "32x45", "LEN": 450, "WID": 320}])");
    formats["parentFormats"] = Json::parse(R"([{"NAME": "72x102", "LEN": 1020, "WID": 720}])");
    const ProcessResult run = runZelcalc("formats", formats.dump());
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const Json output = Json::parse(run.out);
    // paperKept is true and the reported parent is "50x70", which is the press format entry
    // matching the paper's own 700 × 500 sheet. It is not an entry from parentFormats.
    EXPECT_EQ(output["chosen"]["paperKept"], true);
    EXPECT_EQ(output["chosen"]["parent"]["NAME"], "50x70");
    EXPECT_EQ(output["chosen"]["press"]["NAME"], "32x45");
    EXPECT_EQ(output["part"]["LENLIST"], 700);
    EXPECT_EQ(output["part"]["WIDLIST"], 500);
    EXPECT_EQ(output["part"]["FORMATPREDREZ"], "32x45");
}

// Only NAME, LEN and WID are written, the three keys the zelcalc format lists are given in these
// tests.
Json formatJson(const costing::Format& format) {
    return {{"NAME", format.NAME}, {"LEN", format.LEN}, {"WID", format.WID}};
}

// The columns of a print part that hold a value.
Json partJson(const costing::PrintPart& part) {
    // The column list and the member-pointer list are walked by the same index, so entry i of one
    // must describe entry i of the other. Columns that hold nothing are left out, which keeps the
    // JSON like hand-written input.
    Json object = Json::object();
    const auto columns = costing::printPartColumns();
    const auto members = costing::printPartMembers();
    for (std::size_t i = 0; i < columns.size(); ++i) {
        // Each member is a variant of member-pointer types. The generic lambda is instantiated for
        // each alternative, and if constexpr picks the branch that compiles for that type.
        std::visit(
            [&](auto member) {
                const auto& value = part.*member;
                // Number columns are written as double unless null. Every other column type is
                // written through *value only when it tests true.
                if constexpr (std::is_same_v<std::decay_t<decltype(value)>, costing::Number>) {
                    if (!value.isNull()) {
                        object[std::string(columns[i].name)] = double(value);
                    }
                } else if (value) {
                    object[std::string(columns[i].name)] = *value;
                }
            },
            members[i]);
    }
    return object;
}

// The waste bands go out under "bands", the same key the makeready input uses for a press. The
// lists start empty so the loops below can push into them.
Json pressJson(const costing::Press& press) {
    Json object = {{"KOD", press.KOD},
                   {"NAME", press.NAME},
                   {"LEN", press.LEN},
                   {"WID", press.WID},
                   {"POWER", press.POWER},
                   {"PAINT", press.PAINT},
                   {"MAXSPEED", press.MAXSPEED},
                   {"PRILAD1", press.PRILAD1},
                   {"PRILAD2", press.PRILAD2},
                   {"AMORT", press.AMORT},
                   {"TRUDVSPOM", press.TRUDVSPOM},
                   {"COST", press.COST},
                   {"CHIMVCHAS", press.CHIMVCHAS},
                   {"TIPNAKL", press.TIPNAKL},
                   {"PRILAD1PLAST", press.PRILAD1PLAST},
                   {"modes", Json::array()},
                   {"overheadBands", Json::array()},
                   {"bands", Json::array()}};
    // Each mode keeps its place in the array, so a mode index from the engine names the same entry
    // in the listing.
    for (const costing::PrintingMode& mode : press.modes) {
        object["modes"].push_back(
            {{"NAME", mode.NAME}, {"SPEED", mode.SPEED}, {"KOEF", mode.KOEF}});
    }
    for (const costing::OverheadBand& band : press.overheadBands) {
        object["overheadBands"].push_back(
            {{"OTLIST", band.OTLIST}, {"DOLIST", band.DOLIST}, {"COST", band.COST}});
    }
    // Band order is kept as the press holds it.
    for (const costing::WasteBand& band : press.wasteBands) {
        object["bands"].push_back(
            {{"OTLIST", band.OTLIST}, {"DOLIST", band.DOLIST}, {"PROCENT", band.PROCENT}});
    }
    return object;
}

// The presses with their modes and bands and the reference set's formats, as the searches
// read them.
void addPressLists(Json& input, const std::vector<costing::Press>& presses) {
    // Each list is replaced rather than appended to, so the input holds exactly the given presses
    // and the reference set's formats.
    input["presses"] = Json::array();
    for (const costing::Press& press : presses) {
        input["presses"].push_back(pressJson(press));
    }
    input["pressFormats"] = Json::array();
    for (const costing::Format& format : costing::kPressFormats) {
        input["pressFormats"].push_back(formatJson(format));
    }
    input["parentFormats"] = Json::array();
    for (const costing::Format& format : costing::kParentFormats) {
        input["parentFormats"].push_back(formatJson(format));
    }
}

// The squares of the reference set, printed now on F1 from P1 on the large press: 4000 by
// hand (3000 paper, 1 h at 1000); the cheapest way, F2 on the large press, is 100 less.
TEST(ZelcalcProcess, BestListsTheEnginesRankingBesideThePartAsItStands) {
    // The part is placed on P1 and F1 by hand, so the command must price it as it stands before
    // ranking the alternatives.
    costing::PrintPart part = costing::squares();
    part.FORMATLIST = "P1";
    part.LENLIST = 1000;
    part.WIDLIST = 600;
    part.FORMATPREDREZ = "F1";
    part.LENPREDREZ = 500;
    part.WIDPREDREZ = 300;
    // settings is an empty object, which matches the default Settings{} that the in-process
    // ranking below is given.
    Json input = {{"family", 1},
                  {"order", {{"TIRAZ", 15000}}},
                  {"settings", Json::object()},
                  {"parts", {partJson(part)}}};
    const std::vector<costing::Press> presses = costing::presses();
    addPressLists(input, presses);
    const ProcessResult result = runZelcalc("best", input.dump());
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const Json output = Json::parse(result.out);
    // currentCost is the part priced without changing its press or formats: 3000 paper plus 1 h at
    // 1000.
    EXPECT_EQ(output["currentCost"], 4000);

    // The ranking is computed in this process from the same part and reference lists. The
    // command's listing must match it place by place, not just in size.
    const std::vector<costing::PressOption> engine = costing::RankPressOptions(
        part, costing::run(), costing::Settings{}, costing::ProductFamily::Sheet,
        {presses, costing::kPressFormats, costing::kParentFormats});
    const Json& listed = output["options"];
    ASSERT_EQ(listed.size(), engine.size());
    for (std::size_t i = 0; i < engine.size(); ++i) {
        SCOPED_TRACE("place " + std::to_string(i));
        const costing::PressOption& option = engine[i];
        const costing::Press& press = presses[option.press];
        EXPECT_EQ(listed[i]["press"], press.NAME);
        // An option with no mode must be listed as JSON null, not left out.
        EXPECT_EQ(listed[i]["mode"],
                  option.mode ? Json(press.modes[*option.mode].NAME) : Json(nullptr));
        // value() throws if the option has no parent format, which turns such an option into a
        // test failure here.
        EXPECT_EQ(listed[i]["parentFormat"]["NAME"],
                  costing::kParentFormats[option.parentFormat.value()].NAME);
        EXPECT_EQ(listed[i]["pressFormat"]["NAME"],
                  costing::kPressFormats[option.pressFormat].NAME);
        EXPECT_EQ(listed[i]["DOLYA"], option.productsPerPressSheet);
        EXPECT_EQ(listed[i]["BigListCalc"], option.parentSheets);
        EXPECT_EQ(listed[i]["ITOGOLISTPRILAD"], option.makeReadySheets);
        EXPECT_EQ(listed[i]["KOLHOURPRINT"], option.pressHours);
        EXPECT_EQ(listed[i]["cost"], option.cost);
        // difference is measured against currentCost 4000, so cheaper options show negative
        // numbers.
        EXPECT_EQ(listed[i]["difference"], option.cost - 4000);
    }
    EXPECT_EQ(listed[0]["difference"], -100);

    // Adding a "current" key must turn the answer into a refusal: exit 2, the key named on
    // standard error, nothing on standard output.
    input["current"] = 1;
    const ProcessResult refused = runZelcalc("best", input.dump());
    EXPECT_EQ(refused.exitCode, 2);
    EXPECT_NE(refused.err.find("current:"), std::string::npos) << refused.err;
    EXPECT_TRUE(refused.out.empty());
}

// "runs" lists what the engine prices for each run length, the works of the order's run
// following it, the press's make-ready from its bands and the formats chosen again.
TEST(ZelcalcProcess, RunsListTheEnginesPriceOfEachRunLength) {
    // These records and the JSON input below must describe the same order: the same run, RENT,
    // KURS, NDS, part and works. Otherwise the engine's prices would not be comparable with the
    // listing.
    costing::OrderRecords records;
    records.family = costing::ProductFamily::Sheet;
    records.order = costing::run();
    records.order.RENT = 15;
    records.order.KURS = 90;
    records.settings.NDS = 20;
    costing::PrintPart part = costing::squares();
    part.KODPRINT = 3;
    part.FORMATLIST = "P2";
    part.LENLIST = 700;
    part.WIDLIST = 500;
    part.FORMATPREDREZ = "F1";
    part.LENPREDREZ = 500;
    part.WIDPREDREZ = 300;
    part.ITOGOLISTPRILAD = 30;
    records.parts = {part};
    // One pre-press work with KOLVO 1 keeps its quantity at every run. The post-press work's KOLVO
    // equals the run, so it follows the run.
    records.prepress = {{1, 2, 500, {}, {}}};
    records.postpress = {{15000, 0.0001, 0.05, {}, {}}};
    const std::vector<costing::Press> presses = costing::presses();
    const std::vector<double> runs{15000, 5000, 40000};

    // dopech and postpech here match records.prepress and records.postpress; reformat true asks
    // for the format choice per run.
    Json input = {{"family", 1},
                  {"order", {{"TIRAZ", 15000}, {"RENT", 15}, {"KURS", 90}}},
                  {"settings", {{"NDS", 20}}},
                  {"parts", {partJson(part)}},
                  {"dopech", {{{"KOLVO", 1}, {"TIMEOPER", 2}, {"CENA", 500}}}},
                  {"postpech", {{{"KOLVO", 15000}, {"TIMEOPER", 0.0001}, {"CENA", 0.05}}}},
                  {"runs", runs},
                  {"reformat", true}};
    addPressLists(input, presses);
    const ProcessResult result = runZelcalc("runs", input.dump());
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const Json output = Json::parse(result.out);

    // The engine is given reformat true as well, so its sheets and prices are the ones the listing
    // should hold.
    const std::vector<costing::RunPrice> engine = costing::PriceRunLengths(
        records, runs, {presses, costing::kPressFormats, costing::kParentFormats}, true);
    const Json& listed = output["runs"];
    ASSERT_EQ(listed.size(), engine.size());
    for (std::size_t i = 0; i < engine.size(); ++i) {
        SCOPED_TRACE(runs[i]);
        EXPECT_EQ(listed[i]["run"], runs[i]);
        // Only order columns present in a listed run are compared, so the listing may leave
        // columns out but may not change any it shows.
        for (const auto& column : costing::orderColumns()) {
            const std::string name(column.name);
            if (listed[i].contains(name)) {
                // The Number member is converted to double to compare with the JSON number.
                EXPECT_EQ(listed[i][name], double(engine[i].totals.*column.member)) << name;
            }
        }
        EXPECT_EQ(listed[i]["perExtraThousand"],
                  engine[i].perExtraThousand ? Json(*engine[i].perExtraThousand) : Json(nullptr));
        // With the formats chosen again, every run moves from P2 to P1 and keeps F1, so each run
        // reports other sheets.
        EXPECT_EQ(listed[i]["otherSheets"], true);
        EXPECT_EQ(listed[i]["sheets"][0]["FORMATLIST"], "P1");
        EXPECT_EQ(listed[i]["sheets"][0]["FORMATPREDREZ"], "F1");
    }
    EXPECT_TRUE(listed[0].contains("STOIM") && listed[0].contains("EXEMP") &&
                listed[0].contains("SEBES"));
    EXPECT_GT(listed[2]["STOIM"].get<double>(), listed[0]["STOIM"].get<double>());
    // 15000 × 0.05 = 750 at the order's run; at 40000 the post-press work follows the run to 40000
    // × 0.05 = 2000.
    EXPECT_EQ(listed[0]["COSTPOSTPECH"], 750);
    EXPECT_EQ(listed[2]["COSTPOSTPECH"], 2000);
    // At a run of 5000 the single pre-press work still costs its 500.
    EXPECT_EQ(listed[1]["COSTDOPECH"], 500);
}

// Chains three commands: formats picks the sheets, layout recomputes from the chosen part, and
// makeready counts sheets from press bands, norms and items.
TEST(ZelcalcProcess, LayoutFormatsAndMakeReady) {
    const Json part = Json::parse(R"({"LENIZD": 90, "WIDIZD": 60, "ZAZOR": 3, "OTSTIZD": 5,
                                      "ZAZORPECH": 2, "OTSTPECH": 10, "PAINTLEFT": 4,
                                      "PAINTRIGHT": 4, "OBOROT": 1, "TIPPLAST": 1})");
    Json formats = {{"family", 1}, {"order", {{"TIRAZ", 1000}}}, {"part", part}};
    formats["machine"] = {{"LEN", 720}, {"WID", 520}};
    formats["pressFormats"] = Json::parse(
        R"([{"NAME": "50x70", "LEN": 700, "WID": 500}, {"NAME": "32x45", "LEN": 450, "WID": 320}])");
    formats["parentFormats"] = Json::parse(
        R"([{"NAME": "70x100", "LEN": 1000, "WID": 700}, {"NAME": "64x90", "LEN": 900, "WID": 640}])");
    const ProcessResult chosen = runZelcalc("formats", formats.dump());
    ASSERT_EQ(chosen.exitCode, 0) << chosen.err;
    const Json choice = Json::parse(chosen.out);
    EXPECT_EQ(choice["chosen"]["press"]["NAME"], "32x45");
    EXPECT_EQ(choice["chosen"]["parent"]["NAME"], "70x100");
    // 21 items per press sheet on 32x45; with 4 press sheets per 70x100 parent that is 84 per
    // parent sheet.
    EXPECT_EQ(choice["part"]["DOLYA"], 21);
    EXPECT_EQ(choice["part"]["KOLLISTPECH"], 48);  // ⌈1000 / 84⌉ = 12 parent sheets × 4
    EXPECT_EQ(choice["preview"]["pressSheet"]["height"], 112);

    // The part that formats returned is passed to layout unchanged.
    Json layout = {{"family", 1}, {"order", {{"TIRAZ", 1000}}}, {"part", choice["part"]}};
    const ProcessResult laidOut = runZelcalc("layout", layout.dump());
    ASSERT_EQ(laidOut.exitCode, 0) << laidOut.err;
    // Layout gives the same 12 parent sheets that formats implied: ⌈1000 / 84⌉.
    EXPECT_EQ(Json::parse(laidOut.out)["part"]["KOLBUMLIST"], 12);

    // 4046 press sheets: 3 % + 8 plates × 15 = 241; the folding norm's band gives 2 % of
    // 4046 = 80; an item already there adds 30.
    Json makeReady = {{"family", 1},
                      {"order", {{"TIRAZ", 4046}}},
                      {"part", Json::parse(R"({"PREDREZ": 1, "KOLPREDREZ": 1, "TIPDOLYA": 1,
                                               "DOLYA": 1, "PAINTLEFT": 4, "PAINTRIGHT": 4,
                                               "OBOROT": 1, "TIPPLAST": 1})")}};
    // The bands are listed out of order, and 4046 still finds the 0–5000 band. Its 3 % is 121.38;
    // adding 8 plates × 15 = 120 gives 241.38, which comes back as 241.
    makeReady["press"] = Json::parse(
        R"({"PRILAD1PLAST": 15, "bands": [{"OTLIST": 5000, "DOLIST": 9000, "PROCENT": 1},
                                          {"OTLIST": 0, "DOLIST": 5000, "PROCENT": 3}]})");
    // 2 % of 4046 is 80.92, which comes back as 80 in the norm's item.
    makeReady["norms"] = Json::parse(R"([{"NAME": "Фальцовка", "DOOPR": 500, "KOLDOOPR": 50,
                                          "bands": [{"OTLIST": 0, "DOLIST": 10000, "PROCENT": 2}]}])");
    // The typed item stays first, and the folding norm's item is added after it as the second
    // entry.
    makeReady["items"] = Json::parse(R"([{"NAME": "Резка", "KOLVO": 30}])");
    const ProcessResult sheets = runZelcalc("makeready", makeReady.dump());
    ASSERT_EQ(sheets.exitCode, 0) << sheets.err;
    const Json result = Json::parse(sheets.out);
    EXPECT_EQ(result["part"]["PRILADLISTPRINT"].get<double>(), 241);
    ASSERT_EQ(result["items"].size(), 2u);
    EXPECT_EQ(result["items"][1]["NAME"], "Фальцовка");
    EXPECT_EQ(result["items"][1]["KOLVO"].get<double>(), 80);
    // 241 from the press + 30 from "Резка" + 80 from "Фальцовка" = 351.
    EXPECT_EQ(result["part"]["ITOGOLISTPRILAD"].get<double>(), 351);
}

// Every case must exit 2, write nothing on standard output, and write one line on standard error
// containing the named key path or phrase.
TEST(ZelcalcProcess, MalformedInputIsRefusedWithTheKeyAndNothingWritten) {
    struct Case {
        const char* command;
        const char* input;
        const char* named;
    };
    // Values are refused on type, wholeness, sign and unknown keys. For runs: one to eight
    // lengths, each a positive whole number no larger than the 100000001 case allows, none given
    // twice. Unknown commands and options get the usage message.
    const Case cases[] = {
        {"calc", R"({"family": 1, "parts": [)", "not valid JSON"},
        {"calc", R"({"parts": []})", "family"},
        {"calc", R"({"family": 4})", "family"},
        {"calc", R"({"family": "1"})", "family"},
        {"calc", R"({"family": 1, "order": {"TIRAZ": "1000"}})", "order.TIRAZ"},
        {"calc", R"({"family": 1, "parts": [{}, {"NAMETIP": 3}]})", "parts[1].NAMETIP"},
        {"calc", R"({"family": 1, "parts": [{"LENLIST": "1000"}]})", "parts[0].LENLIST"},
        {"calc", R"({"family": 1, "parts": [{"DOLYA": 2.5}]})", "parts[0].DOLYA"},
        {"calc", R"({"family": 1, "parts": [{"KOLPREDREZZ": 2}]})", "parts[0].KOLPREDREZZ"},
        {"calc", R"({"family": 1, "parts": {}})", "parts"},
        {"calc", R"({"family": 1, "settings": {"NDS": true}})", "settings.NDS"},
        {"calc", R"({"family": 1, "postpech": [{"CENA": "5"}]})", "postpech[0].CENA"},
        {"calc", R"([1, 2])", "input"},
        {"calc", R"({"family": 1, "order": {"TIRAZ": -5}})", "order.TIRAZ: must not be negative"},
        {"calc", R"({"family": 1, "settings": {"NDS": -20}})",
         "settings.NDS: must not be negative"},
        {"calc", R"({"family": 1, "parts": [{}, {"WIDIZD": -70}]})",
         "parts[1].WIDIZD: must not be negative"},
        {"calc", R"({"family": 1, "parts": [{"LENLIST": -0.5}]})", "parts[0].LENLIST"},
        {"layout", R"({"family": 1, "part": {"LENPREDREZ": -450}})", "part.LENPREDREZ"},
        {"formats", R"({"family": 1, "order": {"TIRAZ": -1}})", "order.TIRAZ"},
        {"makeready", R"({"family": 1, "part": {"WIDLIST": -700}})", "part.WIDLIST"},
        {"formats", R"({"family": 1, "pressFormats": [{"NAME": 5}]})", "pressFormats[0].NAME"},
        {"makeready", R"({"family": 1, "press": {"bands": [{"PROCENT": "3"}]}})",
         "press.bands[0].PROCENT"},
        {"runs", R"({"family": 1})", "runs"},
        {"runs", R"({"family": 1, "runs": []})", "runs: expected 1 to 8"},
        {"runs", R"({"family": 1, "runs": [1, 2, 3, 4, 5, 6, 7, 8, 9]})", "runs: expected 1 to 8"},
        {"runs", R"({"family": 1, "runs": [1000, 0]})", "runs[1]: expected a whole number"},
        {"runs", R"({"family": 1, "runs": [-5]})", "runs[0]: expected a whole number"},
        {"runs", R"({"family": 1, "runs": [1500.5]})", "runs[0]: expected a whole number"},
        {"runs", R"({"family": 1, "runs": ["1000"]})", "runs[0]: expected a whole number"},
        {"runs", R"({"family": 1, "runs": [100000001]})", "runs[0]: expected a whole number"},
        {"runs", R"({"family": 1, "runs": [1000, 2000, 1000]})",
         "runs[2]: the run length is given twice"},
        {"runs", R"({"family": 1, "runs": [1000], "reformat": "yes"})", "reformat"},
        {"fly", R"({"family": 1})", "usage"},
        {"layout --lines", R"({"family": 1})", "usage"},
        {"calc --line", R"({"family": 1})", "usage"},
    };
    for (const Case& c : cases) {
        const ProcessResult run = runZelcalc(c.command, c.input);
        EXPECT_EQ(run.exitCode, 2) << c.input;
        EXPECT_EQ(run.out, "") << c.input;
        EXPECT_NE(run.err.find(c.named), std::string::npos) << c.input << " → " << run.err;
        // Exactly one line break: the message must not spill over several lines.
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    }
}

// Arrays nested levels deep in the value of an unused order column; the root object and the
// order are two more levels.
std::string nestedInOrder(std::size_t levels) {
    // The nesting depth is levels + 2. So 98 gives 100 levels and is accepted, while 99 gives 101
    // and is refused.
    return R"({"family": 1, "order": {"NOTE": )" + std::string(levels, '[') +
           std::string(levels, ']') + "}}";
}

// One line on standard error, short whatever the input echoes, nothing on standard output.
void expectOneLineRefusal(const ProcessResult& run, const std::string& named,
                          const std::string& label) {
    // Only the first 200 characters of err go into failure messages, because a refusal that echoes
    // the input could be huge.
    EXPECT_EQ(run.exitCode, 2) << label << " → " << run.err.substr(0, 200);
    EXPECT_EQ(run.out, "") << label;
    EXPECT_NE(run.err.find(named), std::string::npos) << label << " → " << run.err.substr(0, 200);
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << label;
    EXPECT_TRUE(run.err.ends_with('\n')) << label;
    // The limit of 400 holds even when the offending key is 100 000 characters long, so the
    // message must shorten what it quotes.
    EXPECT_LT(run.err.size(), 400u) << label;
    // Writing the message as JSON text throws on broken UTF-8, such as a character cut in two.
    EXPECT_NO_THROW(static_cast<void>(Json(run.err).dump())) << label;
}

TEST(ZelcalcProcess, HostileInputIsRefusedInOneLine) {
    struct Case {
        std::string label;
        std::string input;
        std::string named;
    };
    // 100 000 nested objects under "x": the closing string has 100 001 braces, one more for the
    // root object.
    const std::string deepObjects = [] {
        std::string text = R"({"family": 1, "x": )";
        for (int i = 0; i < 100000; ++i) {
            text += R"({"a": )";
        }
        return text + "1" + std::string(100001, '}');
    }();
    // 50 000 two-byte letters. A message shortened by byte count could cut one in half, which the
    // UTF-8 check in expectOneLineRefusal catches.
    std::string cyrillic;
    for (int i = 0; i < 50000; ++i) {
        cyrillic += "Ж";
    }
    // The numeric limits tested are 2147483648 = 2³¹ for int columns, ±32768/32769 beyond
    // smallint, 3e9 for an int quantity and 2⁶⁴ − 1 for family. A line break inside a key must
    // come out as "?" so the message stays one line.
    const Case cases[] = {
        {"1e400", R"({"family": 1, "order": {"TIRAZ": 1e400}})", "out of range"},
        {"-1e400", R"({"family": 1, "parts": [{"LENLIST": -1e400}]})", "out of range"},
        {"a million digits",
         R"({"family": 1, "order": {"RENT": )" + std::string(1000000, '7') + "}}", "out of range"},
        {"100 000 nested arrays", nestedInOrder(100000), "nested deeper"},
        {"one level too deep", nestedInOrder(99), "nested deeper"},
        {"100 000 nested objects", deepObjects, "nested deeper"},
        {"TIRAZ 1e30", R"({"family": 1, "order": {"TIRAZ": 1e30}})", "order.TIRAZ"},
        {"TIRAZ past int", R"({"family": 1, "order": {"TIRAZ": 2147483648}})", "order.TIRAZ"},
        {"TIPPROD past smallint", R"({"family": 1, "order": {"TIPPROD": -32769}})",
         "order.TIPPROD"},
        {"LENIZD past smallint", R"({"family": 1, "parts": [{"LENIZD": 32768}]})",
         "parts[0].LENIZD"},
        {"KOLVO past int", R"({"family": 1, "dopech": [{"KOLVO": 3e9}]})", "dopech[0].KOLVO"},
        {"family past int64", R"({"family": 18446744073709551615})", "family"},
        {"a 100 000 character key",
         R"({"family": 1, "parts": [{")" + std::string(100000, 'K') + R"(": 1}]})",
         "not a column of the print part"},
        {"a long Cyrillic key cut inside a letter",
         R"({"family": 1, "parts": [{"K)" + cyrillic + R"(": 1}]})",
         "not a column of the print part"},
        {"a line break in a key", R"({"family": 1, "parts": [{"A\nB": 1}]})", "parts[0].A?B"},
        {"broken UTF-8", "{\"family\": 1, \"x\": \"\xff\"}", "not valid JSON"},
    };
    for (const Case& c : cases) {
        expectOneLineRefusal(runZelcalc("calc", c.input), c.named, c.label);
    }
}

// The counterpart of the refusals: 100 levels of nesting and the exact int and smallint bounds
// must still exit 0.
TEST(ZelcalcProcess, ValuesAtTheEdgeOfTheirColumnsAreAccepted) {
    const std::string inputs[] = {
        nestedInOrder(98),
        R"({"family": 1, "order": {"TIRAZ": 2147483647, "TIPPROD": -32768},
            "parts": [{"LENIZD": 32767}], "dopech": [{"KOLVO": -2147483648}]})",
    };
    for (const std::string& input : inputs) {
        const ProcessResult run = runZelcalc("calc", input);
        EXPECT_EQ(run.exitCode, 0) << input.substr(0, 200) << " → " << run.err;
    }
}

// Each input is finite but pushes a computed value to infinity, for example 76 press sheets /
// SPEEDPRINT 1e-308. The refusal must name the computed column, not the input that caused it.
TEST(ZelcalcProcess, NonFiniteResultIsRefusedNamingItsColumn) {
    struct Case {
        const char* path;
        double value;
        const char* named;
    };
    const Case cases[] = {
        {"/parts/0/SPEEDPRINT", 1e-308, "parts[0].KOLHOURPRINT"},
        {"/parts/0/CENALIST", 1e308, "parts[0].CENABUM"},
        {"/order/KURS", 1e-308, "order.STOIMDOPVAL"},
        {"/postpech/0/TIMEOPER", 1e308, "postpech[0].ALLTIME"},
    };
    for (const Case& c : cases) {
        Json input = leafletOrder();
        // json_pointer reaches into the leaflet order by path, so every case reuses the same valid
        // order with one field replaced.
        input[Json::json_pointer(c.path)] = c.value;
        expectOneLineRefusal(runZelcalc("calc", input.dump()),
                             std::string(c.named) + ": the result is not a finite number", c.path);
    }
}

// TIMEOPER −1 gives −1 hour, and that hour times a zero COSTRENT is −0. The output must still show
// a plain 0.
TEST(ZelcalcProcess, NegativeZeroIsWrittenAsZero) {
    // Hours below zero and no rent per hour: 0 × −1 h is −0 in floating point.
    const ProcessResult run = runZelcalc("calc", R"({"family": 1, "settings": {"COSTRENT": 0},
                               "postpech": [{"KOLVO": 1, "TIMEOPER": -1, "CENA": 0}]})");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const Json out = Json::parse(run.out);
    EXPECT_EQ(out["order"]["TIMEPOSTPECH"].get<double>(), -1);
    // −0 compares equal to 0, so the sign bit and the text itself are checked instead.
    EXPECT_FALSE(std::signbit(out["order"]["COSTRENT"].get<double>()));
    EXPECT_EQ(run.out.find("-0.0"), std::string::npos);
}

// Every write to /dev/full fails. Exit code 1 separates an answer that could not be written from
// refused input, which gets 2, in both single and line-by-line mode.
TEST(ZelcalcProcess, AnswerThatCannotBeWrittenIsReported) {
    for (const char* arguments : {"calc", "calc --lines"}) {
        const ProcessResult run = runZelcalc(arguments, leafletOrder().dump(), "/dev/full");
        EXPECT_EQ(run.exitCode, 1) << arguments;
        EXPECT_NE(run.err.find("output: cannot write the answer"), std::string::npos) << run.err;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    }
}

// The answer of a single "zelcalc calc" to the order, as one compact line.
std::string singleAnswer(const Json& order) {
    // Re-dumping the parsed answer gives one compact line, the form the line-by-line mode is
    // compared against.
    const ProcessResult run = runZelcalc("calc", order.dump());
    EXPECT_EQ(run.exitCode, 0) << run.err;
    return Json::parse(run.out).dump();
}

// The lines of text, each ended by a line break; a last line without one is not a line.
std::vector<std::string> linesOf(const std::string& text) {
    // A trailing piece without a line break is dropped. The tests check separately that the output
    // ends with one.
    std::vector<std::string> lines;
    for (std::size_t start = 0, end; (end = text.find('\n', start)) != std::string::npos;
         start = end + 1) {
        lines.push_back(text.substr(start, end - start));
    }
    return lines;
}

TEST(ZelcalcProcess, OrdersByLinesAreAnsweredAsSingleOrdersAndABadLineAlone) {
    Json second = leafletOrder();
    second["order"]["TIRAZ"] = 2500;
    second["parts"][0]["LENIZD"] = 120;
    const ProcessResult run = runZelcalc(
        "calc --lines", leafletOrder().dump() + "\n{\"family\": 1, \"parts\": [\n" + second.dump());
    EXPECT_EQ(run.exitCode, 2);
    const std::vector<std::string> lines = linesOf(run.out);
    ASSERT_EQ(lines.size(), 3u) << run.out.substr(0, 300);
    EXPECT_EQ(lines[0], singleAnswer(leafletOrder()));
    EXPECT_EQ(lines[2], singleAnswer(second));
    EXPECT_NE(lines[0], lines[2]);
    const Json error = Json::parse(lines[1]);
    ASSERT_EQ(error.size(), 1u) << lines[1];
    const std::string message = error.value("error", "");
    EXPECT_TRUE(message.starts_with("line 2: input: not valid JSON (")) << message;
    // Standard error carries the same message as the error line, once.
    EXPECT_EQ(run.err, message + "\n");
}

// For each case: its exit code, one output line per input line, and the same error messages on
// standard error in order.
TEST(ZelcalcProcess, EveryInputLineHasItsAnswerLine) {
    const std::string order = leafletOrder().dump();
    Json overflowing = leafletOrder();
    // KURS 1e-308 makes STOIMDOPVAL infinite, as in NonFiniteResultIsRefusedNamingItsColumn.
    overflowing["order"]["KURS"] = 1e-308;
    struct Case {
        std::string label;
        std::string input;
        int exitCode;
        // Per output line: the start of its error message, or nothing for the order's answer.
        std::vector<std::optional<std::string>> errors;
    };
    // No input gives no lines and exit 0. "\r\n" counts as a plain line break, while an empty or
    // blank line is an error line with its own number. The long key case only checks the start of
    // its shortened message.
    const Case cases[] = {
        {"no input", "", 0, {}},
        {"last line without a line break", order + "\n" + order, 0, {{}, {}}},
        {"Windows line breaks", order + "\r\n" + order + "\r\n", 0, {{}, {}}},
        {"an empty line between two orders",
         order + "\n\n" + order + "\n",
         2,
         {{}, "line 2: input: empty line", {}}},
        {"a line of blanks", order + "\n \t\n" + order, 2, {{}, "line 2: input: empty line", {}}},
        {"an empty line at the end", order + "\n\n", 2, {{}, "line 2: input: empty line"}},
        {"a result that is not finite",
         order + "\n" + overflowing.dump() + "\n",
         2,
         {{}, "line 2: order.STOIMDOPVAL: the result is not a finite number"}},
        {"a negative run length on its own line",
         order + "\n" + R"({"family": 1, "order": {"TIRAZ": -5}})" + "\n" + order,
         2,
         {{}, "line 2: order.TIRAZ: must not be negative", {}}},
        {"a key too long for a message",
         R"({"family": 1, "parts": [{")" + std::string(100000, 'K') + R"(": 1}]})",
         2,
         {"line 1: parts[0].KKKK"}},
    };
    const std::string answered = singleAnswer(leafletOrder());
    for (const Case& c : cases) {
        const ProcessResult run = runZelcalc("calc --lines", c.input);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.label << " → " << run.err.substr(0, 300);
        // Output is either empty or ends with a line break, so linesOf drops nothing.
        EXPECT_TRUE(run.out.empty() || run.out.ends_with('\n')) << c.label;
        const std::vector<std::string> lines = linesOf(run.out);
        ASSERT_EQ(lines.size(), c.errors.size()) << c.label;
        std::string reported;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            // A case with no expected error must match the single answer to the leaflet order byte
            // for byte.
            if (!c.errors[i]) {
                EXPECT_EQ(lines[i], answered) << c.label << ", line " << i + 1;
                continue;
            }
            const Json error = Json::parse(lines[i]);
            const std::string message = error.value("error", "");
            EXPECT_EQ(error.size(), 1u) << c.label;
            EXPECT_TRUE(message.starts_with(*c.errors[i])) << c.label << " → " << message;
            EXPECT_LT(message.size(), 400u) << c.label;
            reported += message + "\n";
        }
        // Standard error must hold exactly the error lines' messages, in order and nothing else.
        EXPECT_EQ(run.err, reported) << c.label;
    }
}

}  // namespace
