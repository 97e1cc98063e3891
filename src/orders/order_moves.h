#pragma once

#include <QString>
#include <QVariant>
#include <QVector>

namespace zel {
class Dataset;
}

namespace zelvan {

class TDM;

// The question asked before orders are sent to the list `target` (current orders,
// estimates or archive).
QString moveQuestion(int target);

// Sends the orders `kods` of `list` (DSetZakaz, or DSetArchiv for the archive's
// hand-back) to the list `target`: a refresh cycle on the order `current`, then every
// order still in the list gets KOD_ARCHIV = target; on the way to the current orders an
// order without a number gets the next one (in list order) and every order today's date
// and time. The rows are written by key, not through `list`: the archive's list shows
// computed colours that are not to be stored. A second cycle commits and reopens `list` and the
// settings. A failure part-way leaves every order as it was (the error is passed on). Returns the
// order that was current after the first cycle; `moved`, when given, receives the keys
// that were moved (an order another seat deleted or moved meanwhile is skipped). Throws
// fb::Error or zel::DatasetError.
QVariant moveOrders(TDM& dm, zel::Dataset& list, const QVector<QVariant>& kods,
                    const QVariant& current, int target, QVector<QVariant>* moved = nullptr);

}  // namespace zelvan
