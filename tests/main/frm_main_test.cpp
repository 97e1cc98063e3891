/*
 * Tests the main window of the order program against a temporary database holding six orders. The
 * tests cover which orders the list shows for each role and list index, sorting by column titles,
 * which actions each role and list shows or enables, how the grid formats values, the reference
 * and settings dialogs, the menus, the order card, the calculation wizard, printing, and closing
 * with its final commit. SetUp inserts the orders, commits them and writes root.cfg with the
 * database path as its second line. login() then logs a role in and builds a TfrmMain shown as
 * after login. Tests that need child windows build them and wire them with composeWindows before
 * triggering actions. Messages go to the fixture's `dialogs`, so tests check their texts and
 * kinds. The last test calls connectDataModule on its own, without the fixture.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QWidgetAction>

#include "calcui/calc_wizard.h"
#include "calcui/frm_tip.h"
#include "core/fb/connection.h"
#include "core/fb/statement.h"
#include "core/fb/transaction.h"
#include "core/schema/columns.h"
#include "core/schema/schema.h"
#include "main/frm_main.h"
#include "main/program.h"
#include "orders/frm_zakaz.h"
#include "refdata/frm_machine.h"
#include "refdata/frm_priladka.h"
#include "refdata/frm_raboty.h"
#include "refdata/frm_razn.h"
#include "reports/scripted_preview.h"
#include "support/another_seat.h"
#include "support/data_module_fixture.h"
#include "support/temp_database.h"
#include "support/ticket_document.h"
#include "support/widget_driver.h"
#include "ui/db_grid.h"
#include "ui/radio_group.h"
#include "ui/scripted_dialogs.h"
#include "zelvan/dialog_cycle.h"
#include "zelvan/dm.h"
#include "zelvan/frm_obsh.h"
#include "zelvan/session.h"
#include "zelvan/startup.h"

namespace col = zel::col;

namespace {

using zel::testing::child;
using zelvan::TDM;
using zelvan::TfrmMain;

// Fixture on DataModuleTest that adds six orders and a root.cfg in its own temporary folder
// pointing at the test database, and opens main windows for a chosen role and user key.
class MainWindowTest : public zelvan::testing::DataModuleTest {
  protected:
    void SetUp() override {
        // The base SetUp runs first so that the database and the data module exist before rows are
        // inserted.
        DataModuleTest::SetUp();
        // Orders 1..3 of manager 2, order 4 of manager 3, order 5 without a manager;
        // order 6 is an estimate of manager 2.
        for (const char* row : {"(1, 0, '2026-12-03 10:00:00', 'Б', 2, 300)",
                                "(2, 0, '2026-12-01 10:00:00', 'В', 2, 100)",
                                "(3, 0, '2026-12-02 10:00:00', 'А', 2, 200)",
                                "(4, 0, '2026-12-04 10:00:00', 'Г', 3, 400)",
                                "(5, 0, '2026-12-05 10:00:00', 'Д', 0, 500)",
                                "(6, 1, '2026-12-06 10:00:00', 'Е', 2, 600)"}) {
            // Each row gives KOD, KOD_ARCHIV, DATA, NAMEORG, KODMANAGER, STOIM. The dates make
            // date order 2, 3, 1, 4 among the current orders with a manager. The names make name
            // order 3 (А), 1 (Б), 2 (В), 4 (Г). The costs 100, 200, 300, 400 give 2, 3, 1, 4
            // again.
            execute(QStringLiteral(
                        "insert into ZAKAZ (KOD, KOD_ARCHIV, DATA, NAMEORG, KODMANAGER, STOIM) "
                        "values %1")
                        .arg(QString::fromUtf8(row)));
        }
        // The rows are committed before any window opens, so the list queries run by login see
        // them.
        commit();
        // The window looks for root.cfg in startFolder, and the closing tests read back what it
        // writes there.
        session.startFolder = folder.path();
        // root.cfg uses CRLF lines: an empty first line, then the database path. The closing tests
        // compare the file with this content plus what the close appends.
        writeCfg("\r\n" + database.path().toUtf8() + "\r\n");
    }

    // Overwrites root.cfg. ASSERT_TRUE in a void helper returns from the helper only, so the
    // calling test goes on after a failed open.
    void writeCfg(const QByteArray& bytes) {
        QFile file(folder.filePath("root.cfg"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // Returns empty bytes when root.cfg cannot be opened, so a missing file compares unequal to
    // any expected content.
    QByteArray cfgBytes() const {
        QFile file(folder.filePath("root.cfg"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Logs in with the given role and user key under the name "Тест" and builds a window sharing
    // dm and session with the fixture. Tests steer the window by changing session.listIndex and
    // calling rebuildList, and read its list through dm.DSetZakaz.
    std::unique_ptr<TfrmMain> login(int role, int kodUser) {
        logIn(role, kodUser, QStringLiteral("Тест"));
        auto window =
            std::make_unique<TfrmMain>(dm, session, zel::DatabaseLocation{"", database.path()});
        window->showAfterLogin();
        return window;
    }

    // Walks every row of DSetZakaz in its present order and collects KOD. Comparisons with these
    // keys therefore check both which orders are listed and their order.
    QList<int> listedKeys() {
        QList<int> keys;
        const int rows = dm.DSetZakaz->recordCount();
        for (int row = 0; row < rows; ++row) {
            keys.append(dm.DSetZakaz->valueAt(row, col::zakaz::KOD).toInt());
        }
        return keys;
    }

    // Reads the visible state of the window's action with that object name.
    static bool visible(TfrmMain& window, const char* action) {
        return window.action(action)->isVisible();
    }
    // Reads the enabled state of the window's action with that object name.
    static bool enabled(TfrmMain& window, const char* action) {
        return window.action(action)->isEnabled();
    }

    // Holds root.cfg. The folder is removed when the fixture is destroyed.
    QTemporaryDir folder;
};

TEST_F(MainWindowTest, ListsFollowTheManagerCondition) {
    auto admin = login(zelvan::kAdministrator, 1);
    // For an administrator the list takes every order with a manager (kodmanager<>0) whose
    // KOD_ARCHIV equals MAIN_LIST, ordered by date.
    EXPECT_EQ(dm.DSetZakaz->selectSql(),
              "select * from ZAKAZ where kod_archiv=:MAIN_LIST and kodmanager<>0 order by data");
    EXPECT_EQ(dm.DSetZakaz->param("MAIN_LIST"), QVariant(0));
    EXPECT_EQ(listedKeys(), QList<int>({2, 3, 1, 4}));  // by date; order 5 has no manager

    // With list index 1 only order 6, the one row with KOD_ARCHIV 1, qualifies.
    session.listIndex = 1;
    admin->rebuildList();
    EXPECT_EQ(listedKeys(), QList<int>({6}));

    // A manager sees only his own orders. The condition switches to kodmanager=:MANAGER, bound to
    // the user key 3, which leaves order 4 alone.
    auto manager = login(zelvan::kManager, 3);
    session.listIndex = 0;
    manager->rebuildList();
    EXPECT_EQ(dm.DSetZakaz->selectSql(),
              "select * from ZAKAZ where kod_archiv=:MAIN_LIST and kodmanager=:MANAGER order by "
              "data");
    EXPECT_EQ(dm.DSetZakaz->param("MANAGER"), QVariant(3));
    EXPECT_EQ(listedKeys(), QList<int>({4}));
    // Manager 3 has no estimate, so this list is empty.
    session.listIndex = 1;
    manager->rebuildList();
    EXPECT_TRUE(dm.DSetZakaz->isEmpty());

    // A technologist gets the administrator's list: orders of every manager, by date.
    auto technologist = login(zelvan::kTechnologist, 4);
    session.listIndex = 0;
    technologist->rebuildList();
    EXPECT_EQ(listedKeys(), QList<int>({2, 3, 1, 4}));
}

TEST_F(MainWindowTest, TitleClicksSortUntilTheNextRebuildAndKeepTheCurrentOrder) {
    auto window = login(zelvan::kAdministrator, 1);
    // Order 1 is made current first, so the test can check that sorting and refreshing keep it
    // current.
    ASSERT_TRUE(dm.DSetZakaz->locate(col::zakaz::KOD, 1));
    auto* grid = child<zel::ui::DbGrid>(*window, "dbgrZakaz");
    // The title of the column the list is sorted by carries the sort mark.
    const auto sortedBy = [grid] {
        // Returns the field of the column whose header carries the sort indicator, or an empty
        // string when no indicator is shown.
        const QHeaderView* header = grid->horizontalHeader();
        return header->isSortIndicatorShown()
                   ? grid->columns().at(header->sortIndicatorSection()).field
                   : QString();
    };
    // Right after login the mark sits on DATA, matching "order by data".
    EXPECT_EQ(sortedBy(), "DATA");
    // Sorting by NAMEORG gives А (3), Б (1), В (2), Г (4), and order 1 stays current.
    emit grid->titleClicked("NAMEORG");
    EXPECT_EQ(listedKeys(), QList<int>({3, 1, 2, 4}));
    EXPECT_EQ(dm.DSetZakaz->asInt(col::zakaz::KOD), 1);
    EXPECT_EQ(sortedBy(), "NAMEORG");
    // Sorting by STOIM gives 100 (2), 200 (3), 300 (1), 400 (4).
    emit grid->titleClicked("STOIM");
    EXPECT_EQ(listedKeys(), QList<int>({2, 3, 1, 4}));
    EXPECT_EQ(sortedBy(), "STOIM");
    // Refresh rebuilds the list. The title sort is dropped and the query goes back to date order,
    // the current order is still 1, and the mark returns to DATA.
    window->action("Refresh")->trigger();
    EXPECT_TRUE(dm.DSetZakaz->selectSql().endsWith("order by data"));
    EXPECT_EQ(dm.DSetZakaz->asInt(col::zakaz::KOD), 1);
    EXPECT_EQ(sortedBy(), "DATA");
}

TEST_F(MainWindowTest, RoleRulesHideTheSettingsMenuAndTheOrderActions) {
    // Each case pairs a role with whether the settings menu and the order-changing actions are
    // shown to it.
    struct Case {
        int role;
        bool settings;
        bool orderActions;
    };
    for (const Case& c :
         {Case{zelvan::kAdministrator, true, true}, Case{zelvan::kManager, false, true},
          Case{zelvan::kTechnologist, false, false}}) {
        SCOPED_TRACE(c.role);
        auto window = login(c.role, 2);
        EXPECT_EQ(window->settingsMenu()->menuAction()->isVisible(), c.settings);
        // These actions are shown to administrators and managers only.
        for (const char* name : {"AddZakaz", "EditZakaz", "DelZakaz", "Calc", "vArchiv"}) {
            EXPECT_EQ(visible(*window, name), c.orderActions) << name;
        }
        // These actions stay visible for every role.
        for (const char* name : {"See", "Sost", "Print", "Refresh", "ChUser", "Archiv", "Zapros"}) {
            EXPECT_TRUE(visible(*window, name)) << name;
        }
    }
}

// What the tool bar shows, separators as "|": never one first, last or two together.
QString shownToolBar(TfrmMain& window) {
    // Only visible items count. A separator becomes "|" and any other item its object name, joined
    // by spaces, for example "AddZakaz EditZakaz | Refresh".
    QStringList shown;
    for (QAction* item : child<QToolBar>(window, "ToolBar1")->actions()) {
        if (item->isVisible()) {
            shown.append(item->isSeparator() ? QStringLiteral("|") : item->objectName());
        }
    }
    return shown.join(' ');
}

TEST_F(MainWindowTest, EveryRoleAndListGetsATidyToolBarOfEqualPictures) {
    // All six role and list combinations are tried. Each one gets a fresh window, because login
    // runs after listIndex is set.
    for (const int role : {zelvan::kAdministrator, zelvan::kManager, zelvan::kTechnologist}) {
        for (const int list : {0, 1}) {
            SCOPED_TRACE(testing::Message() << "role " << role << ", list " << list);
            session.listIndex = list;
            auto window = login(role, 2);
            const QString shown = shownToolBar(*window);
            // The joined string must not start or end with a separator or hold two separators in a
            // row, yet it must hold at least one.
            EXPECT_FALSE(shown.startsWith('|')) << shown.toStdString();
            EXPECT_FALSE(shown.endsWith('|')) << shown.toStdString();
            EXPECT_FALSE(shown.contains("| |")) << shown.toStdString();
            EXPECT_TRUE(shown.contains('|')) << shown.toStdString();
            // Every plain action must render a 24×24 picture. Widget actions are skipped because
            // they show a widget instead of an icon.
            for (QAction* item : child<QToolBar>(*window, "ToolBar1")->actions()) {
                if (!item->isSeparator() && qobject_cast<QWidgetAction*>(item) == nullptr) {
                    EXPECT_FALSE(item->icon().pixmap(QSize(24, 24)).isNull())
                        << item->objectName().toStdString();
                }
            }
        }
    }
}

TEST_F(MainWindowTest, TheListShowsMoneyAsOnPaper) {
    // Order 2 gets values whose display shows digit grouping, the number of decimals and a plain
    // integer.
    execute("update ZAKAZ set STOIM = 212210.98, EXEMP = 212.2, TIRAZ = 1000 where KOD = 2");
    commit();
    auto window = login(zelvan::kAdministrator, 1);
    const auto* grid = child<zel::ui::DbGrid>(*window, "dbgrZakaz");
    const auto* model = grid->datasetModel();
    ASSERT_TRUE(dm.DSetZakaz->locate(col::zakaz::KOD, 2));
    const int row = dm.DSetZakaz->currentRow();
    // Money is grouped with a no-break space and uses a decimal comma: 212210.98 shows as "212
    // 210,98", and 212.2 as "212,20" with two decimals. TIRAZ 1000 shows without grouping, and
    // DATA as day.month.year hours:minutes.
    const QString nbsp = QStringLiteral("\u00A0");
    EXPECT_EQ(model->index(row, model->columnOf(col::zakaz::STOIM)).data().toString(),
              "212" + nbsp + "210,98");
    EXPECT_EQ(model->index(row, model->columnOf(col::zakaz::EXEMP)).data().toString(), "212,20");
    EXPECT_EQ(model->index(row, model->columnOf(col::zakaz::TIRAZ)).data().toString(), "1000");
    EXPECT_EQ(model->index(row, model->columnOf(col::zakaz::DATA)).data().toString(),
              "01.12.2026 10:00");
}

TEST_F(MainWindowTest, ASettingsDialogOpensCentredTheFirstTimeToo) {
    auto window = login(zelvan::kAdministrator, 1);
    zelvan::TfrmObsh dialog(dm, window.get());
    QRect shownAt;
    // The zero timer fires once the dialog's modal loop runs, that is while the dialog is on
    // screen. It records the frame and rejects the dialog, which lets runDialogInCycle return.
    QTimer::singleShot(0, &dialog, [&dialog, &shownAt] {
        shownAt = dialog.frameGeometry();
        dialog.reject();
    });
    zelvan::runDialogInCycle(dm, *window, dialog, {.reopen = {dm.DSetObsh}});
    // The dialog's centre must lie within 10 pixels (Manhattan distance) of the main window's
    // centre, already on this first showing.
    EXPECT_LE((shownAt.center() - window->frameGeometry().center()).manhattanLength(), 10)
        << "at " << shownAt.x() << "," << shownAt.y();
}

TEST_F(MainWindowTest, TheReferenceActionsOpenTheirWindowsAndReturnToTheOrder) {
    auto window = login(zelvan::kAdministrator, 1);
    // The four reference windows are built on the stack with the main window as parent and handed
    // to composeWindows, which lets the actions open them.
    zelvan::TfrmMachine machine(dm, session, window.get());
    zelvan::TfrmPriladka priladka(dm, window.get());
    zelvan::TfrmRaboty raboty(dm, window.get());
    zelvan::TfrmRazn razn(dm, session, window.get());
    zelvan::Windows windows;
    windows.machine = &machine;
    windows.priladka = &priladka;
    windows.raboty = &raboty;
    windows.razn = &razn;
    zelvan::composeWindows(*window, dm, session, windows);
    struct Case {
        const char* action;
        const char* shortcut;
        QDialog* dialog;
        const char* title;
    };
    // Each case gives the action, its shortcut, the dialog it must open as the active modal window
    // and that dialog's title.
    const Case cases[] = {
        {"Machine", "Ctrl+M", &machine, "Информация о машинах"},
        {"Priladka", "Ctrl+F", &priladka, "Нормы технологических отходов"},
        {"Raboty", "Ctrl+W", &raboty, "Призводимые организацией работы"},
        {"Razn", "Ctrl+R", &razn, "Различные постоянные"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.action);
        // Order 3 is made current before each action, so the test can check that it is still
        // current after the dialog closes.
        ASSERT_TRUE(dm.DSetZakaz->locate(col::zakaz::KOD, 3));
        QAction* action = window->action(each.action);
        EXPECT_EQ(action->shortcut(), QKeySequence(QString::fromLatin1(each.shortcut)));
        QString shown;
        // The timer runs inside the dialog's modal loop. It records the title only when the active
        // modal widget is the expected dialog, then rejects the dialog so that trigger returns.
        QTimer::singleShot(0, each.dialog, [&shown, &each] {
            QWidget* modal = QApplication::activeModalWidget();
            shown = modal == each.dialog ? modal->windowTitle() : QString();
            each.dialog->reject();
        });
        action->trigger();
        EXPECT_EQ(shown, QString::fromUtf8(each.title));
        EXPECT_EQ(dm.DSetZakaz->asInt(col::zakaz::KOD), 3);
        // DSetObsh must still be open after each reference dialog has closed.
        EXPECT_TRUE(dm.DSetObsh->isActive());
    }
    // None of the four actions may show a message.
    EXPECT_TRUE(dialogs.requests().isEmpty());
}

// The number of rows of every table of the database, as the data module's transaction sees them.
QMap<QString, int> tableRows(TDM& dm) {
    // Runs one count query per table in the schema's table list, through the data module's
    // transaction, and maps each table name to its row count.
    QMap<QString, int> rows;
    for (const zel::schema::Table& table : zel::schema::tables()) {
        fb::Statement count(dm.transaction(),
                            QStringLiteral("select count(*) from %1").arg(table.name));
        count.execute();
        rows[table.name] = count.value(0).toInt();
    }
    return rows;
}

// One click on each menu title opens its menu (the release of the click reaches the menu
// that opened under the press, as the mouse grab sends it) and Escape closes it: no
// action runs, no window opens and no table changes, even when the menu opens over the
// title because the screen is too short for it below.
TEST_F(MainWindowTest, OpeningAndClosingEveryMenuChangesNoTable) {
    auto window = login(zelvan::kAdministrator, 1);
    // The order card is wired so that the orders menu items have a window to open if one were
    // triggered.
    zelvan::TfrmZakaz card(dm, session, window.get());
    zelvan::Windows windows;
    windows.zakaz = &card;
    zelvan::composeWindows(*window, dm, session, windows);
    // Row counts taken before any menu opens, compared with the counts at the end.
    const QMap<QString, int> before = tableRows(dm);
    QStringList opened;
    // Every 20 ms the watchdog rejects any modal dialog and records its object name. A wrongly
    // triggered action therefore cannot block the test and still shows up in `opened`.
    QTimer watchdog;
    watchdog.setInterval(20);
    QObject::connect(&watchdog, &QTimer::timeout, [&opened] {
        if (auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            opened << modal->objectName();
            modal->reject();
        }
    });
    watchdog.start();
    QMenuBar* bar = window->menuBar();
    // Titles without a menu and hidden titles are skipped.
    for (QAction* title : bar->actions()) {
        if (title->menu() == nullptr || !title->isVisible()) {
            continue;
        }
        SCOPED_TRACE(title->text().toStdString());
        // Each menu is tried twice: once where it opens, below its title, and once moved over the
        // title.
        for (const bool shortScreen : {false, true}) {
            QMenu* menu = title->menu();
            // A screen too short for the menu puts it over its title.
            const QPoint centre = bar->actionGeometry(title).center();
            // The press on the title must make that title's menu the active popup.
            QTest::mousePress(bar, Qt::LeftButton, {}, centre);
            QWidget* popup = QApplication::activePopupWidget();
            ASSERT_EQ(popup, menu);
            if (shortScreen) {
                // Moving the popup to the bar's top-left corner puts it over the title, so the
                // release point falls inside the menu.
                popup->move(bar->mapToGlobal(QPoint(0, 0)));
            }
            // The release goes to the popup at the title's centre, mapped into popup coordinates,
            // as the mouse grab would deliver it.
            QTest::mouseRelease(popup, Qt::LeftButton, {},
                                popup->mapFromGlobal(bar->mapToGlobal(centre)));
            // The waits give a wrongly triggered action and the watchdog time to run. Escape
            // closes the menu if it is still open, and afterwards no popup may remain.
            QTest::qWait(60);
            if (QWidget* still = QApplication::activePopupWidget()) {
                QTest::keyClick(still, Qt::Key_Escape);
            }
            QTest::qWait(60);
            EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        }
    }
    EXPECT_TRUE(opened.isEmpty()) << opened.join(", ").toStdString();
    dm.refresh(QVariant());
    EXPECT_EQ(tableRows(dm), before);
}

TEST_F(MainWindowTest, TheProcessCardActionOpensANewOrderStateWindowForTheOrderUnderTheCursor) {
    auto window = login(zelvan::kTechnologist, 4);
    // No windows are passed in. Each trigger must itself show a top-level window named frmSost.
    zelvan::composeWindows(*window, dm, session, {});
    QAction* action = window->action("Sost");
    EXPECT_EQ(action->shortcut(), QKeySequence("Ctrl+T"));
    ASSERT_TRUE(dm.DSetZakaz->locate(col::zakaz::KOD, 3));
    // Opened twice, to show that a new window opens after the first one was closed and deleted.
    for (int opening = 0; opening < 2; ++opening) {
        SCOPED_TRACE(opening);
        action->trigger();
        QWidget* state = nullptr;
        // The last visible top-level widget named frmSost is taken.
        for (QWidget* shown : QApplication::topLevelWidgets()) {
            if (shown->isVisible() && shown->objectName() == "frmSost") {
                state = shown;
            }
        }
        ASSERT_NE(state, nullptr);
        EXPECT_EQ(state->windowTitle(), "Состояние заказа");
        EXPECT_EQ(dm.DSetZakaz->asInt(col::zakaz::KOD), 3);
        // The main window stays disabled while the state window is open.
        EXPECT_FALSE(window->isEnabled());
        state->close();
        // Delivering deferred deletes lets the closed state window be destroyed, after which the
        // main window must be enabled again.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(window->isEnabled());
    }
    EXPECT_TRUE(dialogs.requests().isEmpty());
}

// "XJDF…" of the orders menu saves the ticket of the order under the cursor; an order
// without a number is named by its key.
TEST_F(MainWindowTest, TheXjdfItemSavesTheTicketOfTheOrderUnderTheCursor) {
    auto window = login(zelvan::kTechnologist, 4);
    zelvan::composeWindows(*window, dm, session, {});
    QAction* action = window->action("Xjdf");
    // The action must be an item of the orders menu mnuZakaz.
    EXPECT_TRUE(child<QMenu>(*window, "mnuZakaz")->actions().contains(action));
    ASSERT_TRUE(dm.DSetZakaz->locate(col::zakaz::KOD, 3));
    QTemporaryDir saveTo;
    const QString path = saveTo.filePath("3.xjdf");
    // The next file dialog answers with this path. The one request's suggested name must end in
    // "3.xjdf", the key of order 3, which has no number.
    dialogs.chooseFileNext(path);
    action->trigger();
    ASSERT_EQ(dialogs.fileRequests().size(), 1);
    EXPECT_TRUE(dialogs.fileRequests()[0].suggestedName.endsWith("/3.xjdf"));
    QFile saved(path);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    // The saved file must pass the ticket schema check. JobID holds the key 3, and the company's
    // OrganizationName holds order 3's NAMEORG, "А".
    const zel::testing::TicketDocument ticket(saved.readAll());
    EXPECT_EQ(ticket.schemaErrors(), "");
    EXPECT_EQ(ticket.text("/x:XJDF/@JobID"), "3");
    EXPECT_EQ(ticket.text("//x:Company/@OrganizationName"), "А");
    EXPECT_EQ(dm.DSetZakaz->asInt(col::zakaz::KOD), 3);
    EXPECT_TRUE(dialogs.requests().isEmpty());
    // Removes the xjdfFolder setting so that other tests start without it.
    QSettings().remove("production/xjdfFolder");
}

// "План и факт" of the orders menu shows the order under the cursor; "План и факт за
// период" opens on the current month.
TEST_F(MainWindowTest, ThePlanAndFactItemsOfTheOrdersMenu) {
    auto window = login(zelvan::kTechnologist, 4);
    zelvan::composeWindows(*window, dm, session, {});
    const QList<QAction*> items = child<QMenu>(*window, "mnuZakaz")->actions();
    ASSERT_TRUE(items.contains(window->action("PlanFact")));
    ASSERT_TRUE(items.contains(window->action("PlanFactPeriod")));
    ASSERT_TRUE(dm.DSetZakaz->locate(col::zakaz::KOD, 3));
    QStringList shown;
    // Queues a zero timer that, in the next modal loop, records the dialog's object name and title
    // and accepts it. It is armed before each trigger because a single-shot timer fires once.
    const auto closeWhatShows = [&shown] {
        QTimer::singleShot(0, [&shown] {
            if (auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                shown << modal->objectName() + QLatin1Char(' ') + modal->windowTitle();
                modal->accept();
            }
        });
    };
    closeWhatShows();
    window->action("PlanFact")->trigger();
    closeWhatShows();
    window->action("PlanFactPeriod")->trigger();
    // Both dialogs must have opened, in this order, with these object names and titles.
    EXPECT_EQ(shown,
              (QStringList{"frmPlanFact План и факт", "frmPlanFactPeriod План и факт за период"}));
    EXPECT_TRUE(dialogs.requests().isEmpty());
    EXPECT_EQ(dm.DSetZakaz->asInt(col::zakaz::KOD), 3);
}

TEST_F(MainWindowTest, ActionStateFollowsTheListAndItsContents) {
    auto window = login(zelvan::kManager, 3);
    // In the current orders of manager 3 (order 4 alone), editing is enabled and VRaschet is
    // shown, while VTekush and CopyZakaz are hidden.
    EXPECT_TRUE(enabled(*window, "EditZakaz"));
    EXPECT_TRUE(visible(*window, "VRaschet"));
    EXPECT_FALSE(visible(*window, "VTekush"));
    EXPECT_FALSE(visible(*window, "CopyZakaz"));

    // Switching the radio group sets session.listIndex and the action states. The estimates list
    // of manager 3 is empty, so every action that needs a row is disabled, while AddZakaz stays
    // enabled.
    child<zel::ui::RadioGroup>(*window, "RadioGroup1")
        ->setItemIndex(1);  // estimates: none of manager 3
    EXPECT_EQ(session.listIndex, 1);
    for (const char* name :
         {"EditZakaz", "DelZakaz", "Calc", "See", "Sost", "vArchiv", "VTekush"}) {
        EXPECT_FALSE(enabled(*window, name)) << name;
    }
    EXPECT_TRUE(enabled(*window, "AddZakaz"));
    EXPECT_TRUE(visible(*window, "VTekush"));
    EXPECT_TRUE(visible(*window, "CopyZakaz"));
    EXPECT_FALSE(visible(*window, "VRaschet"));

    // Back on the current orders, the row actions return.
    child<zel::ui::RadioGroup>(*window, "RadioGroup1")->setItemIndex(0);
    EXPECT_TRUE(enabled(*window, "EditZakaz"));
    EXPECT_TRUE(visible(*window, "VRaschet"));
}

// The technologist looks at an order but cannot change it: the card is read-only, with
// "Закрыть" alone, and the order stays as it was.
TEST_F(MainWindowTest, ATechnologistsDoubleClickOpensTheOrderCardReadOnly) {
    auto window = login(zelvan::kTechnologist, 4);
    zelvan::TfrmZakaz card(dm, session, window.get());
    zelvan::composeWindows(*window, dm, session, {.zakaz = &card});
    ASSERT_TRUE(dm.DSetZakaz->locate(col::zakaz::KOD, 3));
    bool shown = false;
    // Runs inside the card's modal loop and checks, while the card shows, that its fields are
    // read-only and its choosing controls are disabled.
    QTimer::singleShot(0, [&] {
        shown = card.isVisible();
        EXPECT_TRUE(child<QLineEdit>(card, "DBEdit4")->isReadOnly());
        EXPECT_TRUE(child<QPlainTextEdit>(card, "DBMemo2")->isReadOnly());
        for (const char* name : {"btnClient", "btnIzd", "btnNumZak", "FormatIzd", "DateZakaz"}) {
            EXPECT_FALSE(child<QWidget>(card, name)->isEnabled()) << name;
        }
        EXPECT_FALSE(child<QPushButton>(card, "btnOK")->isVisible());
        EXPECT_EQ(child<QPushButton>(card, "btnCancel")->text(), QString::fromUtf8("Закрыть"));
        // The dataset stays in browse mode, so opening the card started no edit.
        EXPECT_EQ(dm.DSetZakaz->state(), zel::DatasetState::Browse);
        // Return must not save anything. If it did not close the card, reject closes it so that
        // the modal loop ends.
        QTest::keyClick(&card, Qt::Key_Return);
        if (card.isVisible()) {
            card.reject();
        }
    });
    // A double-click on the grid row opens the card of the current order.
    emit child<zel::ui::DbGrid>(*window, "dbgrZakaz")->rowDoubleClicked();
    EXPECT_TRUE(shown);
    EXPECT_EQ(dm.DSetZakaz->asInt(col::zakaz::KOD), 3);
    // Reading NAMEORG from the database confirms that order 3 is unchanged.
    EXPECT_EQ(selectValue("select NAMEORG from ZAKAZ where KOD = 3").toString(), "А");
}

// "Вычислить" opens the wizard on the current order with the main window disabled;
// "Отмена" there enables it again.
TEST_F(MainWindowTest, CalculateOpensTheProductFamilyStepOfTheCurrentOrder) {
    auto window = login(zelvan::kAdministrator, 1);
    // The wizard is built on the stack and passed to composeWindows, so that Calc opens it.
    calcui::CalcWizard wizard(dm, *window);
    zelvan::composeWindows(*window, dm, session, {.wizard = &wizard});
    ASSERT_TRUE(dm.DSetZakaz->locate(col::zakaz::KOD, 3));
    window->action("Calc")->trigger();
    // The wizard's first window shows, and the main window stays disabled until btnCancel there
    // closes it.
    EXPECT_TRUE(wizard.tipWindow().isVisible());
    EXPECT_FALSE(window->isEnabled());
    EXPECT_TRUE(dialogs.requests().isEmpty());
    zel::testing::click(wizard.tipWindow(), "btnCancel");
    EXPECT_TRUE(window->isEnabled());
    EXPECT_EQ(dm.DSetZakaz->asInt(col::zakaz::KOD), 3);
}

// Another seat deleted the chosen order before this one refreshed: "Вычислить" says so and
// opens no wizard, neither on that order nor on the list's first one.
TEST_F(MainWindowTest, CalculateOnAnOrderAnotherSeatDeletedSaysSoAndOpensNoWizard) {
    // Order 3 gets NUM 17 so that the warning can name it.
    execute("update ZAKAZ set NUM = '17' where KOD = 3");
    commit();
    auto window = login(zelvan::kAdministrator, 1);
    calcui::CalcWizard wizard(dm, *window);
    zelvan::composeWindows(*window, dm, session, {.wizard = &wizard});
    ASSERT_TRUE(dm.DSetZakaz->locate(zel::col::zakaz::KOD, 3));
    // A second connection deletes order 3 and commits while this window still lists it.
    zel::testing::commitOnAnotherSeat(database.path(), "delete from ZAKAZ where KOD = 3");

    window->action("Calc")->trigger();
    // The only message is a warning naming order № 17. No wizard opens, the window stays enabled,
    // and the list no longer holds order 3.
    EXPECT_EQ(dialogs.texts(), QStringList("Заказ № 17 удален другим пользователем."));
    EXPECT_EQ(dialogs.requests().first().kind, zel::ui::DialogKind::Warning);
    EXPECT_FALSE(wizard.tipWindow().isVisible());
    EXPECT_TRUE(window->isEnabled());
    EXPECT_FALSE(listedKeys().contains(3));
}

TEST_F(MainWindowTest, ClosingCommitsAndLeavesTheCleanShutdownMarker) {
    // Writes root.cfg as SetUp does.
    writeCfg("\r\n" + database.path().toUtf8() + "\r\n");
    auto window = login(zelvan::kAdministrator, 1);
    // The current order's NOTE is changed and posted, but nothing is committed yet.
    dm.DSetZakaz->setValue(col::zakaz::NOTE, QStringLiteral("срочно"));
    dm.DSetZakaz->post();
    window->close();
    EXPECT_EQ(cfgBytes(), "\r\n" + database.path().toUtf8() + "\r\n1491\r\n");

    // A separate attachment can count the changed row only if the close committed it.
    fb::Connection other;
    other.attach(database.path());
    fb::Transaction otherTransaction(other);
    otherTransaction.start();
    fb::Statement check(otherTransaction, "select count(*) from ZAKAZ where NOTE = 'срочно'");
    check.execute();
    EXPECT_EQ(check.value(0).toInt(), 1);
}

// A final commit that fails (here the attachment is cut by another one, as when the
// server stops) is reported with the server's text and keeps the marker away, so that
// the next login warns of the broken-off run.
TEST_F(MainWindowTest, AFailedFinalCommitIsReportedAndLeavesNoMarker) {
    auto window = login(zelvan::kAdministrator, 1);
    dm.DSetZakaz->setValue(col::zakaz::NOTE, QStringLiteral("потеряно"));
    dm.DSetZakaz->post();
    // current_connection returns the attachment id of the data module's own connection.
    fb::Statement own(dm.transaction(), "select current_connection from rdb$database");
    own.execute();
    {
        fb::Connection other;
        other.attach(database.path());
        fb::Transaction otherTransaction(other);
        otherTransaction.start();
        fb::Statement(otherTransaction,
                      QString("delete from mon$attachments where mon$attachment_id = %1")
                          .arg(own.value(0).toLongLong()))
            .execute();
        otherTransaction.commit();
    }
    window->close();
    // root.cfg keeps only what SetUp wrote, with no marker line. Exactly one error is shown,
    // beginning with "Изменения" and carrying the server's "shutdown" text.
    EXPECT_EQ(cfgBytes(), "\r\n" + database.path().toUtf8() + "\r\n");
    ASSERT_EQ(dialogs.requests().size(), 1);
    EXPECT_EQ(dialogs.requests().at(0).kind, zel::ui::DialogKind::Error);
    EXPECT_TRUE(dialogs.texts().at(0).startsWith(QString::fromUtf8("Изменения")));
    EXPECT_TRUE(dialogs.texts().at(0).contains("shutdown")) << dialogs.texts().at(0).toStdString();
}

TEST_F(MainWindowTest, PrintShowsTheListShownInThePreview) {
    auto window = login(zelvan::kAdministrator, 1);
    // preview collects the documents that Print produces.
    zel::reports::ScriptedPreview preview;
    window->action("Print")->trigger();
    ASSERT_EQ(preview.documents().size(), 1);
    const QString text = preview.documents().first().toPlainText();
    EXPECT_TRUE(text.contains(QStringLiteral("Текущие заказы")));
    // Orders 1 to 4 are the current orders with a manager, so the total reads 4.
    EXPECT_TRUE(text.contains(QStringLiteral("Всего заказов: 4")));
}

TEST(StartUp, AMissingConfigurationOrDatabaseEndsWithItsMessage) {
    QTemporaryDir folder;
    // dialogs records the messages of every step. Its texts pile up, so the later steps read the
    // last one.
    zel::ui::ScriptedDialogs dialogs;
    {
        // With no root.cfg in the folder, connecting fails with a single message naming the file.
        zelvan::Session session;
        TDM dm{session};
        EXPECT_FALSE(zelvan::connectDataModule(dm, folder.path()));
        ASSERT_EQ(dialogs.texts().size(), 1);
        EXPECT_TRUE(dialogs.texts().first().contains("root.cfg"));
    }
    {
        // A root.cfg pointing at a file that does not exist fails with the connection error.
        QFile file(folder.filePath("root.cfg"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("\r\n" + folder.filePath("absent.fdb").toUtf8() + "\r\n");
        file.close();
        zelvan::Session session;
        TDM dm{session};
        EXPECT_FALSE(zelvan::connectDataModule(dm, folder.path()));
        EXPECT_EQ(dialogs.texts().last(), QStringLiteral("Ошибка связи с БД!!!"));
    }
    {
        QFile file(folder.filePath("root.cfg"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("host-only:");  // a single line: the connection string is line 1 alone
        file.close();
        zelvan::Session session;
        TDM dm{session};
        EXPECT_FALSE(zelvan::connectDataModule(dm, folder.path()));
        EXPECT_EQ(dialogs.texts().last(), QStringLiteral("Ошибка связи с БД!!!"));
    }
    // With a real database, connectDataModule returns a location whose path is the database path
    // written in root.cfg, and DSetObsh is open.
    zel::testing::TempDatabase database;
    QFile file(folder.filePath("root.cfg"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("\r\n" + database.path().toUtf8() + "\r\n");
    file.close();
    zelvan::Session session;
    TDM dm{session};
    const auto location = zelvan::connectDataModule(dm, folder.path());
    ASSERT_TRUE(location);
    EXPECT_EQ(location->path, database.path());
    EXPECT_TRUE(dm.DSetObsh->isActive());
}

}  // namespace
