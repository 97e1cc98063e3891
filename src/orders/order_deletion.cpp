/*
 * Deletes orders with all their child rows in one all-or-nothing write, then shows the nearest
 * order that survives. deleteOrders refreshes the order list first and picks the order to show
 * with orderToShowAfter while the rows are still there. It then narrows the keys to those the list
 * still holds and runs the statements of kDeletions for each key inside writeWhole. Last, the list
 * is refreshed onto the chosen order.
 */
#include "orders/order_deletion.h"

#include "core/fb/statement.h"
#include "core/schema/columns.h"
#include "core/schema/create_database.h"
#include "core/write_guard.h"
#include "orders/order_lists.h"
#include "zelvan/dm.h"

namespace col = zel::col;

namespace zelvan {
namespace {

// Children first, the order last: nothing is left pointing to a deleted row.
const char* const kDeletions[] = {
    "delete from DOPOSTPECH where KOD_ZAKAZ = :KOD",
    "delete from ZAK_PRILAD where KOD_ZAKPRINT in (select KOD from ZAKPRINT where KOD_ZAKAZ = "
    ":KOD)",
    "delete from ZAKPRINT where KOD_ZAKAZ = :KOD",
    "delete from ZAKPROC where KOD_ZAKAZ = :KOD",
    "delete from ZAKMAT where KOD_ZAKAZ = :KOD",
    "delete from ZAKTIRAZ where KOD_ZAKAZ = :KOD",
    "delete from ZAKAZ where KOD = :KOD",
};

// Searches forward from the row after the current one, then backward from the row before it, for
// the first key not in `deleted`; an invalid QVariant means every row is to be deleted.
QVariant orderToShowAfter(zel::Dataset& list, const QVector<QVariant>& deleted) {
    if (list.isEmpty()) {
        return QVariant();
    }
    // The rows are read only as far as the search goes: a long list is never read whole.
    for (int row = list.currentRow() + 1;
         row < list.fetchedCount() || list.fetchMore(zel::Dataset::kDefaultBatch) > 0; ++row) {
        const QVariant kod = list.valueAt(row, col::zakaz::KOD);
        if (!containsKey(deleted, kod)) {
            return kod;
        }
    }
    for (int row = list.currentRow() - 1;; --row) {
        if (row < 0) {
            const int earlier = list.fetchEarlier(zel::Dataset::kDefaultBatch);
            if (earlier == 0) {
                break;
            }
            // fetchEarlier puts its rows in front of those already read, so the index moves up by
            // their count: at row -1 with 50 rows fetched, the search goes on at row 49.
            row += earlier;
        }
        const QVariant kod = list.valueAt(row, col::zakaz::KOD);
        if (!containsKey(deleted, kod)) {
            return kod;
        }
    }
    return QVariant();
}

}  // namespace

QString deleteQuestion() {
    return QStringLiteral("Вы действительно хотите удалить выдленные записи?");
}

QVariant deleteOrders(TDM& dm, const QVector<QVariant>& kods, const QVariant& current,
                      QVector<QVariant>* deleted) {
    zel::Dataset& list = *dm.DSetZakaz;
    dm.refreshCycle({&list}, &list, current);
    const QVariant showAfter = orderToShowAfter(list, kods);
    const QVector<QVariant> present = keysInList(list, kods);
    zel::writeWhole(
        dm,
        [&] {
            // A database of the previous version has no stored run lengths to delete.
            const bool runLengths =
                zel::schema::hasTable(dm.transaction(), QStringLiteral("ZAKTIRAZ"));
            for (const QVariant& kod : present) {
                for (const char* text : kDeletions) {
                    const QString sql = QString::fromLatin1(text);
                    // Only the ZAKTIRAZ statement names that table, so only that one is skipped on
                    // such a database.
                    if (!runLengths && sql.contains(QLatin1String("ZAKTIRAZ"))) {
                        continue;
                    }
                    fb::Statement deletion(dm.transaction(), sql);
                    deletion.setParameter(QStringLiteral("KOD"), kod);
                    deletion.execute();
                }
            }
        },
        [&] { dm.refresh(current); });
    dm.refresh(showAfter);
    if (deleted != nullptr) {
        *deleted = present;
    }
    return showAfter;
}

}  // namespace zelvan
