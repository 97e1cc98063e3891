#pragma once

#include "reports/report_document.h"

namespace zel {
class Dataset;
}

namespace zel::reports {

// The materials requisition of the current order of `order`: the emblem and the
// organisation's name, the order's number and manager with blanks for the dates, the
// client and the edition, one numbered line per row of `materials` in the order the list
// shows them, and blanks for the storekeeper's date and signature. `obsh` is the
// settings row.
ReportDocument buildMaterialsRequisition(Dataset& order, Dataset& obsh, Dataset& materials);

}  // namespace zel::reports
