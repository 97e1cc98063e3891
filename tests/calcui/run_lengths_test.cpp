// Several run lengths of an order priced side by side equal the order calculated through the
// wizard's own steps at each run, in every family, with the formats kept or chosen again;
// typed run lengths are read or refused; "Принять тираж" stores the order at the chosen run.
#include <QAbstractItemDelegate>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <vector>

#include "calcui/result_window.h"
#include "calcui/result_windows.h"
#include "calcui/run_length_rules.h"
#include "calcui/run_lengths_panel.h"
#include "calcui/wizard_calculation.h"
#include "calculators/print_part_rules.h"
#include "core/display_text.h"
#include "core/schema/columns.h"
#include "costing/record_columns.h"
#include "wizard_fixture.h"
#include "zelvan/dm.h"

namespace col = zel::col;

namespace calcui::testing {
namespace {

class RunLengthsTest : public WizardTest {
  protected:
    void SetUp() override {
        WizardTest::SetUp();
        execute(
            "insert into GOTIZD (KOD, KOD_TIP, NAME, LEN, WID) values (4, 1, '50x70', 500, 700)");
        execute(
            "insert into GOTIZD (KOD, KOD_TIP, NAME, LEN, WID) values (5, 1, '35x50', 350, 500)");
        execute(
            "insert into GOTIZD (KOD, KOD_TIP, NAME, LEN, WID) values (6, 2, '60x90', 600, 900)");
        // The press spoils 5 % of short runs and 2 % of long ones, 20 sheets per plate.
        execute(
            "insert into PRILAD (KOD, KOD_MACH, OTLIST, DOLIST, PROCENT) values (1, 1, 0, 2000, "
            "5)");
        execute(
            "insert into PRILAD (KOD, KOD_MACH, OTLIST, DOLIST, PROCENT) values (2, 1, 2001, "
            "1000000, 2)");
        // Pre-press: one layout whatever the run; post-press: packing of every copy.
        execute(
            "insert into DOPOSTPECH (KOD, KOD_ZAKAZ, TIP, NUM, NAME, KOLVO, TIMEOPER, CENA) "
            "values (1, 10, 0, 1, 'Верстка', 1, 0.5, 300)");
        execute(
            "insert into DOPOSTPECH (KOD, KOD_ZAKAZ, TIP, NUM, NAME, KOLVO, TIMEOPER, CENA) "
            "values (2, 10, 1, 1, 'Упаковка', 3000, 0.0012, 0.2)");
        commit();
    }

    // Print parts of a family on the press 1 with plates, on a parent sheet 70 × 100 cut
    // into press sheets 45 × 32 that no standard format has; the first part has a finishing
    // make-ready item of 7 sheets.
    void addFamilyParts(int family) {
        const int parts = family == 0 || family == 2 ? 2 : 1;
        for (int tip = 0; tip < parts; ++tip) {
            execute(QStringLiteral(
                        "insert into ZAKPRINT (KOD, KOD_ZAKAZ, TIP, NAMETIP, LENIZD, WIDIZD, VSTR, "
                        "LENLIST, WIDLIST, FORMATLIST, LENPREDREZ, WIDPREDREZ, FORMATPREDREZ, "
                        "OTSTPECH, ZAZORPECH, OTSTIZD, ZAZOR, PLOTNLIST, CENALIST, EDIZMLIST, "
                        "PAINTLEFT, PAINTRIGHT, OBOROT, TIPPLAST, CENASHTPLAST, TIMEPLAST, "
                        "KODPRINT, NAMEPRINT, PAINTPRINT, SPEEDPRINT, MAXSPEEDPRINT, "
                        "PRILAD1PRINT, PRILAD2PRINT, KOEFPRINT, COSTHOURPRINT, AMORTPRINT, "
                        "POWERPRINT, TRUDVSPOMPRINT, CHIMVCHAS, TIPNAKL, NAKLRASX, "
                        "PRILADLISTPRINT, ITOGOLISTPRILAD, TIPFALTS, TIPCALCFALTS, SPEEDFALTS, "
                        "PRILADFALTS, CENAFALTS, NAKLFALTS) values (%1, 10, %2, 'Часть %2', "
                        "148, 105, %3, 1000, 700, '70x100', 450, 320, '45x32', 10, 5, 5, 2, "
                        "%4, 2, 0, 4, %5, 1, 1, 30, 0.05, 1, 'Офсет 4', 4, 8000, 8000, 0.5, "
                        "0.25, 1, 1200, 100, 20, 10, 15, 0, 100, 0, %6, 1, 0, 2000, 0.25, 200, "
                        "20)")
                        .arg(101 + tip)
                        .arg(tip)
                        .arg(tip == 0 ? 4 : 16)
                        .arg(tip == 0 ? 250 : 80)
                        .arg(tip == 0 ? 0 : 4)
                        .arg(tip == 0 ? 7 : 0));
        }
        execute(
            "insert into ZAK_PRILAD (KOD, KOD_ZAKPRINT, NAME, KOLVO) values (1, 101, 'Фальцовка', "
            "7)");
        execute(QStringLiteral("update ZAKAZ set TIPPROD=%1 where KOD=10").arg(family));
        commit();
        reopen();
    }

