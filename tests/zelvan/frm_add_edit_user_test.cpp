/*
 * Drives the user editor TfrmAddEditUser through its widgets: which mode writes to which role
 * dataset, when the OK button BitBtn1 is enabled, how the password fields mask and cap their text,
 * how OK and cancel post or drop the row, and how a conflicting change or a lock held by another
 * connection is reported through the dialog recorder while the editor stays open. SetUp seeds an
 * administrator and a manager, moves the key generator past them and runs a refresh cycle over the
 * three role lists and DSetUsers before showing the parent window. Each test then calls start with
 * a mode before typing.
 */
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "core/fb/connection.h"
#include "core/fb/statement.h"
#include "core/fb/transaction.h"
#include "core/schema/columns.h"
#include "support/another_seat.h"
#include "support/data_module_fixture.h"
#include "support/typing.h"
#include "support/widget_driver.h"
#include "zelvan/dialog_cycle.h"
#include "zelvan/frm_add_edit_user.h"

namespace col = zel::col;

namespace {

using Mode = zelvan::TfrmAddEditUser::Mode;
using zel::DatasetState;
using zel::testing::child;
using zel::testing::click;
using zel::testing::retype;
using zel::ui::DialogKind;

class UserEditorTest : public zelvan::testing::DataModuleTest {
  protected:
    void SetUp() override {
        DataModuleTest::SetUp();
        execute(
            "insert into USERS (KOD_USER, NAME_USER, PASS_USER, TIP_USER) values (1, 'admin', "
            "'admin', 0)");
        execute(
            "insert into USERS (KOD_USER, NAME_USER, PASS_USER, TIP_USER) values (2, 'Иванова', "
            "'1111', 1)");
        // With the generator at 2, a user added through the editor takes a key above the two
        // seeded ones.
        execute("set generator USERS_KOD_USER_GEN to 2");
        // What the users window's opener does: a refresh cycle opening the role lists.
        zelvan::enterDialogCycle(dm, {dm.DSetAdmin, dm.DSetMan, dm.DSetTechn, dm.DSetUsers},
                                 QVariant());
        window.show();
    }

    // Starts the editor in a mode and shows it, as the users window does.
    void start(Mode mode) {
        // When start fails, ASSERT_TRUE returns from this helper without opening the editor.
        ASSERT_TRUE(editor.start(mode));
        editor.open();
    }
    QLineEdit* edit(const char* name) { return child<QLineEdit>(editor, name); }
    // BitBtn1 is OK; BitBtn2, clicked directly in the tests, is cancel.
    QPushButton* ok() { return child<QPushButton>(editor, "BitBtn1"); }

