#pragma once

#include <QString>
#include <QVariant>

namespace zel {
class Dataset;
}

namespace zelvan {

class TDM;

// The question asked before the main window copies an order.
QString copyQuestion();

// Copies the current order of `orders` (DSetZakaz) with its whole calculation into a new
// estimate: the source's note and edition name are first put on one line (and stay so);
// the copy takes every column of the source except a new key, "Копия " before the
// edition name (cut to the column), the present date and time, the estimates list and
// no number; then its children get new keys and point to the copy: pre-press works,
// print parts each with its make-ready rows, post-press works, materials, process cards
// of all stages, the run lengths priced side by side, in that order and each in its
// list's order. The copy stays the current
// row of `orders`, posted but not committed. A failure part-way leaves the database as
// it was, `orders` reopened on the source (the error is passed on). Returns the copy's
// key. Throws fb::Error or zel::DatasetError.
QVariant copyOrder(TDM& dm, zel::Dataset& orders);

}  // namespace zelvan
