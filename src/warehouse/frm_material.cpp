/*
 * Dialog that adds a material or edits the current row of DSetMaterials for the type chosen in the
 * main window. prepare puts the dataset into append or edit state, and the form fields are bound
 * to its columns. accept copies the unit and use-by date, posts through postNewMaterial or
 * postEditedMaterial, and re-reads onto the saved material. prepare must succeed before the dialog
 * is shown; mode_ and kod_ keep what it found until accept succeeds or cancelled resets the mode.
 */
#include "warehouse/frm_material.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDateTime>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/schema/columns.h"
#include "core/schema/schema.h"
#include "ui/db_actions.h"
#include "ui/dialogs.h"
#include "ui/form_builder.h"
#include "ui/row_reread.h"
#include "warehouse/dm.h"
#include "warehouse/movements.h"
#include "warehouse/refresh_cycle.h"

namespace col = zel::col;

namespace warehouse {

// FormBuilder binds the line edits to DSetMaterials. The unit combo and the date edit are plain
// widgets whose values accept copies in by hand.
TfrmMaterial::TfrmMaterial(TDM& dm, QWidget* parent) : EditorDialog(parent), dm_(dm) {
    setObjectName(QStringLiteral("frmMaterial"));
    setWindowTitle(QStringLiteral("Информация о метериале"));
    auto* rows = new QFormLayout;
    zel::ui::FormBuilder form(*this, *rows, *dm.DSetMaterials);
    DBEdit1 = form.lineEdit(QStringLiteral("DBEdit1"), col::materials::NAME,
                            QStringLiteral("Наименование материала:"));
    cbEdIzm = new QComboBox(this);
    cbEdIzm->setObjectName(QStringLiteral("cbEdIzm"));
    cbEdIzm->setEditable(true);
    cbEdIzm->addItems({QStringLiteral("лист"), QStringLiteral("кг"), QStringLiteral("шт"),
                       QStringLiteral("рулон"), QStringLiteral("м"), QStringLiteral("литр"),
                       QStringLiteral("грамм")});
    // Typing is limited to the length of the EDIZM column in the schema.
    cbEdIzm->lineEdit()->setMaxLength(
        zel::schema::table(QStringLiteral("MATERIALS")).column(col::materials::EDIZM)->length);
    rows->addRow(QStringLiteral("Единица измерения:"), cbEdIzm);
    form.lineEdit(QStringLiteral("DBEdit3"), col::materials::CENA, QStringLiteral("Цена:"));
    form.lineEdit(QStringLiteral("DBEdit4"), col::materials::SKLAD, QStringLiteral("Склад:"));
    form.lineEdit(QStringLiteral("DBEdit5"), col::materials::STELAZH, QStringLiteral("Стеллаж:"));
    form.lineEdit(QStringLiteral("DBEdit6"), col::materials::YACHEIKA, QStringLiteral("Ячейка:"));
    form.lineEdit(QStringLiteral("DBEdit7"), col::materials::MARKA, QStringLiteral("Марка:"));
    form.lineEdit(QStringLiteral("DBEdit8"), col::materials::CORT, QStringLiteral("Сорт:"));
    form.lineEdit(QStringLiteral("DBEdit9"), col::materials::PROFILE, QStringLiteral("Профиль:"));
    QLineEdit* length = form.lineEdit(QStringLiteral("DBEdit10"), col::materials::DLINA);
    QLineEdit* width = form.lineEdit(QStringLiteral("DBEdit11"), col::materials::SHIRINA);
    // Length and width share one row, separated by "Х".
    form.row(QStringLiteral("Формат:"), {length, form.text(QStringLiteral("Х")), width});
    form.lineEdit(QStringLiteral("DBEdit12"), col::materials::NOMNUMBER,
                  QStringLiteral("Код (Номенклатурный №):"));
    form.lineEdit(QStringLiteral("DBEdit13"), col::materials::NORMAZAPASA,
                  QStringLiteral("Норма запаса:"));
    form.lineEdit(QStringLiteral("DBEdit14"), col::materials::OSTATOK, QStringLiteral("Остаток:"));
    form.lineEdit(QStringLiteral("DBEdit15"), col::materials::PLOTN,
                  QStringLiteral("Доп. параметр:"));
    DataGodn = new QDateEdit(this);
    DataGodn->setObjectName(QStringLiteral("DataGodn"));
    zel::ui::showDates(*DataGodn);
    lblDataGodn = new QLabel(QStringLiteral("Годен до:"), this);
    rows->addRow(lblDataGodn, DataGodn);
    form.lineEdit(QStringLiteral("DBEdit16"), col::materials::NOTE, QStringLiteral("Примечание:"));

    const zel::ui::AcceptCancel buttons = acceptCancelButtons(QStringLiteral("btnOk"));
    btnOk = buttons.accept;
    btnCancel = buttons.cancel;
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(rows);
    layout->addLayout(buttons.row);
    // Fixed width of 620; the height follows the form.
    resize(620, sizeHint().height());
}

// Returns false, so the dialog is not shown, when no type is current, when opening or starting the
// edit raised an error, or when an edit is asked on an empty list, which leaves nothing in edit
// state.
bool TfrmMaterial::prepare(Mode mode) {
    zel::Dataset& materials = *dm_.DSetMaterials;
    const bool hasType = dm_.DSetTipMater->isActive() && dm_.DSetTipMater->currentRow() >= 0;
    if (!hasType) {
        return false;
    }
    const bool started = zel::ui::runOrShowError(parentWidget(), [&] {
        materials.open();
        if (mode == Mode::New) {
            materials.append();
        } else if (!materials.isEmpty()) {
            materials.edit();
        }
    });
    if (!started || !materials.isEditing()) {
        return false;
    }
    mode_ = mode;
    // Kept so accept can re-read onto this material after saving.
    kod_ = materials.value(col::materials::KOD);
    useBy_ = typeHasUseByDate(dm_);
    lblDataGodn->setVisible(useBy_);
    DataGodn->setVisible(useBy_);
    const QDateTime stored = materials.value(col::materials::DATAGODN).toDateTime();
    // An edit shows the stored date; a new material, or an empty stored date, shows today.
    DataGodn->setDate(mode == Mode::Edit && stored.isValid() ? stored.date()
                                                             : QDate::currentDate());
    // The combo is editable, so a unit outside its list shows as typed text.
    cbEdIzm->setCurrentText(materials.asString(col::materials::EDIZM));
    DBEdit1->setFocus();
    return true;
}

void TfrmMaterial::accept() {
    zel::Dataset& materials = *dm_.DSetMaterials;
    Refusal refusal = Refusal::None;
    // The single write step: it enters edit state again if the dataset left it, stores an empty
    // unit as null, stores the date at midnight only for types that use dates, and posts.
    const auto store = [&] {
        if (!materials.isEditing()) {
            materials.edit();
        }
        const QString unit = cbEdIzm->currentText();
        materials.setValue(col::materials::EDIZM, unit.isEmpty() ? QVariant() : QVariant(unit));
        if (useBy_) {
            materials.setValue(col::materials::DATAGODN, QDateTime(DataGodn->date(), QTime(0, 0)));
        }
        // A changed balance of an existing material is a stocktake, recorded as a movement.
        refusal = mode_ == Mode::New ? postNewMaterial(dm_, QDateTime::currentDateTime())
                                     : postEditedMaterial(dm_, QDateTime::currentDateTime());
    };
    // A material another seat changed meanwhile is read afresh for the change to be made
    // again; a new one has nothing to read.
    const bool saved = mode_ == Mode::New
                           ? zel::ui::runOrShowError(this, store)
                           : zel::ui::writeOrReload(this, materials, store, [this, &materials] {
                                 zel::ui::rereadAfterConflict(this, dm_, materials);
                             }) == zel::ui::WriteOutcome::Written;
    if (!saved) {
        return;
    }
    // A refusal from the post functions keeps the dialog open with a warning, so the values can be
    // corrected.
    if (refusal != Refusal::None) {
        zel::ui::Dialogs::warn(this, refusalText(refusal));
        return;
    }
    // Re-reads onto the material saved, by the key kept in prepare.
    CurrentRows rows = dm_.currentRows();
    rows.material = kod_;
    refreshShowingErrors(dm_, this, rows);
    mode_ = Mode::None;
    QDialog::accept();
}

// Only the materials dataset is changed by this dialog.
QVector<zel::Dataset*> TfrmMaterial::edited() const {
    return {dm_.DSetMaterials};
}

// Re-reads without a target row and clears the mode, so a later accept cannot reuse the old one.
void TfrmMaterial::cancelled() {
    refreshShowingErrors(dm_, this);
    mode_ = Mode::None;
}

}  // namespace warehouse
