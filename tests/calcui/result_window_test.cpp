// The result windows: what the settings and the opener let them show, the profit rate's
// recalculation, the print-part tabs, the estimates they print and the way back to the
// post-press works.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>

#include "calcui/result_window.h"
#include "calcui/result_windows.h"
#include "core/schema/columns.h"
#include "records/run_lengths.h"
#include "reports/scripted_preview.h"
#include "ui/db_grid.h"
#include "wizard_fixture.h"
#include "zelvan/dm.h"

namespace col = zel::col;

namespace calcui::testing {
namespace {

using zel::testing::child;
using zel::testing::click;
using zelvan::ResultOpener;

// Formatted amounts in the labels use a no-break space as the thousands separator, for example "1
// 750,00".
const QString kNbsp = QStringLiteral("\u00A0");

// Result-window tests over order 10. It holds stored times, cost and a stale price, and two print
// parts that share a name but have different paper quantities.
class ResultWindowTest : public WizardTest {
  protected:
    void SetUp() override {
        WizardTest::SetUp();
        // Stored totals: 3.5 hours, a cost price of 10 000 and a stale price of 99 that
        // nothing but a recalculation changes.
        execute(
            "update ZAKAZ set SEBES=10000, TIMEDOPECH=1, TIMEPRINT=2, TIMEPOSTPECH=0.5, "
            "RENTCENA=1, NDSCENA=1, STOIM=99, EXEMP=1, SROKIZG='5 дней' where KOD=10");
        // Both parts are named "Тетрадь", so only their paper quantities of 12.5 and 40 tell the
        // tabs apart.
        addPrintParts({"Тетрадь", "Тетрадь"});
        execute("update ZAKPRINT set KOLBUMKG=12.5 where TIP=0");
        execute("update ZAKPRINT set KOLBUMKG=40 where TIP=1");
        commit();
    }

    // Closes the window of each of the four families before the base fixture tears down.
    void TearDown() override {
        for (int family = 0; family < 4; ++family) {
            results.window(family).close();
        }
        WizardTest::TearDown();
    }

    // Writes the three switches in OBSH; a zero value hides the matching rent, term or profit-rate
    // widgets.
    void setSettings(double costRent, int term, int profitPerHour) {
        execute(QStringLiteral("update OBSH set COSTRENT=%1, TIPSROKIZG=%2, TIPRENTAB=%3")
                    .arg(costRent)
                    .arg(term)
                    .arg(profitPerHour));
        commit();
    }

    // Refreshes the order and its detail datasets, then shows the result. The window is picked by
    // the order's stored TIPPROD, so setFamily must run first.
    TfrmResult& openResult(ResultOpener opener, QWidget& owner) {
        dm.refresh(kOrder, {dm.DSetZakDop, dm.DSetZakPrint, dm.DSetZakPos});
        results.show({opener, &owner, {}});
        const int family = selectValue("select TIPPROD from ZAKAZ where KOD=10").toInt();
        TfrmResult& window = results.window(family);
        EXPECT_TRUE(window.isVisible());
        return window;
    }

    // Uses isHidden, which reflects the widget's own hidden flag regardless of whether its parents
    // are visible.
    static bool shown(const TfrmResult& window, const char* name) {
        return !child<QWidget>(window, name)->isHidden();
    }

    // Reads one column of order 10 as a double, straight from the database.
    double stored(const char* column) {
        return selectValue(QStringLiteral("select %1 from ZAKAZ where KOD=10").arg(column))
            .toDouble();
    }

