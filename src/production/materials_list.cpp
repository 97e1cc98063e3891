/*
 * Fills the order's materials list (DSetZakMat) and the order's paper text from other datasets.
 * Rows come either from the current catalogue material or, through consumablesOf, from each print
 * part of the calculation. Both paths go through saveRow, which appends, fills and posts one row
 * at a time. The bulk copy runs inside writeWhole, and deletion cancels an unsaved insert before
 * asking.
 */
#include "production/materials_list.h"

#include <QVariant>
#include <functional>

#include "core/dataset.h"
#include "core/schema/columns.h"
#include "core/write_guard.h"
#include "production/fill_question.h"
#include "production/production_text.h"
#include "ui/db_actions.h"
#include "ui/dialogs.h"
#include "ui/row_reread.h"
#include "ui/window_kit.h"
#include "zelvan/dm.h"

namespace col = zel::col;

namespace production {

namespace {

const QString kAskFill = QStringLiteral("Таблица материалов не пуста. Что вы хотите сделать?");

// One generated row of the materials list.
struct MaterialRow {
    QString name;
    QString format;
    QString unit;
    QString extra;
    QVariant quantity;
    QString supplier;
};

// Appends and posts one row; the texts go through setFittedText, while the quantity is stored as
// its raw value.
void saveRow(zel::Dataset& list, const MaterialRow& material) {
    list.append();
    setFittedText(list, col::zakmat::NAME, material.name);
    setFittedText(list, col::zakmat::FORMAT, material.format);
    setFittedText(list, col::zakmat::EDIZM, material.unit);
    setFittedText(list, col::zakmat::DOP, material.extra);
    list.setValue(col::zakmat::VYDAT, material.quantity);
    setFittedText(list, col::zakmat::POSTAV, material.supplier);
    list.post();
}

// The consumables the calculation chose for the print part `row`, in the order they are
// listed; a consumable without a name is not there.
QVector<MaterialRow> consumablesOf(zel::Dataset& parts, int row) {
    // Every field is read by row index rather than by moving the parts dataset's current row.
    const auto value = [&](zel::ColumnName field) { return parts.valueAt(row, field); };
    const auto text = [&](zel::ColumnName field) { return value(field).toString(); };
    // The photoform and plate rows share the pre-cut sheet size.
    const QString sheetSize =
        sizeText(value(col::zakprint::LENPREDREZ), value(col::zakprint::WIDPREDREZ));
    const QString kilograms = QStringLiteral("кг.");
    const QString pieces = QStringLiteral("шт.");
    // There are five candidates in fixed order: paper, ink, varnish, photoforms and plates.
    const QVector<MaterialRow> all{
        {text(col::zakprint::NAMELIST),
         sizeText(value(col::zakprint::LENLIST), value(col::zakprint::WIDLIST)),
         numberText(value(col::zakprint::EDIZMLIST)), numberText(value(col::zakprint::PLOTNLIST)),
         value(col::zakprint::BigListCalc), text(col::zakprint::POSTAVBUM)},
        {text(col::zakprint::NAMEPAINT),
         {},
         kilograms,
         {},
         value(col::zakprint::PAINTKG),
         text(col::zakprint::POSTAVPAINT)},
        {text(col::zakprint::NAMELAK),
         {},
         kilograms,
         {},
         value(col::zakprint::LAKKG),
         text(col::zakprint::POSTAVLAK)},
        {text(col::zakprint::NAMEPHOTOV),
         sheetSize,
         pieces,
         {},
         value(col::zakprint::KOLPHOTOV),
         text(col::zakprint::POSTAVPHOTOV)},
        {text(col::zakprint::NAMEPLAST),
         sheetSize,
         pieces,
         {},
         value(col::zakprint::KOLPLAST),
         text(col::zakprint::POSTAVPLAST)}};
    QVector<MaterialRow> chosen;
    for (const MaterialRow& material : all) {
        if (!material.name.isEmpty()) {
            chosen << material;
        }
    }
    return chosen;
}

}  // namespace

QString paperTextOf(zel::Dataset& printParts) {
    QString text;
    const int rows = printParts.recordCount();
    for (int row = 0; row < rows; ++row) {
        text += printParts.valueAt(row, col::zakprint::NAMELIST).toString() + QStringLiteral("(") +
                printParts.valueAt(row, col::zakprint::POSTAVBUM).toString() +
                QStringLiteral("), ");
    }
    // Deletes only the comma at size - 2 and keeps the space after it.
    if (!text.isEmpty()) {
        text.remove(text.size() - 2, 1);
    }
    return text;
}

void fillPaperIfEmpty(zelvan::TDM& dm) {
    zel::Dataset& order = *dm.DSetZakaz;
    // Orders that are closed or empty are skipped as well.
    if (!order.isActive() || order.isEmpty() || !order.asString(col::zakaz::PAPER).isEmpty()) {
        return;
    }
    if (!dm.DSetZakPrint->isActive()) {
        // The print parts are opened on demand so that their rows can be read.
        dm.DSetZakPrint->open();
    }
    const QString paper = paperTextOf(*dm.DSetZakPrint);
    // Without print parts, the order is left unchanged and is not posted.
    if (paper.isEmpty()) {
        return;
    }
    setFittedText(order, col::zakaz::PAPER, paper);
    order.post();
}

void copyCatalogueMaterial(zelvan::TDM& dm) {
    zel::Dataset& materials = *dm.DSetMaterials;
    if (!materials.isActive() || materials.isEmpty()) {
        return;
    }
    // The quantity stays empty, and the supplier is the current material type's name.
    saveRow(*dm.DSetZakMat, {materials.asString(col::materials::NAME),
                             sizeText(materials.value(col::materials::DLINA),
                                      materials.value(col::materials::SHIRINA)),
                             materials.asString(col::materials::EDIZM),
                             numberText(materials.value(col::materials::PLOTN)),
                             {},
                             dm.DSetTipMater->asString(col::tipmaterials::NAME)});
}

void copyMaterialsFromCalculation(zelvan::TDM& dm, QWidget* parent) {
    zel::Dataset& list = *dm.DSetZakMat;
    zel::Dataset& parts = *dm.DSetZakPrint;
    zel::ui::runOrShowError(parent, [&] {
        list.checkBrowseMode();
        // The list is replaced whole or not at all: a row that cannot be saved takes back
        // the removal of the old rows and the rows saved before it.
        zel::writeWhole(dm, {&list}, [&] {
            // Declining the fill question returns without an error, so nothing is added.
            if (!readyToFill(list, parent, kAskFill)) {
                return;
            }
            // Parts are walked by index, and each gives up to five rows.
            const int count = parts.recordCount();
            for (int row = 0; row < count; ++row) {
                for (const MaterialRow& material : consumablesOf(parts, row)) {
                    try {
                        saveRow(list, material);
                    } catch (...) {
                        // Cancels the half-filled insert so the dataset is not left in insert
                        // state, then rethrows so that writeWhole sees the failure.
                        list.cancel();
                        throw;
                    }
                }
            }
        });
    });
}

void deleteMaterialRow(zelvan::TDM& dm, QWidget* parent) {
    zel::Dataset& list = *dm.DSetZakMat;
    if (!list.isActive()) {
        return;
    }
    // An unsaved new row is dropped first, so it never counts as a row to delete.
    if (list.state() == zel::DatasetState::Insert) {
        list.cancel();
    }
    if (list.isEmpty()) {
        return;
    }
    if (zel::ui::askDelete(parent)) {
        // The confirmed deletion goes through removeOrReread with the data module.
        zel::ui::removeOrReread(parent, dm, list);
    }
}

}  // namespace production
