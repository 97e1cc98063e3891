#include "calcui/frm_works.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "calcui/work_list_rules.h"
#include "core/schema/columns.h"
#include "ui/db_actions.h"
#include "ui/db_grid.h"
#include "ui/dialogs.h"
#include "zelvan/dm.h"

namespace calcui {
namespace {

QPushButton* button(QWidget* parent, const char* name, const QString& text) {
    auto* result = new QPushButton(text, parent);
    result->setObjectName(QString::fromLatin1(name));
    result->setAutoDefault(false);
    return result;
}

}  // namespace

WorksWindow::WorksWindow(zelvan::TDM& dm, zel::Dataset& works, zel::Dataset& orderWorks,
                         const QString& caption, QWidget* parent)
    : WizardStep(parent), dm_(dm), works_(&works), orderWorks_(&orderWorks) {
    namespace dopostpech = zel::col::dopostpech;
    setWindowTitle(caption);

    DBGrid2 = new zel::ui::DbGrid(this);
    DBGrid2->setObjectName(QStringLiteral("DBGrid2"));
    DBGrid2->setDataset(works_);
    DBGrid2->setColumns({{zel::col::raboty::NAME, QStringLiteral("Наименование")}});

    grDoPech = new zel::ui::DbGrid(this);
    grDoPech->setObjectName(QStringLiteral("grDoPech"));
    grDoPech->setDataset(orderWorks_);
    grDoPech->setColumns({{dopostpech::NUM, QStringLiteral("№"), QStringLiteral("999")},
                          {dopostpech::NAME, QStringLiteral("Название"), {}, 3},
                          {dopostpech::KOLVO, QStringLiteral("Кол-во"), QStringLiteral("9999999")},
                          {dopostpech::TIMEOPER, QStringLiteral("Время на 1 экз"), {}, 1},
                          {dopostpech::CENA, QStringLiteral("Цена за 1 экз"), {}, 1}});
    grDoPech->setEditable(true);

    btnRight = button(this, "btnRight", QStringLiteral(">"));
    btnRight->setToolTip(QStringLiteral("Добавить работу в заказ"));
    btnLeft = button(this, "btnLeft", QStringLiteral("<"));
    btnLeft->setToolTip(QStringLiteral("Удалить работу из заказа"));
    btnBack = button(this, "btnBack", QStringLiteral("Назад"));
    btnOK = button(this, "btnOK", QStringLiteral("Далее"));
    btnCancel = button(this, "btnCancel", QStringLiteral("Отмена"));

    auto* middle = new QVBoxLayout;
    middle->addStretch();
    middle->addWidget(btnRight);
    middle->addWidget(btnLeft);
    middle->addStretch();
    auto* lists = new QHBoxLayout;
    lists->addWidget(DBGrid2, 3);
    lists->addLayout(middle);
    lists->addWidget(grDoPech, 5);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnBack);
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(lists);
    layout->addLayout(buttons);

    connect(btnRight, &QPushButton::clicked, this, &WorksWindow::addHighlighted);
    connect(DBGrid2, &zel::ui::DbGrid::rowDoubleClicked, this, &WorksWindow::addHighlighted);
    connect(btnLeft, &QPushButton::clicked, this, &WorksWindow::removeHighlighted);
    connect(btnBack, &QPushButton::clicked, this, [this] { leave(Way::Back); });
    connect(btnOK, &QPushButton::clicked, this, [this] { next(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { leave(Way::Cancel); });
}

void WorksWindow::updateButtons() {
    zel::ui::runOrShowError(this, [this] {
        orderWorks_->checkBrowseMode();
        btnRight->setEnabled(works_->isActive() && !works_->isEmpty());
        btnLeft->setEnabled(orderWorks_->isActive() && !orderWorks_->isEmpty());
    });
}

void WorksWindow::showEvent(QShowEvent* event) {
    WizardStep::showEvent(event);
    DBGrid2->fitColumns();
    grDoPech->fitColumns();
    updateButtons();
}

void WorksWindow::addHighlighted() {
    updateButtons();
    zel::ui::runOrShowError(this, [this] {
        addWork(*works_, *orderWorks_, dm_.DSetZakaz->value(zel::col::zakaz::TIRAZ));
    });
    updateButtons();
}

void WorksWindow::removeHighlighted() {
    updateButtons();
    if (!orderWorks_->isActive() || orderWorks_->isEmpty()) {
        return;
    }
    if (zel::ui::Dialogs::askDeletion(this,
                                      QStringLiteral("Вы действительно хотите удалить запись?")) ==
        zel::ui::Answer::Yes) {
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
