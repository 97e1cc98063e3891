#pragma once

#include <QString>
#include <QVariant>
#include <QVector>

namespace zel {
class Dataset;
}

namespace zelvan {

// The lists an order lives in: ZAKAZ.KOD_ARCHIV.
inline constexpr int kCurrentOrders = 0;
inline constexpr int kEstimates = 1;
inline constexpr int kArchive = 2;

// Keys as the lists hold them (int or 64-bit), compared by value.
bool containsKey(const QVector<QVariant>& keys, const QVariant& key);

// The keys of `kods` whose orders `list` still holds (another workstation may have
// deleted or moved some), in the order given. Read before anything is written: the
// list reads its rows in the transaction the writes go into.
QVector<QVariant> keysInList(zel::Dataset& list, const QVector<QVariant>& kods);

}  // namespace zelvan
