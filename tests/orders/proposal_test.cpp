/*
 * Tests choosing estimates for a commercial proposal and printing it. ProposalChoice, and the
 * TfrmPredl window with its buttons, move orders from the working list dm.DSetZakaz into the
 * chosen list dm.DSetPredl and back; the chosen list is sorted by price, cheapest first. Printing
 * writes a paper summary and colour texts into the chosen orders and shows a report, which a
 * ScriptedPreview records instead of displaying. Closing the window commits those writes. A lock
 * conflict must leave no text written and every chosen order shown again. The last test checks
 * paperSummary on its own.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <memory>

#include "core/fb/connection.h"
#include "core/fb/error.h"
#include "core/fb/transaction.h"
#include "core/schema/columns.h"
#include "order_register_fixture.h"
#include "orders/frm_predl.h"
#include "orders/order_lists.h"
#include "orders/proposal_choice.h"
#include "reports/scripted_preview.h"
#include "support/widget_driver.h"
#include "ui/db_grid.h"

namespace col = zel::col;

namespace {

using zel::testing::child;
using zel::testing::click;
using zelvan::ProposalChoice;

class ProposalTest : public zelvan::testing::OrderRegisterTest {
  protected:
    // Estimates 1..4 by date, priced 400, 100, 300, 200; order 5 is another manager's
    // estimate, order 6 a current order.
    void SetUp() override {
        // Cheapest first, estimates 1 to 4 list as 2 (100), 4 (200), 3 (300) and 1 (400). Order 6
        // is never in an estimates list.
        OrderRegisterTest::SetUp();
        const double prices[] = {400, 100, 300, 200};
        for (int kod = 1; kod <= 4; ++kod) {
            addOrder(kod, zelvan::kEstimates, QStringLiteral("2026-04-0%1 10:00:00").arg(kod), {},
                     "ООО Клиент", kManagerKod, QStringLiteral("Вариант %1").arg(kod),
                     prices[kod - 1]);
        }
        addOrder(5, zelvan::kEstimates, "2026-04-05 10:00:00", {}, "ООО", kAdminKod);
        addOrder(6, zelvan::kCurrentOrders, "2026-04-06 10:00:00");
        commit();
        session.listIndex = zelvan::kEstimates;
    }

    // The estimates as the main window lists them for the user logged in.
    void openEstimates(const QVariant& kod = QVariant()) {
        zelvan::setWorkingList(*dm.DSetZakaz, session, QStringLiteral("data"));
        // The working list and the settings dataset are refreshed together, and the working list
        // ends on kod.
        dm.refreshCycle({dm.DSetZakaz, dm.DSetObsh}, dm.DSetZakaz, kod);
    }
};

TEST_F(ProposalTest, ChosenOrdersAreListedCheapestFirstAndLeaveTheList) {
    openEstimates(1);
    ProposalChoice choice(dm, session);
    choice.start();
    // After a take the list stands on the next row, so a following take without locate would take
    // 2.
    choice.take();  // 1, the list moves on to 2
    EXPECT_EQ(dm.DSetZakaz->value(col::zakaz::KOD).toInt(), 2);
    ASSERT_TRUE(dm.DSetZakaz->locate(col::zakaz::KOD, 3));
    choice.take();
    ASSERT_TRUE(dm.DSetZakaz->locate(col::zakaz::KOD, 2));
    choice.take();
    // The chosen list is sorted by price: 2 (100), 3 (300), 1 (400). keys() keeps the order in
    // which the orders were taken.
    EXPECT_EQ(listed(*dm.DSetPredl), QList<int>({2, 3, 1}));
    EXPECT_EQ(listed(*dm.DSetZakaz), QList<int>({4, 5}));
    EXPECT_EQ(choice.keys(), QVector<QVariant>({1, 3, 2}));
}

TEST_F(ProposalTest, TakingTheLastRowSelectsTheOneBeforeIt) {
    // Order 5 is the last row of the list.
    openEstimates(5);
    ProposalChoice choice(dm, session);
    choice.start();
    choice.take();
    EXPECT_EQ(listed(*dm.DSetZakaz), QList<int>({1, 2, 3, 4}));
    EXPECT_EQ(dm.DSetZakaz->value(col::zakaz::KOD).toInt(), 4);
}

TEST_F(ProposalTest, PuttingBackTheOnlyChosenOrderRestoresTheListAsItWas) {
    openEstimates(2);
    const QString listSql = dm.DSetZakaz->selectSql();
    zelvan::TfrmPredl window(dm, session);
    EXPECT_EQ(window.windowTitle(), "Составление коммерческих предложений");
    window.prepare(2);
    window.open();
    auto* upper = child<zel::ui::DbGrid>(window, "dbgrPredl");
    // The upper grid has no dataset until an order is chosen, and btnUp stays disabled while
    // nothing is chosen.
    EXPECT_EQ(upper->dataset(), nullptr);
    EXPECT_FALSE(child<QPushButton>(window, "btnUp")->isEnabled());
    EXPECT_TRUE(child<QPushButton>(window, "btnDown")->isEnabled());

    click(window, "btnDown");
    EXPECT_EQ(upper->dataset(), dm.DSetPredl);
    EXPECT_TRUE(child<QPushButton>(window, "btnUp")->isEnabled());
    EXPECT_EQ(listed(*dm.DSetPredl), QList<int>({2}));

    click(window, "btnUp");
    EXPECT_EQ(upper->dataset(), nullptr);
    EXPECT_FALSE(child<QPushButton>(window, "btnUp")->isEnabled());
    // Putting back the last chosen order restores the list's query text exactly and shows all five
    // estimates again.
    EXPECT_EQ(dm.DSetZakaz->selectSql(), listSql);
    EXPECT_EQ(listed(*dm.DSetZakaz), QList<int>({1, 2, 3, 4, 5}));
    window.reject();
}

TEST_F(ProposalTest, AManagersListKeepsShowingOnlyHisEstimates) {
    // A manager's list holds only that manager's estimates, so order 5 never appears.
    logIn(zelvan::kManager, kManagerKod, "Иванова");
    openEstimates(1);
    ProposalChoice choice(dm, session);
    choice.start();
    // The second take takes order 2, where the list moved after order 1 was taken.
    choice.take();
    choice.take();
    EXPECT_EQ(listed(*dm.DSetZakaz), QList<int>({3, 4}));
    ASSERT_TRUE(dm.DSetPredl->locate(col::zakaz::KOD, 2));
    choice.putBack();
    EXPECT_EQ(listed(*dm.DSetZakaz), QList<int>({2, 3, 4}));
    EXPECT_EQ(listed(*dm.DSetPredl), QList<int>({1}));
}

TEST_F(ProposalTest, PrintingOverwritesThePaperAndFillsOnlyEmptyColourTexts) {
    // Only order 1 gets print parts, and their papers make its summary. Orders 3 and 4 have none,
    // so their old paper text is overwritten with an empty summary.
    addCalculation(1);
    // Order 1 has no proposal colour text; its second side holds 2 and a text that is not a
    // number, which is read as 0.
    execute(
        "update ZAKAZ set PAPER = 'старое', PAINTPREDL = null, PAINT = '4+0', "
        "PSTRLEFT2 = '2', PSTRRIGHT2 = 'x' where KOD = 1");
    execute("update ZAKAZ set PAPER = 'старое', PAINTPREDL = '1+1', PSTRLEFT2 = '2' where KOD = 3");
    execute(
        "update ZAKAZ set PAPER = 'старое', PAINTPREDL = '', PSTRLEFT2 = null, "
        "PSTRRIGHT2 = null where KOD = 4");
    commit();
    openEstimates(1);
    zelvan::TfrmPredl window(dm, session);
    window.prepare(1);
    window.open();
    for (const int kod : {1, 3, 4}) {
        ASSERT_TRUE(dm.DSetZakaz->locate(col::zakaz::KOD, kod));
        click(window, "btnDown");
    }
    zel::reports::ScriptedPreview preview;
    click(window, "btnPrint");

    EXPECT_EQ(orderValue(1, "PAPER").toString(), "Мелованная 250, Офсетная 80 ");
    EXPECT_EQ(orderValue(3, "PAPER").toString(), "");
    EXPECT_EQ(orderValue(4, "PAPER").toString(), "");
    // The empty colour text of order 1 is built from PAINT and the second-side colours. Order 4's
    // empty text gets only PAINT, because both of its second-side colours are null.
    EXPECT_EQ(orderValue(1, "PAINTPREDL").toString(), "4+0; 2+0");
    EXPECT_EQ(orderValue(1, "PAINT2").toString(), "2+0");
    EXPECT_EQ(orderValue(1, "PSTRRIGHT2").toString(), "0");
    EXPECT_EQ(orderValue(3, "PAINTPREDL").toString(), "1+1");
    EXPECT_FALSE(orderValue(3, "PAINT2").isValid()) << "a filled colour text is left alone";
    EXPECT_EQ(orderValue(4, "PAINTPREDL").toString(), "4+0");
    ASSERT_EQ(preview.documents().size(), 1);
    const zel::reports::ReportDocument& document = preview.documents().first();
    EXPECT_EQ(document.name, "RepPredl");
    const QVector<QStringList>& rows = document.tables.first().rows;
    ASSERT_EQ(rows.size(), 3);
    // The printed orders are 1 (400), 3 (300) and 4 (200), so the cheapest, order 4, comes first
    // and order 1 comes last.
    EXPECT_EQ(rows.at(0).at(1), "Вариант 4") << "cheapest first";
    // The printed paper has no trailing space, while the stored summary ends with one.
    EXPECT_EQ(rows.at(2).at(3), "Мелованная 250, Офсетная 80");
    EXPECT_EQ(rows.at(2).at(4), "4+0; 2+0");

    // Closing commits what printing wrote.
    window.reject();
    EXPECT_EQ(dm.DSetZakaz->value(col::zakaz::KOD).toInt(), 1);
    // Rolling back and reading again shows that the colour text was committed by closing, not
    // merely held in the open transaction.
    dm.transaction().rollback();
    dm.transaction().start();
    EXPECT_EQ(orderValue(1, "PAINTPREDL").toString(), "4+0; 2+0");
}

TEST_F(ProposalTest, APaperSummaryLongerThanItsColumnIsCutToIt) {
    // Four papers of 60 letters: 4 * 62 letters of summary, the column holds 192.
    for (int part = 0; part < 4; ++part) {
        // Keys 500 and up are below the print-part generator's keys. Each paper is 60 copies of
        // one letter: a for part 0, b for part 1, and so on.
        execute(QStringLiteral("insert into ZAKPRINT (KOD, KOD_ZAKAZ, TIP, NAMELIST) values (%1, "
                               "2, %2, '%3')")
                    .arg(500 + part)
                    .arg(part)
                    .arg(QString(60, QChar(u'a' + part))));
    }
    commit();
    openEstimates(2);
    zelvan::TfrmPredl window(dm, session);
    window.prepare(2);
    window.open();
    click(window, "btnDown");
    zel::reports::ScriptedPreview preview;
    click(window, "btnPrint");
    // Cutting to the column asks no question and shows no message.
    EXPECT_TRUE(dialogs.requests().isEmpty()) << dialogs.texts().join('\n').toStdString();
    const QString paper = orderValue(2, "PAPER").toString();
    EXPECT_EQ(paper.size(), 192);
    // The first two papers, with their separators, take 124 characters and fit whole within the
    // 192.
    EXPECT_TRUE(paper.startsWith(QString(60, 'a') + ", " + QString(60, 'b') + ", "));
    window.reject();
}

TEST_F(ProposalTest, WithTheTermSettingThePrintoutHasTheTermColumn) {
    // With TIPSROKIZG set to 1 the report that has a term column is printed, and its column 7
    // holds SROKIZG.
    execute("update OBSH set TIPSROKIZG = 1");
    execute("update ZAKAZ set SROKIZG = '10 дней' where KOD = 2");
    commit();
    openEstimates(2);
    zelvan::TfrmPredl window(dm, session);
    window.prepare(2);
    window.open();
    click(window, "btnDown");
    zel::reports::ScriptedPreview preview;
    click(window, "btnPrint");
    ASSERT_EQ(preview.documents().size(), 1);
    EXPECT_EQ(preview.documents().first().name, "RepPredlSrok");
    EXPECT_EQ(preview.documents().first().tables.first().rows.first().at(7), "10 дней");
    window.reject();
}

TEST_F(ProposalTest, PrintingWithNoOrderChosenPrintsNothingAndSaysSo) {
    openEstimates(2);
    zelvan::TfrmPredl window(dm, session);
    window.prepare(2);
    window.open();
    zel::reports::ScriptedPreview preview;
    click(window, "btnPrint");
    EXPECT_TRUE(preview.documents().isEmpty());
    EXPECT_EQ(dialogs.texts(),
              QStringList({"Для печати предложения выберите хотя бы один заказ."}));
    // Nothing was written to any order either.
    EXPECT_EQ(count("select count(*) from ZAKAZ where PAPER is not null"), 0);
    window.reject();
}

// Another workstation holds the second chosen order: the texts of the first, already
// written, go back with the rest, and the chosen orders are shown again.
TEST_F(ProposalTest, TextsThatCannotAllBeWrittenAreWrittenForNone) {
    // Print parts give orders 1 and 3 a paper to summarise, so printing has a text to write for
    // each.
    execute("insert into ZAKPRINT (KOD, KOD_ZAKAZ, TIP, NAMELIST) values (11, 1, 0, 'Офсет')");
    execute("insert into ZAKPRINT (KOD, KOD_ZAKAZ, TIP, NAMELIST) values (31, 3, 0, 'Мел')");
    commit();
    openEstimates(1);
    ProposalChoice choice(dm, session);
    choice.start();
    choice.take();
    ASSERT_TRUE(dm.DSetZakaz->locate(col::zakaz::KOD, 3));
    choice.take();
    ASSERT_EQ(choice.keys(), QVector<QVariant>({1, 3}));
    fb::Connection other;
    other.attach(database.path());
    fb::Transaction holding(other);
    holding.start();
    fb::Statement(holding, "update ZAKAZ set NOTE = 'занято' where KOD = 3").execute();

    EXPECT_THROW(choice.writeProposalTexts(), fb::Error);
    // The chosen list is shown again, by price: 3 (300) before 1 (400); orders 1 and 3 stay out of
    // the working list.
    EXPECT_EQ(listed(*dm.DSetPredl), QList<int>({3, 1}));
    EXPECT_EQ(listed(*dm.DSetZakaz), QList<int>({2, 4, 5}));
    holding.rollback();
    commit();
    // After the commit, neither order has a paper text, not even order 1, whose text was written
    // first.
    EXPECT_EQ(count("select count(*) from ZAKAZ where PAPER is not null"), 0);
}

TEST(PaperSummaryTest, EachPaperIsFollowedByACommaExceptTheLast) {
    // Each paper is followed by a comma except the last, which is followed by a space; no papers
    // give an empty text.
    EXPECT_EQ(zelvan::paperSummary({}), "");
    EXPECT_EQ(zelvan::paperSummary({"Офсетная 80"}), "Офсетная 80 ");
    EXPECT_EQ(zelvan::paperSummary({"A", "B", "C"}), "A, B, C ");
}

}  // namespace
