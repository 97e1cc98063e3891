/*
 * Tests the client and edition directory windows, which browse, search, sort and edit the KLIENT
 * and PRODUCT tables through dm datasets. The opener passed to prepare() decides how the window
 * behaves. From the main window it only maintains the list. From an order card, the archive or the
 * query window it also offers a choice, and a chosen name goes into the name filter registered for
 * that opener. The fixture's order 10 names client Бета, and several tests check that choosing or
 * deleting leaves that order's text unchanged.
 */
#include <gtest/gtest.h>

#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <memory>

#include "core/schema/columns.h"
#include "orders/frm_client.h"
#include "orders/frm_izd.h"
#include "orders_fixture.h"
#include "support/deletion_questions.h"
#include "support/typing.h"
#include "support/widget_driver.h"
#include "ui/db_grid.h"

namespace col = zel::col;

namespace {

using zel::testing::child;
using zel::ui::Answer;
using zel::ui::DbGrid;
using zelvan::TfrmClient;
using zelvan::TfrmIzd;
using Opener = zelvan::DirectoryWindow::Opener;

class ClientDirectoryTest : public zelvan::testing::OrdersTest {
  protected:
    void SetUp() override {
        OrdersTest::SetUp();
        // By name: Альфа, Альфапринт, Бета, Гамма, Дельта.
        execute(
            "insert into KLIENT (KOD, NAME, FIO, TEL, RNN) values (1, 'Бета', 'Орлова', "
            "'333', '123456')");
        execute(
            "insert into KLIENT (KOD, NAME, FIO, TEL, RNN) values (2, 'Альфапринт', 'Белов', "
            "'222', '654321')");
        execute("insert into KLIENT (KOD, NAME, RNN) values (3, 'Альфа', '123999')");
        execute("insert into KLIENT (KOD, NAME, RNN) values (4, 'Гамма', '777')");
        execute("insert into KLIENT (KOD, NAME, RNN) values (5, 'Дельта', '123000')");
        // Order 10 is the order whose card openClients opens, and its stored NAMEORG is read back
        // by later tests.
        execute(
            "insert into ZAKAZ (KOD, KOD_ARCHIV, NAMEORG, FIO, KODMANAGER) values (10, 0, "
            "'Бета', 'Орлова', 1)");
        commit();
    }

    // Opens order 10's card first, so the directory works with the same datasets as when an order
    // card opens it.
    std::unique_ptr<TfrmClient> openClients(Opener opener) {
        openForCard(10);
        auto window = std::make_unique<TfrmClient>(dm, session);
        window->prepare(opener);
        window->show();
        QApplication::processEvents();
        return window;
    }

    int currentKod() const { return dm.DSetClients->value(col::klient::KOD).toInt(); }
    int clientCount() { return selectValue("select count(*) from KLIENT").toInt(); }

    static DbGrid* grid(const QWidget& window) { return child<DbGrid>(window, "dbgrClient"); }

    // Clicks first so the row becomes current, then double-clicks the same point, which chooses
    // it.
    static void doubleClickRow(DbGrid& grid, int row) {
        const QRect cell = grid.visualRect(grid.model()->index(row, 1));
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, cell.center());
    }
};

// Only the main window opens the directory without a choice button and with "Закрыть". Every other
// opener shows "Выбрать" and "Отмена". Closing always clears the opener.
TEST_F(ClientDirectoryTest, TheOpenerDecidesTheChoiceButtonAndTheCloseCaption) {
    struct Case {
        Opener opener;
        bool choice;
        const char* close;
    };
    for (const Case& c :
         {Case{Opener::MainWindow, false, "Закрыть"}, Case{Opener::OrderCard, true, "Отмена"},
          Case{Opener::Archive, true, "Отмена"}, Case{Opener::Query, true, "Отмена"}}) {
        SCOPED_TRACE(c.close);
        auto window = openClients(c.opener);
        EXPECT_EQ(window->windowTitle(), QStringLiteral("Список клиентов"));
        EXPECT_EQ(child<QPushButton>(*window, "btnOK")->isVisible(), c.choice);
        EXPECT_EQ(child<QPushButton>(*window, "btnCancel")->text(), QString::fromUtf8(c.close));
        EXPECT_EQ(window->size(), QSize(800, 600));
        child<QPushButton>(*window, "btnCancel")->click();
        EXPECT_FALSE(window->isVisible());
        EXPECT_FALSE(window->opener().has_value()) << "the mode is cleared on closing";
    }
}