    // Stored run lengths of order 10: "NUM:TIRAZ".
    QStringList storedRuns() {
        QStringList runs;
        fb::Statement select(dm.transaction(),
                             "select NUM, TIRAZ from ZAKTIRAZ where KOD_ZAKAZ=10 order by NUM");
        select.open();
        while (select.fetch()) {
            runs.append(
                QStringLiteral("%1:%2").arg(select.value(0).toInt()).arg(select.value(1).toInt()));
        }
        return runs;
    }

    void reopen() {
        dm.refresh(kOrder, {dm.DSetZakDop, dm.DSetZakPrint, dm.DSetZakPos, dm.DSetZakPrilad});
    }

    // What the user does in the wizard to calculate the order at another run: the run typed
    // on the order, the works of the old run given the new one, then for every print part
    // the formats chosen again (when asked), the press's make-ready counted and totalled and
    // the overheads looked up, and "Далее" of the works and the input window.
    void calculateThroughTheWizard(costing::ProductFamily family, double run, bool reformat) {
        zel::Dataset& order = *dm.DSetZakaz;
        const double oldRun = order.asDouble(col::zakaz::TIRAZ);
        order.edit();
        order.setValue(col::zakaz::TIRAZ, run);
        order.post();
        for (zel::Dataset* works : {dm.DSetZakDop, dm.DSetZakPos}) {
            for (int row = 0; row < works->recordCount(); ++row) {
                works->moveTo(row);
                if (works->asDouble(col::dopostpech::KOLVO) == oldRun) {
                    works->edit();
                    works->setValue(col::dopostpech::KOLVO, run);
                    works->post();
                }
            }
        }
        zel::Dataset& parts = *dm.DSetZakPrint;
        for (int row = 0; row < parts.recordCount(); ++row) {
            parts.moveTo(row);
            dm.DSetZakPrilad->reopen();
            if (reformat) {
                costwin::chooseFormatsAutomatically(dm);
            }
            costwin::calculatePressMakeReady(dm);
            costwin::totalMakeReady(dm);
            parts.post();
            lookUpOverheads(dm, family);
        }
        parts.moveTo(0);
        storeLineTotals(*dm.DSetZakDop);
        calculatePrintParts(dm, family);
        calculateOrderTotals(dm, family);
    }
};

TEST_F(RunLengthsTest, EachRunIsPricedAsTheWizardCalculatesTheOrderAtThatRun) {
    const std::vector<double> runs{3000, 1000, 7000, 25000};
    for (const int family : {0, 1, 2, 3}) {
        for (const bool reformat : {false, true}) {
            SCOPED_TRACE(
                QStringLiteral("family %1, reformat %2").arg(family).arg(reformat).toStdString());
            execute("delete from ZAK_PRILAD");
            execute("delete from ZAKPRINT");
            execute("update ZAKAZ set TIRAZ=3000 where KOD=10");
            execute("update DOPOSTPECH set KOLVO=3000 where TIP=1");
            commit();
            addFamilyParts(family);
            const auto familyCode = static_cast<costing::ProductFamily>(family);
            // The order as the wizard stores it at its own run.
            calculateThroughTheWizard(familyCode, 3000, false);

            const std::vector<costing::RunPrice> prices =
                priceRunLengths(dm, familyCode, runs, reformat);
            ASSERT_EQ(prices.size(), runs.size());
            EXPECT_EQ(prices[1].otherSheets, reformat);
            for (std::size_t i = 0; i < runs.size(); ++i) {
                SCOPED_TRACE(runs[i]);
                calculateThroughTheWizard(familyCode, runs[i], reformat);
                for (const auto& column : costing::orderColumns()) {
                    const QString name = QString::fromLatin1(
                        column.name.data(), static_cast<qsizetype>(column.name.size()));
                    EXPECT_NEAR(dm.DSetZakaz->asDouble(zel::ColumnName::fromSchema(
                                    *dm.DSetZakaz->updateTable(), name)),
                                double(prices[i].totals.*column.member), 0.005)
                        << name.toStdString();
                }
                dm.DSetZakPrint->moveTo(0);
                EXPECT_EQ(dm.DSetZakPrint->asString(col::zakprint::FORMATPREDREZ).toStdString(),
                          prices[i].sheets[0].pressFormat);
            }
            EXPECT_GT(prices[0].totals.STOIM, prices[1].totals.STOIM);
            EXPECT_LT(prices[0].totals.EXEMP, prices[1].totals.EXEMP);
        }
    }
}

TEST_F(RunLengthsTest, TypedRunsAreReadOrRefusedInRussian) {
    struct Case {
        QStringList typed;
        std::vector<double> runs;
        const char* refusal;
    };
    const Case cases[] = {
        {{"1000", "", " 5 000 ", "250"}, {3000, 1000, 5000, 250}, ""},
        {{"0"}, {}, "Тираж «0» не принят: нужно целое число экземпляров от 1 до 100 000 000."},
        {{"-5"}, {}, "Тираж «-5» не принят: нужно целое число экземпляров от 1 до 100 000 000."},
        {{"12a"}, {}, "Тираж «12a» не принят: нужно целое число экземпляров от 1 до 100 000 000."},
        {{"1,5"}, {}, "Тираж «1,5» не принят: нужно целое число экземпляров от 1 до 100 000 000."},
        {{"100000001"},
         {},
         "Тираж «100000001» не принят: нужно целое число экземпляров от 1 до 100 000 000."},
        {{"1000", "1000"}, {}, "Тираж 1 000 указан дважды."},
        {{"3000"}, {}, "Тираж 3 000 указан дважды."},
        {{"1", "2", "3", "4", "5", "6", "7", "8"},
         {},
         "Можно сравнить не больше 8 тиражей, вместе с тиражом заказа."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.join('|').toStdString());
        TypedRuns read = readTypedRuns(3000, c.typed);
        EXPECT_EQ(read.runs, c.runs);
        EXPECT_EQ(read.refusal.replace(QChar(0x00A0), QChar(' ')).toStdString(), c.refusal);
    }
}

// "Принять тираж" stores what the table priced for that run, and the next pricing of the
// order starts from it.
TEST_F(RunLengthsTest, AcceptingARunStoresTheOrderPricedAtIt) {
    addFamilyParts(0);
    calculateThroughTheWizard(costing::ProductFamily::Book, 3000, false);
    const std::vector<costing::RunPrice> prices =
        priceRunLengths(dm, costing::ProductFamily::Book, {3000, 7000}, true);

    acceptRunLength(dm, costing::ProductFamily::Book, 7000, true);
    commit();
    reopen();
    EXPECT_EQ(storedInt("select TIRAZ from ZAKAZ where KOD=10"), 7000);
    EXPECT_EQ(storedInt("select KOLVO from DOPOSTPECH where KOD=2"), 7000);
    EXPECT_EQ(storedInt("select KOLVO from DOPOSTPECH where KOD=1"), 1);
    EXPECT_NEAR(selectValue("select STOIM from ZAKAZ where KOD=10").toDouble(),
                prices[1].totals.STOIM, 0.005);
    EXPECT_NEAR(selectValue("select EXEMP from ZAKAZ where KOD=10").toDouble(),
                prices[1].totals.EXEMP, 0.005);
    EXPECT_EQ(
        selectValue("select FORMATPREDREZ from ZAKPRINT where KOD=101").toString().toStdString(),
        prices[1].sheets[0].pressFormat);
    const std::vector<costing::RunPrice> again =
        priceRunLengths(dm, costing::ProductFamily::Book, {7000}, false);
    EXPECT_NEAR(again[0].totals.STOIM, prices[1].totals.STOIM, 0.005);
    EXPECT_FALSE(again[0].otherSheets);
}

QString cell(const QTableWidget& table, int row, int column) {
    const QTableWidgetItem* item = table.item(row, column);
    return item != nullptr ? item->text() : QString();
}

// The panel of the book's result window: "Типовые" fills the usual runs, "Рассчитать" prices
// them without touching the order, bad runs are refused in Russian or cannot be typed, and
// "Принять тираж" asks, then stores the chosen run and shows the order at it.
TEST_F(RunLengthsTest, ThePanelPricesTypedRunsAndAcceptsOne) {
    addFamilyParts(0);
    calculateThroughTheWizard(costing::ProductFamily::Book, 3000, false);
    commit();
    const double storedPrice = selectValue("select STOIM from ZAKAZ where KOD=10").toDouble();

    ResultWindows results{dm};
    results.show({zelvan::ResultOpener::MainWindow, &mainWindow, {}});
    TfrmResult& window = results.window(0);
    ASSERT_TRUE(window.isVisible());
    auto* pages = zel::testing::child<QTabWidget>(window, "pgResult");
    pages->setCurrentIndex(1);
    EXPECT_EQ(pages->tabText(1), "Тиражи");
    auto& panel = *zel::testing::child<RunLengthsPanel>(window, "pnlRuns");
    auto* table = zel::testing::child<QTableWidget>(panel, "grRuns");
    EXPECT_EQ(table->rowCount(), 8);
    EXPECT_EQ(cell(*table, 0, 0).remove(QChar(0x00A0)), "3000");
    EXPECT_FALSE(table->item(0, 0)->flags() & Qt::ItemIsEditable);

    // Letters and signs cannot be typed into a run.
    QWidget* editor = table->itemDelegateForColumn(0)->createEditor(
        table->viewport(), QStyleOptionViewItem(), table->model()->index(1, 0));
    auto* line = qobject_cast<QLineEdit*>(editor);
    ASSERT_NE(line, nullptr);
    QTest::keyClicks(line, "a-1x2");
    EXPECT_EQ(line->text(), "12");
    delete editor;

    zel::testing::click(panel, "btnTypical");
    QStringList typical;
    for (int row = 1; row < 5; ++row) {
        typical.append(cell(*table, row, 0).remove(QChar(0x00A0)));
    }
    EXPECT_EQ(typical, QStringList({"1500", "6000", "15000", "30000"}));
    EXPECT_TRUE(cell(*table, 5, 0).isEmpty());

    // A run typed twice is refused with a message; nothing is priced.
    table->item(5, 0)->setText("6000");
    zel::testing::click(panel, "btnCalcRuns");
    EXPECT_EQ(dialogs.texts().value(0).replace(QChar(0x00A0), QChar(' ')),
              "Тираж 6 000 указан дважды.");
    EXPECT_TRUE(panel.prices().empty());
    table->item(5, 0)->setText("");

    zel::testing::click(panel, "btnCalcRuns");
    ASSERT_EQ(panel.prices().size(), 5u);
    const std::vector<costing::RunPrice> expected =
        priceRunLengths(dm, costing::ProductFamily::Book, {3000, 1500, 6000, 15000, 30000}, false);
    for (int row = 0; row < 5; ++row) {
        SCOPED_TRACE(row);
        const auto& price = expected[static_cast<std::size_t>(row)];
        EXPECT_EQ(cell(*table, row, 1), zel::formatMoney(QVariant(double(price.totals.STOIM))));
        EXPECT_EQ(cell(*table, row, 2), zel::formatMoney(QVariant(double(price.totals.EXEMP))));
        EXPECT_EQ(cell(*table, row, 3), zel::formatMoney(QVariant(double(price.totals.SEBES))));
        EXPECT_EQ(cell(*table, row, 5), "70x100 / 45x32; 70x100 / 45x32");
    }
    EXPECT_EQ(cell(*table, 1, 4), "—");
    EXPECT_NE(panel.findChild<QWidget*>("chartRunsView"), nullptr) << "the chart beside the table";
    EXPECT_EQ(cell(*table, 2, 4), zel::formatMoney(QVariant(*expected[2].perExtraThousand)));
    EXPECT_DOUBLE_EQ(dm.DSetZakaz->asDouble(col::zakaz::TIRAZ), 3000);
    EXPECT_DOUBLE_EQ(selectValue("select STOIM from ZAKAZ where KOD=10").toDouble(), storedPrice);
    // Stored with the order as calculated, in the table's order, the sheets as the order's.
    EXPECT_EQ(storedRuns(), QStringList({"1:3000", "2:1500", "3:6000", "4:15000", "5:30000"}));
    EXPECT_NEAR(selectValue("select STOIM from ZAKTIRAZ where KOD_ZAKAZ=10 and NUM=4").toDouble(),
                expected[3].totals.STOIM, 0.005);
    EXPECT_NEAR(selectValue("select EXEMP from ZAKTIRAZ where KOD_ZAKAZ=10 and NUM=4").toDouble(),
                expected[3].totals.EXEMP, 0.005);
    EXPECT_TRUE(selectValue("select FORMATLIST from ZAKTIRAZ where NUM=2").isNull());
    EXPECT_FALSE(selectValue("select DATA from ZAKTIRAZ where NUM=2").isNull());

    // With the formats chosen again the sheets differ from the order's and say so.
    zel::testing::click(panel, "chbReformat");
    zel::testing::click(panel, "btnCalcRuns");
    EXPECT_TRUE(cell(*table, 1, 5).startsWith("≠ ")) << cell(*table, 1, 5).toStdString();
    const costing::PartSheets& other = panel.prices()[1].sheets[0];
    EXPECT_EQ(selectValue("select FORMATLIST from ZAKTIRAZ where NUM=2").toString(),
              QStringLiteral("%1х%2 из %3х%4; %1х%2 из %3х%4")
                  .arg(other.pressLength)
                  .arg(other.pressWidth)
                  .arg(other.parentLength)
                  .arg(other.parentWidth));

    // "Принять тираж" on 6 000: "Нет" changes nothing, "Да" stores the run.
    table->setCurrentCell(2, 0);
    dialogs.answerNext(zel::ui::Answer::No);
    zel::testing::click(panel, "btnAcceptRun");
    EXPECT_EQ(dialogs.texts().last().replace(QChar(0x00A0), QChar(' ')),
              "Сделать тираж 6 000 тиражом заказа и пересчитать заказ?");
    EXPECT_DOUBLE_EQ(dm.DSetZakaz->asDouble(col::zakaz::TIRAZ), 3000);
    const double priceAt6000 = panel.prices()[2].totals.STOIM;
    dialogs.answerNext(zel::ui::Answer::Yes);
    zel::testing::click(panel, "btnAcceptRun");
    EXPECT_DOUBLE_EQ(dm.DSetZakaz->asDouble(col::zakaz::TIRAZ), 6000);
    EXPECT_NEAR(dm.DSetZakaz->asDouble(col::zakaz::STOIM), priceAt6000, 0.005);
    EXPECT_EQ(cell(*table, 0, 0).remove(QChar(0x00A0)), "6000");
    EXPECT_EQ(cell(*table, 2, 0).remove(QChar(0x00A0)), "3000");
    EXPECT_TRUE(panel.prices().empty());
    EXPECT_EQ(zel::testing::child<QLabel>(window, "dbtxSTOIM")->text(),
              zel::formatMoney(QVariant(priceAt6000)));
    window.close();
    EXPECT_EQ(storedInt("select TIRAZ from ZAKAZ where KOD=10"), 6000);

    // Shown again, the window offers the runs stored with the order beside its own.
    results.show({zelvan::ResultOpener::MainWindow, &mainWindow, {}});
    QStringList offered;
    for (int row = 0; row < 5; ++row) {
        offered.append(cell(*table, row, 0).remove(QChar(0x00A0)));
    }
    EXPECT_EQ(offered, QStringList({"6000", "3000", "1500", "15000", "30000"}));
    window.close();
}

// A database made before the run lengths were stored: the window says which command brings
// it up to date, and the runs are priced all the same.
TEST_F(RunLengthsTest, WithoutTheStoredRunsTableTheRunsArePricedAndTheUpgradeNamed) {
    addFamilyParts(1);
    calculateThroughTheWizard(costing::ProductFamily::Sheet, 3000, false);
    execute("drop table ZAKTIRAZ");
    commit();
    ResultWindows results{dm};
    results.show({zelvan::ResultOpener::MainWindow, &mainWindow, {}});
    TfrmResult& window = results.window(1);
    auto& panel = *zel::testing::child<RunLengthsPanel>(window, "pnlRuns");
    EXPECT_TRUE(zel::testing::child<QLabel>(panel, "lbRunsNote")->text().contains("zeldb upgrade"));
    zel::testing::click(panel, "btnTypical");
    zel::testing::click(panel, "btnCalcRuns");
    EXPECT_EQ(panel.prices().size(), 5u);
    ASSERT_FALSE(dialogs.texts().isEmpty());
    EXPECT_TRUE(dialogs.texts().last().contains("zeldb upgrade"))
        << dialogs.texts().last().toStdString();
    window.close();
}

}  // namespace
}  // namespace calcui::testing
