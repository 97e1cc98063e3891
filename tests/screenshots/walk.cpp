/*
 * Drives a scripted user's way through a running program's windows and supplies the actions its
 * steps call. A Walk keeps a queue of steps; start arms a 50 ms timer whose tick takes the next
 * step only once usableWindow finds its window visible, enabled and not under another modal
 * window, pictures that window the first time it is met, adds the step's clicks to the total and
 * posts the step's action to the event loop. The action helpers find visible controls by object
 * name and drive them with QTest mouse and key events, throwing std::runtime_error when something
 * is missing. The posted action catches such an error, stops the walk, lists the windows with
 * describeWindows and reports false to done.
 */
#include "walk.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTest>
#include <QToolButton>
#include <cstdio>
#include <stdexcept>

#include "support/typing.h"

namespace zel::walk {

namespace {

// How long a step waits for its window: the poll runs every 50 ms.
constexpr int kPatience = 400;

// Either the object name or the class name matches, so a window given no object name can still be
// named by its class.
bool named(const QWidget& widget, const QString& name) {
    return widget.objectName() == name ||
           QString::fromLatin1(widget.metaObject()->className()) == name;
}

// The first visible child of that type and object name wins, which skips hidden copies of the same
// name; finding none throws, so the running step fails.
template <typename Widget>
Widget* control(QWidget& window, const char* name) {
    for (Widget* found : window.findChildren<Widget*>(QString::fromLatin1(name))) {
        if (found->isVisible()) {
            return found;
        }
    }
    throw std::runtime_error("no visible control " + std::string(name) + " in " +
                             window.objectName().toStdString());
}

// This is the text describeWindows prints for a control; a combo box reads as its current item
// followed by all items, e.g. "B of [A|B|C]", and any other type gives an empty string.
QString widgetText(const QWidget& widget) {
    if (const auto* button = qobject_cast<const QAbstractButton*>(&widget)) {
        return button->text();
    }
    if (const auto* edit = qobject_cast<const QLineEdit*>(&widget)) {
        return edit->text();
    }
    if (const auto* label = qobject_cast<const QLabel*>(&widget)) {
        return label->text();
    }
    if (const auto* combo = qobject_cast<const QComboBox*>(&widget)) {
        QStringList items;
        for (int i = 0; i < combo->count(); ++i) {
            items.append(combo->itemText(i));
        }
        return combo->currentText() + QStringLiteral(" of [") + items.join('|') + ']';
    }
    if (const auto* memo = qobject_cast<const QPlainTextEdit*>(&widget)) {
        return memo->toPlainText();
    }
    return QString();
}

}  // namespace

// The poll interval is set here, but the timer only starts in start.
Walk::Walk(QString pictures) : pictures_(std::move(pictures)) {
    QDir().mkpath(pictures_);
    poll_.setInterval(50);
    connect(&poll_, &QTimer::timeout, this, &Walk::tick);
}

// Steps are only queued; the order of these calls is the order of the walk.
void Walk::step(const QString& window, const QString& what, int clicks, Action action) {
    steps_.append({window, what, clicks, std::move(action)});
}

// The empty `what` keeps a picture step from counting clicks or printing a line.
void Walk::picture(const QString& window, const QString& name) {
    steps_.append({window, QString(), 0, [this, name](QWidget& shown) { save(shown, name); }});
}

// done_ must be set before the poll starts, because every tick may call it.
void Walk::start(std::function<void(bool)> done) {
    done_ = std::move(done);
    poll_.start();
}

// The running count is shared by first-appearance pictures and picture steps, so files sort in
// walk order: the third picture, named "card", becomes PICTURES/03-card.png.
void Walk::save(QWidget& window, const QString& name) {
    const QString file = QStringLiteral("%1/%2-%3.png")
                             .arg(pictures_)
                             .arg(++pictureCount_, 2, 10, QChar('0'))
                             .arg(name);
    window.grab().save(file);
    std::printf("   picture %s\n", qPrintable(file));
}

void Walk::tick() {
    // After the last step the timer stops, so done_(true) is called once.
    if (next_ >= steps_.size()) {
        poll_.stop();
        done_(true);
        return;
    }
    const Step step = steps_.at(next_);
    QWidget* window = usableWindow(step.window);
    if (window == nullptr) {
        // At 400 ticks of 50 ms, a step gives up after about 20 seconds without its window;
        // waited_ goes back to 0 whenever a window is found.
        if (++waited_ > kPatience) {
            poll_.stop();
            std::fprintf(stderr, "step %d: no usable window %s for \"%s\"\n", next_ + 1,
                         qPrintable(step.window), qPrintable(step.what));
            describeWindows();
            done_(false);
        }
        return;
    }
    waited_ = 0;
    // next_ moves on before the action is posted, so a tick that comes while the action runs a
    // modal loop takes the next step instead of repeating this one.
    ++next_;
    // seen_ holds window names, not widgets, so a window closed and reopened under the same name
    // is not pictured again.
    if (!seen_.contains(step.window)) {
        seen_.append(step.window);
        save(*window, window->objectName().isEmpty()
                          ? QString::fromLatin1(window->metaObject()->className())
                          : window->objectName());
    }
    // Picture steps have an empty `what`; e.g. a total of 5 followed by a step worth 2 prints "  7
    // +2  ...".
    if (!step.what.isEmpty()) {
        clicks_ += step.clicks;
        std::printf("%3d  +%d  %-14s %s\n", clicks_, step.clicks, qPrintable(step.window),
                    qPrintable(step.what));
    }
    // Flushed so that progress appears at once even when stdout goes to a pipe.
    std::fflush(stdout);
    // The action runs from the event loop, not from this tick: a modal window it opens
    // runs its own loop, in which the poll goes on with the next step.
    QTimer::singleShot(0, window, [this, window, action = step.action] {
        // The window is the timer's context, so Qt drops the call if that window is destroyed
        // before it runs.
        try {
            action(*window);
        } catch (const std::exception& error) {
            poll_.stop();
            std::fprintf(stderr, "step %d: %s\n", next_, error.what());
            describeWindows();
            done_(false);
        }
    });
}

// Only the first visible, enabled top-level window with the name counts; while a modal widget is
// active only that same window qualifies, so a step on a window under a dialog waits until the
// dialog closes.
QWidget* usableWindow(const QString& name) {
    QWidget* modal = QApplication::activeModalWidget();
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible() || !window->isEnabled() || !named(*window, name)) {
            continue;
        }
        if (modal != nullptr && modal != window) {
            continue;
        }
        return window;
    }
    return nullptr;
}

