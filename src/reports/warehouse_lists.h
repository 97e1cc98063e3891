#pragma once

#include <QString>

#include "reports/report_document.h"

namespace zel {
class Dataset;
}

namespace zel::reports {

// The warehouse printouts. Each prints the rows of its open dataset as shown (statement,
// filter and order included; every row, read to the end), with a running line number
// and the page number in the footer; the current row stays where it was.

// "Список: " + the type's name: the materials of one type.
ReportDocument buildMaterialList(Dataset& materials, const QString& typeName);

// "Список поставщиков".
ReportDocument buildSupplierList(Dataset& suppliers);

// "КАРТОЧКА СКЛАДСКОГО УЧЕТА" of the current material of `materials`: the material's
// storage and catalogue details, then its movements as the card shows them, with an
// empty column for the controller's signature. A `notice` (the card's filter in force)
// is printed above the movements. The movements are read from `movements` as the card
// is printed, so the dataset must outlive the document.
ReportDocument buildStockCard(Dataset& materials, Dataset& movements,
                              const QString& notice = QString());

}  // namespace zel::reports
