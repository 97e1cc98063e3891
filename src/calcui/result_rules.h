#pragma once

#include <QVariant>

namespace zel {
class Dataset;
}

namespace zelvan {
class TDM;
}

namespace calcui {

// What the general settings (OBSH row) let a result window show: the premises rent, the
// production term, and the profit rate with its recalculation (only when profit is
// reckoned per hour).
struct ResultVisibility {
    bool rent = false;
    bool term = false;
    bool profitRate = false;
};
ResultVisibility resultVisibility(const zel::Dataset& obsh);

// Profit, VAT, price, price in the additional currency and prices per copy of the
// current order again, from its stored cost price and hours and the profit rate RENT as
// it now stands; the cost price and the times stay. The order is saved.
void recalculateProfit(zelvan::TDM& dm);

// Saves the order when the production term or the profit rate was typed. A profit rate
// other than `rentShown` (the one the prices were computed with) is recalculated first,
// so that the stored rate always agrees with the stored prices.
void saveTypedValues(zelvan::TDM& dm, const QVariant& rentShown);

}  // namespace calcui
