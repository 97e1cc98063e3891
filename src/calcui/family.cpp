/*
 * Derives from the order's TIPPROD the product family, the name of a new order's first print part,
 * and whether the family's window keeps one print part per tab.
 */
#include "calcui/family.h"

#include "core/schema/columns.h"
#include "zelvan/dm.h"

namespace calcui {

using costing::ProductFamily;

std::optional<ProductFamily> familyOfOrder(const zelvan::TDM& dm) {
    const QVariant value = dm.DSetZakaz->value(zel::col::zakaz::TIPPROD);
    // A null TIPPROD counts as 0. Values such as -1 or 5 give no family.
    const int family = value.isValid() ? value.toInt() : 0;
    if (family < 0 || family > 3) {
        return std::nullopt;
    }
    return static_cast<ProductFamily>(family);
}

QString firstPrintPartName(ProductFamily family) {
    switch (family) {
        case ProductFamily::Book:
            return QStringLiteral("Обложка");
        case ProductFamily::Sheet:
            return QStringLiteral("Листовка");
        case ProductFamily::Label:
            return QStringLiteral("Этикетка");
        case ProductFamily::Box:
            return QStringLiteral("Коробка");
    }
    // Reached only for a value outside the four named families.
    return {};
}

bool hasTabs(ProductFamily family) {
    return family == ProductFamily::Book || family == ProductFamily::Label;
}

}  // namespace calcui
