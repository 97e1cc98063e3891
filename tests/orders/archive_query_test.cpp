/*
 * Drives the archive window, the query window and the order filter functions against real orders
 * that the fixture stores and commits. Each test adds rows with addOrder, commits, then either
 * calls queryArchive, queryList, showWholeArchive or showWholeList directly, or opens a window and
 * clicks its buttons. It then reads which order kods the dataset holds with listed. The windows
 * share the dm datasets with the main window. So several tests also check that DSetZakaz gets its
 * statement and current row back once a window is done with it.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDateEdit>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <memory>
#include <optional>

#include "core/schema/columns.h"
#include "order_register_fixture.h"
#include "orders/frm_archiv.h"
#include "orders/frm_client.h"
#include "orders/frm_zapros.h"
#include "orders/order_lists.h"
#include "orders/order_queries.h"
#include "reports/scripted_preview.h"
#include "support/widget_driver.h"
#include "ui/db_grid.h"
#include "ui/radio_group.h"

namespace col = zel::col;

namespace {

using zel::testing::child;
using zel::testing::click;
using zel::ui::Answer;
using zelvan::OrderFilter;
using zelvan::TfrmArchiv;

// Most orders are stored on kFrom at midday, so a one-day filter {kFrom, kFrom} takes them in; the
// date test alone uses the full two-day span.
const QDate kFrom(2026, 3, 10);
const QDate kTo(2026, 3, 11);

// The archive and query windows both take the clients directory, so the fixture keeps one for
// them.
class ArchiveQueryTest : public zelvan::testing::OrderRegisterTest {
  protected:
    // Refreshes the datasets the archive window reads before preparing and opening it.
    // processEvents lets queued work from open() run before the test inspects the grid.
    std::unique_ptr<TfrmArchiv> openArchive() {
        dm.refreshCycle({dm.DSetArchiv, dm.DSetObsh, dm.DSetClients});
        auto window = std::make_unique<TfrmArchiv>(dm, session, clients);
        window->prepare();
        window->open();
        QApplication::processEvents();
        return window;
    }

    // Built after the inherited dm and session, which its constructor needs.
    zelvan::TfrmClient clients{dm, session};
};

// Both bounds are checked on each side. Midnight of kFrom (order 1) and midnight after kTo (order
// 4) fall outside, while 00:00:01 on kFrom and 23:59:59 on kTo fall inside. Order 5 is a second
// early.
TEST_F(ArchiveQueryTest, DateRangesRunFromOneSecondPastMidnightToTheLastSecondOfTheDay) {
    const struct {
        int kod;
        const char* date;
    } orders[] = {{1, "2026-03-10 00:00:00"},
                  {2, "2026-03-10 00:00:01"},
                  {3, "2026-03-11 23:59:59"},
                  {4, "2026-03-12 00:00:00"},
                  {5, "2026-03-09 23:59:59"}};
    // Adding 10 times the list to the kod keeps the two copies apart. The archived ones come out
    // as 21–25 and the current ones as 1–5, so the expected 22 and 23 are the archived versions of
    // orders 2 and 3.
    for (const int list : {zelvan::kCurrentOrders, zelvan::kArchive}) {
        for (const auto& order : orders) {
            addOrder(order.kod + 10 * list, list, QString::fromLatin1(order.date));
        }
    }
    commit();
    // The filter holds the two dates and then the organisation and manager texts, both left empty
    // here. The last argument names the column the rows are ordered by.
    zelvan::queryArchive(*dm.DSetArchiv, session, {kFrom, kTo, {}, {}}, "data");
    EXPECT_EQ(listed(*dm.DSetArchiv), QList<int>({22, 23}));
    zelvan::queryList(*dm.DSetZakaz, session, zelvan::kCurrentOrders, {kFrom, kTo, {}, {}}, "data");
    EXPECT_EQ(listed(*dm.DSetZakaz), QList<int>({2, 3}));
}

TEST_F(ArchiveQueryTest, NameFiltersFindTheTypedTextAsItIsWithItsLetterCase) {
    const QStringList names = {"ООО 'Кавычка'", "ИП \"Двойные\"", "Скидка 50%", "Скидка 500", "A_B",
                               "AxB",           "Back\\slash",    "ооо малая"};
    for (int i = 0; i < names.size(); ++i) {
        // Order i+1 is archived with the name as its organisation. Order i+21 is a current order
        // whose manager name is set to the same text by the update below, so each case can be
        // checked on both filters.
        addOrder(i + 1, zelvan::kArchive, "2026-03-10 12:00:00", {}, names.at(i));
        addOrder(i + 21, zelvan::kCurrentOrders, "2026-03-10 12:00:00", {}, "Клиент", kManagerKod,
                 "Издание", 1);
        // Quotes are doubled so that names such as ООО 'Кавычка' survive inside the SQL literal.
        execute(QStringLiteral("update ZAKAZ set NAMEMANAGER = '%1' where KOD = %2")
                    .arg(QString(names.at(i)).replace("'", "''"))
                    .arg(i + 21));
    }
    commit();
    const struct {
        const char* typed;
        QList<int> found;
    } cases[] = {
        {"'", {1}},        {"\"", {2}}, {"50%", {3}},      {"Скидка 50", {3, 4}},
        {"_", {5}},        {"\\", {7}}, {"ООО", {1}},      {"ооо", {8}},
        {"Кавычка'", {1}}, {"%", {3}},  {"нет такой", {}},
    };
    for (const auto& test : cases) {
        const QString typed = QString::fromUtf8(test.typed);
        SCOPED_TRACE(typed.toStdString());
        zelvan::queryArchive(*dm.DSetArchiv, session, {kFrom, kFrom, typed, {}}, "KOD");
        EXPECT_EQ(listed(*dm.DSetArchiv), test.found);
        QList<int> byManager;
        // The manager filter on the current list must find the same names, which sit on kods 20
        // higher.
        for (const int kod : test.found) {
            byManager << kod + 20;
        }
        zelvan::queryList(*dm.DSetZakaz, session, zelvan::kCurrentOrders, {kFrom, kFrom, {}, typed},
                          "KOD");
        EXPECT_EQ(listed(*dm.DSetZakaz), byManager) << "manager name filter";
    }
}

// Each list gets three orders, belonging to the manager, to the admin and to manager kod 0. The
// estimates (kods 11–13) never appear in either window.
TEST_F(ArchiveQueryTest, AManagerSeesOnlyHisOwnOrdersInBothWindowsWhateverTheFilters) {
    for (const int list : {zelvan::kCurrentOrders, zelvan::kEstimates, zelvan::kArchive}) {
        addOrder(list * 10 + 1, list, "2026-03-10 12:00:00", {}, "ООО Клиент", kManagerKod);
        addOrder(list * 10 + 2, list, "2026-03-10 13:00:00", {}, "ООО Клиент", kAdminKod);
        addOrder(list * 10 + 3, list, "2026-03-10 14:00:00", {}, "ООО Клиент", 0);
    }
    commit();
    const OrderFilter filter{kFrom, kFrom, "ООО", {}};
    // The manager sees only his own order, 21 or 1. Admin and technologist see both named
    // managers' orders. The order with manager 0 is listed for none of them, whether or not the
    // "ООО" filter is applied.
    const struct {
        int role;
        int kod;
        QList<int> archive;
        QList<int> current;
    } users[] = {{zelvan::kManager, kManagerKod, {21}, {1}},
                 {zelvan::kAdministrator, kAdminKod, {21, 22}, {1, 2}},
                 {zelvan::kTechnologist, kTechnologistKod, {21, 22}, {1, 2}}};
    for (const auto& user : users) {
        SCOPED_TRACE(user.role);
        logIn(user.role, user.kod, "Тест");
        zelvan::showWholeArchive(*dm.DSetArchiv, session);
        EXPECT_EQ(listed(*dm.DSetArchiv), user.archive);
        zelvan::queryArchive(*dm.DSetArchiv, session, filter, "data");
        EXPECT_EQ(listed(*dm.DSetArchiv), user.archive);
        zelvan::showWholeList(*dm.DSetZakaz, session, zelvan::kCurrentOrders);
        EXPECT_EQ(listed(*dm.DSetZakaz), user.current);
        zelvan::queryList(*dm.DSetZakaz, session, zelvan::kCurrentOrders, {kFrom, kFrom, "ООО", {}},
                          "data");
        EXPECT_EQ(listed(*dm.DSetZakaz), user.current);
    }
}

// Order 2 has no organisation, order 3 is years old and order 4 is an estimate. Opening lists only
// today's order with an organisation, which is order 1.
TEST_F(ArchiveQueryTest, TheQueryWindowOpensOnTodaysOrdersWithAnOrganisationAndGivesTheListBack) {
    const QString today = QDate::currentDate().toString("yyyy-MM-dd");
    addOrder(1, zelvan::kCurrentOrders, today + " 10:00:00", {}, "ООО Сегодня");
    addOrder(2, zelvan::kCurrentOrders, today + " 11:00:00", {}, QString());
    addOrder(3, zelvan::kCurrentOrders, "2020-01-01 11:00:00", {}, "ООО Давно");
    addOrder(4, zelvan::kEstimates, today + " 12:00:00");
    commit();
    // Positions the main window's order list on order 3, which must still be current after the
    // query window closes.
    openWorkingList(3);
    const QString listSql = dm.DSetZakaz->selectSql();

    zelvan::TfrmZapros window(dm, session, clients);
    EXPECT_EQ(window.windowTitle(), "Запросы по текущим и архивным заказам");
    window.prepare();
    window.open();
    EXPECT_EQ(listed(*dm.DSetZakaz), QList<int>({1})) << "no organisation: not listed at first";
    click(window, "btnZapros");
    // "Запрос" drops the organisation requirement, so order 2 joins order 1.
    EXPECT_EQ(listed(*dm.DSetZakaz), QList<int>({1, 2}));
    click(window, "btnAll");
    // "Все" lists every current order by date. It also moves the two date fields to the oldest
    // order's date and to today.
    EXPECT_EQ(listed(*dm.DSetZakaz), QList<int>({3, 1, 2}));
    EXPECT_EQ(child<QDateEdit>(window, "date1")->date(), QDate(2020, 1, 1));
    EXPECT_EQ(child<QDateEdit>(window, "date2")->date(), QDate::currentDate());

    // Collects what btnPrint sends to preview, so the report's name, title and three rows can be
    // read back.
    zel::reports::ScriptedPreview preview;
    click(window, "btnPrint");
    ASSERT_EQ(preview.documents().size(), 1);
    EXPECT_EQ(preview.documents().first().name, "RepZapr");
    EXPECT_EQ(preview.documents().first().titleLines, QStringList({"Заказы Запроса"}));
    EXPECT_EQ(preview.documents().first().tables.first().rows.size(), 3);

    // The estimates queried last: the main window's list is still the current orders.
    child<zel::ui::RadioGroup>(window, "RadioGroup1")->setItemIndex(zelvan::kEstimates);
    click(window, "btnAll");
    EXPECT_EQ(listed(*dm.DSetZakaz), QList<int>({4}));
    // Closing undoes whatever the window queried last. DSetZakaz gets back its statement, current
    // order 3 and its three rows, even though estimates were queried last.
    window.reject();
    EXPECT_EQ(dm.DSetZakaz->selectSql(), listSql);
    EXPECT_EQ(dm.DSetZakaz->value(col::zakaz::KOD).toInt(), 3);
    EXPECT_EQ(listed(*dm.DSetZakaz), QList<int>({3, 1, 2}));
}

// Orders 1–4 are archived on 1–4 March with numbers 31–34. Ordered by date, grid rows 0, 2 and 3
// are orders 1, 3 and 4.
TEST_F(ArchiveQueryTest, HandingBackThreeOrdersPutsThemAllIntoTheEstimates) {
    for (int kod = 1; kod <= 4; ++kod) {
        addOrder(kod, zelvan::kArchive, QStringLiteral("2026-03-0%1 12:00:00").arg(kod),
                 "3" + QString::number(kod));
    }
    commit();
    auto window = openArchive();
    EXPECT_EQ(window->windowTitle(), "Архив заказов");
    auto* grid = child<zel::ui::DbGrid>(*window, "dbgrZakaz");
    for (const int row : {0, 2, 3}) {
        grid->selectionModel()->select(grid->model()->index(row, 0),
                                       QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    // The current row decides what handedBack() reports, here order 3, while the selection decides
    // what moves.
    ASSERT_TRUE(dm.DSetArchiv->locate(col::zakaz::KOD, 3));
    dialogs.answerNext(Answer::Yes);
    click(*window, "btnVern");

    EXPECT_EQ(dialogs.texts(),
              QStringList({"Вы уверены что хотите вернуть выделенные записи в список текущих?"}));
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(window->outcome(), TfrmArchiv::Outcome::HandedBack);
    EXPECT_EQ(window->handedBack().toInt(), 3);
    // The three selected orders move to list 1, the estimates, and order 2 stays in list 2, the
    // archive. Every order keeps its NUM.
    for (const auto& [kod, list] :
         {std::pair{1, 1}, std::pair{2, 2}, std::pair{3, 1}, std::pair{4, 1}}) {
        EXPECT_EQ(orderValue(kod, "KOD_ARCHIV").toInt(), list) << kod;
        EXPECT_EQ(orderValue(kod, "NUM").toString(), "3" + QString::number(kod)) << kod;
    }
}

TEST_F(ArchiveQueryTest, UsingAnArchivedOrderCopiesItAndAnEmptyArchiveUsesNothing) {
    // With no archived order, "Использовать" and "Вернуть" ask nothing, leave the outcome Nothing
    // and store no order.
    auto empty = openArchive();
    click(*empty, "btnIsp");
    click(*empty, "btnVern");
    EXPECT_TRUE(dialogs.requests().isEmpty());
    EXPECT_EQ(empty->outcome(), TfrmArchiv::Outcome::Nothing);
    EXPECT_EQ(count("select count(*) from ZAKAZ"), 0);
    empty->reject();

    addOrder(1, zelvan::kArchive, "2026-03-01 12:00:00", "5", "ООО", kAdminKod, "Каталог");
    addOrder(2, zelvan::kArchive, "2026-03-02 12:00:00", "6", "ООО", kAdminKod, "Буклет");
    addCalculation(2);
    commit();
    // orderToShow makes the archive open positioned on that order. The window clears it once used.
    session.orderToShow = 2;
    auto window = openArchive();
    EXPECT_EQ(dm.DSetArchiv->value(col::zakaz::KOD).toInt(), 2)
        << "the order handed over is selected";
    EXPECT_FALSE(session.orderToShow.isValid());
    click(*window, "btnIsp");
    EXPECT_EQ(window->outcome(), TfrmArchiv::Outcome::Used);
    // The copy becomes the current row of DSetZakaz, and refresh rereads it before its stored
    // values are checked.
    const int copy = dm.DSetZakaz->value(col::zakaz::KOD).toInt();
    dm.refresh(copy);
    EXPECT_EQ(orderValue(copy, "NAMEIZD").toString(), "Копия Буклет");
    EXPECT_EQ(orderValue(copy, "KOD_ARCHIV").toInt(), zelvan::kEstimates);
    // The copy gets the "Копия " prefix, lands in the estimates and carries the same calculation.
    // The archived original is left where it was.
    EXPECT_EQ(calculationOf(copy), calculationOf(2));
    EXPECT_EQ(orderValue(2, "KOD_ARCHIV").toInt(), zelvan::kArchive);
}

TEST_F(ArchiveQueryTest, TheArchiveShowsAndPrintsItsList) {
    addOrder(1, zelvan::kArchive, "2026-03-01 12:00:00", "5", "ООО Альфа", kAdminKod, "Каталог",
             250);
    addOrder(2, zelvan::kArchive, "2026-03-02 12:00:00", "6", "ООО Бета", kAdminKod, "Буклет", 50);
    commit();
    auto window = openArchive();
    const auto* model = child<zel::ui::DbGrid>(*window, "dbgrZakaz")->datasetModel();
    // Prices in the archive grid are shown with two decimals and a comma, as in the main list.
    EXPECT_EQ(model->index(0, model->columnOf(col::zakaz::STOIM)).data().toString(), "250,00")
        << "prices read as in the main list";
    zel::reports::ScriptedPreview preview;
    click(*window, "btnPrint");
    ASSERT_EQ(preview.documents().size(), 1);
    const zel::reports::ReportDocument& document = preview.documents().first();
    EXPECT_EQ(document.name, "RepArch");
    EXPECT_EQ(document.titleLines, QStringList({"Архивные заказы"}));
    ASSERT_EQ(document.tables.first().rows.size(), 2);
    EXPECT_EQ(document.tables.first().rows.at(1).at(2), "ООО Бета");
    // The report lists both archived orders. Column 2 holds the organisation, and the first totals
    // cell ends with the count of orders, 2.
    EXPECT_TRUE(document.tables.first().totals.first().endsWith("2"));
}

// "Просмотр" narrows the order list to the archived order for its result window; the
// window's close gives the list its statement back and the archive its order.
TEST_F(ArchiveQueryTest, ViewingAnArchivedOrderLendsItTheOrderListAndGetsItBack) {
    addOrder(1, zelvan::kArchive, "2026-03-01 12:00:00", "5");
    addOrder(2, zelvan::kArchive, "2026-03-02 12:00:00", "6");
    addOrder(3, zelvan::kCurrentOrders, "2026-03-03 12:00:00", "7");
    addCalculation(2);
    commit();
    // A current-orders statement is set by hand so that its return after the result window closes
    // can be compared exactly.
    const QString listSql = "select * from ZAKAZ where kod_archiv=0 order by data";
    dm.DSetZakaz->setSelectSql(listSql);
    auto window = openArchive();
    std::optional<zelvan::ResultRequest> asked;
    // The callback runs while the order list is narrowed to order 2, so the checks inside it see
    // that narrowed state.
    window->setShowResult([&](const zelvan::ResultRequest& request) {
        asked = request;
        EXPECT_EQ(listed(*dm.DSetZakaz), QList<int>({2}));
        EXPECT_EQ(dm.DSetZakPrint->recordCount(), 2) << "the order's print parts are open";
        EXPECT_TRUE(dm.DSetObsh->isActive());
    });
    ASSERT_TRUE(dm.DSetArchiv->locate(col::zakaz::KOD, 2));
    click(*window, "btnSee");
    ASSERT_TRUE(asked.has_value());
    EXPECT_EQ(asked->opener, zelvan::ResultOpener::Archive);
    EXPECT_EQ(asked->window, window.get());

    // The result window commits and reopens the order list before it hands back.
    dm.refresh(2);
    // afterClose must restore the saved statement, which lists current order 3 again. It must also
    // leave the archive active on order 2, without any dialog.
    asked->afterClose();
    EXPECT_EQ(dm.DSetZakaz->selectSql(), listSql);
    EXPECT_EQ(listed(*dm.DSetZakaz), QList<int>({3}));
    ASSERT_TRUE(dm.DSetArchiv->isActive());
    EXPECT_EQ(dm.DSetArchiv->value(col::zakaz::KOD).toInt(), 2);
    EXPECT_TRUE(dialogs.requests().isEmpty());
}

}  // namespace
