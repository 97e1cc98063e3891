/*
 * Runs the costing steps on an order's open datasets. Each step reads the rows into costing
 * records, computes on them, and writes the results back, posting each row it writes. The print
 * parts are computed by CalcPrintParts, while calculateOrderTotals computes from the current rows
 * and writes only the post-press works and the order's row.
 */
#include "records/order_calculation.h"

#include <vector>

#include "costing/order_totals.h"
#include "costing/print_part_run.h"
#include "records/record_bridge.h"

namespace zel::records {
void calculatePrintParts(Dataset& printParts, const Dataset& order, const Dataset& settings,
                         costing::ProductFamily family) {
    std::vector<costing::PrintPart> records = readPrintParts(printParts);
    costing::CalcPrintParts(records, readOrder(order), readSettings(settings), family);
    // Each print part row is written back and posted by position, in the order it was read.
    writePrintParts(printParts, records);
}

void storeLineTotals(Dataset& works) {
    std::vector<costing::Work> records = readWorks(works);
    for (costing::Work& work : records) {
        costing::CalcWorkLineTotals(work);
    }
    writeWorks(works, records);
}

void calculateOrderTotals(Dataset& order, Dataset& printParts, Dataset& prepress,
                          Dataset& postpress, const Dataset& settings,
                          costing::ProductFamily family) {
    // An edited print part is posted first, so the current row and the values read are the posted
    // ones.
    printParts.checkBrowseMode();
    const int current = printParts.currentRow();
    const std::vector<costing::PrintPart> parts = readPrintParts(printParts);
    const std::vector<costing::Work> prepressWorks = readWorks(prepress);
    std::vector<costing::Work> postpressWorks = readWorks(postpress);
    costing::OrderHeader header = readOrder(order);
    // With no current print part, row 0 is passed as the current one.
    costing::CalcOrderTotals(header, parts, current < 0 ? 0 : static_cast<std::size_t>(current),
                             prepressWorks, postpressWorks, readSettings(settings), family);
    // The pre-press works are only read; only the post-press works are written back. The order's
    // row is then written and posted last.
    writeWorks(postpress, postpressWorks);
    writeOrder(order, header);
    order.post();
}

}  // namespace zel::records
