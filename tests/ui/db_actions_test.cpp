/*
 * Tests what happens when a post is blocked by another connection's uncommitted update of the same
 * row. The server's conflict text must appear in one error dialog, the dataset must stay in Edit,
 * and the user's typed text must be kept. The fixture commits two KLIENT rows and opens a dataset
 * over them. It also attaches a second connection to the same database file with its own open
 * transaction. ScriptedDialogs records each dialog request, so its count and text can be checked.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include "core/fb/error.h"
#include "core/schema/columns.h"
#include "support/typing.h"
#include "ui/db_actions.h"
#include "ui/db_grid.h"
#include "ui/field_link.h"
#include "ui/scripted_dialogs.h"
#include "ui_database.h"

namespace col = zel::col;

namespace {

using zel::Dataset;
using zel::DatasetState;
using zel::ui::DialogKind;

// Two clients committed; a second attachment to the same database file plays another
// workstation.
class LockConflictTest : public zel::testing::UiDatabaseTest {
  protected:
    void SetUp() override {
        UiDatabaseTest::SetUp();
        execute("insert into KLIENT (KOD, NAME) values (1, 'Старое имя')");
        execute("insert into KLIENT (KOD, NAME) values (2, 'Второй')");
        // The inserts are committed so the second attachment can see and update them; the
        // fixture's transaction is then restarted for the dataset to read in.
        transaction.commit();
        transaction.start();
        clients = tableDataset("KLIENT", "select * from KLIENT order by KOD");
        clients->open();
        // A separate attachment to the same file, so its row lock conflicts with the dataset's
        // update as another workstation's would.
        other.attach(database.path());
        otherTransaction.start();
    }

    // The other workstation changes the first client and keeps its transaction open.
    void otherWorkstationUpdatesFirstClient() {
        // Left uncommitted: row KOD 1 stays locked by otherTransaction until it commits or rolls
        // back.
        fb::Statement(otherTransaction, "update KLIENT set NAME = 'Чужое' where KOD = 1").execute();
    }

    // Exactly one dialog, of the error kind, whose text carries the server's conflict message; a
    // second dialog or another kind fails the check.
    bool reportedConflict() const {
        return dialogs.requests().size() == 1 &&
               dialogs.requests().first().kind == DialogKind::Error &&
               dialogs.texts().first().contains("update conflicts with concurrent update");
    }

    std::unique_ptr<Dataset> clients;
    fb::Connection other;
    // Built from other, which is declared just above it and so is constructed first.
    fb::Transaction otherTransaction{other};
    zel::ui::ScriptedDialogs dialogs;
    QWidget window;
};

TEST_F(LockConflictTest, AFailedPostShowsTheServersTextAndKeepsTheUsersEdit) {
    auto* name = new QLineEdit(&window);
    zel::ui::bindLineEdit(name, *clients, col::klient::NAME);
    window.show();
    name->selectAll();
    zel::testing::typeText(name, QString::fromUtf8("Моё имя"));
    otherWorkstationUpdatesFirstClient();

    // postOrShowError returns false when the post fails, after it has shown the error.
    EXPECT_FALSE(zel::ui::postOrShowError(&window, *clients));
    EXPECT_TRUE(reportedConflict()) << dialogs.texts().join("|").toStdString();
    EXPECT_EQ(clients->state(), DatasetState::Edit);
    EXPECT_EQ(clients->asString(col::klient::NAME), QString::fromUtf8("Моё имя"));
    EXPECT_EQ(name->text(), QString::fromUtf8("Моё имя"));

    // Once the other workstation gives up, the same edit posts.
    otherTransaction.rollback();
    // With the lock released, the edit kept in the dataset posts; the count of one at the end
    // shows this post raised no second dialog.
    EXPECT_TRUE(zel::ui::postOrShowError(&window, *clients));
    EXPECT_EQ(clients->state(), DatasetState::Browse);
    EXPECT_EQ(selectValue("select NAME from KLIENT where KOD = 1").toString(),
              QString::fromUtf8("Моё имя"));
    EXPECT_EQ(dialogs.requests().size(), 1);
}

TEST_F(LockConflictTest, LeavingAGridRowWhosePostFailsStaysOnTheRow) {
    zel::ui::DbGrid grid(&window);
    grid.setDataset(clients.get());
    grid.setColumns({{col::klient::NAME, "Наименование"}});
    grid.setEditable(true);
    grid.resize(300, 200);
    window.resize(300, 200);
    window.show();
    QApplication::processEvents();
    // setData on the model puts row 0 into Edit, as the checks after the click confirm.
    ASSERT_TRUE(grid.model()->setData(grid.model()->index(0, 0), QString::fromUtf8("Моё имя")));
    otherWorkstationUpdatesFirstClient();

    const QRect second = grid.visualRect(grid.model()->index(1, 0));
    // Moving to row 1 first tries to post row 0; the post fails, so the grid and the dataset both
    // stay on row 0.
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, Qt::NoModifier, second.center());
    QApplication::processEvents();
    EXPECT_TRUE(reportedConflict()) << dialogs.texts().join("|").toStdString();
    EXPECT_EQ(clients->currentRow(), 0);
    EXPECT_EQ(clients->state(), DatasetState::Edit);
    EXPECT_EQ(clients->asString(col::klient::NAME), QString::fromUtf8("Моё имя"));
    EXPECT_EQ(grid.currentIndex().row(), 0);
    EXPECT_EQ(grid.selectedRows(), QList<int>({0}));
}

}  // namespace
