/*
 * These helpers keep DSetZakPrint, the current order's print parts, in step with the input
 * windows' tabs, where a print part's TIP is its tab number. New rows take colours, format name
 * and size from the order row. Removing a part deletes the dataset row and then its ZAK_PRILAD
 * rows with a direct statement in the datamodule's transaction. setUpPrintParts creates, keeps or
 * trims the parts according to the family. printPartsRemovedBy reads the stored names that
 * trimming would remove, so the family step can ask first.
 */
#include "calcui/print_part_tabs.h"

#include "calcui/family.h"
#include "core/fb/statement.h"
#include "core/schema/columns.h"
#include "ui/field_limits.h"
#include "zelvan/dm.h"

namespace col = zel::col;

namespace calcui {
namespace {

using costing::ProductFamily;

void deleteMakeReadyItems(zelvan::TDM& dm, const QVariant& printPartKod) {
    fb::Statement statement(dm.transaction(),
                            QStringLiteral("delete from ZAK_PRILAD where KOD_ZAKPRINT=:KOD"));
    statement.setParameter(QStringLiteral("KOD"), printPartKod);
    statement.execute();
}

// Removes the current print part with its make-ready items.
void removeCurrent(zelvan::TDM& dm) {
    zel::Dataset& parts = *dm.DSetZakPrint;
    // The key is read before remove(), because the row is no longer current afterwards.
    const QVariant kod = parts.value(col::zakprint::KOD);
    parts.remove();
    deleteMakeReadyItems(dm, kod);
}

void setOrderValues(zelvan::TDM& dm, bool innerBlock) {
    const zel::Dataset& order = *dm.DSetZakaz;
    zel::Dataset& part = *dm.DSetZakPrint;
    part.setValue(col::zakprint::PAINTLEFT,
                  order.value(innerBlock ? col::zakaz::PLEFT2 : col::zakaz::PLEFT));
    part.setValue(col::zakprint::PAINTRIGHT,
                  order.value(innerBlock ? col::zakaz::PRIGHT2 : col::zakaz::PRIGHT));
    zel::ui::setFittedText(part, col::zakprint::FORMATIZD, order.asString(col::zakaz::FORMAT));
    part.setValue(col::zakprint::LENIZD, order.value(col::zakaz::LEN));
    part.setValue(col::zakprint::WIDIZD, order.value(col::zakaz::WID));
}

}  // namespace

void startPrintPartFromOrder(zelvan::TDM& dm, int tip, const QString& name, bool innerBlock) {
    zel::Dataset& parts = *dm.DSetZakPrint;
    // The new row stays in insert state; the caller posts it or leaves it to a dialog.
    parts.append();
    parts.setValue(col::zakprint::TIP, tip);
    zel::ui::setFittedText(parts, col::zakprint::NAMETIP, name);
    setOrderValues(dm, innerBlock);
}

void finishNewPrintPart(zelvan::TDM& dm, int tip) {
    zel::Dataset& parts = *dm.DSetZakPrint;
    parts.setValue(col::zakprint::TIP, tip);
    // A print part added through the dialog always takes the outer colours PLEFT and PRIGHT.
    setOrderValues(dm, false);
    parts.post();
}

void setUpPrintParts(zelvan::TDM& dm, ProductFamily family) {
    zel::Dataset& parts = *dm.DSetZakPrint;
    parts.checkBrowseMode();
    if (parts.isEmpty()) {
        // For an empty order, tab 0 is named after the family. A book also gets tab 1, "Тетрадь",
        // with the inner-block colours.
        startPrintPartFromOrder(dm, 0, firstPrintPartName(family), false);
        parts.post();
        if (family == ProductFamily::Book) {
            startPrintPartFromOrder(dm, 1, QStringLiteral("Тетрадь"), true);
            parts.post();
        }
        parts.first();
        return;
    }
    // A family with tabs keeps every existing print part unchanged.
    if (hasTabs(family)) {
        parts.first();
        return;
    }
    keepFirstPrintPartOnly(dm);
    parts.first();
    // For example, an order whose parts are numbered 0 and 1, switched to a family without tabs,
    // keeps only its first part, numbered 0 and renamed after the family.
    parts.setValue(col::zakprint::TIP, 0);
    zel::ui::setFittedText(parts, col::zakprint::NAMETIP, firstPrintPartName(family));
    parts.post();
}

QStringList tabCaptions(zelvan::TDM& dm) {
    zel::Dataset& parts = *dm.DSetZakPrint;
    QStringList captions;
    const int count = parts.recordCount();
    // valueAt reads by row index without moving the current row.
    for (int row = 0; row < count; ++row) {
        captions.append(parts.valueAt(row, col::zakprint::NAMETIP).toString());
    }
    return captions;
}

bool selectPrintPart(zelvan::TDM& dm, int tip) {
    zel::Dataset& parts = *dm.DSetZakPrint;
    parts.checkBrowseMode();
    const int count = parts.recordCount();
    for (int row = 0; row < count; ++row) {
        // A null TIP reads as 0 here, so such a row answers for tab 0.
        if (parts.valueAt(row, col::zakprint::TIP).toInt() == tip) {
            parts.moveTo(row);
            return true;
        }
    }
    return false;
}

void deletePrintPart(zelvan::TDM& dm) {
    zel::Dataset& parts = *dm.DSetZakPrint;
    parts.checkBrowseMode();
    removeCurrent(dm);
    const int count = parts.recordCount();
    for (int row = 0; row < count; ++row) {
        parts.moveTo(row);
        // The numbers are closed up after a removal. For example, tabs 0, 1, 2 with 1 deleted
        // leave rows holding 0 and 2, so the second row is set to 1. The isValid check also
        // catches a null TIP at row 0, which asInt might read as 0.
        if (parts.asInt(col::zakprint::TIP) != row || !parts.value(col::zakprint::TIP).isValid()) {
            parts.setValue(col::zakprint::TIP, row);
            // Each changed row is posted before the loop moves to the next one.
            parts.post();
        }
    }
    parts.first();
}

QStringList printPartsRemovedBy(zelvan::TDM& dm, ProductFamily family) {
    if (hasTabs(family)) {
        return {};
    }
    // Sorting by TIP then KOD makes the first name the part that keepFirstPrintPartOnly keeps,
    // since the dataset is in tab-number order.
    fb::Statement select(dm.transaction(), QStringLiteral("select NAMETIP from ZAKPRINT where "
                                                          "KOD_ZAKAZ=:KOD order by TIP, KOD"));
    select.setParameter(QStringLiteral("KOD"), dm.DSetZakaz->value(col::zakaz::KOD));
    select.open();
    QStringList names;
    while (select.fetch()) {
        names.append(select.value(0).toString());
    }
    // With no stored print parts the list stays empty, and no question is asked.
    if (!names.isEmpty()) {
        names.removeFirst();
    }
    return names;
}

QString familyChangeQuestion(const QStringList& removedParts) {
    QStringList quoted;
    for (const QString& name : removedParts) {
        quoted.append(QStringLiteral("«%1»").arg(name));
    }
    return QStringLiteral("При смене типа продукции будут удалены части: %1.\nПродолжить?")
        .arg(quoted.join(QStringLiteral(", ")));
}

void keepFirstPrintPartOnly(zelvan::TDM& dm) {
    zel::Dataset& parts = *dm.DSetZakPrint;
    parts.checkBrowseMode();
    // Row 1 is removed each time, so the later rows shift up. The loop stops at one row, and it
    // never runs on an empty dataset.
    while (parts.recordCount() > 1) {
        parts.moveTo(1);
        removeCurrent(dm);
    }
    parts.first();
}

}  // namespace calcui
