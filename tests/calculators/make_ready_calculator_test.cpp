/*
 * Tests the make-ready calculator opened from the paper calculator. SetUp sets a run of 4046
 * copies in 4 + 4 colours, a press with a 3 % band and 15 sheets a plate, and three finishing
 * norms, one with percentage bands. calculateMakeReady opens the paper calculator and then the
 * make-ready window from it, lets a test act, then rejects the make-ready window and accepts the
 * paper calculator. The tests check the press and item sums and the total written on closing,
 * repricing of paper after "OK", ordering by name, band choice for a long run, and deletion
 * questions.
 */
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

#include "calculators/frm_calc_paper.h"
#include "calculators/frm_calc_prilad.h"
#include "core/schema/columns.h"
#include "support/deletion_questions.h"
#include "support/print_part_fixture.h"
#include "support/widget_driver.h"
#include "ui/db_grid.h"

namespace col = zel::col;

namespace zelvan::testing {
namespace {

using zel::testing::child;
using zel::testing::click;
using zel::ui::Answer;

// A run of 4046 copies, one to a press sheet, 4 + 4 colours on plates: 4046 press sheets
// and 8 plates. The press spoils 3 % in the band 0–5000 and 15 sheets a plate; three
// finishing norms: two fixed up to 5000 sheets (50 and 30), one whose bands decide.
class MakeReadyCalculatorTest : public PrintPartTest {
  protected:
    void SetUp() override {
        PrintPartTest::SetUp();
        execute("update ZAKAZ set TIRAZ=4046 where KOD=10");
        execute(
            "update ZAKPRINT set PREDREZ=1, KOLPREDREZ=1, TIPDOLYA=1, DOLYA=1, PAINTLEFT=4, "
            "PAINTRIGHT=4, OBOROT=1, TIPPLAST=1, KODPRINT=1 where KOD=101");
        // PRILAD1PLAST 15 sheets a plate: 8 plates × 15 = 120 sheets of the press make-ready.
        execute("insert into MACHINE (KOD, TIP, NAME, PRILAD1PLAST) values (1, 0, 'Ромайор', 15)");
        execute(
            "insert into PRILAD (KOD, KOD_MACH, OTLIST, DOLIST, PROCENT) values (1, 1, 0, "
            "5000, 3)");
        // The two fixed norms give 50 and 30 sheets while the run stays within DOOPR 5000.
        execute(
            "insert into PRILADKA (KOD, NAME, DOOPR, KOLDOOPR) values (1, 'Биговка', 5000, 50)");
        execute(
            "insert into PRILADKA (KOD, NAME, DOOPR, KOLDOOPR) values (2, 'Вырубка', 5000, 30)");
        // The fixed amount for Фальцовка ends at 500 sheets, so this run falls to its percentage
        // bands.
        execute(
            "insert into PRILADKA (KOD, NAME, DOOPR, KOLDOOPR) values (3, 'Фальцовка', 500, 10)");
        execute(
            "insert into PROCPRILADKA (KOD, KOD_PRILADKA, OTLIST, DOLIST, PROCENT) values (1, "
            "3, 0, 4050, 1)");
        // The two bands share the bound 4050, and both hold it.
        execute(
            "insert into PROCPRILADKA (KOD, KOD_PRILADKA, OTLIST, DOLIST, PROCENT) values (2, "
            "3, 4050, 9000, 2)");
        commit();
    }

    // Opens the paper calculator, and from it the make-ready calculator, in which
    // `inWindow` acts; both close afterwards, the paper calculator by "Принять и закрыть".
    void calculateMakeReady(const std::function<void(costwin::TfrmCalcPrilad&)>& inWindow) {
        openOrder();
        // The make-ready window belongs to the paper calculator and is fetched before either
        // shows, so the inner timer can target it.
        costwin::TfrmCalcPrilad& makeReady = paper.makeReadyWindow();
        // The outer timer fires in the paper calculator's loop and queues the inner one before
        // clicking "btnPrilad", whose modal window then runs it; reject closes make-ready, after
        // which acceptAndClose lets calculatePaper return.
        QTimer::singleShot(0, &paper, [&, inWindow] {
            QTimer::singleShot(0, &makeReady, [&, inWindow] {
                shownSize = makeReady.size();
                inWindow(makeReady);
                makeReady.reject();
            });
            click(paper, "btnPrilad");
            paper.acceptAndClose();
        });
        costwin::calculatePaper(dm, paper, &inputWindow);
    }

