/*
 * Drives the order state window (TfrmSost) on the order the production fixture opens, checking
 * what it shows, what it stores and how it reacts when another workstation changes or locks the
 * same rows. The fixture adds three material types with different TIPVISIBLE values and four
 * materials with balances, plus one print part, then commits, so each test starts from committed
 * data. Each test opens a fresh window with open() and inspects the data module's datasets, the
 * database and the recorded dialog requests. Modal editors are driven from QTimer::singleShot
 * callbacks queued before the click that opens them, so the callback runs while the click is still
 * waiting on the editor. Changes by another seat go through a separate connection to the same
 * database file.
 */
#include "production/frm_sost.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPointer>
#include <QSettings>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>

#include "core/fb/connection.h"
#include "core/fb/statement.h"
#include "core/fb/transaction.h"
#include "core/schema/columns.h"
#include "production/frm_zak_mat.h"
#include "production/frm_zak_proc.h"
#include "production_fixture.h"
#include "reports/scripted_preview.h"
#include "support/another_seat.h"
#include "support/grid_typing.h"
#include "support/ticket_document.h"
#include "support/typing.h"
#include "support/widget_driver.h"
#include "ui/db_grid.h"

namespace {

namespace col = zel::col;
using production::testing::lines;
using zel::testing::child;
using zel::testing::click;
using zel::testing::retype;

class OrderStateWindowTest : public production::testing::OrderStateTest {
  protected:
    void SetUp() override {
        OrderStateTest::SetUp();
        // Of these three types the window's tabs show "Бумага" and "Хозтовары" only, so the type
        // with TIPVISIBLE 2 is left out of the tabs.
        execute("insert into TIPMATERIALS (KOD, NAME, TIPVISIBLE) values (1, 'Бумага', 0)");
        execute("insert into TIPMATERIALS (KOD, NAME, TIPVISIBLE) values (2, 'Отделка', 2)");
        execute("insert into TIPMATERIALS (KOD, NAME, TIPVISIBLE) values (3, 'Хозтовары', 1)");
        // Type 1 gets balances 30, 10 and 20, which the balance sort turns into Мелованная,
        // Картон, Офсетная; type 3 holds only Клей.
        addMaterial(1, 1, "Офсетная", 30);
        addMaterial(2, 1, "Мелованная", 10);
        addMaterial(3, 1, "Картон", 20);
        addMaterial(4, 3, "Клей", 5);
        // These part values surface as the order's paper "A(S1) " and as the ticket's device
        // "Ryobi".
        addPart(1, 0, "Лист", "NAMELIST, POSTAVBUM, NAMEPRINT, PAINTLEFT", "'A', 'S1', 'Ryobi', 1");
        commit();
    }

    void TearDown() override {
        // The QPointer is null once the window has deleted itself, so only a window still alive is
        // closed here.
        if (window) {
            window->close();
        }
        OrderStateTest::TearDown();
    }

    void addMaterial(int kod, int type, const QString& name, double balance) {
        execute(QStringLiteral("insert into MATERIALS (KOD, KOD_TIP, NAME, EDIZM, OSTATOK) values "
                               "(%1, %2, '%3', 'лист', %4)")
                    .arg(kod)
                    .arg(type)
                    .arg(name)
                    .arg(balance));
    }

    // The window is given mainWindow, which stays disabled for as long as the window is open;
    // processEvents lets showing finish before the test acts.
    void open() {
        openOrder();
        window = new production::TfrmSost(dm, session, mainWindow);
        window->show();
        QApplication::processEvents();
    }

    QTabBar* typeTabs() { return child<QTabBar>(*window, "pgctrlTipMater"); }

    QStringList tabTexts(QTabBar* tabs) {
        QStringList texts;
        for (int tab = 0; tab < tabs->count(); ++tab) {
            texts << tabs->tabText(tab);
        }
        return texts;
    }

    QStringList materialNames() {
        QStringList names;
        // Reads the NAME column of the whole materials dataset in its current order, which is how
        // the sort order is checked.
        for (const QVariant& name : columnOf(*dm.DSetMaterials, col::materials::NAME)) {
            names << name.toString();
        }
        return names;
    }

    QString currentMaterial() { return dm.DSetMaterials->asString(col::materials::NAME); }

