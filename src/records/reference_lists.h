#pragma once

#include <vector>

#include "costing/best_press.h"
#include "costing/reference_rows.h"

namespace fb {
class Transaction;
}

namespace zel {
class Dataset;
}

// The reference lists the engine chooses from, read from the database.
namespace zel::records {

// Every printing press (MACHINE rows of type 0, by name) with its printing modes (by
// name), overhead bands and make-ready waste bands (by OTLIST), one statement per table.
std::vector<costing::Press> readPrintingPresses(fb::Transaction& transaction);

// The standard formats of a format list (the press-sheet or parent-sheet formats), opened if
// need be, in its order.
std::vector<costing::Format> readStandardFormats(Dataset& list);

}  // namespace zel::records
