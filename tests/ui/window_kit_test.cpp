/*
 * Tests window-kit helpers. askDelete asks the standard delete question through the dialog layer,
 * and Dialogs builds a real message box from a request, with a default button. The tests also
 * cover how EditorDialog handles cancel, Escape and accept for the datasets a subclass lists in
 * edited(), and how GridDialog fits its grid columns once. ScriptedDialogs supplies scripted
 * answers and records each request, so the questions can be checked without a user.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFormLayout>
#include <QHeaderView>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <memory>
#include <optional>

#include "core/schema/columns.h"
#include "support/widget_driver.h"
#include "ui/db_actions.h"
#include "ui/db_grid.h"
#include "ui/editor_dialog.h"
#include "ui/form_builder.h"
#include "ui/scripted_dialogs.h"
#include "ui/window_kit.h"
#include "ui_database.h"

namespace {

using zel::Dataset;
using zel::DatasetState;
using zel::ui::Answer;
using zel::ui::DialogKind;
using zel::ui::DialogRequest;
using zel::ui::Dialogs;
using zel::ui::ScriptedDialogs;

const QString kDeleteQuestion = QString::fromUtf8("Вы действительно хотите удалить запись?");

// Yes agrees, while No or no scripted answer declines. Every case must ask exactly one
// confirmation with Yes and No, and No as the default.
TEST(DeleteQuestion, OnlyYesAgreesToTheStandardQuestion) {
    struct Case {
        const char* name;
        std::optional<Answer> scripted;  // nothing: left unanswered
        bool agreed;
    };
    const Case cases[] = {
        {"yes", Answer::Yes, true}, {"no", Answer::No, false}, {"unanswered", std::nullopt, false}};
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        ScriptedDialogs dialogs;
        if (test.scripted) {
            dialogs.answerNext(*test.scripted);
        }
        // Asked with no parent window.
        EXPECT_EQ(zel::ui::askDelete(nullptr), test.agreed);
        ASSERT_EQ(dialogs.requests().size(), 1);
        const DialogRequest& request = dialogs.requests().first();
        EXPECT_EQ(request.kind, DialogKind::Confirmation);
        EXPECT_EQ(request.text, kDeleteQuestion);
        EXPECT_EQ(request.buttons, (QVector<Answer>{Answer::Yes, Answer::No}));
        EXPECT_EQ(request.defaultAnswer, Answer::No);
    }
}

// The real box of the question: "Нет" is under Enter, so that a stray Enter deletes
// nothing, and Escape says "Нет" too.
TEST(DeleteQuestion, TheBoxDeclinesOnEnterAndOnEscape) {
    // The request is captured from a scripted run and then turned into a real QMessageBox, once
    // for each key.
    const DialogRequest request = [] {
        ScriptedDialogs dialogs;
        zel::ui::askDelete(nullptr);
        return dialogs.requests().first();
    }();
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
        const std::unique_ptr<QMessageBox> box(Dialogs::createMessageBox(nullptr, request));
        ASSERT_NE(box->defaultButton(), nullptr);
        // The default button is the No button, with its mnemonic marker.
        EXPECT_EQ(box->defaultButton()->text(), QString::fromUtf8("&Нет"));
        box->show();
        QTest::keyClick(box.get(), key);
        EXPECT_EQ(Dialogs::answerOf(*box, request), Answer::No);
    }
}

// A hand-made request with No as its default answer gives the same box, and Enter answers No.
TEST(DialogDefaultButton, ANamedDefaultButtonIsTheOneEnterPresses) {
    const DialogRequest request{
        DialogKind::Confirmation, "q", {Answer::Yes, Answer::No}, Answer::No};
    const std::unique_ptr<QMessageBox> box(Dialogs::createMessageBox(nullptr, request));
    ASSERT_NE(box->defaultButton(), nullptr);
    EXPECT_EQ(box->defaultButton()->text(), QString::fromUtf8("&Нет"));
    box->show();
    QTest::keyClick(box.get(), Qt::Key_Return);
    EXPECT_EQ(Dialogs::answerOf(*box, request), Answer::No);
}

// An editor of one client's name, as the windows build theirs.
class ClientEditor : public zel::ui::EditorDialog {
  public:
    // The builder binds the name edit to the dataset. The editor keeps only a reference to the
    // dataset, so the dataset must outlive the editor.
    explicit ClientEditor(Dataset& clients) : clients_(clients) {
        setObjectName("ClientEditor");
        auto* rows = new QFormLayout;
        zel::ui::FormBuilder form(*this, *rows, clients);
        form.lineEdit("edName", zel::col::klient::NAME, QString::fromUtf8("Имя:"));
        const zel::ui::AcceptCancel buttons = acceptCancelButtons("btnOK");
        auto* layout = new QVBoxLayout(this);
        layout->addLayout(rows);
        layout->addLayout(buttons.row);
    }

    // The dialog closes only when the post succeeds. When it fails, the error is shown and the
    // editor stays open.
    void accept() override {
        if (zel::ui::postOrShowError(this, clients_)) {
            QDialog::accept();
        }
    }

    // Read by the tests. editingWhenCancelled starts true, so only a call to cancelled() can make
    // it false.
    int cancels = 0;
    bool editingWhenCancelled = true;

  protected:
    // Names the datasets that the dialog's cancel and Escape handling work on.
    QVector<Dataset*> edited() const override { return {&clients_}; }
    void cancelled() override {
        ++cancels;
        // Records whether the dataset still held its edit when the window's own cancel step ran.
        editingWhenCancelled = clients_.isEditing();
    }

  private:
    Dataset& clients_;
};

class KitDialogTest : public zel::testing::UiDatabaseTest {
  protected:
    // KLIENT starts with one client, opened in clients. The editor is made over it, and clients is
    // declared first, so the editor is destroyed first.
    void SetUp() override {
        UiDatabaseTest::SetUp();
        execute("insert into KLIENT (KOD, NAME) values (1, 'Старое имя')");
        clients = tableDataset("KLIENT", "select * from KLIENT order by KOD");
        clients->open();
        editor = std::make_unique<ClientEditor>(*clients);
    }

    QString storedName() { return selectValue("select NAME from KLIENT where KOD = 1").toString(); }
    int storedClients() { return selectValue("select count(*) from KLIENT").toInt(); }

    std::unique_ptr<Dataset> clients;
    std::unique_ptr<ClientEditor> editor;
    ScriptedDialogs dialogs;
};

TEST_F(KitDialogTest, CancelDropsWhatWasTypedPostsNothingAndThenCloses) {
    editor->show();
    // Retyping the name puts clients into Edit before the cancel.
    zel::testing::retype(*editor, "edName", QString::fromUtf8("Новое имя"));
    ASSERT_EQ(clients->state(), DatasetState::Edit);

    zel::testing::click(*editor, "btnCancel");

    EXPECT_EQ(editor->result(), QDialog::Rejected);
    EXPECT_FALSE(editor->isVisible());
    EXPECT_EQ(clients->state(), DatasetState::Browse);
    EXPECT_EQ(clients->asString(zel::col::klient::NAME), QString::fromUtf8("Старое имя"));
    EXPECT_EQ(storedName(), QString::fromUtf8("Старое имя"));
    // The window's own step after a cancel comes once, with the changes already gone.
    EXPECT_EQ(editor->cancels, 1);
    EXPECT_FALSE(editor->editingWhenCancelled);
    EXPECT_TRUE(dialogs.requests().isEmpty());
}

// An appended row that is cancelled disappears, so the dataset and the table both still hold one
// client.
TEST_F(KitDialogTest, EscapeDiscardsANewRow) {
    clients->append();
    editor->show();
    zel::testing::retype(*editor, "edName", QString::fromUtf8("Новый клиент"));

    QTest::keyClick(editor.get(), Qt::Key_Escape);

    EXPECT_EQ(editor->result(), QDialog::Rejected);
    EXPECT_EQ(clients->state(), DatasetState::Browse);
    EXPECT_EQ(clients->recordCount(), 1);
    EXPECT_EQ(storedClients(), 1);
    EXPECT_EQ(editor->cancels, 1);
}

// The OK button goes to the subclass's accept(), which posts, and the window's cancel step does
// not run.
TEST_F(KitDialogTest, AcceptRunsTheWindowsOwnAccept) {
    editor->show();
    zel::testing::retype(*editor, "edName", QString::fromUtf8("Новое имя"));

    zel::testing::click(*editor, "btnOK");

    EXPECT_EQ(editor->result(), QDialog::Accepted);
    EXPECT_EQ(storedName(), QString::fromUtf8("Новое имя"));
    EXPECT_EQ(editor->cancels, 0);
}

// A list window whose grid shares its width when it first shows.
class ClientList : public zel::ui::GridDialog {
  public:
    explicit ClientList(Dataset& clients) {
        grid = zel::ui::namedGrid(this, "grid", &clients);
        grid->setColumns({{zel::col::klient::NAME, "Name"}, {zel::col::klient::TEL, "Tel"}});
        (new QVBoxLayout(this))->addWidget(grid);
        // Asks for the grid's columns to be fitted to the grid's width when the window first
        // shows.
        fitColumnsOnFirstShow({grid});
    }

    zel::ui::DbGrid* grid;
};

TEST_F(KitDialogTest, GridColumnsFitOnTheFirstShowingOnlyTheUsersWidthsStay) {
    ClientList list(*clients);
    list.resize(600, 300);
    // The widths before showing, to compare with the fitted ones.
    const int unfitted = list.grid->columnWidth(0) + list.grid->columnWidth(1);

    list.show();
    QApplication::processEvents();
    const int fitted = list.grid->columnWidth(0) + list.grid->columnWidth(1);
    EXPECT_GT(fitted, unfitted);
    EXPECT_LE(fitted, list.grid->viewport()->width());

    // A width set later, as a user would set it, survives hiding, resizing and showing again,
    // because the fitting runs only on the first showing.
    list.grid->horizontalHeader()->resizeSection(0, 40);  // as the user drags it
    list.hide();
    list.resize(800, 300);
    list.show();
    QApplication::processEvents();
    EXPECT_EQ(list.grid->columnWidth(0), 40);
}

}  // namespace