    QWidget window;
    // Built with the data module and the shown window as parent, and reused across every start
    // within one test.
    zelvan::TfrmAddEditUser editor{dm, &window};
};

TEST_F(UserEditorTest, OkNeedsANameAndThePasswordTypedTwiceAlike) {
    struct Case {
        const char* name;
        const char* password;
        const char* confirmation;
        bool enabled;
    };
    // OK needs a non-empty name and a confirmation equal to the password, compared case by case
    // and over the full length; an empty password is accepted only with an empty confirmation.
    const Case cases[] = {
        {"Соколов", "", "", true},  // no password at all
        {"Соколов", "abc", "abc", true},
        {"", "abc", "abc", false},
        {"", "", "", false},
        {"Соколов", "abc", "abC", false},  // letter case
        {"Соколов", "abc", "ab", false},
        {"Соколов", "abc", "abcd", false},
        {"Соколов", "", "x", false},
        {"Соколов", "abc", "", false},
    };
    start(Mode::AddMan);
    // A fresh add starts with an empty name, so OK is off before anything is typed.
    EXPECT_FALSE(ok()->isEnabled());
    for (const Case& each : cases) {
        SCOPED_TRACE(std::string(each.name) + "/" + each.password + "/" + each.confirmation);
        // Every case sets all three fields, so no case depends on the one before it.
        retype(editor, "DBEdit1", QString::fromUtf8(each.name));
        retype(editor, "DBEdit2", QString::fromUtf8(each.password));
        retype(editor, "Edit1", QString::fromUtf8(each.confirmation));
        EXPECT_EQ(ok()->isEnabled(), each.enabled);
    }
}

TEST_F(UserEditorTest, PasswordAndConfirmationShowAsStars) {
    start(Mode::EditMan);
    // Each character shows as one star: the stored 1111 shows four, and six Cyrillic letters show
    // six.
    EXPECT_EQ(edit("DBEdit2")->displayText(), "****");  // "1111" as stored
    EXPECT_EQ(edit("Edit1")->displayText(), "****");
    retype(editor, "Edit1", QString::fromUtf8("пароль"));
    EXPECT_EQ(edit("Edit1")->displayText(), "******");
}

TEST_F(UserEditorTest, ThePasswordTakesTenCharactersSoALongerConfirmationNeverMatches) {
    start(Mode::AddTechn);
    retype(editor, "DBEdit1", QString::fromUtf8("Петров"));
    // The password edit takes 10 characters, so eleven typed digits store 1234567890 while the
    // confirmation keeps all eleven and OK stays off.
    retype(editor, "DBEdit2", "12345678901");
    retype(editor, "Edit1", "12345678901");
    EXPECT_EQ(edit("DBEdit2")->text(), QString("1234567890"));
    EXPECT_EQ(dm.DSetTechn->asString(col::users::PASS_USER), QString("1234567890"));
    EXPECT_FALSE(ok()->isEnabled());
    // The name column takes 32 characters; 40 typed letters reach the dataset cut to 32.
    retype(editor, "DBEdit1", QString(40, QChar('n')));
    EXPECT_EQ(dm.DSetTechn->asString(col::users::NAME_USER).size(), 32);
}

TEST_F(UserEditorTest, AddingPostsANewUserOfTheGroupsRole) {
    start(Mode::AddTechn);
    // AddTechn puts DSetTechn into insert state with the texts empty and the focus on the name
    // field.
    EXPECT_EQ(dm.DSetTechn->state(), DatasetState::Insert);
    EXPECT_EQ(edit("DBEdit1")->text(), QString());
    EXPECT_EQ(edit("Edit1")->text(), QString());
    EXPECT_EQ(editor.focusWidget(), edit("DBEdit1"));

    zel::testing::typeText(edit("DBEdit1"), QString::fromUtf8("Петров"));
    zel::testing::typeText(edit("DBEdit2"), "3333");
    zel::testing::typeText(edit("Edit1"), "3333");
    click(editor, "BitBtn1");

    EXPECT_FALSE(editor.isVisible());
    EXPECT_EQ(dm.DSetTechn->state(), DatasetState::Browse);
    // TIP_USER 2 comes from the mode, not from anything typed.
    EXPECT_EQ(selectValue("select count(*) from USERS where NAME_USER = 'Петров' and "
                          "PASS_USER = '3333' and TIP_USER = 2")
                  .toInt(),
              1);
    // No dialog was requested, so the add went through without a message.
    EXPECT_TRUE(dialogs.requests().isEmpty());
}

TEST_F(UserEditorTest, EditingStartsWithTheConfirmationFilledAndPostsTheChange) {
    start(Mode::EditMan);
    EXPECT_EQ(dm.DSetMan->state(), DatasetState::Edit);
    EXPECT_EQ(edit("DBEdit1")->text(), QString::fromUtf8("Иванова"));
    EXPECT_EQ(edit("DBEdit2")->text(), QString("1111"));
    // Editing fills the confirmation with the stored password, so OK is on at once.
    EXPECT_EQ(edit("Edit1")->text(), QString("1111"));
    EXPECT_TRUE(ok()->isEnabled());

    retype(editor, "DBEdit2", "2222");
    // Changing only the password breaks the match and turns OK off.
    EXPECT_FALSE(ok()->isEnabled());
    retype(editor, "Edit1", "2222");
    // Return in the confirmation field acts as OK.
    QTest::keyClick(edit("Edit1"), Qt::Key_Return);

    EXPECT_FALSE(editor.isVisible());
    EXPECT_EQ(selectValue("select PASS_USER from USERS where KOD_USER = 2").toString(),
              QString("2222"));
    // The manager's role stays 1 after the edit.
    EXPECT_EQ(selectValue("select TIP_USER from USERS where KOD_USER = 2").toInt(), 1);
}

TEST_F(UserEditorTest, CancelDropsANewRowOrTheEdits) {
    start(Mode::AddAdmin);
    zel::testing::typeText(edit("DBEdit1"), QString::fromUtf8("Лишний"));
    click(editor, "BitBtn2");
    EXPECT_FALSE(editor.isVisible());
    EXPECT_EQ(dm.DSetAdmin->state(), DatasetState::Browse);
    // Cancel leaves only the seeded administrator in DSetAdmin.
    EXPECT_EQ(dm.DSetAdmin->recordCount(), 1);

    start(Mode::EditAdmin);
    retype(editor, "DBEdit1", QString::fromUtf8("root"));
    // Escape acts as cancel, undoing the typed name in the dataset as well as keeping it out of
    // the database.
    QTest::keyClick(edit("DBEdit1"), Qt::Key_Escape);
    EXPECT_FALSE(editor.isVisible());
    EXPECT_EQ(dm.DSetAdmin->asString(col::users::NAME_USER), QString("admin"));
    EXPECT_EQ(selectValue("select count(*) from USERS").toInt(), 2);
    EXPECT_EQ(selectValue("select NAME_USER from USERS where KOD_USER = 1").toString(),
              QString("admin"));
}

TEST_F(UserEditorTest, TheModeChoosesTheDatasetTheFieldsWriteTo) {
    start(Mode::EditAdmin);
    EXPECT_EQ(edit("DBEdit1")->text(), QString("admin"));
    // reject closes the editor and drops its edit before the next mode starts.
    editor.reject();

    start(Mode::EditMan);
    EXPECT_EQ(editor.dataset(), dm.DSetMan);
    EXPECT_EQ(edit("DBEdit1")->text(), QString::fromUtf8("Иванова"));
    retype(editor, "DBEdit1", QString::fromUtf8("Иванова-Петрова"));
    EXPECT_EQ(dm.DSetMan->asString(col::users::NAME_USER), QString::fromUtf8("Иванова-Петрова"));
    // Editing in DSetMan leaves DSetAdmin in browse with its row unchanged, so each mode writes
    // only to its own dataset.
    EXPECT_EQ(dm.DSetAdmin->state(), DatasetState::Browse);
    EXPECT_EQ(dm.DSetAdmin->asString(col::users::NAME_USER), QString("admin"));
    editor.reject();
}

TEST_F(UserEditorTest, EditingARoleWithoutUsersDoesNotStart) {
    // No user has TIP_USER 2, so EditTechn has no row to edit: start returns false, the dataset
    // stays in browse and no message is shown.
    EXPECT_FALSE(editor.start(Mode::EditTechn));
    EXPECT_EQ(dm.DSetTechn->state(), DatasetState::Browse);
    EXPECT_TRUE(dialogs.requests().isEmpty());
}

// Another seat renamed the manager and committed while this one changed the password:
// "Принять" is refused with a Russian line, nothing of this edit is stored, the editor
// shows the other seat's name, and the change made again is stored beside it.
TEST_F(UserEditorTest, AChangeRefusedByAnotherSeatsChangeIsShownAndCanBeMadeAgain) {
    start(Mode::EditMan);
    // The rename is committed on another seat after start, so this editor's row still holds the
    // old name when OK is pressed.
    zel::testing::commitOnAnotherSeat(database.path(),
                                      "update USERS set NAME_USER = 'Петрова' where KOD_USER = 2");
    retype(editor, "DBEdit2", "2222");
    retype(editor, "Edit1", "2222");
    click(editor, "BitBtn1");

    ASSERT_EQ(dialogs.requests().size(), 1);
    EXPECT_EQ(dialogs.requests().first().kind, DialogKind::Error);
    EXPECT_TRUE(dialogs.texts().first().startsWith(
        "Запись изменена или удалена другим пользователем. Окно показывает то, что он "
        "сохранил"))
        << dialogs.texts().first().toStdString();
    EXPECT_TRUE(editor.isVisible());
    EXPECT_EQ(selectValue("select PASS_USER from USERS where KOD_USER = 2").toString(), "1111");
    // After the refusal the row is read again: the name is the other seat's and the password is
    // back to the stored 1111.
    EXPECT_EQ(edit("DBEdit1")->text(), QString::fromUtf8("Петрова"));
    EXPECT_EQ(edit("DBEdit2")->text(), QString("1111"));

    // Only the password is retyped: the confirmation still holds 2222, so OK matches again.
    retype(editor, "DBEdit2", "2222");
    click(editor, "BitBtn1");
    // Still one request: the second OK raised no new message.
    EXPECT_EQ(dialogs.requests().size(), 1) << dialogs.texts().join('\n').toStdString();
    EXPECT_FALSE(editor.isVisible());
    EXPECT_EQ(selectValue("select NAME_USER || ':' || PASS_USER from USERS where KOD_USER = 2")
                  .toString(),
              QString::fromUtf8("Петрова:2222"));
}

TEST_F(UserEditorTest, ALockConflictOnOkShowsTheServersTextAndKeepsTheEditOpen) {
    // A second connection updates user 2 in an open transaction and holds its row lock without
    // committing.
    fb::Connection other;
    other.attach(database.path());
    fb::Transaction otherTransaction(other);
    otherTransaction.start();
    fb::Statement(otherTransaction, "update USERS set PASS_USER = 'z' where KOD_USER = 2")
        .execute();

    start(Mode::EditMan);
    retype(editor, "DBEdit2", "2222");
    retype(editor, "Edit1", "2222");
    click(editor, "BitBtn1");

    ASSERT_EQ(dialogs.requests().size(), 1);
    EXPECT_EQ(dialogs.requests().first().kind, DialogKind::Error);
    // The error text is the server's, checked only for the word "conflict".
    EXPECT_TRUE(dialogs.texts().first().contains("conflict"))
        << dialogs.texts().first().toStdString();
    EXPECT_TRUE(editor.isVisible());
    // The editor stays in edit with the typed password, so the same OK can be tried again.
    EXPECT_EQ(dm.DSetMan->state(), DatasetState::Edit);
    EXPECT_EQ(edit("DBEdit2")->text(), QString("2222"));

    // Once the other workstation lets go, the same OK goes through.
    otherTransaction.rollback();
    click(editor, "BitBtn1");
    EXPECT_FALSE(editor.isVisible());
    EXPECT_EQ(selectValue("select PASS_USER from USERS where KOD_USER = 2").toString(),
              QString("2222"));
}

}  // namespace
