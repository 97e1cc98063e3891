#pragma once

#include "core/dataset.h"
#include "costing/family.h"

// The calculation of an order over its open datasets, through the same records zelcalc
// computes on: the steps the costing wizard runs, and anything else that prices an order
// the way the wizard stores it. Each step posts what it computes; committing is the
// caller's.
namespace zel::records {

// Every print part of the order in tab order (`printParts`, the order's ZAKPRINT rows),
// with the order's row and the general settings (OBSH row). A print part being edited is
// posted first; the current print part stays current.
void calculatePrintParts(Dataset& printParts, const Dataset& order, const Dataset& settings,
                         costing::ProductFamily family);

// The line totals of every work of a pre-press or post-press list (DOPOSTPECH rows).
void storeLineTotals(Dataset& works);

// The order totals from the print parts and both work lists; the post-press lines get
// their line totals on the way. Writes and posts the order's row. Sheet and box orders
// count the current print part.
void calculateOrderTotals(Dataset& order, Dataset& printParts, Dataset& prepress,
                          Dataset& postpress, const Dataset& settings,
                          costing::ProductFamily family);

}  // namespace zel::records
