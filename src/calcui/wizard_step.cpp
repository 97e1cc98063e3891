/*
 * Handles leaving a wizard window. leave runs the given work, records the way and closes.
 * closeEvent reports that way through left and resets it to Cancel, so a close by any other route
 * reports Cancel.
 */
#include "calcui/wizard_step.h"

#include <QCloseEvent>
#include <QKeyEvent>

#include "ui/db_actions.h"

namespace calcui {

WizardStep::WizardStep(QWidget* parent) : QWidget(parent, Qt::Window) {}

void WizardStep::leave(Way way) {
    // A failed work keeps the window open with way_ untouched.
    if (beforeLeaving_ && !zel::ui::runOrShowError(this, [&] { beforeLeaving_(way); })) {
        return;
    }
    way_ = way;
    close();
}

void WizardStep::keyPressEvent(QKeyEvent* event) {
    // Keys with modifiers other than the keypad one go to the default handling.
    if (event->modifiers() != Qt::NoModifier && event->modifiers() != Qt::KeypadModifier) {
        QWidget::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            next();
            return;
        case Qt::Key_Escape:
            leave(Way::Cancel);
            return;
        default:
            QWidget::keyPressEvent(event);
    }
}

void WizardStep::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    const Way way = way_;
    way_ = Way::Cancel;
    emit left(way);
}

}  // namespace calcui
