#pragma once

#include <array>

#include "reports/report_document.h"

namespace zel {
class Dataset;
}

namespace zel::reports {

// The technological process cards of the current order of `order`: the title block
// (organisation, emblem, order number, manager, client, edition, colours, format, run,
// blanks for the dates), then, stage by stage, a section for each stage that has cards
// (`stages[0]` holds the cards of stage 1, each list in card number order) with one
// block per card: its common fields and those of its stage. `obsh` is the settings row.
ReportDocument buildProcessCards(Dataset& order, Dataset& obsh,
                                 const std::array<Dataset*, 8>& stages);

}  // namespace zel::reports
