#include "ui/quit_on_signals.h"

#include <QApplication>
#include <QDialog>
#include <QSocketNotifier>
#include <algorithm>

#include "core/termination_signals.h"

namespace zel::ui {
namespace {

// Rounds of rejecting and closing before the ending gives up on a window that refuses
// to go; every window of the programs goes in one or two.
constexpr int kMaxRounds = 20;

bool anyWindowShown() {
    const QWidgetList windows = QApplication::topLevelWidgets();
    return std::any_of(windows.cbegin(), windows.cend(),
                       [](const QWidget* window) { return window->isVisible(); });
}

// One round of the ending. A modal dialog runs its own event loop inside the code that
// opened it, so the next round is posted: it comes when that code has gone on (and it
// may open a box of its own, which the next round rejects as well).
void endRound(QApplication* app, int round) {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr && !anyWindowShown()) {
        return;
    }
    if (round < kMaxRounds) {
        QMetaObject::invokeMethod(
            app, [app, round] { endRound(app, round + 1); }, Qt::QueuedConnection);
    }
    if (modal == nullptr) {
        QApplication::closeAllWindows();
    } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
        dialog->reject();
    } else {
        modal->close();
    }
}

}  // namespace

void quitOnSignals(QApplication& app) {
    catchTerminationSignals();
    if (terminationWakeDescriptor() < 0) {
        return;
    }
    auto* notifier = new QSocketNotifier(terminationWakeDescriptor(), QSocketNotifier::Read, &app);
    QObject::connect(notifier, &QSocketNotifier::activated, &app, [&app] {
        drainTerminationWake();
        endRound(&app, 0);
    });
}

}  // namespace zel::ui
