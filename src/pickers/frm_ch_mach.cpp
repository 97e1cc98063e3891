/*
 * Builds the press-and-mode picker and the function that opens it for the current print part.
 * choosePress swaps the machine list's statement for the presses query, moves to the part's press
 * or to the press chosen last, opens the modes, then shows the window modally. Afterwards it
 * closes the modes and gives the machine list its statement back, even if opening failed. Inside
 * the window, a change of press picks a default mode while the window is visible. choose writes
 * the press and mode through writePressChoice, remembers the press key, then accepts.
 */
#include "pickers/frm_ch_mach.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/dataset.h"
#include "core/schema/columns.h"
#include "pickers/press_choice.h"
#include "ui/db_actions.h"
#include "ui/db_grid.h"
#include "ui/window_kit.h"
#include "ui/window_placement.h"
#include "zelvan/dm.h"

namespace pickers {

namespace col = zel::col;

namespace {

// The statement the machine list runs while the picker is open; choosePress puts the previous
// statement back afterwards.
const QString kPresses = QStringLiteral("select * from Machine where tip=0 order by name");

}  // namespace

TfrmChMach::TfrmChMach(zelvan::TDM& dm, QWidget* parent) : GridDialog(parent), dm_(dm) {
    setObjectName(QStringLiteral("frmChMach"));
    setWindowTitle(QStringLiteral("Выбор печатной машины и режима печати"));
    buildControls();
}

void TfrmChMach::buildControls() {
    dbgrMach = zel::ui::namedGrid(this, QStringLiteral("dbgrMach"));
    const QString number = QStringLiteral("000000");
    dbgrMach->setColumns({{col::machine::NAME, QStringLiteral("Название")},
                          {col::machine::MAXSPEED, QStringLiteral("Скорость"), number},
                          {col::machine::PAINT, QStringLiteral("Красок"), number},
                          {col::machine::LEN, QStringLiteral("Длина"), number},
                          {col::machine::WID, QStringLiteral("Ширина"), number},
                          {col::machine::COST, QStringLiteral("Цена за час"), number}});
    // The press grid is bound to the data module's machine dataset, and the mode grid below to its
    // modes dataset.
    dbgrMach->setDataset(dm_.DSetMach);

    Admin = zel::ui::namedGrid(this, QStringLiteral("Admin"));
    Admin->setColumns({{col::tippech::NAME, QStringLiteral("Режим")},
                       {col::tippech::SPEED, QStringLiteral("Скорость"), number},
                       {col::tippech::KOEF, QStringLiteral("Коэфф."), number}});
    Admin->setDataset(dm_.DSetTipPech);

    btnOK = zel::ui::commandButton(this, QStringLiteral("btnOK"), QStringLiteral("Выбрать"));
    btnCancel = zel::ui::commandButton(this, QStringLiteral("btnCancel"), QStringLiteral("Отмена"));
    // Enter takes the highlighted press and mode, as "Выбрать" does.
    btnOK->setDefault(true);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(zel::ui::framed(this, QStringLiteral("Печатные машины"), dbgrMach), 3);
    layout->addWidget(zel::ui::framed(this, QStringLiteral("Режимы печати"), Admin), 2);
    layout->addLayout(zel::ui::buttonRow({btnOK, btnCancel}));
    fitColumnsOnFirstShow({dbgrMach, Admin});

    connect(btnOK, &QPushButton::clicked, this, &TfrmChMach::choose);
    // Only a double click on a mode chooses; a double click on a press just highlights it.
    connect(Admin, &zel::ui::DbGrid::rowDoubleClicked, this, &TfrmChMach::choose);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    // The modes follow the highlighted press (the data module reopens them first).
    connect(dm_.DSetMach, &zel::Dataset::currentRowChanged, this, [this] {
        if (isVisible()) {
            selectDefaultMode();
        }
    });
}

void TfrmChMach::selectDefaultMode() {
    zel::ui::runOrShowError(this, [this] {
        // defaultModeRow gives -1 when the press has no modes, and then the current mode row is
        // left as it is.
        const int row = defaultModeRow(*dm_.DSetTipPech, *dm_.DSetZakPrint, *dm_.DSetMach);
        if (row >= 0) {
            dm_.DSetTipPech->moveTo(row);
        }
    });
}

void TfrmChMach::choose() {
    // The window closes only when writing succeeds; if writePressChoice throws, the error is
    // shown, the window stays open and no press is remembered.
    if (zel::ui::runOrShowError(this, [this] {
            writePressChoice(*dm_.DSetZakPrint, *dm_.DSetMach, *dm_.DSetTipPech);
        })) {
        // Recorded only after a successful write, so lastChosenPress offers a press that was
        // actually put into a part.
        lastChosen_ = dm_.DSetMach->value(col::machine::KOD);
        accept();
    }
}

void choosePress(zelvan::TDM& dm, TfrmChMach& window, QWidget* inputWindow) {
    zel::Dataset& presses = *dm.DSetMach;
    // With no current print part there is nothing to write into, so the window is not shown and
    // the machine statement is never swapped.
    if (!dm.DSetZakPrint->isActive() || dm.DSetZakPrint->currentRow() < 0) {
        return;
    }
    // Saved before the swap, so the last lines can restore it even when opening throws.
    const QString statement = presses.selectSql();
    if (zel::ui::runOrShowError(inputWindow, [&] {
            presses.setSelectSql(kPresses);
            presses.open();
            // The press the print part is printed on, when it is among the presses; for
            // a part without one, the press chosen last.
            QVariant current = dm.DSetZakPrint->value(col::zakprint::KODPRINT);
            // A KODPRINT that is null or 0 counts as no press. For example, a new part with
            // KODPRINT 0 opens on the press chosen last in this window; before any choice, no
            // locate is made.
            if (!current.isValid() || current.toInt() == 0) {
                current = window.lastChosenPress();
            }
            if (current.isValid()) {
                presses.locate(col::machine::KOD, current);
            }
            // Opened after the locate; the visibility guard on the row-change handler keeps the
            // locate itself from choosing a mode.
            dm.DSetTipPech->open();
        })) {
        // Runs after the modes are open, so the highlighted mode is the part's own mode or the
        // default one before the user sees the list.
        window.selectDefaultMode();
        // Clears any maximised or minimised state left from an earlier opening, so the fixed 750 ×
        // 400 size applies.
        window.setWindowState(Qt::WindowNoState);
        window.resize(750, 400);
        if (inputWindow != nullptr) {
            zel::ui::openOver(window, *inputWindow);
        }
        window.exec();
    }
    // Reached on every path after the part check, including a failed opening, so the modes are
    // closed and the machine statement is put back each time.
    dm.DSetTipPech->close();
    presses.setSelectSql(statement);
}

}  // namespace pickers