    // The windows are built over the test's data module; archiveWindow serves as an owner other
    // than the main window for the Archive and Queries openers.
    ResultWindows results{dm};
    QWidget archiveWindow;
};

TEST_F(ResultWindowTest, TheSettingsAndTheOpenerDecideWhatEachFamilysWindowShows) {
    const struct {
        int family;
        double costRent;
        int term;
        int profitPerHour;
        ResultOpener opener;
        const char* title;
        const char* detailed;
    } cases[] = {
        {0, 150, 1, 1, ResultOpener::MainWindow, "КНИЖНО-ЖУРНАЛЬНАЯ ПРОДУКЦИЯ", "RepDetail"},
        {1, 0, 0, 0, ResultOpener::MainWindow, "ЛИСТОВАЯ ПРОДУКЦИЯ", "RepDetailList"},
        {2, 150, 0, 1, ResultOpener::Archive, "ЭТИКЕТОЧНАЯ ПРОДУКЦИЯ", "RepDetail"},
        {3, 0, 1, 0, ResultOpener::Queries, "КОРОБОЧНАЯ ПРОДУКЦИЯ", "RepDetailList"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.title);
        setFamily(test.family);
        setSettings(test.costRent, test.term, test.profitPerHour);
        // Only the main window as opener gets the "btnBack" button.
        const bool fromMain = test.opener == ResultOpener::MainWindow;
        QWidget& owner = fromMain ? mainWindow : archiveWindow;
        TfrmResult& window = openResult(test.opener, owner);
        EXPECT_EQ(window.windowTitle(), QString::fromUtf8(test.title));
        EXPECT_EQ(window.opener(), test.opener);
        EXPECT_FALSE(owner.isEnabled()) << "the opener waits while the result shows";

        EXPECT_EQ(shown(window, "lbRent"), test.costRent != 0);
        EXPECT_EQ(shown(window, "dbedRent"), test.costRent != 0);
        EXPECT_EQ(shown(window, "lbSrokIzg"), test.term != 0);
        EXPECT_EQ(shown(window, "dtSrokIzg"), test.term != 0);
        for (const char* name : {"lbRentab", "dbedRentab", "dbtxRentab", "btnRentab"}) {
            EXPECT_EQ(shown(window, name), test.profitPerHour == 1) << name;
        }
        EXPECT_EQ(shown(window, "btnBack"), fromMain);
        // Only families 0 and 2 have a tab bar, and it holds the two parts added in SetUp.
        const bool tabs = test.family == 0 || test.family == 2;
        auto* tabBar = window.findChild<QTabBar*>("tbTip");
        EXPECT_EQ(tabBar != nullptr, tabs);
        if (tabBar != nullptr) {
            EXPECT_EQ(tabBar->count(), 2);
        }
        EXPECT_EQ(window.findChild<QLabel*>("dbtxKOLPOLOS") != nullptr, test.family == 0);
        EXPECT_EQ(window.findChild<QLabel*>("dbtxTIMESHTAMP") != nullptr, test.family == 3);

        // The preview collects the documents that the two print buttons produce, so their report
        // names can be checked.
        zel::reports::ScriptedPreview preview;
        click(window, "btnDetail");
        click(window, "btnKratko");
        ASSERT_EQ(preview.documents().size(), 2);
        EXPECT_EQ(preview.documents().at(0).name, test.detailed);
        EXPECT_EQ(preview.documents().at(1).name, "RepKratko");

        // Closing re-enables the owner and clears the stored opener. btnBack is shown again, so a
        // window reused after an Archive opening is not left without it.
        click(window, "btnCancel");
        EXPECT_FALSE(window.isVisible());
        EXPECT_TRUE(owner.isEnabled());
        EXPECT_FALSE(window.opener().has_value()) << "the record of the opener is cleared";
        EXPECT_TRUE(shown(window, "btnBack")) << "a later showing from the main window has it";
    }
    EXPECT_TRUE(dialogs.requests().isEmpty()) << dialogs.texts().join('\n').toStdString();
}

// Profit at 500 per hour over 3.5 hours: 1 750; VAT 20 % of cost and profit: 2 350; the
// price 14 100, 156.67 at the rate of 90, 4.70 and 0.05 per copy of 3 000.
TEST_F(ResultWindowTest, TheWorksGridsShowTenWorksWithoutScrolling) {
    // Ten pre-press works and two post-press works.
    for (int work = 1; work <= 12; ++work) {
        // Works 1 to 10 are pre-press (TIP 0) numbered 1 to 10; works 11 and 12 are post-press
        // (TIP 1) numbered 1 and 2.
        execute(QStringLiteral("insert into DOPOSTPECH (KOD, KOD_ZAKAZ, TIP, NUM, NAME, KOLVO) "
                               "values (%1, 10, %2, %3, 'Работа %1', 1)")
                    .arg(work)
                    .arg(work <= 10 ? 0 : 1)
                    .arg(work <= 10 ? work : work - 10));
    }
    commit();
    TfrmResult& window = openResult(ResultOpener::MainWindow, mainWindow);
    // Processes pending events so the layout settles before grid sizes are measured.
    QApplication::processEvents();
    auto* prePress = child<zel::ui::DbGrid>(window, "grDoPech");
    auto* postPress = child<zel::ui::DbGrid>(window, "grPostPech");
    ASSERT_EQ(prePress->model()->rowCount(), 10);
    // A scroll-bar maximum of 0 means nothing can scroll; the viewport also has to reach the
    // bottom of the tenth row.
    EXPECT_EQ(prePress->verticalScrollBar()->maximum(), 0);
    EXPECT_GE(prePress->viewport()->height(),
              prePress->rowViewportPosition(9) + prePress->rowHeight(9));
    EXPECT_EQ(postPress->verticalScrollBar()->maximum(), 0);
    // A short list takes no more room than its rows.
    EXPECT_LT(postPress->height(), prePress->height());
}

TEST_F(ResultWindowTest, ATypedProfitRateIsRecalculatedByTheButtonAndByClosing) {
    setSettings(150, 1, 1);
    const struct {
        const char* way;
        const char* rent;
        double rentcena;
        double stoim;
        double exemp;
    } cases[] = {{"btnRentab", "500", 1750, 14100, 4.70},
                 {"btnCancel", "500", 1750, 14100, 4.70},
                 {"btnCancel", nullptr, 1, 99, 1}};
    for (const auto& test : cases) {
        SCOPED_TRACE(std::string(test.way) +
                     (test.rent != nullptr ? " after a rate" : " term only"));
        // The totals are reset on every round, so only a recalculation can change them.
        execute(
            "update ZAKAZ set RENT=10, RENTCENA=1, NDSCENA=1, STOIM=99, STOIMDOPVAL=0, EXEMP=1, "
            "EXEMPDOPVAL=0 where KOD=10");
        commit();
        TfrmResult& window = openResult(ResultOpener::MainWindow, mainWindow);
        if (test.rent != nullptr) {
            zel::testing::retype(window, "dbedRentab", test.rent);
        }
        zel::testing::retype(window, "dtSrokIzg", "12 дней");
        click(window, test.way);

        EXPECT_DOUBLE_EQ(stored("RENTCENA"), test.rentcena);
        EXPECT_DOUBLE_EQ(stored("STOIM"), test.stoim);
        EXPECT_DOUBLE_EQ(stored("EXEMP"), test.exemp);
        if (test.rent != nullptr) {
            EXPECT_DOUBLE_EQ(stored("RENT"), 500);
            EXPECT_DOUBLE_EQ(stored("NDSCENA"), 2350);
            EXPECT_DOUBLE_EQ(stored("STOIMDOPVAL"), 156.67);
            EXPECT_DOUBLE_EQ(stored("EXEMPDOPVAL"), 0.05);
        }
        EXPECT_DOUBLE_EQ(stored("SEBES"), 10000) << "the cost price stays";
        EXPECT_DOUBLE_EQ(stored("TIMEPRINT"), 2) << "the times stay";
        // btnRentab leaves the window open, so its labels are checked and then it is closed;
        // btnCancel has already closed it.
        if (window.isVisible()) {
            // The profit of 1 750 appears with a no-break space and a comma as the decimal mark.
            EXPECT_EQ(child<QLabel>(window, "dbtxRentab")->text(), "1" + kNbsp + "750,00")
                << "the new profit shows at once";
            EXPECT_EQ(child<QLabel>(window, "dbtxSTOIM")->text(), "14" + kNbsp + "100,00");
            click(window, "btnCancel");
        }
        EXPECT_EQ(selectValue("select SROKIZG from ZAKAZ where KOD=10").toString(), "12 дней");
    }
}

// "Для клиента по тиражам" prints the run lengths stored with the order; without any it
// says so, and on a database of the previous version it names the upgrade command, while
// "Для клиента" goes on working.
TEST_F(ResultWindowTest, TheClientQuoteOfRunLengthsPrintsTheStoredRunsOrSaysWhyNot) {
    TfrmResult& window = openResult(ResultOpener::MainWindow, mainWindow);
    zel::reports::ScriptedPreview preview;
    // With no stored runs, nothing is printed and exactly one message explains why.
    click(window, "btnKratkoTiraz");
    EXPECT_TRUE(preview.documents().isEmpty());
    ASSERT_EQ(dialogs.texts().size(), 1);
    EXPECT_TRUE(dialogs.texts().last().contains("нет рассчитанных тиражей"));

    const QDateTime calculated(QDate(2026, 12, 13), QTime(12, 0));
    // Two runs are stored: 1 000 and 3 000 copies, the latter at 10.0 per copy.
    zel::records::replaceRunLengths(dm.transaction(), kOrder,
                                    {{1000, 14100, 14.1, 10000, QString(), calculated},
                                     {3000, 30000, 10.0, 21000, QString(), calculated}});
    click(window, "btnKratkoTiraz");
    ASSERT_EQ(preview.documents().size(), 1);
    const zel::reports::ReportDocument& quote = preview.documents().first();
    EXPECT_EQ(quote.name, "RepKratkoTiraz");
    ASSERT_EQ(quote.tables.size(), 3);
    EXPECT_EQ(quote.tables.at(1).rows.size(), 2);
    // The second row of the middle table shows the 3 000 run's per-copy value of 10.0 as "10,00".
    EXPECT_TRUE(quote.tables.at(1).rows.at(1).at(2).startsWith("10,00"));
    // A successful print adds no new message.
    EXPECT_EQ(dialogs.texts().size(), 1);

    click(window, "btnCancel");
    // The rows are deleted and the table is dropped, giving a database without the runs table.
    execute("delete from ZAKTIRAZ");
    commit();
    execute("drop table ZAKTIRAZ");
    commit();
    TfrmResult& again = openResult(ResultOpener::MainWindow, mainWindow);
    click(again, "btnKratkoTiraz");
    // The second message names the upgrade command, and "Для клиента" still prints.
    ASSERT_EQ(dialogs.texts().size(), 2);
    EXPECT_TRUE(dialogs.texts().last().contains("zeldb upgrade"))
        << dialogs.texts().last().toStdString();
    click(again, "btnKratko");
    ASSERT_EQ(preview.documents().size(), 2);
    EXPECT_EQ(preview.documents().last().name, "RepKratko");
}

// Both print parts are called "Тетрадь": the tab's position, not its caption, names the
// print part.
TEST_F(ResultWindowTest, ATabShowsItsOwnPrintPartAndKeepsItAfterTheDetailedEstimate) {
    TfrmResult& window = openResult(ResultOpener::MainWindow, mainWindow);
    auto* tabs = child<QTabBar>(window, "tbTip");
    auto* paper = child<QLabel>(window, "dbtxKOLBUMKG");
    // The first tab shows the first part's 12.5 paper quantity with a comma.
    EXPECT_EQ(paper->text(), "12,5");
    // Choosing tab 1 moves DSetZakPrint to the part at TIP 1.
    tabs->setCurrentIndex(1);
    EXPECT_EQ(dm.DSetZakPrint->asInt(col::zakprint::TIP), 1);
    EXPECT_EQ(paper->text(), "40");

    zel::reports::ScriptedPreview preview;
    click(window, "btnDetail");
    ASSERT_EQ(preview.documents().size(), 1);
    EXPECT_EQ(preview.documents().first().name, "RepDetail");
    // After the detailed estimate, the tab, the dataset record and the label still point at the
    // second part.
    EXPECT_EQ(tabs->currentIndex(), 1);
    EXPECT_EQ(dm.DSetZakPrint->asInt(col::zakprint::TIP), 1);
    EXPECT_EQ(paper->text(), "40");
}

TEST_F(ResultWindowTest, TheCalculationEndsInTheResultWindowAndBackReturnsToThePostPressWorks) {
    // The wizard's result step shows the result window from the main window, and the window's back
    // request returns the wizard to the post-press works.
    wizard.setResultStep([this] { results.show({ResultOpener::MainWindow, &mainWindow, {}}); });
    QObject::connect(&results, &ResultWindows::backRequested, &wizard,
                     &CalcWizard::backToPostPress);
    // Starts at the post-press works window.
    wizard.backToPostPress();
    ASSERT_TRUE(wizard.postPechWindow().isVisible());
    // OK stores the totals, then the result step shows window 0 while the main window stays
    // disabled.
    click(wizard.postPechWindow(), "btnOK");
    TfrmResult& window = results.window(0);
    ASSERT_TRUE(window.isVisible()) << "the totals are followed by the result window";
    EXPECT_FALSE(mainWindow.isEnabled());
    // STOIM no longer holds SetUp's stale 99.
    EXPECT_NE(stored("STOIM"), 99) << "the totals were stored first";

    click(window, "btnBack");
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(wizard.postPechWindow().isVisible());
    // The post-press window comes back at 800 × 500.
    EXPECT_EQ(wizard.postPechWindow().size(), QSize(800, 500));
    // Cancelling it re-enables the main window, with no dialogs asked along the way.
    click(wizard.postPechWindow(), "btnCancel");
    EXPECT_TRUE(mainWindow.isEnabled());
    EXPECT_TRUE(dialogs.requests().isEmpty()) << dialogs.texts().join('\n').toStdString();
}

}  // namespace
}  // namespace calcui::testing
