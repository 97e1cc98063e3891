/*
 * Tests the main window's order actions on three orders made with OrderRegisterTest's helpers. The
 * actions covered are moving orders among current orders, estimates and archive, copying and
 * deleting, and opening the archive, queries, proposals and result windows. showMain builds a
 * TfrmMain and wires the order card, archive, queries, proposals and result windows with
 * composeWindows, all as children of the window. runModal arms a zero timer before triggering an
 * action, so the modal window it opens can be inspected and closed from inside its own loop.
 * Several tests let a second connection delete or lock orders and check how the actions treat rows
 * another workstation has changed.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QItemSelectionModel>
#include <QPushButton>
#include <QTimer>
#include <functional>

#include "../orders/order_register_fixture.h"
#include "calcui/result_window.h"
#include "calcui/result_windows.h"
#include "core/fb/connection.h"
#include "core/fb/statement.h"
#include "core/fb/transaction.h"
#include "core/schema/columns.h"
#include "main/frm_main.h"
#include "main/program.h"
#include "orders/frm_archiv.h"
#include "orders/frm_predl.h"
#include "orders/frm_zakaz.h"
#include "orders/frm_zapros.h"
#include "orders/order_lists.h"
#include "support/another_seat.h"
#include "support/deletion_questions.h"
#include "support/widget_driver.h"
#include "ui/db_grid.h"
#include "ui/radio_group.h"

namespace col = zel::col;

namespace {

using zel::testing::child;
using zel::testing::click;
using zel::ui::Answer;
using zelvan::TfrmMain;

// The main window with the order card, the archive, the queries and the proposals
// wired as the program wires them.
class OrderActionsTest : public zelvan::testing::OrderRegisterTest {
  protected:
    // Orders 1 and 2 are current orders numbered 8 and 9, and order 3 is an unnumbered estimate.
    // Only order 2 gets a calculation.
    void SetUp() override {
        OrderRegisterTest::SetUp();
        addOrder(1, zelvan::kCurrentOrders, "2026-05-01 10:00:00", "8");
        addOrder(2, zelvan::kCurrentOrders, "2026-05-02 10:00:00", "9");
        addOrder(3, zelvan::kEstimates, "2026-05-03 10:00:00");
        addCalculation(2);
        commit();
    }

    void showMain() {
        // Every child window is created with the main window as parent, so it is destroyed with
        // it. The archive and the queries also get the card's clientWindow().
        window =
            std::make_unique<TfrmMain>(dm, session, zel::DatabaseLocation{"", database.path()});
        card = new zelvan::TfrmZakaz(dm, session, window.get());
        results = new calcui::ResultWindows(dm, window.get());
        zelvan::composeWindows(
            *window, dm, session,
            {.zakaz = card,
             .archiv = new zelvan::TfrmArchiv(dm, session, card->clientWindow(), window.get()),
             .zapros = new zelvan::TfrmZapros(dm, session, card->clientWindow(), window.get()),
             .predl = new zelvan::TfrmPredl(dm, session, window.get()),
             .results = results});
        window->showAfterLogin();
    }

    // Triggers the action; `inside` runs in the modal window it opens, which is then
    // closed. Returns the title of that window (empty when none opened).
    QString runModal(const char* action, const std::function<void(QDialog&)>& inside = {}) {
        QString title;
        // If no modal dialog is active when the timer fires, title stays empty, which is how tests
        // see that nothing opened. The dialog is rejected only if `inside` left it open.
        QTimer::singleShot(0, [&] {
            auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (modal == nullptr) {
                return;
            }
            title = modal->windowTitle();
            if (inside) {
                inside(*modal);
            }
            if (modal->isVisible()) {
                modal->reject();
            }
        });
        // trigger returns only after the modal loop the action started has ended.
        window->action(action)->trigger();
        return title;
    }

    int radioIndex() { return child<zel::ui::RadioGroup>(*window, "RadioGroup1")->itemIndex(); }

    // Another workstation deletes the order and commits, while this one's snapshot still
    // lists it.
    void deleteOnAnotherSeat(int kod) {
        fb::Connection other;
        other.attach(database.path());
        fb::Transaction work(other);
        work.start();
        fb::Statement deletion(work, "delete from ZAKAZ where KOD = :KOD");
        // The key is bound as a parameter, and the deletion is committed so that this seat's next
        // read finds the order gone.
        deletion.setParameter("KOD", kod);
        deletion.execute();
        work.commit();
    }

    // Windows other than the main one that are showing.
    static QStringList shownWindows(const QWidget& main) {
        QStringList shown;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            // Collects the titles of the visible top-level windows other than the main one.
            if (widget != &main && widget->isVisible() && widget->isWindow()) {
                shown << widget->windowTitle();
            }
        }
        return shown;
    }

    // window owns the card and the result windows through Qt parenting. card and results only
    // point at them.
    std::unique_ptr<TfrmMain> window;
    zelvan::TfrmZakaz* card = nullptr;
    calcui::ResultWindows* results = nullptr;
};

TEST_F(OrderActionsTest, TheServiceShortcutsOpenTheArchiveTheQueriesAndTheProposals) {
    showMain();
    const struct {
        const char* action;
        const char* shortcut;
        const char* title;
    } cases[] = {{"Archiv", "Ctrl+Alt+A", "Архив заказов"},
                 {"Zapros", "Ctrl+Alt+Z", "Запросы по текущим и архивным заказам"},
                 {"ComPredl", "Ctrl+Alt+P", "Составление коммерческих предложений"}};
    // Each service action must carry its shortcut and open a modal window with the expected title.
    for (const auto& test : cases) {
        SCOPED_TRACE(test.action);
        EXPECT_EQ(window->action(test.action)->shortcut(), QKeySequence(test.shortcut));
        EXPECT_EQ(runModal(test.action), QString::fromUtf8(test.title));
    }
    EXPECT_TRUE(dialogs.requests().isEmpty()) << dialogs.texts().join('\n').toStdString();
    EXPECT_EQ(radioIndex(), zelvan::kEstimates) << "the archive and proposals end on the estimates";
}

TEST_F(OrderActionsTest, MovingToTheArchiveShowsTheOrderThereAndEndsOnTheEstimates) {
    showMain();
    ASSERT_TRUE(dm.DSetZakaz->locate(col::zakaz::KOD, 2));
    // Yes answers the move question.
    dialogs.answerNext(Answer::Yes);
    int shownInArchive = 0;
    // While the archive is open, DSetArchiv's current row must be the moved order 2.
    const QString title = runModal("vArchiv", [&](QDialog&) {
        shownInArchive = dm.DSetArchiv->value(col::zakaz::KOD).toInt();
    });
    EXPECT_EQ(title, "Архив заказов");
    EXPECT_EQ(shownInArchive, 2);
    // After the archive closes, order 2's KOD_ARCHIV is kArchive, and both the radio group and the
    // session show the estimates, where only order 3 is left.
    EXPECT_EQ(orderValue(2, "KOD_ARCHIV").toInt(), zelvan::kArchive);
    EXPECT_EQ(radioIndex(), zelvan::kEstimates);
    EXPECT_EQ(session.listIndex, zelvan::kEstimates);
    EXPECT_EQ(listed(*dm.DSetZakaz), QList<int>({3}));
}

TEST_F(OrderActionsTest, OrdersHandedBackFromTheArchiveAreShownAmongTheEstimates) {
    // Orders 1 and 2 get KOD_ARCHIV 2 before the window opens, so the archive holds them.
    execute("update ZAKAZ set KOD_ARCHIV = 2 where KOD in (1, 2)");
    commit();
    showMain();
    dialogs.answerNext(Answer::Yes);
    runModal("Archiv", [&](QDialog& archive) {
        auto* grid = child<zel::ui::DbGrid>(archive, "dbgrZakaz");
        // Both archived orders are selected and order 2 is made current. btnVern then returns them
        // once the question is answered Yes.
        grid->selectAll();
        ASSERT_TRUE(dm.DSetArchiv->locate(col::zakaz::KOD, 2));
        click(archive, "btnVern");
    });
    // The estimates then list orders 1, 2 and 3, with order 2 current.
    EXPECT_EQ(listed(*dm.DSetZakaz), QList<int>({1, 2, 3}));
    EXPECT_EQ(dm.DSetZakaz->value(col::zakaz::KOD).toInt(), 2);
    EXPECT_EQ(radioIndex(), zelvan::kEstimates);
}

TEST_F(OrderActionsTest, MovingToTheCurrentOrdersSwitchesToThemOnTheMovedOrder) {
    session.listIndex = zelvan::kEstimates;
    showMain();
    dialogs.answerNext(Answer::Yes);
    // VTekush asks once and, on Yes, moves order 3 to the current orders. The list switches there
    // with order 3 current, and order 3 gets number 10 after the existing 8 and 9.
    window->action("VTekush")->trigger();
    EXPECT_EQ(dialogs.texts(),
              QStringList({"Вы уверены что хотите отправить выделенные записи в список текущих?"}));
    EXPECT_EQ(radioIndex(), zelvan::kCurrentOrders);
    EXPECT_EQ(dm.DSetZakaz->value(col::zakaz::KOD).toInt(), 3);
    EXPECT_EQ(orderValue(3, "NUM").toString(), "10");
}

TEST_F(OrderActionsTest, CopyingAsksAndLeavesTheCopyCurrentInTheEstimates) {
    // Order 2 gets KOD_ARCHIV 1, so the estimates list shows it and it can be copied.
    execute("update ZAKAZ set KOD_ARCHIV = 1 where KOD = 2");
    commit();
    session.listIndex = zelvan::kEstimates;
    showMain();
    ASSERT_TRUE(dm.DSetZakaz->locate(col::zakaz::KOD, 2));
    // The first question is answered No, and the three orders stay as they were.
    dialogs.answerNext(Answer::No);
    window->action("CopyZakaz")->trigger();
    EXPECT_EQ(count("select count(*) from ZAKAZ"), 3);
    dialogs.answerNext(Answer::Yes);
    // The second question is answered Yes. The copy becomes current with NAMEIZD "Копия Буклет",
    // stays current after Refresh, and gets the same calculation as order 2.
    window->action("CopyZakaz")->trigger();
    EXPECT_EQ(dialogs.texts(), QStringList(2, "Скопировать выделенную запись?"));
    const int copy = dm.DSetZakaz->value(col::zakaz::KOD).toInt();
    EXPECT_EQ(dm.DSetZakaz->value(col::zakaz::NAMEIZD).toString(), "Копия Буклет");
    window->action("Refresh")->trigger();
    EXPECT_EQ(dm.DSetZakaz->value(col::zakaz::KOD).toInt(), copy);
    EXPECT_EQ(calculationOf(copy), calculationOf(2));
}

TEST_F(OrderActionsTest, ADeleteRefusedByAnotherWorkstationShowsTheServerTextAndKeepsAll) {
    showMain();
    fb::Connection other;
    other.attach(database.path());
    // The second transaction updates order 2's ZAKMAT rows and keeps the update uncommitted, so
    // this seat's delete meets a conflicting update.
    fb::Transaction otherTransaction(other);
    otherTransaction.start();
    fb::Statement(otherTransaction, "update ZAKMAT set NOTE = 'занято' where KOD_ZAKAZ = 2")
        .execute();
    auto* grid = child<zel::ui::DbGrid>(*window, "dbgrZakaz");
    grid->selectAll();
    dialogs.answerNext(Answer::Yes);
    window->action("DelZakaz")->trigger();
    // The other transaction is rolled back only after the delete action has returned.
    otherTransaction.rollback();

    // Two messages are expected: the confirmation, answered Yes and checked to default to No, then
    // an error carrying the server's conflict text.
    ASSERT_EQ(dialogs.requests().size(), 2);
    EXPECT_EQ(dialogs.texts().first(), "Вы действительно хотите удалить выдленные записи?");
    zel::testing::expectDeletionQuestionsDefaultToNo(dialogs);
    EXPECT_EQ(dialogs.requests().last().kind, zel::ui::DialogKind::Error);
    EXPECT_TRUE(dialogs.texts().last().contains("update conflicts with concurrent update"))
        << dialogs.texts().last().toStdString();
    // After Refresh both current orders remain, and order 2 still has its 17 child rows, so the
    // failed delete changed nothing.
    window->action("Refresh")->trigger();
    EXPECT_EQ(listed(*dm.DSetZakaz), QList<int>({1, 2}));
    EXPECT_EQ(childCount(2), 17);
}

TEST_F(OrderActionsTest, OperationsOnAListEmptiedByARefreshDoNothing) {
    showMain();
    ASSERT_TRUE(window->action("DelZakaz")->isEnabled());
    // Another seat moves every order to KOD_ARCHIV 2. After Refresh the current list is empty,
    // while the actions are still enabled.
    zel::testing::commitOnAnotherSeat(database.path(), "update ZAKAZ set KOD_ARCHIV = 2");
    window->action("Refresh")->trigger();
    ASSERT_TRUE(dm.DSetZakaz->isEmpty());
    // Each action and copyCurrent run on the empty list. None may show a message or change a row,
    // so all three orders keep KOD_ARCHIV 2.
    for (const char* action : {"DelZakaz", "vArchiv", "VRaschet"}) {
        ASSERT_TRUE(window->action(action)->isEnabled()) << action;
        window->action(action)->trigger();
    }
    window->copyCurrent();
    EXPECT_TRUE(dialogs.requests().isEmpty()) << dialogs.texts().join('\n').toStdString();
    EXPECT_EQ(count("select count(*) from ZAKAZ where KOD_ARCHIV = 2"), 3);
}

// The archive and the queries open the result window over themselves without "Назад" and
// get control back when it closes; "Посмотреть" opens it from the main window with
// "Назад".
TEST_F(OrderActionsTest, ResultWindowsOpenFromTheArchiveTheQueriesAndTheMainWindow) {
    // Orders 1 and 2 go to the archive with TIPPROD 1, and order 3 gets TIPPROD 0. Result window 1
    // then serves the archived orders and window 0 serves order 3.
    execute("update ZAKAZ set KOD_ARCHIV = 2, TIPPROD = 1 where KOD in (1, 2)");
    execute("update ZAKAZ set TIPPROD = 0 where KOD = 3");
    commit();
    showMain();
    calcui::TfrmResult& sheet = results->window(1);
    // Clicks btnSee in the opener and checks the result window while it shows: btnBack is hidden,
    // the opener is disabled, and DSetZakaz is on the viewed order. After btnCancel the sheet is
    // hidden and the opener enabled again.
    const auto viewFrom = [&](QDialog& opener, int kod) {
        click(opener, "btnSee");
        ASSERT_TRUE(sheet.isVisible()) << opener.windowTitle().toStdString();
        EXPECT_TRUE(child<QPushButton>(sheet, "btnBack")->isHidden());
        EXPECT_FALSE(opener.isEnabled());
        EXPECT_EQ(dm.DSetZakaz->value(col::zakaz::KOD).toInt(), kod);
        click(sheet, "btnCancel");
        EXPECT_FALSE(sheet.isVisible());
        EXPECT_TRUE(opener.isEnabled());
    };
    int viewed = 0;
    runModal("Archiv", [&](QDialog& archive) {
        ASSERT_TRUE(dm.DSetArchiv->locate(col::zakaz::KOD, 2));
        viewFrom(archive, 2);
        EXPECT_EQ(dm.DSetArchiv->value(col::zakaz::KOD).toInt(), 2)
            << "the archive keeps its order";
        // The archive grid's current row must still match DSetArchiv after the sheet has closed.
        EXPECT_EQ(child<zel::ui::DbGrid>(archive, "dbgrZakaz")->currentIndex().row(),
                  dm.DSetArchiv->currentRow());
        ++viewed;
    });
    runModal("Zapros", [&](QDialog& queries) {
        // In the queries the archive is chosen and btnAll lists it, then order 1 is made current
        // and viewed.
        child<zel::ui::RadioGroup>(queries, "RadioGroup1")->setItemIndex(zelvan::kArchive);
        click(queries, "btnAll");
        ASSERT_TRUE(dm.DSetZakaz->locate(col::zakaz::KOD, 1));
        viewFrom(queries, 1);
        ++viewed;
    });
    EXPECT_EQ(viewed, 2);

    ASSERT_TRUE(dm.DSetZakaz->locate(col::zakaz::KOD, 3));
    EXPECT_EQ(window->action("See")->shortcut(), QKeySequence("Ctrl+S"));
    // From the main window, See opens result window 0 with btnBack shown and keeps the main window
    // disabled until btnCancel.
    window->action("See")->trigger();
    calcui::TfrmResult& book = results->window(0);
    ASSERT_TRUE(book.isVisible());
    EXPECT_FALSE(child<QPushButton>(book, "btnBack")->isHidden());
    EXPECT_FALSE(window->isEnabled());
    click(book, "btnCancel");
    EXPECT_TRUE(window->isEnabled());
    EXPECT_EQ(dm.DSetZakaz->value(col::zakaz::KOD).toInt(), 3);
    EXPECT_TRUE(dialogs.requests().isEmpty()) << dialogs.texts().join('\n').toStdString();
}

// The user chose an order another workstation has just deleted: every action on the one
// order says so and opens nothing (the list's first order is never taken instead).
TEST_F(OrderActionsTest, AnActionOnAnOrderDeletedByAnotherSeatSaysSoAndActsOnNoOther) {
    showMain();
    for (const char* action : {"EditZakaz", "See", "Sost", "CopyZakaz"}) {
        SCOPED_TRACE(action);
        // CopyZakaz works on estimates, so it is tried on order 3. The other actions are tried on
        // current order 2.
        const bool estimate = QLatin1String(action) == QLatin1String("CopyZakaz");
        window->showList(estimate ? zelvan::kEstimates : zelvan::kCurrentOrders);
        const int chosen = estimate ? 3 : 2;
        ASSERT_TRUE(dm.DSetZakaz->locate(col::zakaz::KOD, chosen));
        deleteOnAnotherSeat(chosen);
        // Only the messages added in this round are compared.
        const qsizetype before = dialogs.requests().size();

        // No window opens and the main window stays enabled. A single warning names the order: by
        // number, "№ 9", for order 2, and by product name, "Буклет", for the unnumbered estimate
        // 3.
        EXPECT_EQ(runModal(action), QString()) << "a window opened";
        EXPECT_TRUE(shownWindows(*window).isEmpty())
            << shownWindows(*window).join(", ").toStdString();
        EXPECT_TRUE(window->isEnabled());
        EXPECT_EQ(dialogs.texts().mid(before),
                  QStringList(estimate ? "Заказ «Буклет» удален другим пользователем."
                                       : "Заказ № 9 удален другим пользователем."));
        EXPECT_EQ(dialogs.requests().last().kind, zel::ui::DialogKind::Warning);
        // No copy of the deleted order was made.
        EXPECT_EQ(count("select count(*) from ZAKAZ where NAMEIZD starting 'Копия'"), 0);
        // The order comes back for the next action.
        addOrder(chosen, estimate ? zelvan::kEstimates : zelvan::kCurrentOrders,
                 "2026-05-02 10:00:00", estimate ? QString() : QStringLiteral("9"));
        commit();
    }
}

// Several orders chosen, one of them deleted by another workstation: the others are moved
// or deleted, and the user is told which one was gone.
TEST_F(OrderActionsTest, SeveralOrderActionsGoOnWithTheOrdersStillThereAndNameTheGone) {
    // A fourth current order, numbered 10, so that two orders besides order 2 are chosen.
    addOrder(4, zelvan::kCurrentOrders, "2026-05-04 10:00:00", "10");
    commit();
    showMain();
    for (const char* action : {"VRaschet", "DelZakaz"}) {
        SCOPED_TRACE(action);
        window->showList(zelvan::kCurrentOrders);
        auto* grid = child<zel::ui::DbGrid>(*window, "dbgrZakaz");
        // Every current order is selected, and then order 2 is deleted by another seat.
        grid->selectAll();
        deleteOnAnotherSeat(2);
        const qsizetype before = dialogs.requests().size();
        dialogs.answerNext(Answer::Yes);
        window->action(action)->trigger();

        const QStringList said = dialogs.texts().mid(before);
        // Two messages are expected: the question, then a warning naming order № 9.
        ASSERT_EQ(said.size(), 2) << said.join('\n').toStdString();
        EXPECT_EQ(said.last(), "Заказ № 9 удален другим пользователем.");
        // VRaschet moves orders 1 and 4 to the estimates. They are put back among the current
        // orders for the next round.
        if (QLatin1String(action) == QLatin1String("VRaschet")) {
            EXPECT_EQ(orderValue(1, "KOD_ARCHIV").toInt(), zelvan::kEstimates);
            EXPECT_EQ(orderValue(4, "KOD_ARCHIV").toInt(), zelvan::kEstimates);
            execute("update ZAKAZ set KOD_ARCHIV = 0 where KOD in (1, 4)");
        } else {
            // DelZakaz deletes orders 1 and 4 but leaves the 17 child rows of the already gone
            // order 2.
            EXPECT_EQ(count("select count(*) from ZAKAZ where KOD in (1, 4)"), 0);
            EXPECT_EQ(childCount(2), 17) << "the gone order's rows are another seat's business";
        }
        // Order 2 is added again before the next action.
        addOrder(2, zelvan::kCurrentOrders, "2026-05-02 10:00:00", "9");
        commit();
    }
}

}  // namespace
