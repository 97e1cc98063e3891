#pragma once

#include <QString>
#include <QStringList>
#include <span>

#include "costing/family.h"
#include "costing/order.h"
#include "costing/print_part.h"

namespace zelvan {
class TDM;
}

namespace calcui {

// What an order lacks for a price that means something. The calculation runs without it
// but counts no sheets, no paper or no press time while still charging labour, so the
// user is told before "Далее" prices the order. One line per gap: the order's run length,
// then per print part the sheets, paper and press it lacks and the operations switched
// on without a machine.
QStringList calculationGaps(const costing::OrderHeader& order,
                            std::span<const costing::PrintPart> parts,
                            costing::ProductFamily family);

// The same for the current order and its print parts in the open datasets (a print part
// being edited is posted first; the current one stays current).
QStringList calculationGaps(zelvan::TDM& dm, costing::ProductFamily family);

// The question that lists the gaps: "Продолжить расчет?".
QString calculationQuestion(const QStringList& gaps);

}  // namespace calcui