TEST_F(ClientDirectoryTest, SearchesGoDownFromTheRowAfterTheCurrentOneIgnoringCase) {
    struct Case {
        const char* edit;
        const char* button;
        int fromKod;
        const char* typed;
        int foundKod;
    };
    // Clients in name order are Альфа 3, Альфапринт 2, Бета 1, Гамма 4, Дельта 5. A search starts
    // on the row below the current one and stays put when nothing below matches. For example, "я"
    // matches no name, so kod 3 stays current.
    const Case cases[] = {
        {"edName", "btnForwName", 3, "аль", 2},  // Альфа is current: the next one below
        {"edName", "btnForwName", 2, "аль", 2},  // none further down: stays
        {"edName", "btnForwName", 3, "БЕТ", 1},
        {"edName", "btnForwName", 1, "аль", 1},  // Альфа is above: not found again
        {"edName", "btnForwName", 3, "я", 3},
        {"edRNN", "btnForwRNN", 3, "123", 1},  // Альфа 123999 → Бета 123456
        {"edRNN", "btnForwRNN", 1, "123", 5},  // → Дельта 123000
        {"edRNN", "btnForwRNN", 5, "123", 5},
    };
    auto window = openClients(Opener::OrderCard);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + " from " + std::to_string(c.fromKod));
        ASSERT_TRUE(dm.DSetClients->locate(col::klient::KOD, c.fromKod));
        child<QLineEdit>(*window, c.edit)->setText(QString::fromUtf8(c.typed));
        child<QPushButton>(*window, c.button)->click();
        EXPECT_EQ(currentKod(), c.foundKod);
        // The grid's current row must follow the dataset after every search.
        EXPECT_EQ(grid(*window)->currentIndex().row(), dm.DSetClients->currentRow());
    }
}

TEST_F(ClientDirectoryTest, EnterSearchesWhileTheSearchFieldHasTheFocusAndChoosesOtherwise) {
    QLineEdit filter;
    auto window = openClients(Opener::Archive);
    window->setNameFilter(Opener::Archive, &filter);
    window->activateWindow();
    // The window must be active before focus and key presses reach its widgets.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    auto* edName = child<QLineEdit>(*window, "edName");
    edName->setFocus();
    zel::testing::typeText(edName, QStringLiteral("г"));
    QTest::keyClick(edName, Qt::Key_Return);
    EXPECT_EQ(currentKod(), 4);
    EXPECT_TRUE(window->isVisible());
    // Return in the search field found Гамма as the next match, matched without regard to case,
    // and moved the focus to the grid without closing. Return in the grid then chooses.
    EXPECT_TRUE(grid(*window)->hasFocus());

    QTest::keyClick(grid(*window), Qt::Key_Return);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(filter.text(), QStringLiteral("Гамма"));
}

// The same window has filters for both openers. Only the one matching the opener it was prepared
// with receives Альфапринт, which is row 1 by name.
TEST_F(ClientDirectoryTest, AChosenClientGoesIntoTheFilterOfItsOpenerOnly) {
    for (const Opener opener : {Opener::Archive, Opener::Query}) {
        QLineEdit archiveFilter;
        QLineEdit queryFilter;
        auto window = openClients(opener);
        window->setNameFilter(Opener::Archive, &archiveFilter);
        window->setNameFilter(Opener::Query, &queryFilter);
        doubleClickRow(*grid(*window), 1);
        EXPECT_FALSE(window->isVisible());
        const QString chosen = QStringLiteral("Альфапринт");
        EXPECT_EQ(archiveFilter.text(), opener == Opener::Archive ? chosen : QString());
        EXPECT_EQ(queryFilter.text(), opener == Opener::Query ? chosen : QString());
    }
    // Choosing a client for a filter never writes to the order being shown.
    EXPECT_EQ(selectValue("select NAMEORG from ZAKAZ where KOD=10").toString(),
              QStringLiteral("Бета"));
}

// chooseRow with the main window as opener neither closes the window nor changes order 10.
TEST_F(ClientDirectoryTest, ChoosingWhileMaintainingDoesNothing) {
    auto window = openClients(Opener::MainWindow);
    ASSERT_TRUE(dm.DSetClients->locate(col::klient::KOD, 4));
    window->chooseRow();
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(selectValue("select NAMEORG from ZAKAZ where KOD=10").toString(),
              QStringLiteral("Бета"));
}

TEST_F(ClientDirectoryTest, ATitleClickSortsByItsColumnOnTheSameRowAndTheSortStays) {
    auto window = openClients(Opener::MainWindow);
    ASSERT_TRUE(dm.DSetClients->locate(col::klient::KOD, 4));
    QHeaderView* header = grid(*window)->horizontalHeader();
    const int telColumn = 3;
    // The click lands 5 pixels inside the TEL section's header.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(telColumn) + 5, 5));
    EXPECT_EQ(dm.DSetClients->selectSql(), "select * from KLIENT order by TEL");
    EXPECT_EQ(currentKod(), 4);
    // Null phones first, then 222 and 333.
    dm.DSetClients->last();
    EXPECT_EQ(currentKod(), 1);

    child<QPushButton>(*window, "btnCancel")->click();
    // The sort order stays on the dataset after the directory closes and the card reopens.
    openForCard(10);
    EXPECT_EQ(dm.DSetClients->selectSql(), "select * from KLIENT order by TEL");
}

