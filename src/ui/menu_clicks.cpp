/*
 * An event filter on the menu bar and on each of its menus. It records where a left press lands on
 * the bar and eats the release that follows on a menu if the pointer has barely moved. The filter
 * is parented to the bar, so it lives as long as the bar. Only menus attached when
 * keepOpeningClicksFromChoosing runs are watched.
 */
#include "ui/menu_clicks.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <optional>

namespace zel::ui {
namespace {

class OpeningClickFilter : public QObject {
  public:
    explicit OpeningClickFilter(QMenuBar& bar) : QObject(&bar), bar_(bar) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease) {
            return false;
        }
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const QPoint at = mouse->globalPosition().toPoint();
        // Each press or release on the bar clears the record; only a left press sets it again.
        if (watched == &bar_) {
            pressedAt_.reset();
            if (type == QEvent::MouseButtonPress && mouse->button() == Qt::LeftButton) {
                pressedAt_ = at;
            }
            return false;
        }
        // A press on a menu itself starts a fresh click, so its release passes through.
        if (type == QEvent::MouseButtonPress) {
            pressedAt_.reset();
            return false;
        }
        // Example: a press at (100,10) and a release at (103,12) give 3+2=5; against a drag
        // distance of 10, that release is taken.
        const bool opening = pressedAt_.has_value() && (at - *pressedAt_).manhattanLength() <
                                                           QApplication::startDragDistance();
        pressedAt_.reset();
        return opening;
    }

  private:
    QMenuBar& bar_;
    // Where the button went down on the menu bar, until it comes up again.
    std::optional<QPoint> pressedAt_;
};

}  // namespace

void keepOpeningClicksFromChoosing(QMenuBar& bar) {
    auto* filter = new OpeningClickFilter(bar);
    bar.installEventFilter(filter);
    for (QAction* title : bar.actions()) {
        if (QMenu* menu = title->menu()) {
            menu->installEventFilter(filter);
        }
    }
}

}  // namespace zel::ui
