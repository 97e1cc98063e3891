/*
 * tidySeparators sets every separator's visibility in one pass over the bar's actions.
 * keepSeparatorsTidy reruns it whenever a non-separator action changes visibility.
 */
#include "ui/tool_bar.h"

#include <QAction>
#include <QToolBar>

namespace zel::ui {
namespace {

void tidySeparators(QToolBar& bar) {
    QAction* pending = nullptr;
    bool groupShown = false;
    for (QAction* action : bar.actions()) {
        if (action->isSeparator()) {
            action->setVisible(false);
            // Only the first separator after a shown group is held, and it is shown only when a
            // visible button follows. This hides leading, trailing and doubled separators.
            if (groupShown && pending == nullptr) {
                pending = action;
            }
        } else if (action->isVisible()) {
            if (pending != nullptr) {
                pending->setVisible(true);
                pending = nullptr;
            }
            groupShown = true;
        }
    }
}

}  // namespace

void keepSeparatorsTidy(QToolBar& bar) {
    for (QAction* action : bar.actions()) {
        if (!action->isSeparator()) {
            QObject::connect(action, &QAction::visibleChanged, &bar,
                             [&bar] { tidySeparators(bar); });
        }
    }
    tidySeparators(bar);
}

}  // namespace zel::ui
