#include "ui/window_placement.h"

#include <QLayout>
#include <QRect>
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

}  // namespace zel::ui
