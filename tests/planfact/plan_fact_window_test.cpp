// The plan and fact windows and their printouts: one order's three sections with the
// over-issue in red and the refusal to another manager, the order state window's button,
// and the period window with its totals, its chart and its printout.
#include <gtest/gtest.h>

#include <QBarSet>
#include <QChartView>
#include <QDateEdit>
#include <QLabel>
#include <QPushButton>
#include <QStackedBarSeries>
#include <QTableWidget>

#include "plan_fact_fixture.h"
#include "planfact/order_plan_fact.h"
#include "production/frm_plan_fact.h"
#include "production/frm_plan_fact_period.h"
#include "production/frm_sost.h"
#include "production/order_state.h"
#include "production/plan_fact_opening.h"
#include "reports/scripted_preview.h"
#include "support/widget_driver.h"
#include "zelvan/dialog_cycle.h"

namespace planfact::testing {
namespace {

using zel::testing::child;
using zel::testing::click;

// Looks only at the first cell of the row, which must exist, and compares its foreground with pure
// Qt::red.
bool isRed(const QTableWidget& table, int row) {
    return table.item(row, 0)->foreground().color() == QColor(Qt::red);
}

// Reads every row's cell in one column; each cell must hold an item or the call dereferences null.
QStringList column(const QTableWidget& table, int col) {
    QStringList texts;
    for (int row = 0; row < table.rowCount(); ++row) {
        texts << table.item(row, col)->text();
    }
    return texts;
}

// Order 1 (current, manager 2, cost price 5000) plans 200 + 1000 = 1200 of materials and is issued
// 120 × 2 + 1 × 500 = 740, a difference of -460; order 2 (archived, manager 3, cost price 800)
// plans 90 and is issued 50 × 2 = 100, a difference of +10. Together they give -450.
class PlanFactWindowTest : public PlanFactTest {
  protected:
    void SetUp() override {
        PlanFactTest::SetUp();
        // This organisation name is what the printouts put in their page header.
        execute(QStringLiteral("update OBSH set NAMEORG = 'Типография Лист'"));
        order(1, 0, at(3, 2), 2, 5000);
        order(2, 2, at(3, 20), 3, 800);
        listRow(1, QStringLiteral("Бумага"), QStringLiteral("лист"), 100, QString(),
                QStringLiteral("Бумага"));
        listRow(1, QStringLiteral("Краска"), QStringLiteral("кг."), 2, QString(),
                QStringLiteral("Краски"));
        material(1, QStringLiteral("Бумага"), QStringLiteral("Бумага"), 2);
        material(2, QStringLiteral("Краска"), QStringLiteral("Краски"), 500);
        receipt(1, 1, at(1, 1), 1000, 2);
        receipt(2, 2, at(1, 1), 10, 500);
        issue(3, 1, at(3, 3), 120, 1);  // 20 sheets over
        issue(4, 2, at(3, 3), 1, 1);
        issue(5, 1, at(3, 21), 50, 2);
        printPart(1, 0, {{"CENABUM", 200}, {"CENAPAINT", 1000}});
        printPart(2, 0, {{"CENABUM", 90}});
        // The card was due on 5 March and done on 7 March, so its row shows 2 in column 6, along
        // with the defect reason.
        card(1, 3, 1, at(3, 5), at(3, 7), 12, QStringLiteral("Непрокрас"));
        // Committed so the windows' own reads see the rows.
        commit();
    }
};

TEST_F(PlanFactWindowTest, ThreeSectionsWithTheOverIssueInRed) {
    // A technologist is not limited to his own orders, so preparing order 1 opens with no message
    // at all.
    logIn(zelvan::kTechnologist, 4, QStringLiteral("Петров"));
    production::TfrmPlanFact window;
    ASSERT_TRUE(production::preparePlanFact(window, dm, session, 1, &window));
    EXPECT_TRUE(dialogs.requests().isEmpty());

    const auto* materials = child<QTableWidget>(window, "tblMaterials");
    ASSERT_EQ(materials->rowCount(), 2);
    EXPECT_EQ(column(*materials, 0), (QStringList{"Бумага", "Краска"}));
    // Paper planned 100 and issued 120: column 4 holds the issued quantity and column 6 the 20
    // over, which marks the row "перерасход" and paints it red; paint, 1 issued of 2, stays
    // uncoloured.
    EXPECT_EQ(materials->item(0, 4)->text(), QStringLiteral("120"));
    EXPECT_EQ(materials->item(0, 6)->text(), QStringLiteral("20"));
    EXPECT_EQ(materials->item(0, 8)->text(), QStringLiteral("перерасход"));
    EXPECT_TRUE(isRed(*materials, 0));
    EXPECT_FALSE(isRed(*materials, 1));

    const QString money = child<QLabel>(window, "lblMoney")->text();
    // Money is formatted the Russian way, with a no-break space between thousands and a comma
    // before kopecks. Cost by fact is 5000 - 1200 + 740 = 4540.
    EXPECT_TRUE(money.contains(QStringLiteral("Материалы по калькуляции: 1\u00A0200,00")))
        << money.toStdString();
    EXPECT_TRUE(money.contains(QStringLiteral("Выдано со склада: 740,00"))) << money.toStdString();
    EXPECT_TRUE(money.contains(QStringLiteral("Себестоимость по факту выдачи: 4\u00A0540,00")))
        << money.toStdString();

    const auto* production = child<QTableWidget>(window, "tblProduction");
    ASSERT_EQ(production->rowCount(), 8);
    EXPECT_EQ(production->item(0, 2)->text(), QStringLiteral("Карт нет"));
    EXPECT_EQ(production->item(2, 0)->text(), QStringLiteral("Печать"));
    EXPECT_EQ(production->item(2, 6)->text(), QStringLiteral("2"));
    EXPECT_EQ(production->item(2, 8)->text(), QStringLiteral("Непрокрас"));

    // The preview is created before the click so it collects the document the print button builds.
    zel::reports::ScriptedPreview preview;
    click(window, "btnPrint");
    ASSERT_EQ(preview.documents().size(), 1);
    EXPECT_EQ(preview.documents()[0].titleLines, (QStringList{"План и факт", "ЗАКАЗ № 101"}));
    EXPECT_EQ(preview.documents()[0].page.organisation, QStringLiteral("Типография Лист"));
}

TEST_F(PlanFactWindowTest, AManagerSeesOnlyHisOwnOrders) {
    production::TfrmPlanFact window;
    logIn(zelvan::kManager, 3, QStringLiteral("Сидоров"));
    // Manager 3 asking for manager 2's order is refused with the shared refusal text and the
    // materials table stays empty.
    EXPECT_FALSE(production::preparePlanFact(window, dm, session, 1, &window));
    EXPECT_EQ(dialogs.texts(), QStringList{planfact::refusalText()});
    EXPECT_EQ(child<QTableWidget>(window, "tblMaterials")->rowCount(), 0);

    logIn(zelvan::kManager, 2, QStringLiteral("Иванов"));
    EXPECT_TRUE(production::preparePlanFact(window, dm, session, 1, &window));
    EXPECT_EQ(window.figures().number, QStringLiteral("101"));
    // An order key that does not exist also fails, adding a second message; only the count is
    // checked, not its text.
    EXPECT_FALSE(production::preparePlanFact(window, dm, session, 99, &window));
    EXPECT_EQ(dialogs.texts().size(), 2);
}

// The order state window's "План и факт" refuses a manager another manager's order
// before anything opens.
TEST_F(PlanFactWindowTest, TheOrderStateWindowsButton) {
    logIn(zelvan::kManager, 3, QStringLiteral("Сидоров"));
    // The order state window needs its datasets opened on order 1 before it is built.
    zelvan::enterDialogCycle(dm, production::orderStateDatasets(dm), 1);
    QWidget main;
    // Created with new and deleted by hand at the end, with a plain QWidget passed in as its main
    // window.
    auto* window = new production::TfrmSost(dm, session, main);
    window->show();
    click(*window, "btnPlanFact");
    EXPECT_EQ(dialogs.texts(), QStringList{planfact::refusalText()});
    window->close();
    delete window;
}

TEST_F(PlanFactWindowTest, ThePeriodWindowWithItsTotalsAndChart) {
    // An administrator sees every manager's orders, so both March orders are listed.
    logIn(zelvan::kAdministrator, 1, QStringLiteral("Админ"));
    production::TfrmPlanFactPeriod window(production::periodReader(dm, session));
    window.prepare(QDate(2026, 3, 1), QDate(2026, 3, 31), QStringLiteral("Типография Лист"));
    const auto* orders = child<QTableWidget>(window, "tblOrders");
    ASSERT_EQ(orders->rowCount(), 2);
    EXPECT_EQ(column(*orders, 1), (QStringList{"101", "102"}));
    EXPECT_EQ(column(*orders, 2), (QStringList{"Текущий", "Архив"}));
    // Differences are issued minus planned: 740 - 1200 = -460 for 101 and 100 - 90 = 10 for 102;
    // only the positive one is painted red.
    EXPECT_EQ(column(*orders, 7), (QStringList{"-460,00", "10,00"}));
    EXPECT_FALSE(isRed(*orders, 0));
    EXPECT_TRUE(isRed(*orders, 1));
    const QString totals = child<QLabel>(window, "lblTotals")->text();
    EXPECT_TRUE(totals.contains(QStringLiteral("Разница: -450,00"))) << totals.toStdString();

    // One bar per order, over-issue and saving in their own sets.
    const QChart* chart = child<QChartView>(window, "chartView")->chart();
    ASSERT_EQ(chart->series().size(), 1);
    // The one series is stacked with two bar sets: the first holds over-issue (10 at order 102's
    // index 1), the second holds saving (-460 at order 101's index 0).
    const auto* series = qobject_cast<const QStackedBarSeries*>(chart->series().first());
    ASSERT_NE(series, nullptr);
    ASSERT_EQ(series->barSets().size(), 2);
    EXPECT_EQ(series->barSets()[0]->at(1), 10.0);
    EXPECT_EQ(series->barSets()[1]->at(0), -460.0);
    // Two orders are well under the order-bar limit, so there is one bar per order rather than per
    // month.
    EXPECT_EQ(window.bars().size(), 2);

    // A later start leaves the first order out.
    child<QDateEdit>(window, "date1")->setDate(QDate(2026, 3, 10));
    // Order 101 is dated 2 March, so rerunning the query from 10 March leaves only 102; the same
    // table object is refilled.
    click(window, "btnZapros");
    EXPECT_EQ(column(*orders, 1), QStringList{"102"});
}

TEST_F(PlanFactWindowTest, ThePeriodPrintout) {
    logIn(zelvan::kAdministrator, 1, QStringLiteral("Админ"));
    production::TfrmPlanFactPeriod window(production::periodReader(dm, session));
    // Starting on 10 March, only order 102 is in the range, so the printout lists one order with a
    // difference of 10,00.
    window.prepare(QDate(2026, 3, 10), QDate(2026, 3, 31), QStringLiteral("Типография Лист"));
    zel::reports::ScriptedPreview preview;
    click(window, "btnPrint");
    ASSERT_EQ(preview.documents().size(), 1);
    const QString text = preview.documents()[0].toPlainText();
    EXPECT_TRUE(text.contains(QStringLiteral("План и факт за период"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("С 10.03.2026 по 31.03.2026")));
    EXPECT_TRUE(text.contains(QStringLiteral("102 | Архив | Клиент 2")));
    EXPECT_TRUE(text.contains(QStringLiteral("Всего заказов: 1")));
    EXPECT_TRUE(text.contains(QStringLiteral("Разница: 10,00")));
}

}  // namespace
}  // namespace planfact::testing
