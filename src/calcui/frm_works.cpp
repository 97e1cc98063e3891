/*
 * WorksWindow is the wizard step shared by the pre-press and post-press steps. It shows two grids:
 * the shop's works and the order's works. Both are bound to datasets that each subclass passes in
 * and that must outlive the window. Adding, by ">" or a double-click on the shop list, calls
 * addWork with the order's TIRAZ. Removing asks first and then calls removeWork. Both refresh the
 * button states before and after the change. The two subclasses differ only in their dataset pair
 * and caption.
 */
#include "calcui/frm_works.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "calcui/work_list_rules.h"
#include "core/schema/columns.h"
#include "ui/db_actions.h"
#include "ui/db_grid.h"
#include "ui/window_kit.h"
#include "zelvan/dm.h"

namespace calcui {
WorksWindow::WorksWindow(zelvan::TDM& dm, zel::Dataset& works, zel::Dataset& orderWorks,
                         const QString& caption, QWidget* parent)
    : WizardStep(parent), dm_(dm), works_(&works), orderWorks_(&orderWorks) {
    namespace dopostpech = zel::col::dopostpech;
    setWindowTitle(caption);

    DBGrid2 = zel::ui::namedGrid(this, QStringLiteral("DBGrid2"), works_);
    DBGrid2->setColumns({{zel::col::raboty::NAME, QStringLiteral("Наименование")}});

    grDoPech = zel::ui::namedGrid(this, QStringLiteral("grDoPech"), orderWorks_);
    grDoPech->setColumns({{dopostpech::NUM, QStringLiteral("№"), QStringLiteral("999")},
                          {dopostpech::NAME, QStringLiteral("Название"), {}, 3},
                          {dopostpech::KOLVO, QStringLiteral("Кол-во"), QStringLiteral("9999999")},
                          {dopostpech::TIMEOPER, QStringLiteral("Время на 1 экз"), {}, 1},
                          {dopostpech::CENA, QStringLiteral("Цена за 1 экз"), {}, 1}});
    // Only the order's grid is made editable here, so quantity, time and price can be typed in.
    grDoPech->setEditable(true);

    btnRight = zel::ui::commandButton(this, QStringLiteral("btnRight"), QStringLiteral(">"));
    btnRight->setToolTip(QStringLiteral("Добавить работу в заказ"));
    btnLeft = zel::ui::commandButton(this, QStringLiteral("btnLeft"), QStringLiteral("<"));
    btnLeft->setToolTip(QStringLiteral("Удалить работу из заказа"));
    btnBack = zel::ui::commandButton(this, QStringLiteral("btnBack"), QStringLiteral("Назад"));
    btnOK = zel::ui::commandButton(this, QStringLiteral("btnOK"), QStringLiteral("Далее"));
    btnCancel = zel::ui::commandButton(this, QStringLiteral("btnCancel"), QStringLiteral("Отмена"));

    auto* middle = new QVBoxLayout;
    middle->addStretch();
    middle->addWidget(btnRight);
    middle->addWidget(btnLeft);
    middle->addStretch();
    auto* lists = new QHBoxLayout;
    // The stretch factors 3 and 5 give the order's grid the larger share of the width.
    lists->addWidget(DBGrid2, 3);
    lists->addLayout(middle);
    lists->addWidget(grDoPech, 5);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(lists);
    layout->addLayout(zel::ui::buttonRow({btnBack, btnOK, btnCancel}));

    connect(btnRight, &QPushButton::clicked, this, &WorksWindow::addHighlighted);
    // A double-click on a shop work has the same effect as ">".
    connect(DBGrid2, &zel::ui::DbGrid::rowDoubleClicked, this, &WorksWindow::addHighlighted);
    connect(btnLeft, &QPushButton::clicked, this, &WorksWindow::removeHighlighted);
    connect(btnBack, &QPushButton::clicked, this, [this] { leave(Way::Back); });
    connect(btnOK, &QPushButton::clicked, this, [this] { next(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { leave(Way::Cancel); });
}

void WorksWindow::updateButtons() {
    zel::ui::runOrShowError(this, [this] {
        // This ends an edit in progress in the order's grid before the emptiness checks. If it
        // throws, the error is shown and both buttons keep their previous state.
        orderWorks_->checkBrowseMode();
        btnRight->setEnabled(works_->isActive() && !works_->isEmpty());
        btnLeft->setEnabled(orderWorks_->isActive() && !orderWorks_->isEmpty());
    });
}

void WorksWindow::showEvent(QShowEvent* event) {
    // Columns are fitted after the base show handling, once the grids have their real size.
    WizardStep::showEvent(event);
    DBGrid2->fitColumns();
    grDoPech->fitColumns();
    updateButtons();
}

void WorksWindow::addHighlighted() {
    // The refresh first posts a pending edit in the order's grid, so addWork starts from a
    // browsing dataset.
    updateButtons();
    zel::ui::runOrShowError(this, [this] {
        // The order's TIRAZ value is handed to addWork exactly as read from the order row.
        addWork(*works_, *orderWorks_, dm_.DSetZakaz->value(zel::col::zakaz::TIRAZ));
    });
    updateButtons();
}

void WorksWindow::removeHighlighted() {
    updateButtons();
    // This guard is needed even though the button may be disabled: double-clicks and failed
    // refreshes can leave the state stale, and removeWork needs a current row.
    if (!orderWorks_->isActive() || orderWorks_->isEmpty()) {
        return;
    }
    // When the user declines, nothing is removed, but the buttons are still refreshed below.
    if (zel::ui::askDelete(this)) {
        zel::ui::runOrShowError(this, [this] { removeWork(*orderWorks_); });
    }
    updateButtons();
}

TfrmDoPech::TfrmDoPech(zelvan::TDM& dm, QWidget* parent)
    : WorksWindow(dm, *dm.DSetDoPech, *dm.DSetZakDop, QStringLiteral("Допечатные процессы"),
                  parent) {
    setObjectName(QStringLiteral("frmDoPech"));
}

TfrmPostPech::TfrmPostPech(zelvan::TDM& dm, QWidget* parent)
    : WorksWindow(dm, *dm.DSetPosPech, *dm.DSetZakPos, QStringLiteral("Послепечатные процессы"),
                  parent) {
    setObjectName(QStringLiteral("frmPostPech"));
}

}  // namespace calcui
