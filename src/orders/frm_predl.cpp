#include "orders/frm_predl.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/schema/columns.h"
#include "orders/order_grid_columns.h"
#include "reports/proposal.h"
#include "reports/report_preview.h"
#include "ui/db_actions.h"
#include "ui/db_grid.h"
#include "ui/dialogs.h"
#include "zelvan/dm.h"

namespace col = zel::col;

namespace zelvan {
namespace {

zel::ui::DbGrid* orderGrid(const QString& title, const char* name, QWidget* parent,
                           QVBoxLayout& layout) {
    auto* group = new QGroupBox(title, parent);
    auto* groupLayout = new QVBoxLayout(group);
    auto* grid = new zel::ui::DbGrid(group);
    grid->setObjectName(QString::fromLatin1(name));
    grid->setColumns(orderGridColumns(false));
    groupLayout->addWidget(grid);
    layout.addWidget(group, 1);
    return grid;
}

QPushButton* button(const QString& text, const char* name, QWidget* parent) {
    auto* pushButton = new QPushButton(text, parent);
    pushButton->setObjectName(QString::fromLatin1(name));
    pushButton->setAutoDefault(false);
    return pushButton;
}

}  // namespace

TfrmPredl::TfrmPredl(TDM& dm, Session& session, QWidget* parent)
    : QDialog(parent), dm_(dm), choice_(dm, session) {
    setObjectName(QStringLiteral("frmPredl"));
    setWindowTitle(QStringLiteral("Составление коммерческих предложений"));
    resize(1200, 700);
    auto* layout = new QVBoxLayout(this);
    dbgrPredl = orderGrid(QStringLiteral("Выбранные заказы"), "dbgrPredl", this, *layout);
    btnDown = button(QStringLiteral("▲ В предложение"), "btnDown", this);
    btnUp = button(QStringLiteral("▼ Убрать из предложения"), "btnUp", this);
    btnPrint = button(QStringLiteral("Печать"), "btnPrint", this);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btnDown);
    buttons->addWidget(btnUp);
    buttons->addStretch();
    buttons->addWidget(btnPrint);
    layout->addLayout(buttons);
    dbgrZakaz = orderGrid(QStringLiteral("Расчетные заказы"), "dbgrZakaz", this, *layout);
    dbgrZakaz->setDataset(dm_.DSetZakaz);

    connect(btnDown, &QPushButton::clicked, this, &TfrmPredl::take);
    connect(btnUp, &QPushButton::clicked, this, &TfrmPredl::putBack);
    connect(btnPrint, &QPushButton::clicked, this, &TfrmPredl::print);
}

void TfrmPredl::prepare(const QVariant& kod) {
    returnTo_ = kod;
    choice_.start();
    dbgrPredl->setDataset(nullptr);
    updateButtons();
}

void TfrmPredl::updateButtons() {
    btnDown->setEnabled(dm_.DSetZakaz->isActive() && !dm_.DSetZakaz->isEmpty());
    btnUp->setEnabled(dbgrPredl->dataset() != nullptr);
}

void TfrmPredl::take() {
    zel::ui::runOrShowError(this, [this] {
        choice_.take();
        if (choice_.hasChosen()) {
            dbgrPredl->setDataset(dm_.DSetPredl);
        }
    });
    updateButtons();
}

void TfrmPredl::putBack() {
    zel::ui::runOrShowError(this, [this] {
        choice_.putBack();
        if (!choice_.hasChosen()) {
            dbgrPredl->setDataset(nullptr);
        }
    });
    updateButtons();
}

void TfrmPredl::print() {
    if (!choice_.hasChosen()) {
        zel::ui::Dialogs::inform(
            this, QStringLiteral("Для печати предложения выберите хотя бы один заказ."));
        return;
    }
    zel::ui::runOrShowError(this, [this] {
        choice_.writeProposalTexts();
        zel::Dataset& obsh = *dm_.DSetObsh;
        if (!obsh.isActive()) {
            obsh.open();
        }
        const bool withTerm = !obsh.isEmpty() && obsh.asInt(col::obsh::TIPSROKIZG) != 0;
        zel::reports::showPreview(
            zel::reports::buildProposal(*dm_.DSetPredl, obsh, withTerm, QDate::currentDate()),
            this);
    });
}

// The chosen orders are forgotten, what printing wrote is committed, and the list of
// estimates is as the main window had it.
void TfrmPredl::done(int result) {
    dbgrPredl->setDataset(nullptr);
    zel::ui::runOrShowError(this, [this] { choice_.finish(returnTo_); });
    QDialog::done(result);
}

void TfrmPredl::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The columns share the window's width on its first showing; the user's widths stay.
    if (!columnsFitted_) {
        layout()->activate();
        dbgrPredl->fitColumns();
        dbgrZakaz->fitColumns();
        columnsFitted_ = true;
    }
}

}  // namespace zelvan
