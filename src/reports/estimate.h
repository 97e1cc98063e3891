#pragma once

#include <QString>

#include "core/schema/column_name.h"
#include "reports/report_document.h"

namespace zel {
class Dataset;
}

namespace zel::reports {

// What an estimate is printed from: the order row (current row of `order`), its print
// parts in tab order, its pre-press and post-press works, and the settings row.
struct EstimateSources {
    Dataset& order;
    Dataset& parts;
    Dataset& prepress;
    Dataset& postpress;
    Dataset& obsh;
};

// The detailed estimate for the shop (RepDetail): the order's heading, the pre-press
// works, one block per print part (paper, inks, press figures, the operations with their
// machines, embossing), the post-press works and the cost summary. `multiPart` is the
// layout of book and label orders; the single-part one (sheet and box orders) leaves out
// pages and collating and adds the die.
ReportDocument buildDetailedEstimate(const EstimateSources& sources, bool multiPart);

// The estimate handed to the client (RepKratko): the emblem and the shop's name, the
// order's heading and its price, per copy and in the additional currency. It shows
// neither the cost price nor the profit nor the VAT.
ReportDocument buildClientEstimate(Dataset& order, Dataset& obsh);

// Columns that hold money (prices, costs, totals): printed with two decimals and grouped
// thousands.
bool isMoneyColumn(ColumnName field);

}  // namespace zel::reports
