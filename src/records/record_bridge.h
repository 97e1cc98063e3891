#pragma once

#include <vector>

#include "core/dataset.h"
#include "costing/order.h"
#include "costing/print_part.h"

// The costing engine works on plain records; the windows hold the same data in datasets.
// These functions move the current row of a dataset into a record and back, by the same
// column tables zelcalc reads and writes its JSON with, so a calculation run from the
// windows and one run by zelcalc see the same columns.
namespace zel::records {

// Every column of the print part (ZAKPRINT row). The writer leaves the row's key KOD as it
// is, so a record can be written into any row.
costing::PrintPart readPrintPart(const Dataset& dataset);
void writePrintPart(Dataset& dataset, const costing::PrintPart& part);

// The columns of the order (ZAKAZ row) the costing reads and writes.
costing::OrderHeader readOrder(const Dataset& dataset);
void writeOrder(Dataset& dataset, const costing::OrderHeader& order);

// The settings (OBSH row) the costing reads.
costing::Settings readSettings(const Dataset& dataset);

// One pre-press or post-press work (DOPOSTPECH row).
costing::Work readWork(const Dataset& dataset);
void writeWork(Dataset& dataset, const costing::Work& work);

// Every row of a list as records, in list order; the list is put back on the row it was on.
// The list must not be in edit state.
std::vector<costing::PrintPart> readPrintParts(Dataset& parts);
std::vector<costing::Work> readWorks(Dataset& works);

// Writes and posts `records` into the rows of the list, one record a row in list order; the
// list is put back on the row it was on.
void writePrintParts(Dataset& parts, const std::vector<costing::PrintPart>& records);
void writeWorks(Dataset& works, const std::vector<costing::Work>& records);

}  // namespace zel::records
