/*
 * A dialog that edits the NAMETIP column of the current print part in DSetZakPrint. prepare() must
 * run before the dialog is shown, because it sets the mode and the tab number that accept() uses.
 * accept() refuses a blank name. It then either finishes the new row through finishNewPrintPart or
 * posts the renamed row, and it closes the dialog only when that succeeded. edited() tells the
 * EditorDialog base which dataset belongs to this dialog.
 */
#include "calcui/frm_tip_pr.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "calcui/print_part_tabs.h"
#include "core/entry_rules.h"
#include "core/schema/columns.h"
#include "ui/db_actions.h"
#include "ui/form_builder.h"
#include "ui/window_kit.h"
#include "zelvan/dm.h"

namespace calcui {

TfrmTipPr::TfrmTipPr(zelvan::TDM& dm, QWidget* parent) : EditorDialog(parent), dm_(dm) {
    setObjectName(QStringLiteral("frmTipPr"));
    setWindowTitle(QStringLiteral("Наименование продукции"));
    auto* rows = new QFormLayout;
    zel::ui::FormBuilder form(*this, *rows, *dm_.DSetZakPrint);
    Edit1 = form.lineEdit(QStringLiteral("Edit1"), zel::col::zakprint::NAMETIP,
                          QStringLiteral("Название"));
    Button1 = zel::ui::namedButton(this, QStringLiteral("Button1"), QStringLiteral("ОК"));
    // As the default button, OK is pressed by Enter, which routes to the overridden accept().
    Button1->setDefault(true);
    Button2 = zel::ui::commandButton(this, QStringLiteral("Button2"), QStringLiteral("Отмена"));
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(rows);
    layout->addLayout(zel::ui::buttonRow({Button1, Button2}));
    connect(Button1, &QPushButton::clicked, this, &TfrmTipPr::accept);
    connect(Button2, &QPushButton::clicked, this, &TfrmTipPr::reject);
}

void TfrmTipPr::prepare(Mode mode, int tip) {
    mode_ = mode;
    // In Rename mode tip_ is stored but never read.
    tip_ = tip;
    Edit1->setFocus();
    // With the whole name selected, typing replaces it rather than appending to it.
    Edit1->selectAll();
}

void TfrmTipPr::accept() {
    const bool stored = zel::ui::runOrShowError(this, [this] {
        // The check reads the dataset value, not the edit, and trims it first, so a name of only
        // spaces counts as blank. The exception makes runOrShowError show the message and return
        // false, so the dialog stays open.
        if (dm_.DSetZakPrint->value(zel::col::zakprint::NAMETIP).toString().trimmed().isEmpty()) {
            throw zel::DatasetError(zel::blankNameMessage(QStringLiteral("Название")));
        }
        if (mode_ == Mode::Add) {
            // This sets TIP to the saved tab number, copies the order's outer-side colours, format
            // and size, and posts the row.
            finishNewPrintPart(dm_, tip_);
        } else {
            dm_.DSetZakPrint->post();
        }
    });
    if (stored) {
        // This calls the base class directly; calling the override would run the checks again.
        QDialog::accept();
    }
}

// "Отмена" drops the new print part or the changed name.
QVector<zel::Dataset*> TfrmTipPr::edited() const {
    return {dm_.DSetZakPrint};
}

}  // namespace calcui
