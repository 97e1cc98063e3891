#pragma once

#include <QDate>

#include "reports/report_document.h"

namespace zel {
class Dataset;
}

namespace zel::reports {

// The commercial proposal (RepPredl, or RepPredlSrok with the term of manufacture when
// `withTerm`): the emblem and the organisation's name, the client of the first chosen
// order and the date `today`, one numbered line per row of `chosen` in its order
// (edition, format, paper, colours, run, price per copy, sum), and the total sum in the
// main currency. `chosen` must be open; `obsh` is the settings row.
ReportDocument buildProposal(Dataset& chosen, Dataset& obsh, bool withTerm, const QDate& today);

}  // namespace zel::reports
