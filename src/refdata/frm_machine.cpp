/*
 * A dialog listing the machines of the kind selected on the tab bar in dm.DSetMach, with adding
 * and editing handed to the press editor or the other-machine editor. Each tab change stores the
 * index in the session and rereads the list, and each editor's finished signal rereads it too.
 * startChoosing makes the dialog a picker until done(), where the add button writes the current
 * machine's name into the card. done settles pending edits, ends the choosing mode and goes back
 * to the press tab.
 */
#include "refdata/frm_machine.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTabBar>
#include <QVBoxLayout>

#include "core/schema/columns.h"
#include "core/schema/schema.h"
#include "refdata/frm_other_mach.h"
#include "refdata/frm_pech_mach.h"
#include "ui/db_actions.h"
#include "ui/db_grid.h"
#include "ui/dialogs.h"
#include "ui/grid_edits.h"
#include "ui/window_kit.h"
#include "ui/window_placement.h"
#include "zelvan/dm.h"
#include "zelvan/session.h"

namespace col = zel::col;

namespace zelvan {

using zel::ui::hasRows;
using zel::ui::postPending;
using zel::ui::runOrShowError;
using zel::ui::settleOnClose;

// Both editors are made once, with this dialog as parent, and reused for every add and edit.
TfrmMachine::TfrmMachine(TDM& dm, Session& session, QWidget* parent)
    : QDialog(parent),
      dm_(dm),
      session_(session),
      frmPechMach(new TfrmPechMach(dm, session, this)),
      frmOtherMach(new TfrmOtherMach(dm, session, this)) {
    setObjectName(QStringLiteral("frmMachine"));
    setWindowTitle(QStringLiteral("Информация о машинах"));
    buildControls();
    for (MachineEditor* editor :
         {static_cast<MachineEditor*>(frmPechMach), static_cast<MachineEditor*>(frmOtherMach)}) {
        // Closing an editor, accepted or not, rereads the list, so the grid shows the machine as
        // it is stored.
        connect(editor, &QDialog::finished, this, &TfrmMachine::refreshList);
    }
}

void TfrmMachine::buildControls() {
    pgCtrl = new QTabBar(this);
    pgCtrl->setObjectName(QStringLiteral("pgCtrl"));
    for (const QString& caption : machineTabCaptions()) {
        pgCtrl->addTab(caption);
    }
    pgCtrl->setExpanding(false);
    // All ten kinds in sight: the window is never narrower than its tabs.
    pgCtrl->setUsesScrollButtons(false);
    grMach = zel::ui::namedGrid(this, QStringLiteral("grMach"), dm_.DSetMach);
    grMach->setColumns({{col::machine::NAME, QStringLiteral("Название машины")},
                        {col::machine::MAXSPEED, QStringLiteral("Скорость")},
                        {col::machine::COST, QStringLiteral("Стоимость")}});
    // The name column takes the spare width.
    grMach->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    btnAdd1 = zel::ui::namedButton(this, QStringLiteral("btnAdd1"), QStringLiteral("Добавить"));
    btnEdit1 = zel::ui::namedButton(this, QStringLiteral("btnEdit1"), QStringLiteral("Изменить"));
    btnDel1 = zel::ui::namedButton(this, QStringLiteral("btnDel1"), QStringLiteral("Удалить"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pgCtrl);
    layout->addWidget(grMach, 1);
    layout->addLayout(zel::ui::buttonRow({btnAdd1, btnEdit1, btnDel1}));

    // The session index is set before the reread because TfrmOtherMach reads it to choose its unit
    // labels.
    connect(pgCtrl, &QTabBar::currentChanged, this, [this](int index) {
        session_.machinePageIndex = index;
        refreshList();
    });
    connect(btnAdd1, &QPushButton::clicked, this, [this] { openEditor(EditorMode::Add); });
    connect(btnEdit1, &QPushButton::clicked, this, [this] { openEditor(EditorMode::Edit); });
    connect(grMach, &zel::ui::DbGrid::rowDoubleClicked, this,
            [this] { openEditor(EditorMode::Edit); });
    connect(btnDel1, &QPushButton::clicked, this, &TfrmMachine::deleteMachine);
}

void TfrmMachine::startChoosing(zel::Dataset& card) {
    card_ = &card;
}

void TfrmMachine::selectTab(int tip) {
    pgCtrl->setCurrentIndex(tip);
}

int TfrmMachine::currentTab() const {
    return pgCtrl->currentIndex();
}

// The captions and visibility follow the choosing mode each time the window shows, since
// startChoosing may have been called while it was hidden; the session index is taken from the tab
// again.
void TfrmMachine::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    btnAdd1->setText(isChoosing() ? QStringLiteral("Выбрать") : QStringLiteral("Добавить"));
    btnEdit1->setVisible(!isChoosing());
    btnDel1->setVisible(!isChoosing());
    session_.machinePageIndex = currentTab();
    refreshList();
}

// Pending edits are posted before the select changes, and the current KOD is taken before the
// reopen and located afterwards, so the same machine stays current while it is still listed. A
// failure shows an error, and the buttons then follow whatever rows the dataset has.
void TfrmMachine::refreshList() {
    zel::Dataset& machines = *dm_.DSetMach;
    runOrShowError(this, [this, &machines] {
        postPending({&machines});
        // An empty list gives an invalid KOD, so no locate is tried after the reopen.
        const QVariant kod = hasRows(machines) ? machines.value(col::machine::KOD) : QVariant();
        setMachineList(machines, currentTab());
        machines.open();
        if (!dm_.DSetTipPech->isActive()) {
            dm_.DSetTipPech->open();
        }
        if (kod.isValid()) {
            machines.locate(col::machine::KOD, kod);
        }
    });
    const bool listed = hasRows(machines);
    btnEdit1->setEnabled(listed);
    btnDel1->setEnabled(listed);
}

void TfrmMachine::choose() {
    zel::Dataset& machines = *dm_.DSetMach;
    if (!hasRows(machines)) {
        return;
    }
    const QString name = machines.asString(col::machine::NAME);
    // The name is cut to the declared length of ZAKPROC.NAMEMACHTIP before it is written into the
    // card.
    const int width =
        zel::schema::table(QStringLiteral("ZAKPROC")).column(col::zakproc::NAMEMACHTIP)->length;
    zel::Dataset& card = *card_;
    if (runOrShowError(this, [&card, &name, width] {
            // The card is put into edit only when it is not editing already, so an edit in
            // progress keeps its other changes.
            if (!card.isEditing()) {
                card.edit();
            }
            card.setValue(col::zakproc::NAMEMACHTIP, name.left(width));
        })) {
        // The dialog accepts only when the write succeeded; on an error it stays open.
        accept();
    }
}

// In the choosing mode the add button, the edit button and a double click all choose, whatever
// `mode` is.
void TfrmMachine::openEditor(EditorMode mode) {
    if (isChoosing()) {
        choose();
        return;
    }
    zel::Dataset& machines = *dm_.DSetMach;
    if (mode == EditorMode::Edit && !hasRows(machines)) {
        return;
    }
    // On the press tab the modes, overhead and waste datasets are reopened as well, since the
    // press editor shows them.
    const bool press = currentTab() == kPressTip;
    const QVariant kod = mode == EditorMode::Edit ? machines.value(col::machine::KOD) : QVariant();
    QVector<zel::Dataset*> reopen{&machines};
    if (press) {
        reopen.append({dm_.DSetTipPech, dm_.DSetNakl, dm_.DSetPrilad});
    }
    // The refresh cycle is given the edited machine's KOD, invalid for Add; when it fails, no
    // editor opens.
    if (!runOrShowError(this, [&] { dm_.refreshCycle(reopen, &machines, kod); })) {
        return;
    }
    MachineEditor* editor = press ? static_cast<MachineEditor*>(frmPechMach)
                                  : static_cast<MachineEditor*>(frmOtherMach);
    // When the editor declines to start, the list is reread and nothing is shown.
    if (!editor->start(mode)) {
        refreshList();
        return;
    }
    // Centred on the parent's top-level window, or on this dialog when it has no parent; open()
    // returns at once, and the finished signal rereads the list later.
    zel::ui::centreOn(*editor, parentWidget() != nullptr ? *parentWidget()->window() : *this);
    editor->open();
}

void TfrmMachine::deleteMachine() {
    if (isChoosing()) {
        return;
    }
    // Reread first so that the question and the deletion act on the machine that is stored now.
    refreshList();
    if (!hasRows(*dm_.DSetMach)) {
        return;
    }
    if (zel::ui::askDelete(this)) {
        // The press flag lets deleteCurrentMachine remove a press's rows in the other tables too.
        runOrShowError(this, [this] { deleteCurrentMachine(dm_, currentTab() == kPressTip); });
    }
    refreshList();
}

void TfrmMachine::done(int result) {
    // When settling fails or is declined, the dialog stays open and keeps its mode and tab.
    if (!settleOnClose(*this, result, dm_, {dm_.DSetMach})) {
        return;
    }
    card_ = nullptr;
    // The list is left on the presses because the calculation's press choice reads this dataset.
    if (currentTab() != kPressTip) {
        selectTab(kPressTip);
    }
    QDialog::done(result);
}

}  // namespace zelvan
