/*
 * Edits make-ready waste norms per process. The left grid lists processes from DSetPriladka. The
 * two line edits, bound to the same dataset, hold the highlighted process's DOOPR and KOLDOOPR
 * values. The right grid shows the percentage bands from DSetProc. Every button handler first
 * calls savePending, which posts bands before processes. Deleting a process clears its bands and
 * then the process inside one writeWhole call. done settles both lists through settleOnClose in
 * that same order.
 */
#include "refdata/frm_priladka.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/schema/columns.h"
#include "core/write_guard.h"
#include "refdata/machine_rules.h"
#include "ui/db_actions.h"
#include "ui/db_grid.h"
#include "ui/dialogs.h"
#include "ui/form_builder.h"
#include "ui/grid_edits.h"
#include "ui/row_reread.h"
#include "ui/window_kit.h"
#include "zelvan/dm.h"

namespace col = zel::col;

namespace zelvan {

using zel::ui::appendRow;
using zel::ui::Dialogs;
using zel::ui::hasRows;
using zel::ui::runOrShowError;
using zel::ui::settleOnClose;
using zel::ui::takeCellEdits;

namespace {

// Shared by deleteProcess and deleteBand for an empty list.
const char* const kNothingToDelete = "Нет записи для удаления, таблица пуста.";

}  // namespace

TfrmPriladka::TfrmPriladka(TDM& dm, QWidget* parent) : QDialog(parent), dm_(dm) {
    setObjectName(QStringLiteral("frmPriladka"));
    setWindowTitle(QStringLiteral("Нормы технологических отходов"));
    buildControls();
}

void TfrmPriladka::buildControls() {
    auto* processes = new QGroupBox(QStringLiteral("Название процессов"), this);
    dbgrPriladka =
        zel::ui::editableGrid(processes, QStringLiteral("dbgrPriladka"), dm_.DSetPriladka);
    dbgrPriladka->setColumns({{col::priladka::NAME, QStringLiteral("Название процесса")}});
    dbgrPriladka->horizontalHeader()->setStretchLastSection(true);
    btnAddPrilad =
        zel::ui::namedButton(processes, QStringLiteral("btnAddPrilad"), QStringLiteral("Добавить"));
    btnDelPrilad =
        zel::ui::namedButton(processes, QStringLiteral("btnDelPrilad"), QStringLiteral("Удалить"));
    auto* processButtons = new QHBoxLayout;
    processButtons->addWidget(btnAddPrilad);
    processButtons->addWidget(btnDelPrilad);
    processButtons->addStretch();
    auto* processLayout = new QVBoxLayout(processes);
    processLayout->addWidget(dbgrPriladka, 1);
    processLayout->addLayout(processButtons);

    auto* fields = new QFormLayout;
    // The fields are bound to the process dataset, not to the bands, so they change with the
    // highlighted process.
    zel::ui::FormBuilder form(*this, *fields, *dm_.DSetPriladka);
    dbedDoopr = form.lineEdit(QStringLiteral("dbedDoopr"), col::priladka::DOOPR,
                              QStringLiteral("Количество листов не превышает:"));
    dbedKolDoopr = form.lineEdit(QStringLiteral("dbedKolDoopr"), col::priladka::KOLDOOPR,
                                 QStringLiteral("Приладка в листах составляет:"));

    auto* bands = new QGroupBox(QStringLiteral("Норма технологических отходов %"), this);
    dbgrProc = zel::ui::editableGrid(bands, QStringLiteral("dbgrProc"), dm_.DSetProc);
    dbgrProc->setColumns({{col::procpriladka::OTLIST, QStringLiteral("От кол-ва листов")},
                          {col::procpriladka::DOLIST, QStringLiteral("До кол-ва листов")},
                          {col::procpriladka::PROCENT, QStringLiteral("% от тиража")}});
    dbgrProc->horizontalHeader()->setStretchLastSection(true);
    btnAddProc =
        zel::ui::namedButton(bands, QStringLiteral("btnAddProc"), QStringLiteral("Добавить"));
    btnDelProc =
        zel::ui::namedButton(bands, QStringLiteral("btnDelProc"), QStringLiteral("Удалить"));
    auto* bandButtons = new QHBoxLayout;
    bandButtons->addWidget(btnAddProc);
    bandButtons->addWidget(btnDelProc);
    bandButtons->addStretch();
    auto* bandLayout = new QVBoxLayout(bands);
    bandLayout->addWidget(dbgrProc, 1);
    bandLayout->addLayout(bandButtons);

    auto* right = new QVBoxLayout;
    right->addLayout(fields);
    right->addWidget(bands, 1);

    auto* layout = new QHBoxLayout(this);
    // The process list and the right column share the width in a 2 to 3 ratio.
    layout->addWidget(processes, 2);
    layout->addLayout(right, 3);

    connect(btnAddPrilad, &QPushButton::clicked, this, &TfrmPriladka::addProcess);
    connect(btnDelPrilad, &QPushButton::clicked, this, &TfrmPriladka::deleteProcess);
    connect(btnAddProc, &QPushButton::clicked, this, &TfrmPriladka::addBand);
    connect(btnDelProc, &QPushButton::clicked, this, &TfrmPriladka::deleteBand);
}

// Returns true only when the post outcome is Written. addBand is the only caller that acts on the
// result. The other handlers go on either way.
bool TfrmPriladka::savePending() {
    takeCellEdits(*this);
    // The band first: it is reread when its process moves.
    return zel::ui::postPendingOrReread(this, dm_, {dm_.DSetProc, dm_.DSetPriladka}) ==
           zel::ui::WriteOutcome::Written;
}

void TfrmPriladka::addProcess() {
    savePending();
    if (runOrShowError(this, [this] { appendRow(*dm_.DSetPriladka); })) {
        // Focus moves to the process grid only after the append succeeded, ready for the name to
        // be typed.
        dbgrPriladka->setFocus();
    }
}

void TfrmPriladka::deleteProcess() {
    savePending();
    // The emptiness check runs after saving, on the list as it then stands.
    if (!hasRows(*dm_.DSetPriladka)) {
        Dialogs::inform(this, QString::fromUtf8(kNothingToDelete));
        return;
    }
    if (zel::ui::askDelete(this)) {
        runOrShowError(this, [this] {
            zel::Dataset& bands = *dm_.DSetProc;
            zel::Dataset& processes = *dm_.DSetPriladka;
            // Both datasets go to writeWhole together with the steps. The bands are closed and
            // reopened so removeAllRows works on a fresh read of them, and they are removed before
            // the process they belong to.
            zel::writeWhole(dm_, {&bands, &processes}, [&bands, &processes] {
                bands.close();
                bands.open();
                removeAllRows(bands);
                processes.remove();
            });
        });
    }
}

void TfrmPriladka::addBand() {
    // A band belongs to a process that is stored, named.
    if (!savePending() || !hasRows(*dm_.DSetPriladka)) {
        return;
    }
    if (runOrShowError(this, [this] { appendRow(*dm_.DSetProc); })) {
        dbgrProc->setFocus();
    }
}

void TfrmPriladka::deleteBand() {
    savePending();
    if (!hasRows(*dm_.DSetProc)) {
        Dialogs::inform(this, QString::fromUtf8(kNothingToDelete));
        return;
    }
    if (zel::ui::askDelete(this)) {
        // Only the band list is touched; the process and its fields stay as they are.
        zel::ui::removeOrReread(this, dm_, *dm_.DSetProc);
    }
}

// Gets the close result and both datasets in the same order as savePending. QDialog::done runs
// only when settleOnClose returns true; otherwise the dialog stays open.
void TfrmPriladka::done(int result) {
    if (settleOnClose(*this, result, dm_, {dm_.DSetProc, dm_.DSetPriladka})) {
        QDialog::done(result);
    }
}

}  // namespace zelvan
