/*
 * Tests the Dialogs facade in two ways. Each helper must turn its call into one DialogRequest of
 * kind, text, buttons and default answer, which ScriptedDialogs records and answers from a queued
 * answer. createMessageBox must build a real QMessageBox with Russian captions, and answerOf must
 * map the clicked button, Escape or Return back to an Answer. The real boxes are shown but never
 * run modally, so the tests drive them with clicks and keys.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <memory>
#include <optional>

#include "core/fb/error.h"
#include "ui/dialogs.h"
#include "ui/scripted_dialogs.h"

namespace {

using zel::ui::Answer;
using zel::ui::DialogKind;
using zel::ui::DialogRequest;
using zel::ui::Dialogs;
using zel::ui::ScriptedDialogs;

// One row of the table: a callable that calls a single Dialogs helper, the request expected to
// reach the answerer, the answer to queue, and the answer expected back.
struct DialogCase {
    // Passed to SCOPED_TRACE, so a failure names its case.
    const char* name;
    std::function<std::optional<Answer>()> show;  // the answer a question returned
    DialogKind kind;
    QString text;
    QVector<Answer> buttons;
    std::optional<Answer> scripted;                      // nothing: left to the unscripted default
    std::optional<Answer> received;                      // nothing for a message
    std::optional<Answer> defaultAnswer = std::nullopt;  // the button under Enter, when named
};

// Adapts a helper that returns nothing to the optional-returning signature of show; nullopt is
// never compared, because the loop skips the check when received is empty.
std::optional<Answer> message(const std::function<void()>& show) {
    show();
    return std::nullopt;
}

TEST(Dialogs, EveryKindReachesTheAnswererWithItsTextAndButtons) {
    const QString deleteText = QString::fromUtf8("Вы действительно хотите удалить запись?");
    const QString serverText = QString::fromUtf8(
        "lock conflict on no wait transaction\n-update conflicts with concurrent update");
    const QString fillText =
        QString::fromUtf8("Таблица материалов не пуста. Что вы хотите сделать?");
    // "deletion answered yes" differs from the yes/no cases only in naming No as the default.
    // "add/replace unscripted" queues nothing and expects Cancel back.
    const QVector<DialogCase> cases{
        {"information",
         [] { return message([] { Dialogs::inform(nullptr, "i"); }); },
         DialogKind::Information,
         "i",
         {Answer::Ok},
         std::nullopt,
         std::nullopt},
        {"warning",
         [] { return message([] { Dialogs::warn(nullptr, "w"); }); },
         DialogKind::Warning,
         "w",
         {Answer::Ok},
         std::nullopt,
         std::nullopt},
        {"error",
         [] { return message([] { Dialogs::showError(nullptr, "e"); }); },
         DialogKind::Error,
         "e",
         {Answer::Ok},
         std::nullopt,
         std::nullopt},
        {"database error",
         [&] {
             // The expected request text is the whole two-line server text, so showDatabaseError
             // must pass it on without cutting it.
             return message([&] { Dialogs::showDatabaseError(nullptr, fb::Error(serverText)); });
         },
         DialogKind::Error,
         serverText,
         {Answer::Ok},
         std::nullopt,
         std::nullopt},
        {"yes/no answered no",
         [&] { return Dialogs::askYesNo(nullptr, deleteText); },
         DialogKind::Confirmation,
         deleteText,
         {Answer::Yes, Answer::No},
         Answer::No,
         Answer::No},
        {"yes/no answered yes",
         [&] { return Dialogs::askYesNo(nullptr, deleteText); },
         DialogKind::Confirmation,
         deleteText,
         {Answer::Yes, Answer::No},
         Answer::Yes,
         Answer::Yes},
        {"deletion answered yes",
         [&] { return Dialogs::askDeletion(nullptr, deleteText); },
         DialogKind::Confirmation,
         deleteText,
         {Answer::Yes, Answer::No},
         Answer::Yes,
         Answer::Yes,
         Answer::No},
        {"warning ok/cancel",
         [] { return Dialogs::askOkCancel(nullptr, DialogKind::Warning, "oc"); },
         DialogKind::Warning,
         "oc",
         {Answer::Ok, Answer::Cancel},
         Answer::Ok,
         Answer::Ok},
        {"cancel/ignore",
         [] { return Dialogs::askCancelIgnore(nullptr, "ci"); },
         DialogKind::Confirmation,
         "ci",
         {Answer::Cancel, Answer::Ignore},
         Answer::Ignore,
         Answer::Ignore},
        {"add/replace answered replace",
         [&] { return Dialogs::askAddReplace(nullptr, fillText); },
         DialogKind::Confirmation,
         fillText,
         {Answer::Add, Answer::Replace, Answer::Cancel},
         Answer::Replace,
         Answer::Replace},
        {"add/replace answered add",
         [&] { return Dialogs::askAddReplace(nullptr, fillText); },
         DialogKind::Confirmation,
         fillText,
         {Answer::Add, Answer::Replace, Answer::Cancel},
         Answer::Add,
         Answer::Add},
        {"add/replace unscripted",
         [&] { return Dialogs::askAddReplace(nullptr, fillText); },
         DialogKind::Confirmation,
         fillText,
         {Answer::Add, Answer::Replace, Answer::Cancel},
         std::nullopt,
         Answer::Cancel},
    };
    for (const DialogCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh answerer for each case, so requests holds only this case's dialog, and exactly
        // one is required.
        ScriptedDialogs dialogs;
        if (c.scripted) {
            // Queues the answer for the next question only; message cases queue none.
            dialogs.answerNext(*c.scripted);
        }
        const std::optional<Answer> answer = c.show();
        if (c.received) {
            EXPECT_EQ(answer, c.received);
        }
        ASSERT_EQ(dialogs.requests().size(), 1);
        const DialogRequest& request = dialogs.requests().first();
        EXPECT_EQ(request.kind, c.kind);
        EXPECT_EQ(request.text, c.text);
        EXPECT_EQ(request.buttons, c.buttons);
        // Compared even when empty, so every helper but askDeletion must leave the default
        // unnamed.
        EXPECT_EQ(request.defaultAnswer, c.defaultAnswer);
    }
}

// Returns null when no button carries exactly the caption, mnemonic ampersand included.
QAbstractButton* buttonCaptioned(const QMessageBox& box, const QString& caption) {
    for (QAbstractButton* button : box.buttons()) {
        if (button->text() == caption) {
            return button;
        }
    }
    return nullptr;
}

// Sorted, so the comparison does not depend on the order of the buttons; "&Игнорировать" sorts
// before "Отмена" because "&" comes before any letter.
QStringList captions(const QMessageBox& box) {
    QStringList all;
    for (QAbstractButton* button : box.buttons()) {
        all.append(button->text());
    }
    all.sort();
    return all;
}

// The real boxes are built and clicked without running them modally.
TEST(Dialogs, RealBoxesCarryRussianCaptionsAndReportTheClickedAnswer) {
    const DialogRequest fill{DialogKind::Confirmation,
                             "fill",
                             {Answer::Add, Answer::Replace, Answer::Cancel},
                             Answer::Add};
    // The box has no parent, so the unique_ptr owns and deletes it.
    const std::unique_ptr<QMessageBox> box(Dialogs::createMessageBox(nullptr, fill));
    EXPECT_EQ(box->text(), "fill");
    EXPECT_EQ(box->icon(), QMessageBox::Question);
    EXPECT_EQ(captions(*box),
              QStringList({QString::fromUtf8("Добавить"), QString::fromUtf8("Заменить"),
                           QString::fromUtf8("Отмена")}));
    // Shown rather than run with exec, so the click below returns at once and the test goes on.
    box->show();
    QAbstractButton* replace = buttonCaptioned(*box, QString::fromUtf8("Заменить"));
    ASSERT_NE(replace, nullptr);
    replace->click();
    // answerOf reads the clicked button back as the Answer it was built for.
    EXPECT_EQ(Dialogs::answerOf(*box, fill), Answer::Replace);

    const DialogRequest question{
        DialogKind::Confirmation, "q", {Answer::Yes, Answer::No}, Answer::Yes};
    const std::unique_ptr<QMessageBox> yesNo(Dialogs::createMessageBox(nullptr, question));
    EXPECT_EQ(captions(*yesNo), QStringList({QString::fromUtf8("&Да"), QString::fromUtf8("&Нет")}));
    yesNo->show();
    // Escape on a Yes/No box, with no button clicked, is read back as No.
    QTest::keyClick(yesNo.get(), Qt::Key_Escape);
    EXPECT_EQ(Dialogs::answerOf(*yesNo, question), Answer::No);

    const DialogRequest guard{
        DialogKind::Confirmation, "g", {Answer::Cancel, Answer::Ignore}, Answer::Cancel};
    const std::unique_ptr<QMessageBox> cancelIgnore(Dialogs::createMessageBox(nullptr, guard));
    EXPECT_EQ(captions(*cancelIgnore),
              QStringList({QString::fromUtf8("&Игнорировать"), QString::fromUtf8("Отмена")}));
    EXPECT_EQ(Dialogs::answerOf(*cancelIgnore, guard), Answer::Cancel);  // closed unanswered
    cancelIgnore->show();
    buttonCaptioned(*cancelIgnore, QString::fromUtf8("&Игнорировать"))->click();
    EXPECT_EQ(Dialogs::answerOf(*cancelIgnore, guard), Answer::Ignore);
}

// A deletion question keeps "Нет" under Enter: a stray Enter deletes nothing.
TEST(Dialogs, EnterOnADeletionQuestionAnswersNo) {
    const DialogRequest deletion{
        DialogKind::Confirmation, "d", {Answer::Yes, Answer::No}, Answer::No};
    const std::unique_ptr<QMessageBox> box(Dialogs::createMessageBox(nullptr, deletion));
    ASSERT_NE(box->defaultButton(), nullptr);
    // The "&" marks the button's keyboard mnemonic, so the caption is compared with it included.
    EXPECT_EQ(box->defaultButton()->text(), QString::fromUtf8("&Нет"));
    box->show();
    // Return presses the default button, so with No as the default the answer is No.
    QTest::keyClick(box.get(), Qt::Key_Return);
    EXPECT_EQ(Dialogs::answerOf(*box, deletion), Answer::No);
}

}  // namespace
