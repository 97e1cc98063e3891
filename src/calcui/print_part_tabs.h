#pragma once

#include <QString>
#include <QStringList>

#include "costing/family.h"

namespace zelvan {
class TDM;
}

namespace calcui {

// The print parts of the current order (DSetZakPrint, in tab-number order) as the input
// windows' tabs see them. Every function works on the open datasets and posts what it
// changes; the refresh cycle of the window's close commits it.

// Starts a new print part with the values it takes from the order: colours of both
// sides, finished format name and size. `innerBlock` takes the colours of the inner
// block (PLEFT2, PRIGHT2) instead. The row is left in insert state.
void startPrintPartFromOrder(zelvan::TDM& dm, int tip, const QString& name, bool innerBlock);
// Gives the row being inserted its tab number and the order's values (kept as the user
// left the name), and posts it.
void finishNewPrintPart(zelvan::TDM& dm, int tip);

// Makes the print parts fit the family when its input window opens: a new order gets its
// first print part (and the inner block of a book); a sheet or box order keeps only its
// first print part, renamed after the family and numbered 0. The first print part is
// current afterwards.
void setUpPrintParts(zelvan::TDM& dm, costing::ProductFamily family);

// The tab captions, one per print part in tab-number order.
QStringList tabCaptions(zelvan::TDM& dm);

// Makes the print part of tab number `tip` current, posting the one being edited first.
// False when there is none.
bool selectPrintPart(zelvan::TDM& dm, int tip);

// Deletes the current print part with its make-ready items and numbers the remaining
// ones 0, 1, 2 … in their order; the first is current afterwards.
void deletePrintPart(zelvan::TDM& dm);

// The names of the order's stored print parts that opening the input window of `family`
// removes: every one after the first for a family without tabs, none otherwise.
QStringList printPartsRemovedBy(zelvan::TDM& dm, costing::ProductFamily family);
// The question asked before the family change removes them.
QString familyChangeQuestion(const QStringList& removedParts);

// Deletes every print part after the first, with their make-ready items.
void keepFirstPrintPartOnly(zelvan::TDM& dm);

}  // namespace calcui
