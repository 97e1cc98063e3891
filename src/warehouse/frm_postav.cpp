/*
 * Edits one supplier row of DSetPostav through a group of bound line edits. prepare() opens the
 * dataset and appends or edits; View mode changes no state and only locks the fields. accept()
 * posts through postEdited and then calls finish(), and cancelling calls finish() too. finish()
 * runs the refresh cycle unless the window came from the picker or was only viewing, then resets
 * the buttons, the mode and the picker flag.
 */
#include "warehouse/frm_postav.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/schema/columns.h"
#include "ui/db_actions.h"
#include "ui/form_builder.h"
#include "warehouse/dm.h"
#include "warehouse/refresh_cycle.h"

namespace col = zel::col;

namespace warehouse {

TfrmPostav::TfrmPostav(TDM& dm, QWidget* parent) : EditorDialog(parent), dm_(dm) {
    setObjectName(QStringLiteral("frmPostav"));
    setWindowTitle(QStringLiteral("Информация о поставщике"));
    GroupBox1 = new QGroupBox(this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    auto* rows = new QFormLayout(GroupBox1);
    zel::ui::FormBuilder form(*GroupBox1, *rows, *dm.DSetPostav);
    form.lineEdit(QStringLiteral("DBEdit1"), col::postav::NAME,
                  QStringLiteral("Наименование организации:"));
    form.lineEdit(QStringLiteral("DBEdit2"), col::postav::RNN, QStringLiteral("РНН:"));
    form.lineEdit(QStringLiteral("DBEdit3"), col::postav::KONT, QStringLiteral("Контактное лицо:"));
    form.lineEdit(QStringLiteral("DBEdit4"), col::postav::PHONE, QStringLiteral("Телефоны:"));
    form.lineEdit(QStringLiteral("DBEdit5"), col::postav::ADRES, QStringLiteral("Адрес:"));

    const zel::ui::AcceptCancel buttons = acceptCancelButtons(QStringLiteral("btnOk"));
    btnOk = buttons.accept;
    btnCancel = buttons.cancel;
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(GroupBox1);
    layout->addLayout(buttons.row);
    resize(560, sizeHint().height());
}

// New always appends. Edit on an empty dataset never enters edit state, so the isEditing check
// below turns it into false.
bool TfrmPostav::prepare(Mode mode, bool fromPicker) {
    zel::Dataset& suppliers = *dm_.DSetPostav;
    const bool started = zel::ui::runOrShowError(parentWidget(), [&] {
        suppliers.open();
        if (mode == Mode::New) {
            suppliers.append();
        } else if (mode == Mode::Edit && !suppliers.isEmpty()) {
            suppliers.edit();
        }
    });
    if (!started || (mode == Mode::Edit && !suppliers.isEditing())) {
        return false;
    }
    mode_ = mode;
    fromPicker_ = fromPicker;
    showViewMode(mode == Mode::View);
    return true;
}

void TfrmPostav::showViewMode(bool view) {
    GroupBox1->setEnabled(!view);
    btnOk->setText(view ? QStringLiteral("Закрыть") : QStringLiteral("Принять"));
    btnCancel->setVisible(!view);
}

void TfrmPostav::accept() {
    // If postEdited reports failure, the window stays open with the row still in progress.
    if (!postEdited(dm_)) {
        return;
    }
    finish();
    QDialog::accept();
}

QVector<zel::Dataset*> TfrmPostav::edited() const {
    return {dm_.DSetPostav};
}

void TfrmPostav::cancelled() {
    finish();
}

void TfrmPostav::finish() {
    // A refresh here would disturb the movement the picker is filling, and a view changed nothing.
    if (!fromPicker_ && mode_ != Mode::View) {
        refreshShowingErrors(dm_, this);
    }
    // The fields and buttons return to editing state, so the next prepare() starts from it.
    showViewMode(false);
    mode_ = Mode::None;
    fromPicker_ = false;
}

}  // namespace warehouse