    void addNorm(costwin::TfrmCalcPrilad& window, const QString& name) {
        // locate moves the norms list to the named row and "btnRight" adds that row to the part;
        // the assertion stops the test if the name is absent.
        ASSERT_TRUE(dm.DSetPriladka->locate(col::priladka::NAME, name));
        click(window, "btnRight");
    }

    QVariant itemSheets(const QString& name) {
        return selectValue(
            QStringLiteral("select KOLVO from ZAK_PRILAD where KOD_ZAKPRINT=101 and NAME='%1'")
                .arg(name));
    }

    QWidget inputWindow;
    costwin::TfrmCalcPaper paper{dm};
    QSize shownSize;
};

TEST_F(MakeReadyCalculatorTest, PressAndItemsAddUpToTheTotalOnClosing) {
    QString sumShown;
    calculateMakeReady([&](costwin::TfrmCalcPrilad& window) {
        // "btnPrilad" computes the press make-ready.
        click(window, "btnPrilad");
        // Trunc(3 % of 4046 + 8 plates × 15) = Trunc(121.38 + 120)
        EXPECT_EQ(dm.DSetZakPrint->asDouble(col::zakprint::PRILADLISTPRINT), 241);
        addNorm(window, QStringLiteral("Биговка"));
        addNorm(window, QStringLiteral("Вырубка"));
        sumShown = child<QLabel>(window, "lbSum")->text();
    });
    EXPECT_EQ(shownSize, QSize(530, 470));
    // The label sums the items only: 50 + 30.
    EXPECT_EQ(sumShown, QStringLiteral("80"));
    EXPECT_EQ(itemSheets(QStringLiteral("Биговка")).toDouble(), 50);
    EXPECT_EQ(itemSheets(QStringLiteral("Вырубка")).toDouble(), 30);
    EXPECT_EQ(storedColumn("PRILADLISTPRINT").toDouble(), 241);
    // The total is 241 for the press plus 80 for the items.
    EXPECT_EQ(storedColumn("ITOGOLISTPRILAD").toDouble(), 321);
    // The part stays in edit while the three norm lists are closed.
    EXPECT_TRUE(dm.DSetZakPrint->isEditing());
    for (zel::Dataset* list : {dm.DSetPriladka, dm.DSetZakPrilad, dm.DSetSumPrilad}) {
        EXPECT_FALSE(list->isActive()) << list->name().toStdString();
    }
}

TEST_F(MakeReadyCalculatorTest, ThePaperIsWeighedAndPricedAgainAfterAccept) {
    // 4046 parent sheets of 1000 × 700 at 100 g/m² and 50 a kilogram: 283.22 kg before;
    // with 321 make-ready sheets 4367 sheets, 305.69 kg.
    execute(
        "update ZAKPRINT set LENLIST=1000, WIDLIST=700, PLOTNLIST=100, CENALIST=50, "
        "EDIZMLIST=0 where KOD=101");
    commit();
    const auto shown = [this](const char* name) {
        return child<QLineEdit>(paper, name)->text().replace(',', '.').toDouble();
    };
    double kilogramsBefore = 0;
    openOrder();
    costwin::TfrmCalcPrilad& makeReady = paper.makeReadyWindow();
    QTimer::singleShot(0, &paper, [&] {
        click(paper, "btnCalc");
        kilogramsBefore = shown("DBEdit6");
        QTimer::singleShot(0, &makeReady, [&] {
            // This builds the same 321 sheets as above and confirms them with "btnOk".
            click(makeReady, "btnPrilad");
            addNorm(makeReady, QStringLiteral("Биговка"));
            addNorm(makeReady, QStringLiteral("Вырубка"));
            click(makeReady, "btnOk");
        });
        // The click returns once make-ready closes; the paper is then recalculated: 4367 × 0.07 kg
        // = 305.69 kg, which at 50 a kilogram is 15284.5.
        click(paper, "btnPrilad");
        EXPECT_FALSE(makeReady.isVisible());
        EXPECT_EQ(shown("DBEdit6"), 305.69);
        EXPECT_EQ(shown("DBEdit7"), 15284.5);
        paper.acceptAndClose();
    });
    costwin::calculatePaper(dm, paper, &inputWindow);
    // 4046 sheets × 0.07 kg = 283.22 kg before make-ready.
    EXPECT_EQ(kilogramsBefore, 283.22);
    EXPECT_EQ(storedColumn("ITOGOLISTPRILAD").toDouble(), 321);
    EXPECT_EQ(storedColumn("KOLBUMKG").toDouble(), 305.69);
    EXPECT_EQ(storedColumn("CENABUM").toDouble(), 15284.5);
}

TEST_F(MakeReadyCalculatorTest, ItemsAreListedByName) {
    QStringList listed;
    calculateMakeReady([&](costwin::TfrmCalcPrilad& window) {
        // The norms are added out of order, yet the grid lists them by name.
        for (const char* name : {"Фальцовка", "Вырубка", "Биговка"}) {
            addNorm(window, QString::fromUtf8(name));
        }
        const auto* grid = child<zel::ui::DbGrid>(window, "dbgrZakPrilad");
        for (int row = 0; row < grid->model()->rowCount(); ++row) {
            listed << grid->model()->index(row, 0).data().toString();
        }
    });
    EXPECT_EQ(listed, (QStringList{QStringLiteral("Биговка"), QStringLiteral("Вырубка"),
                                   QStringLiteral("Фальцовка")}));
}

TEST_F(MakeReadyCalculatorTest, ALongRunTakesTheLastBandThatHoldsIt) {
    // 4046 sheets round to 4050, past the norm's 500: both bands hold 4050, the second
    // decides with 2 % of 4046.
    calculateMakeReady(
        [&](costwin::TfrmCalcPrilad& window) { addNorm(window, QStringLiteral("Фальцовка")); });
    // 2 % of 4046 = 80.92, truncated to 80.
    EXPECT_EQ(itemSheets(QStringLiteral("Фальцовка")).toDouble(), 80);
    EXPECT_EQ(storedColumn("ITOGOLISTPRILAD").toDouble(), 80);  // no press make-ready asked
}

TEST_F(MakeReadyCalculatorTest, RemovalAsksAndAnEmptyListOnlySaysSo) {
    calculateMakeReady([&](costwin::TfrmCalcPrilad& window) {
        // On the empty list "btnLeft" only shows a message and asks nothing.
        click(window, "btnLeft");
        addNorm(window, QStringLiteral("Биговка"));
        // answerNext sets the reply to the next question; No keeps the item.
        dialogs.answerNext(Answer::No);
        click(window, "btnLeft");
        EXPECT_EQ(dm.DSetZakPrilad->recordCount(), 1);
        dialogs.answerNext(Answer::Yes);
        click(window, "btnLeft");
        EXPECT_EQ(dm.DSetZakPrilad->recordCount(), 0);
        EXPECT_EQ(child<QLabel>(window, "lbSum")->text(), QStringLiteral("0"));
    });
    EXPECT_EQ(dialogs.texts(),
              (QStringList{QStringLiteral("Нет записи для удаления, таблица пуста."),
                           QStringLiteral("Вы действительно хотите удалить запись?"),
                           QStringLiteral("Вы действительно хотите удалить запись?")}));
    zel::testing::expectDeletionQuestionsDefaultToNo(dialogs);
    EXPECT_EQ(selectValue("select count(*) from ZAK_PRILAD").toInt(), 0);
    // Removing the only item leaves the total 0, since no press make-ready was computed.
    EXPECT_EQ(storedColumn("ITOGOLISTPRILAD").toDouble(), 0);
}

}  // namespace
}  // namespace zelvan::testing
