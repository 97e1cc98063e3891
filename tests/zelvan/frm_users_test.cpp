/*
 * Tests the user-management window: three grids that list the users of roles 0, 1 and 2, buttons
 * enabled by how many users each role has, and adding, deleting and editing through the editor
 * dialog. The fixture comes from DataModuleTest, which gives it dm, session, dialogs, execute and
 * selectValue. addUsers inserts rows by role, and openWindow runs the refresh cycle over the four
 * user datasets before showing the window. Each test opens the window only after its rows exist,
 * so grids and buttons reflect those rows.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

#include "core/schema/columns.h"
#include "support/data_module_fixture.h"
#include "support/deletion_questions.h"
#include "support/typing.h"
#include "support/widget_driver.h"
#include "ui/db_grid.h"
#include "zelvan/dialog_cycle.h"
#include "zelvan/frm_users.h"

namespace col = zel::col;

namespace {

using zel::testing::child;
using zel::testing::click;
using zel::ui::Answer;
using zel::ui::DbGrid;
using zelvan::TfrmUsers;

class UsersWindowTest : public zelvan::testing::DataModuleTest {
  protected:
    // Users of each role named by role and number: admin1, admin2, man1, techn1, ...
    void addUsers(int admins, int managers, int technologists) {
        // Codes come from the generator, so repeated calls never collide; for example addUsers(2,
        // 1, 0) inserts admin1 and admin2 with TIP_USER 0 and man1 with TIP_USER 1, all with
        // password p.
        const auto add = [this](const char* prefix, int count, int role) {
            for (int i = 1; i <= count; ++i) {
                execute(QStringLiteral("insert into USERS (KOD_USER, NAME_USER, PASS_USER, "
                                       "TIP_USER) values (gen_id(USERS_KOD_USER_GEN, 1), "
                                       "'%1%2', 'p', %3)")
                            .arg(prefix)
                            .arg(i)
                            .arg(role));
            }
        };
        add("admin", admins, 0);
        add("man", managers, 1);
        add("techn", technologists, 2);
    }

    // The main window's wrapper: the refresh cycle opening the role lists, then the window.
    void openWindow() {
        // The refresh cycle is given the three role datasets and the full users list.
        zelvan::enterDialogCycle(dm, {dm.DSetAdmin, dm.DSetMan, dm.DSetTechn, dm.DSetUsers},
                                 QVariant());
        users.show();
        // Lets the show and layout finish before tests read sizes or enabled states.
        QApplication::processEvents();
    }

    bool enabled(const char* name) { return child<QWidget>(users, name)->isEnabled(); }

    // Built on the fixture's data module and session, so it sees the rows the fixture inserts.
    TfrmUsers users{dm, session};
};

// At the size the main window opens it with, each list shows at least eight users.
TEST_F(UsersWindowTest, EachListShowsAtLeastEightUsers) {
    // Each viewport must hold eight default rows; for example, with 30-pixel rows a grid needs a
    // viewport at least 240 pixels high.
    users.resize(760, 480);
    openWindow();
    for (const char* name : {"dbgrAdm", "dbgrMan", "dbgrTechn"}) {
        SCOPED_TRACE(name);
        const auto* grid = child<QTableView>(users, name);
        EXPECT_GE(grid->viewport()->height(), 8 * grid->verticalHeader()->defaultSectionSize());
    }
}

// Each grid lists its role's users in column 0 in name order and titles that column the same way.
TEST_F(UsersWindowTest, ShowsEachRoleInItsGroupByName) {
    addUsers(2, 1, 1);
    openWindow();
    EXPECT_EQ(users.windowTitle(), QString::fromUtf8("Управление пользователями"));
    const auto names = [this](const char* gridName) {
        QStringList shown;
        auto* grid = child<DbGrid>(users, gridName);
        for (int row = 0; row < grid->model()->rowCount(); ++row) {
            shown.append(grid->model()->index(row, 0).data().toString());
        }
        EXPECT_EQ(grid->model()->headerData(0, Qt::Horizontal).toString(),
                  QString::fromUtf8("Имя пользователя"));
        return shown;
    };
    EXPECT_EQ(names("dbgrAdm"), QStringList({"admin1", "admin2"}));
    EXPECT_EQ(names("dbgrMan"), QStringList({"man1"}));
    EXPECT_EQ(names("dbgrTechn"), QStringList({"techn1"}));
}

// Deleting an administrator is enabled only with two or more, so the last one stays. The managers'
// and technologists' grid, edit and delete controls are enabled only when that role has a row. The
// add buttons and the administrators' grid and edit button are always enabled. For example {2, 1,
// 0} enables admin deletion and the manager controls but not the technologist ones.
TEST_F(UsersWindowTest, ButtonsFollowHowManyUsersEachRoleHas) {
    struct Case {
        int admins, managers, technologists;
        bool delAdmin, managerRows, technologistRows;
    };
    const Case cases[] = {
        {1, 0, 0, false, false, false},
        {2, 1, 0, true, true, false},
        {1, 0, 3, false, false, true},
        {3, 2, 2, true, true, true},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(testing::Message()
                     << each.admins << " " << each.managers << " " << each.technologists);
        // Each case empties USERS and opens the window again, so its states come from that case's
        // rows alone.
        users.hide();
        execute("delete from USERS");
        addUsers(each.admins, each.managers, each.technologists);
        openWindow();
        EXPECT_EQ(enabled("btnDelAdmin"), each.delAdmin);
        EXPECT_TRUE(enabled("btnAddAdmin"));
        EXPECT_TRUE(enabled("btnEditAdmin"));
        EXPECT_TRUE(enabled("dbgrAdm"));
        for (const char* name : {"dbgrMan", "btnEditMan", "btnDelMan"}) {
            EXPECT_EQ(enabled(name), each.managerRows) << name;
        }
        for (const char* name : {"dbgrTechn", "btnEditTechn", "btnDelTechn"}) {
            EXPECT_EQ(enabled(name), each.technologistRows) << name;
        }
        EXPECT_TRUE(enabled("btnAddMan"));
        EXPECT_TRUE(enabled("btnAddTechn"));
    }
}

// The first manager is added through the editor in AddMan mode, with the same password typed into
// DBEdit2 and Edit1. Pressing BitBtn1 closes the editor, enables the managers' controls and stores
// the row with TIP_USER 1.
TEST_F(UsersWindowTest, TheFirstManagerAddedEnablesTheManagersGridAndButtons) {
    addUsers(1, 0, 0);
    openWindow();
    ASSERT_FALSE(enabled("btnEditMan"));

    click(users, "btnAddMan");
    zelvan::TfrmAddEditUser* editor = users.editor();
    ASSERT_TRUE(editor->isVisible());
    EXPECT_EQ(editor->mode(), zelvan::TfrmAddEditUser::Mode::AddMan);
    zel::testing::typeText(child<QLineEdit>(*editor, "DBEdit1"), QString::fromUtf8("Смирнов"));
    zel::testing::typeText(child<QLineEdit>(*editor, "DBEdit2"), "2222");
    zel::testing::typeText(child<QLineEdit>(*editor, "Edit1"), "2222");
    click(*editor, "BitBtn1");

    EXPECT_FALSE(editor->isVisible());
    for (const char* name : {"dbgrMan", "btnEditMan", "btnDelMan"}) {
        EXPECT_TRUE(enabled(name)) << name;
    }
    EXPECT_EQ(selectValue("select TIP_USER from USERS where NAME_USER = 'Смирнов'").toInt(), 1);
}

// The question offers Yes and No and defaults to No. No keeps both administrators; Yes deletes
// admin2 from the table, leaving one and so disabling its delete. Deleting the only manager then
// disables the managers' grid and buttons.
TEST_F(UsersWindowTest, DeleteAsksAndRemovesOnlyOnYes) {
    addUsers(2, 1, 0);
    openWindow();
    // Makes admin2 the current row, so the delete acts on it.
    dm.DSetAdmin->locate(col::users::NAME_USER, "admin2");

    dialogs.answerNext(Answer::No);
    click(users, "btnDelAdmin");
    ASSERT_EQ(dialogs.requests().size(), 1);
    EXPECT_EQ(dialogs.requests().first().text,
              QString::fromUtf8("Вы действительно хотите удалить запись?"));
    zel::testing::expectDeletionQuestionsDefaultToNo(dialogs);
    EXPECT_EQ(dialogs.requests().first().buttons, QVector<Answer>({Answer::Yes, Answer::No}));
    EXPECT_EQ(dm.DSetAdmin->recordCount(), 2);
    EXPECT_TRUE(enabled("btnDelAdmin"));

    dialogs.answerNext(Answer::Yes);
    click(users, "btnDelAdmin");
    EXPECT_EQ(dm.DSetAdmin->recordCount(), 1);
    EXPECT_EQ(selectValue("select count(*) from USERS where NAME_USER = 'admin2'").toInt(), 0);
    // The last administrator stays.
    EXPECT_FALSE(enabled("btnDelAdmin"));

    dialogs.answerNext(Answer::Yes);
    click(users, "btnDelMan");
    EXPECT_EQ(selectValue("select count(*) from USERS where TIP_USER = 1").toInt(), 0);
    for (const char* name : {"dbgrMan", "btnEditMan", "btnDelMan"}) {
        EXPECT_FALSE(enabled(name)) << name;
    }
}

// The first click makes the second manager the current row, and the double click opens the editor
// on it in EditMan mode with its name shown and the dataset in Edit.
TEST_F(UsersWindowTest, ADoubleClickOnAUserEditsHim) {
    addUsers(1, 2, 0);
    openWindow();
    auto* grid = child<DbGrid>(users, "dbgrMan");
    const QRect second = grid->visualRect(grid->model()->index(1, 0));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, second.center());
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, second.center());

    zelvan::TfrmAddEditUser* editor = users.editor();
    ASSERT_TRUE(editor->isVisible());
    EXPECT_EQ(editor->mode(), zelvan::TfrmAddEditUser::Mode::EditMan);
    EXPECT_EQ(child<QLineEdit>(*editor, "DBEdit1")->text(), QString("man2"));
    EXPECT_EQ(dm.DSetMan->state(), zel::DatasetState::Edit);
    editor->reject();
}

}  // namespace
