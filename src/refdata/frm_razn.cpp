/*
 * Uses one QTabBar to switch between two panels. Tabs 0 to 2 show formatPanel, whose grid over
 * DSetGotIzd is reloaded for the chosen kind through setFormatList. Tab kSettingsTab shows
 * CalcSettingsPage instead. showTab does the switching. It is connected to currentChanged and is
 * also called from showEvent and done. It posts DSetObsh and DSetGotIzd first. If that post fails,
 * it puts the bar back on shownTab_, the last tab it managed to show.
 */
#include "refdata/frm_razn.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabBar>
#include <QVBoxLayout>

#include "core/schema/columns.h"
#include "refdata/calc_settings_page.h"
#include "refdata/format_rules.h"
#include "ui/db_actions.h"
#include "ui/db_grid.h"
#include "ui/dialogs.h"
#include "ui/grid_edits.h"
#include "ui/row_reread.h"
#include "ui/window_kit.h"
#include "zelvan/dm.h"
#include "zelvan/session.h"

namespace col = zel::col;

namespace zelvan {

using zel::ui::appendRow;
using zel::ui::hasRows;
using zel::ui::runOrShowError;
using zel::ui::settleOnClose;
using zel::ui::takeCellEdits;

TfrmRazn::TfrmRazn(TDM& dm, Session& session, QWidget* parent)
    : QDialog(parent), dm_(dm), session_(session) {
    setObjectName(QStringLiteral("frmRazn"));
    setWindowTitle(QStringLiteral("Различные постоянные"));
    buildControls();
}

void TfrmRazn::buildControls() {
    pgCtrlFormat = new QTabBar(this);
    pgCtrlFormat->setObjectName(QStringLiteral("pgCtrlFormat"));
    // Four captions give indices 0 to 3, so "Прочее" lands on index 3, which is kSettingsTab.
    for (const char* caption : {"Форматы готовых изданий", "Форматы в печать",
                                "Форматы на складе(поставщиков)", "Прочее"}) {
        pgCtrlFormat->addTab(QString::fromUtf8(caption));
    }
    pgCtrlFormat->setExpanding(false);

    formatPanel = new QWidget(this);
    dbgrGotIzd = zel::ui::editableGrid(formatPanel, QStringLiteral("dbgrGotIzd"), dm_.DSetGotIzd);
    dbgrGotIzd->setColumns({{col::gotizd::NAME, QStringLiteral("Название")},
                            {col::gotizd::LEN, QStringLiteral("Длина")},
                            {col::gotizd::WID, QStringLiteral("Ширина")}});
    dbgrGotIzd->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    btnAddGotIzd = zel::ui::namedButton(formatPanel, QStringLiteral("btnAddGotIzd"),
                                        QStringLiteral("Добавить"));
    btnDelGotIzd = zel::ui::namedButton(formatPanel, QStringLiteral("btnDelGotIzd"),
                                        QStringLiteral("Удалить"));
    auto* formatButtons = new QVBoxLayout;
    formatButtons->addWidget(btnAddGotIzd);
    formatButtons->addWidget(btnDelGotIzd);
    formatButtons->addStretch();
    auto* formatLayout = new QHBoxLayout(formatPanel);
    // Zero margins keep the format grid aligned with the settings page that takes its place.
    formatLayout->setContentsMargins(0, 0, 0, 0);
    formatLayout->addWidget(dbgrGotIzd, 1);
    formatLayout->addLayout(formatButtons);

    settingsPage = new CalcSettingsPage(dm_, this);
    btnClose = zel::ui::namedButton(this, QStringLiteral("btnClose"), QStringLiteral("Закрыть"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pgCtrlFormat);
    layout->addWidget(formatPanel, 1);
    // Both panels are in the layout at once; showTab hides the one that does not belong to the
    // tab.
    layout->addWidget(settingsPage, 1);
    layout->addLayout(zel::ui::buttonRow({btnClose}));
    resize(720, 460);

    connect(pgCtrlFormat, &QTabBar::currentChanged, this, &TfrmRazn::showTab);
    connect(btnAddGotIzd, &QPushButton::clicked, this, &TfrmRazn::addFormat);
    connect(btnDelGotIzd, &QPushButton::clicked, this, &TfrmRazn::deleteFormat);
    connect(btnClose, &QPushButton::clicked, this, &QDialog::accept);
}

void TfrmRazn::selectTab(int index) {
    pgCtrlFormat->setCurrentIndex(index);
}

int TfrmRazn::currentTab() const {
    return pgCtrlFormat->currentIndex();
}

bool TfrmRazn::savePending() {
    takeCellEdits(*this);
    // The settings dataset DSetObsh is posted along with the formats, whichever tab is shown.
    return zel::ui::postPendingOrReread(this, dm_, {dm_.DSetObsh, dm_.DSetGotIzd}) ==
           zel::ui::WriteOutcome::Written;
}

void TfrmRazn::showTab() {
    // Another tab reads another list: a row that cannot be stored keeps its tab.
    if (!savePending()) {
        // The blocker keeps the setCurrentIndex below from emitting currentChanged and calling
        // showTab again.
        const QSignalBlocker quiet(pgCtrlFormat);
        pgCtrlFormat->setCurrentIndex(shownTab_);
        return;
    }
    const int tab = currentTab();
    // shownTab_ is updated only after a successful save, so it always names a tab whose rows were
    // stored.
    shownTab_ = tab;
    const bool settings = tab == kSettingsTab;
    formatPanel->setVisible(!settings);
    settingsPage->setVisible(settings);
    if (!settings) {
        // Only format tabs are remembered in the session. For example, tab 1 stores
        // formatPageIndex 1 and then reopens DSetGotIzd with setFormatList(…, 1). The settings tab
        // leaves both unchanged.
        session_.formatPageIndex = tab;
        runOrShowError(this, [this, tab] {
            setFormatList(*dm_.DSetGotIzd, tab);
            dm_.DSetGotIzd->open();
        });
    }
    // Runs for the settings tab too, where the format grid is hidden.
    updateButtons();
}

void TfrmRazn::updateButtons() {
    btnDelGotIzd->setEnabled(hasRows(*dm_.DSetGotIzd));
}

void TfrmRazn::addFormat() {
    savePending();
    if (runOrShowError(this, [this] { appendRow(*dm_.DSetGotIzd); })) {
        dbgrGotIzd->setFocus();
    }
    updateButtons();
}

void TfrmRazn::deleteFormat() {
    savePending();
    if (!hasRows(*dm_.DSetGotIzd)) {
        return;
    }
    if (zel::ui::askDelete(this)) {
        zel::ui::removeOrReread(this, dm_, *dm_.DSetGotIzd);
    }
    // Refreshed after the question, whether the format was removed or kept.
    updateButtons();
}

void TfrmRazn::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // currentChanged fires only when the index really changes. Selecting tab 0 from another tab
    // reaches showTab through the signal. When tab 0 is already current, showTab is called
    // directly so the list is still loaded.
    if (currentTab() != 0) {
        selectTab(0);
    } else {
        showTab();
    }
}

void TfrmRazn::done(int result) {
    // When settleOnClose returns false, the dialog stays open on its current tab.
    if (!settleOnClose(*this, result, dm_, {dm_.DSetObsh, dm_.DSetGotIzd})) {
        return;
    }
    // Same switch as in showEvent, made before the base done closes the dialog.
    if (currentTab() != 0) {
        selectTab(0);
    } else {
        showTab();
    }
    QDialog::done(result);
}

}  // namespace zelvan
