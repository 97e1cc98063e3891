#pragma once

#include <QString>
#include <optional>

#include "costing/family.h"

namespace zelvan {
class TDM;
}

namespace calcui {

// The product family of the current order (ZAKAZ.TIPPROD); none for a value outside 0-3,
// which has no input window.
std::optional<costing::ProductFamily> familyOfOrder(const zelvan::TDM& dm);

// The name the first print part of a new order of the family gets: "Обложка",
// "Листовка", "Этикетка", "Коробка".
QString firstPrintPartName(costing::ProductFamily family);

// Book and label orders keep several print parts, one per tab.
bool hasTabs(costing::ProductFamily family);

}  // namespace calcui
