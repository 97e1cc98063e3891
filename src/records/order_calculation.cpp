#include "records/order_calculation.h"

#include <vector>

#include "costing/order_totals.h"
#include "costing/print_part_run.h"
#include "records/record_bridge.h"

namespace zel::records {
namespace {

std::vector<costing::PrintPart> readAllPrintParts(Dataset& parts) {
    std::vector<costing::PrintPart> records;
    const int count = parts.recordCount();
    for (int row = 0; row < count; ++row) {
        parts.moveTo(row);
        records.push_back(readPrintPart(parts));
    }
    return records;
}

std::vector<costing::Work> readAllWorks(Dataset& works) {
    std::vector<costing::Work> records;
    const int count = works.recordCount();
    for (int row = 0; row < count; ++row) {
        works.moveTo(row);
        records.push_back(readWork(works));
    }
    return records;
}

void writeAllWorks(Dataset& works, const std::vector<costing::Work>& records) {
    for (std::size_t row = 0; row < records.size(); ++row) {
        works.moveTo(static_cast<int>(row));
        writeWork(works, records[row]);
        works.post();
    }
}

}  // namespace

void calculatePrintParts(Dataset& printParts, const Dataset& order, const Dataset& settings,
                         costing::ProductFamily family) {
    printParts.checkBrowseMode();
    const int current = printParts.currentRow();
    std::vector<costing::PrintPart> records = readAllPrintParts(printParts);
    costing::CalcPrintParts(records, readOrder(order), readSettings(settings), family);
    for (std::size_t row = 0; row < records.size(); ++row) {
        printParts.moveTo(static_cast<int>(row));
        writePrintPart(printParts, records[row]);
        printParts.post();
    }
    if (current >= 0) {
        printParts.moveTo(current);
    }
}

void storeLineTotals(Dataset& works) {
    works.checkBrowseMode();
    std::vector<costing::Work> records = readAllWorks(works);
    for (costing::Work& work : records) {
        costing::CalcWorkLineTotals(work);
    }
    writeAllWorks(works, records);
}

void calculateOrderTotals(Dataset& order, Dataset& printParts, Dataset& prepress,
                          Dataset& postpress, const Dataset& settings,
                          costing::ProductFamily family) {
    printParts.checkBrowseMode();
    prepress.checkBrowseMode();
    postpress.checkBrowseMode();
    const int current = printParts.currentRow();
    const std::vector<costing::PrintPart> parts = readAllPrintParts(printParts);
    const std::vector<costing::Work> prepressWorks = readAllWorks(prepress);
    std::vector<costing::Work> postpressWorks = readAllWorks(postpress);
    costing::OrderHeader header = readOrder(order);
    costing::CalcOrderTotals(header, parts, current < 0 ? 0 : static_cast<std::size_t>(current),
                             prepressWorks, postpressWorks, readSettings(settings), family);
    writeAllWorks(postpress, postpressWorks);
    writeOrder(order, header);
    order.post();
    if (current >= 0) {
        printParts.moveTo(current);
    }
}

}  // namespace zel::records
