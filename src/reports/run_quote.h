#pragma once

#include <QVector>

#include "reports/report_document.h"

namespace zel {
class Dataset;
}

namespace zel::reports {

// One run length of the quote, as it was calculated and stored with the order.
struct QuotedRun {
    int runLength = 0;
    double price = 0;  // with VAT, as the order's price
    double pricePerCopy = 0;
};

// The client estimate with the prices of several run lengths ("Для клиента по тиражам"):
// the client estimate of the order (current row of `order`; heading, client, edition,
// price), then a table of the runs (run, price, price per copy, amounts followed by the
// base currency as the client estimate prints them) and the chart of the price per copy
// against the run length. Like the client estimate it shows neither cost price nor
// profit nor VAT.
ReportDocument buildRunQuote(Dataset& order, Dataset& obsh, const QVector<QuotedRun>& runs);

}  // namespace zel::reports
