#pragma once

#include <QString>
#include <QVariant>
#include <QVector>

namespace zelvan {

class TDM;

// The question asked before orders are deleted.
QString deleteQuestion();

// Deletes the orders `kods` of the order list with every child row: pre-press and
// post-press works, print parts with their make-ready rows, process cards of all
// stages, materials, run lengths priced side by side. A refresh cycle on the order `current` comes
// first; the order to show afterwards is the nearest one after `current` that is not deleted
// (before it when there is none after). A second cycle commits and returns to that order, which is
// returned. Orders no longer in the list (deleted or moved by another seat) are skipped;
// `deleted`, when given, receives the keys that were deleted. A failure part-way leaves
// every order as it was (the error is passed on). Throws fb::Error or zel::DatasetError.
QVariant deleteOrders(TDM& dm, const QVector<QVariant>& kods, const QVariant& current,
                      QVector<QVariant>* deleted = nullptr);

}  // namespace zelvan