// Only visible windows are listed, each with its visible, named children; names starting with
// "qt_" are skipped.
void describeWindows() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible()) {
            continue;
        }
        std::fprintf(stderr, "window %s (%s) enabled=%d modal=%d title=%s\n",
                     qPrintable(window->objectName()), window->metaObject()->className(),
                     window->isEnabled(), window == QApplication::activeModalWidget(),
                     qPrintable(window->windowTitle()));
        for (QWidget* child : window->findChildren<QWidget*>()) {
            if (child->objectName().isEmpty() || !child->isVisible() ||
                child->objectName().startsWith(QStringLiteral("qt_"))) {
                continue;
            }
            std::fprintf(stderr, "    %s %s enabled=%d \"%s\"\n", child->metaObject()->className(),
                         qPrintable(child->objectName()), child->isEnabled(),
                         qPrintable(widgetText(*child)));
        }
    }
}

// A real mouse press at the button's centre goes through the same event path as a user's click.
void click(QWidget& window, const char* button) {
    QAbstractButton* target = control<QAbstractButton>(window, button);
    QTest::mouseClick(target, Qt::LeftButton, {}, target->rect().center());
}

// The '&' mnemonic markers are dropped before comparing, so "&Save" matches "Save".
void clickButtonText(QWidget& window, const QString& text) {
    for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        if (button->isVisible() && button->text().remove('&') == text) {
            QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
            return;
        }
    }
    throw std::runtime_error("no button \"" + text.toStdString() + "\" in " +
                             window.objectName().toStdString());
}

