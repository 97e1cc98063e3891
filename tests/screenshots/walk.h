#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <QVector>
#include <functional>

class QWidget;

namespace zel::walk {

// A user's way through the windows of a running program, step by step: each step waits
// until its window is on the screen and free to use (no other modal window above it),
// then acts on it, and counts the clicks and shortcut keys the action takes a user.
// Characters typed into fields are not counted; moving into a field is (one click).
// Every window is photographed the first time it appears and again wherever the walk
// asks, so the way can be looked at afterwards.
class Walk : public QObject {
  public:
    using Action = std::function<void(QWidget& window)>;

    explicit Walk(QString pictures);

    // One step on the window whose object name (or class name) is `window`.
    void step(const QString& window, const QString& what, int clicks, Action action);
    // A picture of `window` as it stands now, named after `name`.
    void picture(const QString& window, const QString& name);

    // Runs the steps; `done` gets true when every step was taken, false when a window did
    // not appear in time (the windows on the screen are then listed on stderr).
    void start(std::function<void(bool)> done);

    int clicks() const { return clicks_; }

  private:
    struct Step {
        QString window;
        QString what;
        int clicks = 0;
        Action action;
    };

    void tick();
    void save(QWidget& window, const QString& name);

    QString pictures_;
    QVector<Step> steps_;
    int next_ = 0;
    int clicks_ = 0;
    int pictureCount_ = 0;
    int waited_ = 0;
    QStringList seen_;
    QTimer poll_;
    std::function<void(bool)> done_;
};

// The visible window named `name` (object name or class name) that the user can act on
// now, or null.
QWidget* usableWindow(const QString& name);

// Every visible window and its named controls, for finding one's way when a step fails.
void describeWindows();

// Actions.
void click(QWidget& window, const char* button);
void shortcut(QWidget& window, const QKeySequence& keys);
void typeInto(QWidget& window, const char* edit, const QString& text);
// Picks the item `text` of the combo box `combo` (opening the list and clicking the item).
void pickItem(QWidget& window, const char* combo, const QString& text);
// Makes the row whose cell in `column` reads `text` current in the first table view of
// `window`, as a click on it does.
void clickRow(QWidget& window, const QString& text, int column = -1);
// A key pressed in the control `name` (Enter in a search field).
void pressKey(QWidget& window, const char* name, Qt::Key key);
void clickTab(QWidget& window, const char* tabBar, int index);
void clickButtonText(QWidget& window, const QString& text);
// A click on the tool bar button whose text is `text`.
void clickTool(QWidget& window, const QString& text);

}  // namespace zel::walk
