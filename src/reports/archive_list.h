#pragma once

#include "reports/report_document.h"

namespace zel {
class Dataset;
}

namespace zel::reports {

// "Архивные заказы" (RepArch): the archive window's list as the main list printouts lay
// it out, the colours from PAINTPREDL. `orders` must be open; `obsh` is the settings row.
ReportDocument buildArchiveList(Dataset& orders, Dataset& obsh);

// "Заказы Запроса" (RepZapr): the query window's result, laid out the same way.
ReportDocument buildQueryList(Dataset& orders, Dataset& obsh);

}  // namespace zel::reports
