/*
 * Edits one row of DSetTipMater: its name, a radio group over TIPVISIBLE and a check box bound to
 * TIPDATAGODN. prepare() appends, with TIPDATAGODN preset to 0, or puts the current row in edit
 * state, and remembers the row's KOD. accept() posts the row and refreshes with that type made
 * current. Cancelling refreshes with the current rows left as they were. mode_ goes back to None
 * after either ending.
 */
#include "warehouse/frm_tip_mater.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/schema/columns.h"
#include "ui/db_actions.h"
#include "ui/field_link.h"
#include "ui/form_builder.h"
#include "ui/radio_group.h"
#include "warehouse/dm.h"
#include "warehouse/refresh_cycle.h"

namespace col = zel::col;

namespace warehouse {

TfrmTipMater::TfrmTipMater(TDM& dm, QWidget* parent) : EditorDialog(parent), dm_(dm) {
    setObjectName(QStringLiteral("frmTipMater"));
    setWindowTitle(QStringLiteral("Типы материалов"));
    auto* rows = new QFormLayout;
    zel::ui::FormBuilder form(*this, *rows, *dm.DSetTipMater);
    DBEdit1 = form.lineEdit(QStringLiteral("DBEdit1"), col::tipmaterials::NAME,
                            QStringLiteral("Наименование типа материала:"));
    auto* visibility = form.radioGroup(QStringLiteral("rgrVisible"), col::tipmaterials::TIPVISIBLE,
                                       QStringLiteral("Видимость вкладки"),
                                       {QStringLiteral("Склад + Калькуляция"),
                                        QStringLiteral("Склад"), QStringLiteral("Калькуляция")},
                                       1);
    rows->addRow(visibility);
    auto* useBy = new QCheckBox(QStringLiteral("Со сроком годности"), this);
    useBy->setObjectName(QStringLiteral("chbxDataGodn"));
    // The check box stands for the values 1 and 0 of TIPDATAGODN.
    zel::ui::bindCheckBox(useBy, *dm.DSetTipMater, col::tipmaterials::TIPDATAGODN, 1, 0);
    rows->addRow(useBy);

    const zel::ui::AcceptCancel buttons = acceptCancelButtons(QStringLiteral("btnOk"));
    btnOk = buttons.accept;
    btnCancel = buttons.cancel;
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(rows);
    layout->addLayout(buttons.row);
}

bool TfrmTipMater::prepare(Mode mode) {
    zel::Dataset& types = *dm_.DSetTipMater;
    const bool started = zel::ui::runOrShowError(parentWidget(), [&] {
        if (mode == Mode::New) {
            types.append();
            // A new type starts without use-by dates.
            types.setValue(col::tipmaterials::TIPDATAGODN, 0);
        } else if (!types.isEmpty()) {
            types.edit();
        }
    });
    if (!started || !types.isEditing()) {
        return false;
    }
    mode_ = mode;
    // The key is taken here, before the post, so accept() can make this type current after the
    // refresh.
    kod_ = types.value(col::tipmaterials::KOD);
    DBEdit1->setFocus();
    return true;
}

void TfrmTipMater::accept() {
    if (!postEdited(dm_)) {
        return;
    }
    // The other current rows are kept, and only the type is replaced by the edited one.
    CurrentRows rows = dm_.currentRows();
    rows.type = kod_;
    refreshShowingErrors(dm_, this, rows);
    mode_ = Mode::None;
    QDialog::accept();
}

QVector<zel::Dataset*> TfrmTipMater::edited() const {
    return {dm_.DSetTipMater};
}

void TfrmTipMater::cancelled() {
    refreshShowingErrors(dm_, this);
    mode_ = Mode::None;
}

}  // namespace warehouse
