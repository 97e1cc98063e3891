/*
 * Edits one row of the order's materials dataset DSetZakMat in a modal form. The constructor binds
 * line edits and a unit combo to that dataset's columns, and prepare() puts the row into insert or
 * edit state before the dialog is shown. accept() posts the row through postEdited and closes only
 * on success. edited() names the same dataset, so the base dialog knows which one to roll back.
 */
#include "production/frm_zak_mat.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/dataset.h"
#include "core/schema/columns.h"
#include "production/text_combo.h"
#include "ui/db_actions.h"
#include "ui/form_builder.h"
#include "ui/window_kit.h"
#include "zelvan/dm.h"

namespace col = zel::col;

namespace production {

TfrmZakMat::TfrmZakMat(zelvan::TDM& dm, QWidget* parent) : EditorDialog(parent), dm_(dm) {
    setObjectName(QStringLiteral("frmZakMat"));
    setWindowTitle(QStringLiteral("Материал, требующийся на заказ"));
    zel::Dataset& row = *dm_.DSetZakMat;
    auto* rows = new QFormLayout;
    zel::ui::FormBuilder form(*this, *rows, row);
    form.lineEdit(QStringLiteral("DBEdit1"), col::zakmat::NAME,
                  QStringLiteral("Наименование материала:"));
    form.lineEdit(QStringLiteral("DBEdit2"), col::zakmat::FORMAT, QStringLiteral("Формат:"));
    // The unit is picked from a fixed list of seven texts through textCombo, which binds it to the
    // EDIZM column as the line edits are bound to theirs.
    rows->addRow(QStringLiteral("Единица измерения:"),
                 textCombo(this, QStringLiteral("DBComboBox1"), row, col::zakmat::EDIZM,
                           {QStringLiteral("лист"), QStringLiteral("кг"), QStringLiteral("шт"),
                            QStringLiteral("рулон"), QStringLiteral("м"), QStringLiteral("литр"),
                            QStringLiteral("грамм")}));
    form.lineEdit(QStringLiteral("DBEdit3"), col::zakmat::DOP, QStringLiteral("Дополнительно:"));
    form.lineEdit(QStringLiteral("DBEdit4"), col::zakmat::VYDAT, QStringLiteral("Выдать:"));
    form.lineEdit(QStringLiteral("DBEdit5"), col::zakmat::POSTAV, QStringLiteral("Поставщик:"));
    form.lineEdit(QStringLiteral("DBEdit6"), col::zakmat::NOTE, QStringLiteral("Примечание:"));

    // Enter presses whichever button has focus rather than always accepting.
    const zel::ui::AcceptCancel buttons =
        acceptCancelButtons(QStringLiteral("btnOK"), zel::ui::EnterKey::PressesFocused);
    btnOK = buttons.accept;
    btnCancel = buttons.cancel;
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(rows);
    layout->addStretch();
    layout->addLayout(buttons.row);
}

void TfrmZakMat::prepare(bool adding) {
    zel::Dataset& row = *dm_.DSetZakMat;
    // append() starts a blank row, and edit() changes the current one in place.
    if (adding) {
        row.append();
    } else {
        row.edit();
    }
}

void TfrmZakMat::accept() {
    if (postEdited(dm_)) {
        QDialog::accept();
    }
}

QVector<zel::Dataset*> TfrmZakMat::edited() const {
    return {dm_.DSetZakMat};
}

}  // namespace production