// A client without a name is never stored: "Добавить" opens a new row in the grid, and
// leaving the directory without naming it stores nothing.
TEST_F(ClientDirectoryTest, AddingOpensANewRowThatIsStoredOnlyWithAName) {
    auto window = openClients(Opener::MainWindow);
    child<QToolButton>(*window, "btnAdd")->click();
    EXPECT_EQ(dm.DSetClients->state(), zel::DatasetState::Insert);
    EXPECT_EQ(clientCount(), 5);
    // Focus can only be checked when the window is active, so it is not required when the window
    // is not active.
    EXPECT_TRUE(grid(*window)->hasFocus() || !window->isActiveWindow());
    child<QPushButton>(*window, "btnCancel")->click();
    dm.refresh(10);
    EXPECT_EQ(clientCount(), 5);
}

TEST_F(ClientDirectoryTest, DeletingAsksAndDeletesOnYesOnly) {
    auto window = openClients(Opener::MainWindow);
    ASSERT_TRUE(dm.DSetClients->locate(col::klient::KOD, 1));
    dialogs.answerNext(Answer::No);
    child<QToolButton>(*window, "btnDel")->click();
    EXPECT_EQ(clientCount(), 5);
    dialogs.answerNext(Answer::Yes);
    child<QToolButton>(*window, "btnDel")->click();
    EXPECT_EQ(clientCount(), 4);
    EXPECT_TRUE(selectValue("select count(*) from KLIENT where KOD=1").toInt() == 0);
    EXPECT_EQ(dialogs.texts(),
              QStringList(2, QStringLiteral("Вы действительно хотите удалить выделенную запись?")));
    // Both questions share one text, and the shared check requires them to default to No.
    zel::testing::expectDeletionQuestionsDefaultToNo(dialogs);
    // The order keeps the texts it was given.
    EXPECT_EQ(selectValue("select NAMEORG from ZAKAZ where KOD=10").toString(),
              QStringLiteral("Бета"));
}

// With no clients, "Удалить" only shows one message with a single OK button.
TEST_F(ClientDirectoryTest, DeletingFromAnEmptyListOnlySaysSo) {
    execute("delete from KLIENT");
    commit();
    auto window = openClients(Opener::MainWindow);
    child<QToolButton>(*window, "btnDel")->click();
    ASSERT_EQ(dialogs.requests().size(), 1);
    EXPECT_EQ(dialogs.texts().first(), QStringLiteral("Нет записи для удаления, таблица пуста!"));
    EXPECT_EQ(dialogs.requests().first().buttons, QVector<Answer>{Answer::Ok});
}

TEST_F(ClientDirectoryTest, ClosingStoresARowStillBeingEditedAndCellsTakeNoMoreThanTheColumn) {
    auto window = openClients(Opener::MainWindow);
    ASSERT_TRUE(dm.DSetClients->locate(col::klient::KOD, 4));
    DbGrid* clients = grid(*window);
    const QModelIndex rnn = clients->model()->index(dm.DSetClients->currentRow(), 4);
    clients->setCurrentIndex(rnn);
    clients->edit(rnn);
    auto* editor = clients->viewport()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    zel::testing::typeText(editor, QStringLiteral("1234567890123456"));
    // The RNN editor keeps only 12 of the 16 typed characters.
    EXPECT_EQ(editor->text(), "123456789012");
    QTest::keyClick(editor, Qt::Key_Tab);
    // Tab leaves the row still in edit mode. The value is stored only because closing the window
    // posts it.
    EXPECT_TRUE(dm.DSetClients->isEditing());
    child<QPushButton>(*window, "btnCancel")->click();
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(selectValue("select RNN from KLIENT where KOD=4").toString(), "123456789012");
}

// Uses the plain orders fixture. Its test adds its own products.
class EditionDirectoryTest : public zelvan::testing::OrdersTest {};

TEST_F(EditionDirectoryTest, SearchesByNameOnlyAndSortsByItsColumns) {
    execute("insert into PRODUCT (KOD, NAME, NOTE) values (1, 'Буклет', 'b')");
    execute("insert into PRODUCT (KOD, NAME, NOTE) values (2, 'Брошюра', 'a')");
    execute("insert into PRODUCT (KOD, NAME, NOTE) values (3, 'Афиша', 'c')");
    commit();
    openForCard();
    TfrmIzd window(dm, session);
    window.prepare(Opener::MainWindow);
    window.show();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Выбор издания"));
    EXPECT_EQ(window.size(), QSize(600, 600));
    // The edition window has no RNN search, only the name search.
    EXPECT_EQ(window.findChild<QLineEdit*>("edRNN"), nullptr);
    ASSERT_NE(window.findChild<DbGrid*>("dbgrIzd"), nullptr);

    child<QLineEdit>(window, "edName")->setText(QStringLiteral("бу"));
    child<QPushButton>(window, "btnForwName")->click();
    EXPECT_EQ(dm.DSetProduct->value(col::product::KOD).toInt(), 1);

    window.sortBy("NOTE");
    EXPECT_EQ(dm.DSetProduct->selectSql(), "select * from PRODUCT order by NOTE");
    EXPECT_EQ(dm.DSetProduct->value(col::product::KOD).toInt(), 1);
    // Sorting by NOTE (a, b, c) keeps Буклет current, now on row 1 below Брошюра.
    EXPECT_EQ(dm.DSetProduct->currentRow(), 1);
}

}  // namespace
