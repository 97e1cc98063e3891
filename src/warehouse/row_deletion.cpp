/*
 * Holds the deletion helpers: the row to show once the current one is removed, the two-step
 * confirmation, and their use for a supplier. In deleteSupplierAsked the neighbour key is taken
 * before the removal moves the cursor.
 */
#include "warehouse/row_deletion.h"

#include "core/schema/columns.h"
#include "ui/dialogs.h"
#include "ui/window_kit.h"

namespace warehouse {

QVariant neighbourKey(Dataset& dataset) {
    const int row = dataset.currentRow();
    const int count = dataset.recordCount();
    // With 5 rows and row 4 current, row + 1 is 5, which is not below 5, so row 3 is chosen; with
    // a single row, row 0 gives -1 and the key comes back invalid.
    const int neighbour = row + 1 < count ? row + 1 : row - 1;
    return neighbour >= 0 && neighbour != row ? dataset.valueAt(neighbour, Dataset::kKey)
                                              : QVariant();
}

bool confirmDeletion(QWidget* parent, const QString& warning) {
    using zel::ui::Answer;
    using zel::ui::Dialogs;
    return zel::ui::askDelete(parent) && Dialogs::answer(parent, {zel::ui::DialogKind::Warning,
                                                                  warning,
                                                                  {Answer::Ok, Answer::Cancel},
                                                                  Answer::Cancel}) == Answer::Ok;
}

QVariant deleteSupplierAsked(TDM& dm, QWidget* parent) {
    Dataset& suppliers = *dm.DSetPostav;
    const QVariant kod = suppliers.value(zel::col::postav::KOD);
    const QVariant next = neighbourKey(suppliers);
    if (!confirmDeletion(parent, QStringLiteral("В журнале движения товара невозможно будет "
                                                "просмотреть информацию о поставщике!"))) {
        return kod;
    }
    suppliers.remove();
    return next;
}

}  // namespace warehouse