    // Another workstation runs `sql` and commits.
    void writeOnAnotherSeat(const char* sql) {
        // Uses its own connection to the same database file and commits before returning, so the
        // change is visible to later statements from this seat.
        zel::testing::commitOnAnotherSeat(database.path(), sql);
    }

    // The one message so far is the error box of a change another seat's change refused.
    bool reportedReread() const {
        // True only when exactly one dialog has been raised, it is an error box, and its text
        // begins with the reread message.
        return dialogs.requests().size() == 1 &&
               dialogs.requests().first().kind == zel::ui::DialogKind::Error &&
               dialogs.texts().first().startsWith(
                   "Запись изменена или удалена другим пользователем. Окно показывает то, что "
                   "он сохранил");
    }

    QWidget mainWindow;
    // Becomes null by itself when the window is deleted after closing, which the first test relies
    // on.
    QPointer<production::TfrmSost> window;
};

TEST_F(OrderStateWindowTest, OpeningShowsWarehouseTypesFillsThePaperAndDisablesTheMainWindow) {
    open();
    EXPECT_EQ(window->windowTitle(), "Состояние заказа");
    EXPECT_EQ(lines(tabTexts(typeTabs())), lines({"Бумага", "Хозтовары"}));
    EXPECT_EQ(dm.DSetTipMater->asString(col::tipmaterials::NAME), "Бумага");
    EXPECT_EQ(child<QTabWidget>(*window, "PageControl1")->currentIndex(), 0);
    EXPECT_FALSE(mainWindow.isEnabled());
    EXPECT_EQ(dm.DSetZakaz->asString(col::zakaz::PAPER), "A(S1) ");

    window->close();
    // Closing schedules deletion; flushing deferred deletes makes the QPointer null and brings
    // back the main window and all three type records.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
    EXPECT_TRUE(mainWindow.isEnabled());
    EXPECT_EQ(dm.DSetTipMater->recordCount(), 3);
}

// Another seat changed the quantity of a material row and the name of a process card and
// committed while this one changed them too: "Закрыть" and the card's "Принять" are
// refused with a Russian line, store nothing and show the other seat's value; the window
// stays, and the change made again is stored.
TEST_F(OrderStateWindowTest, AChangeRefusedByAnotherSeatsChangeIsShownAndCanBeMadeAgain) {
    execute("insert into ZAKMAT (KOD, KOD_ZAKAZ, NAME, VYDAT) values (1, 10, 'Клей', 5)");
    addCard(1);
    open();
    auto* ordered = child<zel::ui::DbGrid>(*window, "DBGrid2");
    // Column 4 of the ordered grid is the quantity to issue; 8 replaces the stored 5 in this seat
    // only.
    zel::testing::typeIntoCell(*ordered, 0, 4, "8");
    writeOnAnotherSeat("update ZAKMAT set VYDAT = 6 where KOD = 1");
    click(*window, "btnOK");

    // The refused save keeps the window open and stores nothing: the database holds the other
    // seat's 6, and the dataset is reread to show it.
    ASSERT_TRUE(reportedReread()) << lines(dialogs.texts());
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(selectValue("select VYDAT from ZAKMAT where KOD = 1").toDouble(), 6.0);
    EXPECT_EQ(dm.DSetZakMat->value(col::zakmat::VYDAT).toDouble(), 6.0);
    zel::testing::typeIntoCell(*ordered, 0, 4, "8");
    click(*window, "btnOK");
    // The second save raises no new dialog, and the window is either deleted or hidden.
    EXPECT_EQ(dialogs.requests().size(), 1) << lines(dialogs.texts());
    EXPECT_TRUE(window.isNull() || !window->isVisible());
    EXPECT_EQ(selectValue("select VYDAT from ZAKMAT where KOD = 1").toDouble(), 8.0);

    open();
    child<QTabWidget>(*window, "PageControl1")->setCurrentIndex(1);
    QString shownAfterRefusal;
    bool stayed = false;
    // The card editor is modal, so its typing, the other seat's rename and both OKs run from a
    // callback queued before "EditProc" is clicked.
    QTimer::singleShot(0, window, [&] {
        production::TfrmZakProc& editor = window->cardEditor();
        retype(editor, "DBEdit4", "Лак УФ");
        writeOnAnotherSeat("update ZAKPROC set NAME = 'Лак глянцевый' where KOD = 1");
        click(editor, "btnOK");
        stayed = editor.isVisible();
        shownAfterRefusal = child<QLineEdit>(editor, "DBEdit4")->text();
        retype(editor, "DBEdit4", "Лак УФ");
        click(editor, "btnOK");
        // A refusal that came again fails the test rather than leave the editor waiting.
        if (editor.isVisible()) {
            editor.reject();
        }
    });
    click(*window, "EditProc");
    EXPECT_TRUE(stayed);
    EXPECT_EQ(shownAfterRefusal, "Лак глянцевый");
    // The count includes the one error from the materials part above, since dialogs are recorded
    // across the whole test.
    EXPECT_EQ(dialogs.requests().size(), 2) << lines(dialogs.texts());
    EXPECT_TRUE(dialogs.texts().last().startsWith(
        "Запись изменена или удалена другим пользователем. Окно показывает то, что он сохранил"));
    EXPECT_FALSE(window->cardEditor().isVisible());
    EXPECT_EQ(selectValue("select NAME from ZAKPROC where KOD = 1").toString(), "Лак УФ");
}

// "Удалить" on a materials row another seat has changed, deleted or still holds: nothing
// is deleted on the stale list, the refusal says in Russian what happened, the list is read
// afresh, and a second "Удалить" deletes the row once the other seat has let it go.
TEST_F(OrderStateWindowTest, DeletingARowAnotherSeatChangedDeletedOrHoldsReadsTheListAfresh) {
    execute("insert into ZAKMAT (KOD, KOD_ZAKAZ, NAME, VYDAT) values (1, 10, 'Клей', 5)");
    commit();
    // Each deletion answers the confirmation with Yes first, so every "Удалить" adds one request
    // of its own before any refusal.
    const auto deleteRow = [this] {
        dialogs.answerNext(zel::ui::Answer::Yes);
        click(*window, "btnDel");
    };

    {  // changed and stored by the other seat
        open();
        writeOnAnotherSeat("update ZAKMAT set VYDAT = 6 where KOD = 1");
        deleteRow();
        // Two requests: the confirmation and the refusal; the row is kept and shows the other
        // seat's 6.
        ASSERT_EQ(dialogs.requests().size(), 2) << lines(dialogs.texts());
        EXPECT_TRUE(dialogs.texts().last().startsWith(
            "Запись изменена другим пользователем, и она не удалена. Список показывает то, что "
            "он сохранил"))
            << lines(dialogs.texts());
        EXPECT_EQ(dm.DSetZakMat->value(col::zakmat::VYDAT).toDouble(), 6.0);
        deleteRow();
        // The second attempt only adds its confirmation, and the row is gone from the list and,
        // after closing, from the table.
        EXPECT_EQ(dialogs.requests().size(), 3) << lines(dialogs.texts());
        EXPECT_TRUE(dm.DSetZakMat->isEmpty());
        window->close();
        EXPECT_EQ(count("select count(*) from ZAKMAT"), 0);
    }
    {  // deleted by the other seat
        execute("insert into ZAKMAT (KOD, KOD_ZAKAZ, NAME, VYDAT) values (2, 10, 'Клей', 5)");
        commit();
        open();
        writeOnAnotherSeat("delete from ZAKMAT where KOD = 2");
        deleteRow();
        EXPECT_EQ(dialogs.texts().last(), "Запись удалена другим пользователем.")
            << lines(dialogs.texts());
        EXPECT_TRUE(dm.DSetZakMat->isEmpty());
        window->close();
    }
    {  // held by the other seat, then let go
        execute("insert into ZAKMAT (KOD, KOD_ZAKAZ, NAME, VYDAT) values (3, 10, 'Клей', 5)");
        commit();
        open();
        // This connection's transaction updates row 3 without committing, which holds the row
        // until it is rolled back.
        fb::Connection other;
        other.attach(database.path());
        fb::Transaction held(other);
        held.start();
        fb::Statement(held, "update ZAKMAT set VYDAT = 7 where KOD = 3").execute();
        deleteRow();
        EXPECT_TRUE(dialogs.texts().last().startsWith(
            "Запись сейчас изменяет другой пользователь: пока он не сохранит или не отменит "
            "свою работу, удалить её нельзя."))
            << lines(dialogs.texts());
        // While the other transaction holds the row, the deletion is refused and the row stays
        // listed.
        EXPECT_FALSE(dm.DSetZakMat->isEmpty());
        held.rollback();
        deleteRow();
        EXPECT_TRUE(dm.DSetZakMat->isEmpty()) << lines(dialogs.texts());
        window->close();
        EXPECT_EQ(count("select count(*) from ZAKMAT"), 0);
    }
}

TEST_F(OrderStateWindowTest, SearchMovesToTheFirstMatchAndStaysWhenNothingMatches) {
    open();
    auto* find = child<QLineEdit>(*window, "edFind");
    // Lowercase "оф" finds "Офсетная", so the search ignores case.
    zel::testing::typeText(find, "оф");
    EXPECT_EQ(currentMaterial(), "Офсетная");
    // Adding a letter so nothing matches leaves the current row where it was.
    zel::testing::typeText(find, "x");
    EXPECT_EQ(currentMaterial(), "Офсетная");

    // Switching type clears the search box and puts the cursor on the new type's first material.
    typeTabs()->setCurrentIndex(1);
    EXPECT_TRUE(find->text().isEmpty());
    EXPECT_EQ(currentMaterial(), "Клей");
}

TEST_F(OrderStateWindowTest, ASortByBalanceOutlivesTypeChangesAndTheWindow) {
    open();
    // Sorting by balance puts the lowest first: Мелованная with 10.
    emit child<zel::ui::DbGrid>(*window, "DBGrid1")->titleClicked("OSTATOK");
    EXPECT_EQ(currentMaterial(), "Мелованная");
    typeTabs()->setCurrentIndex(1);
    typeTabs()->setCurrentIndex(0);
    EXPECT_EQ(lines(materialNames()), lines({"Мелованная", "Картон", "Офсетная"}));
    window->close();
    open();
    // After the window is closed and opened again the sort still applies, so the same material
    // comes first.
    EXPECT_EQ(currentMaterial(), "Мелованная");
}

TEST_F(OrderStateWindowTest, APendingHeaderEditSurvivesAddingAMaterialRow) {
    open();
    // The organisation is typed into the header but not saved before the material editor opens.
    retype(*window, "edOrg", "ООО Новая");
    QTimer::singleShot(0, window, [this] {
        production::TfrmZakMat& editor = window->materialEditor();
        EXPECT_TRUE(editor.isVisible());
        retype(editor, "DBEdit1", "Клей ПВА");
        click(editor, "btnOK");
    });
    click(*window, "btnAdd");
    // Both the unsaved header text and the new row end up in the dataset and in the database for
    // order 10.
    EXPECT_EQ(dm.DSetZakaz->asString(col::zakaz::NAMEORG), "ООО Новая");
    EXPECT_EQ(dm.DSetZakMat->asString(col::zakmat::NAME), "Клей ПВА");
    EXPECT_EQ(selectValue("select NAMEORG from ZAKAZ where KOD=10").toString(), "ООО Новая");
    EXPECT_EQ(count("select count(*) from ZAKMAT where KOD_ZAKAZ=10"), 1);
}

TEST_F(OrderStateWindowTest, AfterACardIsAddedTheMaterialTypeAndStageStayAsTheyWere) {
    open();
    typeTabs()->setCurrentIndex(1);
    child<QTabWidget>(*window, "PageControl1")->setCurrentIndex(1);
    // Stage 5 is chosen before adding, and the new card is stored with TIP 5 while the type tab
    // stays on "Хозтовары".
    window->selectStage(5);
    QTimer::singleShot(0, window, [this] {
        production::TfrmZakProc& editor = window->cardEditor();
        retype(editor, "DBEdit4", "Лак УФ");
        click(editor, "btnOK");
    });
    click(*window, "AddProc");
    EXPECT_EQ(dm.DSetTipMater->asString(col::tipmaterials::NAME), "Хозтовары");
    EXPECT_EQ(dm.DSetZakProcAll->asString(col::zakproc::NAME), "Лак УФ");
    EXPECT_EQ(selectValue("select TIP from ZAKPROC").toInt(), 5);
}

TEST_F(OrderStateWindowTest, CopyingFromAnEmptyTypeAddsNothingAndDeleteOnAnEmptyListAsksNothing) {
    // Type 3 is left with no materials, so copying from it has nothing to add.
    execute("delete from MATERIALS where KOD_TIP=3");
    commit();
    open();
    typeTabs()->setCurrentIndex(1);
    window->copyFromCatalogue();
    click(*window, "btnDel");
    EXPECT_TRUE(dm.DSetZakMat->isEmpty());
    // Pressing "Удалить" on an empty list raises no confirmation.
    EXPECT_TRUE(dialogs.requests().isEmpty());

    typeTabs()->setCurrentIndex(0);
    window->copyFromCatalogue();
    // Copying from the paper type fills POSTAV with the type's name.
    EXPECT_EQ(dm.DSetZakMat->asString(col::zakmat::POSTAV), "Бумага");
}

TEST_F(OrderStateWindowTest, PrintShowsTheRequisitionOrTheCardsIncludingUncommittedOnes) {
    open();
    zel::reports::ScriptedPreview previews;
    click(*window, "BitBtn1");
    child<QTabWidget>(*window, "PageControl1")->setCurrentIndex(1);
    window->selectStage(3);
    click(*window, "BitBtn3");
    click(*window, "BitBtn1");
    // One print from the materials page and one from the cards page after choosing stage 3; the
    // cards report has a single table captioned "ПЕЧАТЬ".
    ASSERT_EQ(previews.documents().size(), 2);
    EXPECT_EQ(previews.documents().at(0).name, "RepZakMat");
    const zel::reports::ReportDocument& cards = previews.documents().at(1);
    EXPECT_EQ(cards.name, "RepZakProc");
    ASSERT_EQ(cards.tables.size(), 1);
    EXPECT_EQ(cards.tables.first().caption, "ПЕЧАТЬ");
}

}  // namespace

