#include "calcui/wizard_step.h"

#include <QCloseEvent>

#include "ui/db_actions.h"

namespace calcui {

WizardStep::WizardStep(QWidget* parent) : QWidget(parent, Qt::Window) {}

void WizardStep::leave(Way way) {
    if (beforeLeaving_ && !zel::ui::runOrShowError(this, [&] { beforeLeaving_(way); })) {
        return;
    }
    way_ = way;
    close();
}

void WizardStep::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    const Way way = way_;
    way_ = Way::Cancel;
    emit left(way);
}

}  // namespace calcui
