#include "ui/window_placement.h"

#include <QLayout>
#include <QRect>
#include <QScreen>
#include <QSize>
#include <QWidget>

namespace zel::ui {

void centreOn(QWidget& window, const QWidget& anchor) {
    window.ensurePolished();
    if (QLayout* layout = window.layout()) {
        layout->activate();
    }
    if (!window.testAttribute(Qt::WA_Resized)) {
        window.adjustSize();
    }
    QRect placed = window.frameGeometry();
    placed.moveCenter(anchor.window()->frameGeometry().center());
    window.move(placed.topLeft());
}

void resizeWithinScreen(QWidget& window, const QSize& wanted) {
    const QScreen* screen = window.screen();
    if (screen == nullptr) {
        window.resize(wanted);
        return;
    }
    // The window frame and the desktop's panels need a little room of their own.
    const QSize room = screen->availableGeometry().size() * 0.95;
    window.resize(wanted.boundedTo(room));
}

void openOver(QWidget& window, QWidget& owner) {
    if (window.parentWidget() != &owner) {
        window.setParent(&owner, window.windowFlags());
        // Qt keeps a window disabled that its former owner disabled; it takes input
        // whenever its new owner does.
        window.setEnabled(owner.isEnabled());
    }
    centreOn(window, owner);
}

}  // namespace zel::ui