namespace {

// "XJDF…" saves the order's job ticket, with what was typed into the header, under the
// name the save dialog returns; the dialog suggests "<order number>.xjdf" in the folder a
// ticket was last saved to.
TEST_F(OrderStateWindowTest, XjdfSavesTheOrdersTicketWhereTheSaveDialogSays) {
    const QString folderSetting = QStringLiteral("production/xjdfFolder");
    // The remembered folder is cleared first so the first suggestion is not taken from an earlier
    // run, and cleared again at the end.
    QSettings().remove(folderSetting);
    open();
    // Quotes, an ampersand and angle brackets must come back unchanged from the saved XML, so the
    // writer has to escape them.
    retype(*window, "edIzd", "Книга \"Быт & <нравы>\"");
    QTemporaryDir folder;
    // The chosen name has no extension, and the file appears as "талон.xjdf", so the extension is
    // added.
    dialogs.chooseFileNext(folder.filePath("талон"));
    click(*window, "btnXjdf");
    ASSERT_EQ(dialogs.fileRequests().size(), 1);
    // The first suggestion is the order number with the .xjdf extension.
    EXPECT_EQ(QFileInfo(dialogs.fileRequests()[0].suggestedName).fileName(), "7.xjdf");
    QFile saved(folder.filePath("талон.xjdf"));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const zel::testing::TicketDocument ticket(saved.readAll());
    EXPECT_EQ(ticket.schemaErrors(), "");
    EXPECT_EQ(ticket.text("/x:XJDF/@JobID"), "7");
    EXPECT_EQ(ticket.text("/x:XJDF/@DescriptiveName"), "Книга \"Быт & <нравы>\"");
    EXPECT_EQ(ticket.text("//x:Company/@OrganizationName"), "ООО Ромашка");
    EXPECT_EQ(ticket.text("//x:Device/@DescriptiveName"), "Ryobi");
    // A successful save shows no message box.
    EXPECT_TRUE(dialogs.requests().isEmpty());

    click(*window, "btnXjdf");
    ASSERT_EQ(dialogs.fileRequests().size(), 2);
    // The second suggestion sits in the folder just saved to.
    EXPECT_EQ(dialogs.fileRequests()[1].suggestedName, QDir(folder.path()).filePath("7.xjdf"));
    QSettings().remove(folderSetting);
}

}  // namespace
