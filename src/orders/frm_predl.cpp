/*
 * Builds the proposal window: the chosen orders above the command row and the estimates below,
 * with ProposalChoice holding the choice. prepare starts a new choice and empties the upper grid;
 * take and putBack move orders through choice_ and attach DSetPredl to the upper grid only while
 * something is chosen. print writes the proposal texts and previews the report. done detaches the
 * upper grid and finishes choice_ with the KOD given to prepare, so prepare must come before each
 * showing.
 */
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
#include "ui/window_kit.h"
#include "zelvan/dm.h"

namespace col = zel::col;

namespace zelvan {
namespace {

// An order list in a frame titled `title`, taking its share of the window's height.
zel::ui::DbGrid* orderGrid(QWidget* parent, const QString& name, const QString& title,
                           QVBoxLayout& layout) {
    zel::ui::DbGrid* grid = zel::ui::namedGrid(parent, name);
    grid->setColumns(orderGridColumns(false));
    layout.addWidget(zel::ui::framed(parent, title, grid), 1);
    return grid;
}

}  // namespace

TfrmPredl::TfrmPredl(TDM& dm, Session& session, QWidget* parent)
    : GridDialog(parent), dm_(dm), choice_(dm, session) {
    setObjectName(QStringLiteral("frmPredl"));
    setWindowTitle(QStringLiteral("Составление коммерческих предложений"));
    resize(1200, 700);
    auto* layout = new QVBoxLayout(this);
    dbgrPredl =
        orderGrid(this, QStringLiteral("dbgrPredl"), QStringLiteral("Выбранные заказы"), *layout);
    btnDown =
        zel::ui::commandButton(this, QStringLiteral("btnDown"), QStringLiteral("▲ В предложение"));
    btnUp = zel::ui::commandButton(this, QStringLiteral("btnUp"),
                                   QStringLiteral("▼ Убрать из предложения"));
    btnPrint = zel::ui::commandButton(this, QStringLiteral("btnPrint"), QStringLiteral("Печать"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btnDown);
    buttons->addWidget(btnUp);
    buttons->addStretch();
    buttons->addWidget(btnPrint);
    layout->addLayout(buttons);
    dbgrZakaz =
        orderGrid(this, QStringLiteral("dbgrZakaz"), QStringLiteral("Расчетные заказы"), *layout);
    dbgrZakaz->setDataset(dm_.DSetZakaz);
    fitColumnsOnFirstShow({dbgrPredl, dbgrZakaz});

    connect(btnDown, &QPushButton::clicked, this, &TfrmPredl::take);
    connect(btnUp, &QPushButton::clicked, this, &TfrmPredl::putBack);
    connect(btnPrint, &QPushButton::clicked, this, &TfrmPredl::print);
}

void TfrmPredl::prepare(const QVariant& kod) {
    returnTo_ = kod;
    choice_.start();
    // The upper grid stays detached until take chooses something, so no rows from an earlier
    // proposal are shown.
    dbgrPredl->setDataset(nullptr);
    updateButtons();
}

void TfrmPredl::updateButtons() {
    // Taking needs a current estimate; putting back needs an attached upper grid, which means
    // something is chosen.
    btnDown->setEnabled(dm_.DSetZakaz->isActive() && !dm_.DSetZakaz->isEmpty());
    btnUp->setEnabled(dbgrPredl->dataset() != nullptr);
}

void TfrmPredl::take() {
    zel::ui::runOrShowError(this, [this] {
        choice_.take();
        if (choice_.hasChosen()) {
            // Attached only when the choice holds orders after take.
            dbgrPredl->setDataset(dm_.DSetPredl);
        }
    });
    updateButtons();
}

void TfrmPredl::putBack() {
    zel::ui::runOrShowError(this, [this] {
        choice_.putBack();
        // Detached once putBack has emptied the choice.
        if (!choice_.hasChosen()) {
            dbgrPredl->setDataset(nullptr);
        }
    });
    updateButtons();
}

void TfrmPredl::print() {
    // An empty choice is refused before anything is written.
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
        // The term of manufacture is printed only when the settings row exists and its TIPSROKIZG
        // is not zero.
        const bool withTerm = !obsh.isEmpty() && obsh.asInt(col::obsh::TIPSROKIZG) != 0;
        zel::reports::showPreview(
            zel::reports::buildProposal(*dm_.DSetPredl, obsh, withTerm, QDate::currentDate()),
            this);
    });
}

// The chosen orders are forgotten, what printing wrote is committed, and the list of
// estimates is as the main window had it.
void TfrmPredl::done(int result) {
    // The upper grid is detached first; the dialog closes whether or not finish raised an error.
    dbgrPredl->setDataset(nullptr);
    zel::ui::runOrShowError(this, [this] { choice_.finish(returnTo_); });
    QDialog::done(result);
}

}  // namespace zelvan
