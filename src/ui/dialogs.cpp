/*
 * Routes every message box and file choice through one of two process-wide handler slots. When a
 * handler is set, the request goes to it and no widget is built. Otherwise a modal QMessageBox or
 * QFileDialog is shown. The convenience methods only choose a kind and a button list, then funnel
 * through ask() into answer(). createMessageBox tags each button with its Answer as a dynamic
 * property, and answerOf reads that tag back, so the result never depends on button order or role.
 */
#include "ui/dialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <memory>

#include "core/database_error.h"
#include "core/fb/error.h"

namespace zel::ui {
namespace {

// The answer a box button stands for; the box itself orders its buttons by role.
constexpr const char* kAnswerProperty = "zelAnswer";

// A function-local static is built on first use; while it holds an empty std::function, the real
// boxes are shown.
DialogHandler& handler() {
    static DialogHandler instance;
    return instance;
}

FileDialogHandler& fileHandler() {
    static FileDialogHandler instance;
    return instance;
}

// Every button carries its Russian caption itself, so the boxes read the same whether
// or not Qt's own translations are installed.
QString captionOf(Answer answer) {
    switch (answer) {
        case Answer::Ok:
            return QStringLiteral("ОК");
        case Answer::Cancel:
            return QStringLiteral("Отмена");
        case Answer::Yes:
            return QStringLiteral("&Да");
        case Answer::No:
            return QStringLiteral("&Нет");
        case Answer::Ignore:
            return QStringLiteral("&Игнорировать");
        case Answer::Add:
            return QStringLiteral("Добавить");
        case Answer::Replace:
            return QStringLiteral("Заменить");
    }
    // Reached only by a value outside the listed enumerators, such as one cast from an int; it
    // yields an empty caption.
    return QString();
}

// The role decides which button Escape presses: Cancel, or No where there is no Cancel.
QMessageBox::ButtonRole roleOf(Answer answer) {
    switch (answer) {
        case Answer::Ok:
            return QMessageBox::AcceptRole;
        case Answer::Cancel:
            return QMessageBox::RejectRole;
        case Answer::Yes:
            return QMessageBox::YesRole;
        case Answer::No:
            return QMessageBox::NoRole;
        case Answer::Ignore:
        // These take ActionRole, so none of them is what Escape presses; in askAddReplace that
        // stays with Cancel.
        case Answer::Add:
        case Answer::Replace:
            return QMessageBox::ActionRole;
    }
    return QMessageBox::ActionRole;
}

QMessageBox::Icon iconOf(DialogKind kind) {
    switch (kind) {
        case DialogKind::Information:
            return QMessageBox::Information;
        case DialogKind::Warning:
            return QMessageBox::Warning;
        case DialogKind::Error:
            return QMessageBox::Critical;
        case DialogKind::Confirmation:
            return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

}  // namespace

Answer Dialogs::ask(QWidget* parent, DialogKind kind, const QString& text,
                    const QVector<Answer>& buttons) {
    return answer(parent, {kind, text, buttons});
}

Answer Dialogs::answer(QWidget* parent, const DialogRequest& request) {
    // A set handler answers instead of a box; it never sees `parent`.
    if (handler()) {
        return handler()(request);
    }
    // unique_ptr deletes the box as soon as the answer is read, instead of leaving it to live on
    // under `parent`.
    std::unique_ptr<QMessageBox> box(createMessageBox(parent, request));
    box->exec();
    return answerOf(*box, request);
}

QMessageBox* Dialogs::createMessageBox(QWidget* parent, const DialogRequest& request) {
    // NoButton, so only the request's own buttons appear; the title is the application's display
    // name.
    auto* box = new QMessageBox(iconOf(request.kind), QApplication::applicationDisplayName(),
                                request.text, QMessageBox::NoButton, parent);
    for (Answer answer : request.buttons) {
        QPushButton* button = box->addButton(captionOf(answer), roleOf(answer));
        // Stored as an int; answerOf casts it back to Answer.
        button->setProperty(kAnswerProperty, static_cast<int>(answer));
        // With a named default, only the matching button becomes default. Without one, the first
        // button added wins, because defaultButton() is null only until the first
        // setDefaultButton. Example: {Yes, No} gives Yes; askYesNoDefaultNo names No, so No.
        const bool isDefault = request.defaultAnswer ? answer == *request.defaultAnswer
                                                     : box->defaultButton() == nullptr;
        if (isDefault) {
            box->setDefaultButton(button);
        }
    }
    return box;
}

Answer Dialogs::answerOf(const QMessageBox& box, const DialogRequest& request) {
    // clickedButton() may be null, or a button without the tag, when the box is closed without a
    // tagged button being pressed.
    if (const QAbstractButton* clicked = box.clickedButton()) {
        const QVariant answer = clicked->property(kAnswerProperty);
        if (answer.isValid()) {
            return static_cast<Answer>(answer.toInt());
        }
    }
    // Example: askCancelIgnore closed this way gives Cancel; askYesNo gives No, its last button.
    return request.buttons.contains(Answer::Cancel) ? Answer::Cancel : request.buttons.last();
}

void Dialogs::inform(QWidget* parent, const QString& text) {
    ask(parent, DialogKind::Information, text, {Answer::Ok});
}

void Dialogs::warn(QWidget* parent, const QString& text) {
    ask(parent, DialogKind::Warning, text, {Answer::Ok});
}

void Dialogs::showError(QWidget* parent, const QString& text) {
    ask(parent, DialogKind::Error, text, {Answer::Ok});
}

void Dialogs::showDatabaseError(QWidget* parent, const fb::Error& error) {
    showError(parent, zel::databaseErrorMessage(error));
}

Answer Dialogs::askYesNo(QWidget* parent, const QString& text) {
    return ask(parent, DialogKind::Confirmation, text, {Answer::Yes, Answer::No});
}

Answer Dialogs::askYesNoDefaultNo(QWidget* parent, const QString& text) {
    // Calls answer() directly because ask() cannot name a default button.
    return answer(parent, {DialogKind::Confirmation, text, {Answer::Yes, Answer::No}, Answer::No});
}

Answer Dialogs::askDeletion(QWidget* parent, const QString& text) {
    return askYesNoDefaultNo(parent, text);
}

Answer Dialogs::askOkCancel(QWidget* parent, DialogKind kind, const QString& text) {
    return ask(parent, kind, text, {Answer::Ok, Answer::Cancel});
}

Answer Dialogs::askCancelIgnore(QWidget* parent, const QString& text) {
    return ask(parent, DialogKind::Confirmation, text, {Answer::Cancel, Answer::Ignore});
}

Answer Dialogs::askAddReplace(QWidget* parent, const QString& text) {
    // Cancel is listed so that Escape and the close box leave the list alone.
    return ask(parent, DialogKind::Confirmation, text,
               {Answer::Add, Answer::Replace, Answer::Cancel});
}

QString Dialogs::openFileName(QWidget* parent, const QString& caption, const QString& filter) {
    if (fileHandler()) {
        // An open request carries no suggested name.
        return fileHandler()(FileDialogRequest{caption, filter, FileDialogKind::Open, QString()});
    }
    // No start directory is passed, only the caption and the filter.
    return QFileDialog::getOpenFileName(parent, caption, QString(), filter);
}

QString Dialogs::saveFileName(QWidget* parent, const QString& caption, const QString& suggestedName,
                              const QString& filter) {
    if (fileHandler()) {
        return fileHandler()(
            FileDialogRequest{caption, filter, FileDialogKind::Save, suggestedName});
    }
    // The caller asks before it replaces a file (it may add an ending the dialog never saw).
    return QFileDialog::getSaveFileName(parent, caption, suggestedName, filter, nullptr,
                                        QFileDialog::DontConfirmOverwrite);
}

void Dialogs::setHandler(DialogHandler newHandler) {
    // Assigning an empty std::function makes handler() test false, so answer() shows real boxes
    // again.
    handler() = std::move(newHandler);
}

void Dialogs::setFileHandler(FileDialogHandler newHandler) {
    fileHandler() = std::move(newHandler);
}

}  // namespace zel::ui