// Unlike clickButtonText, the text must match exactly, '&' included.
void clickTool(QWidget& window, const QString& text) {
    for (QToolButton* button : window.findChildren<QToolButton*>()) {
        if (button->isVisible() && button->text() == text) {
            QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
            return;
        }
    }
    throw std::runtime_error("no tool button \"" + text.toStdString() + "\" in " +
                             window.objectName().toStdString());
}

void shortcut(QWidget& window, const QKeySequence& keys) {
    // A shortcut goes to the active window; on a display without a window manager the one
    // under a closed dialog is not made active again by itself.
    window.activateWindow();
    // Waits up to two seconds for the window manager or Qt to make the window active.
    if (!QTest::qWaitForWindowActive(&window, 2000)) {
        throw std::runtime_error("window " + window.objectName().toStdString() +
                                 " did not become active for a shortcut");
    }
    QTest::keySequence(&window, keys);
}

// A line edit of that name is tried before a plain text edit; selectAll makes the typed text
// replace what was there.
void typeInto(QWidget& window, const char* edit, const QString& text) {
    for (QLineEdit* line : window.findChildren<QLineEdit*>(QString::fromLatin1(edit))) {
        if (line->isVisible()) {
            line->setFocus();
            line->selectAll();
            zel::testing::typeText(line, text);
            return;
        }
    }
    for (QPlainTextEdit* memo : window.findChildren<QPlainTextEdit*>(QString::fromLatin1(edit))) {
        if (memo->isVisible()) {
            memo->setFocus();
            memo->selectAll();
            zel::testing::typeText(memo, text);
            return;
        }
    }
    throw std::runtime_error("no visible edit " + std::string(edit) + " in " +
                             window.objectName().toStdString());
}

void pickItem(QWidget& window, const char* combo, const QString& text) {
    QComboBox* box = control<QComboBox>(window, combo);
    // MatchStartsWith takes the first item that begins with `text`.
    const int index = box->findText(text, Qt::MatchStartsWith);
    if (index < 0) {
        throw std::runtime_error("no item " + text.toStdString() + " in " + combo);
    }
    box->showPopup();
    QAbstractItemView* list = box->view();
    const QModelIndex item = list->model()->index(index, box->modelColumn());
    list->scrollTo(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(item).center());
    // If the click did not change the current item, the popup is closed before throwing so it does
    // not stay open over later steps.
    if (box->currentIndex() != index) {
        box->hidePopup();
        throw std::runtime_error("the click did not pick " + text.toStdString() + " in " + combo);
    }
}

void clickRow(QWidget& window, const QString& text, int column) {
    for (QAbstractItemView* view : window.findChildren<QAbstractItemView*>()) {
        if (!view->isVisible() || view->model() == nullptr) {
            continue;
        }
        const QAbstractItemModel& model = *view->model();
        // Every row is fetched first, so rows past the first batch of a lazily filled model can
        // still be found.
        while (model.canFetchMore({})) {
            view->model()->fetchMore({});
        }
        for (int row = 0; row < model.rowCount(); ++row) {
            for (int cell = 0; cell < model.columnCount(); ++cell) {
                // A negative column means any cell of the row may match, by its display text's
                // prefix.
                if (column >= 0 && cell != column) {
                    continue;
                }
                const QModelIndex index = model.index(row, cell);
                if (model.data(index).toString().startsWith(text)) {
                    view->scrollTo(index);
                    QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                                      view->visualRect(index).center());
                    return;
                }
            }
        }
    }
    throw std::runtime_error("no row \"" + text.toStdString() + "\" in " +
                             window.objectName().toStdString());
}

void pressKey(QWidget& window, const char* name, Qt::Key key) {
    // Any widget type may be named, since the key goes to whatever control carries that name.
    QTest::keyClick(control<QWidget>(window, name), key);
}

void clickTab(QWidget& window, const char* tabBar, int index) {
    QTabBar* bar = control<QTabBar>(window, tabBar);
    // Clicking inside the tab's rectangle lets the bar change tabs itself, as it would for a user.
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
}

}  // namespace zel::walk
