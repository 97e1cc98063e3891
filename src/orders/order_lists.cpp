/*
 * Helpers that compare order keys across int and 64-bit values and narrow a key list to the orders
 * a dataset still holds.
 */
#include "orders/order_lists.h"

#include "core/dataset.h"
#include "core/schema/columns.h"

namespace zelvan {

bool containsKey(const QVector<QVariant>& keys, const QVariant& key) {
    if (!key.isValid()) {
        return false;
    }
    const qlonglong wanted = key.toLongLong();
    for (const QVariant& candidate : keys) {
        // Invalid entries never match, and both sides go through toLongLong, so int 5 and
        // qlonglong 5 are equal.
        if (candidate.isValid() && candidate.toLongLong() == wanted) {
            return true;
        }
    }
    return false;
}

QVector<QVariant> keysInList(zel::Dataset& list, const QVector<QVariant>& kods) {
    QVector<QVariant> present;
    for (const QVariant& kod : kods) {
        if (kod.isValid() && list.locate(zel::col::zakaz::KOD, kod)) {
            present.append(kod);
        }
    }
    return present;
}

}  // namespace zelvan
