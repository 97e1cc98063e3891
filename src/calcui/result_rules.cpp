/*
 * Decides which optional result figures the general settings allow, and saves the order's typed
 * values. A profit rate that differs from the one the prices were computed with is recalculated
 * first. recalculateProfit puts the order row in edit, recomputes it from its stored header and
 * the settings, writes it back and posts it.
 */
#include "calcui/result_rules.h"

#include "core/schema/columns.h"
#include "costing/order_totals.h"
#include "records/record_bridge.h"
#include "zelvan/dm.h"

namespace col = zel::col;

namespace calcui {

ResultVisibility resultVisibility(const zel::Dataset& obsh) {
    // With the settings set inactive or without a current row, every optional figure stays hidden.
    if (!obsh.isActive() || obsh.currentRow() < 0) {
        return {};
    }
    return {.rent = obsh.asDouble(col::obsh::COSTRENT) != 0,
            .term = obsh.asInt(col::obsh::TIPSROKIZG) != 0,
            .profitRate = obsh.asInt(col::obsh::TIPRENTAB) == 1};
}

void recalculateProfit(zelvan::TDM& dm) {
    zel::Dataset& order = *dm.DSetZakaz;
    if (!order.isEditing()) {
        order.edit();
    }
    costing::OrderHeader header = zel::records::readOrder(order);
    costing::RecalcProfit(header, zel::records::readSettings(*dm.DSetObsh));
    zel::records::writeOrder(order, header);
    order.post();
}

void saveTypedValues(zelvan::TDM& dm, const QVariant& rentShown) {
    zel::Dataset& order = *dm.DSetZakaz;
    if (!order.isEditing()) {
        return;
    }
    // The validity test also counts a rate that was cleared or filled in while its numeric reading
    // compares equal.
    if (order.asDouble(col::zakaz::RENT) != rentShown.toDouble() ||
        order.value(col::zakaz::RENT).isValid() != rentShown.isValid()) {
        recalculateProfit(dm);
    } else {
        order.post();
    }
}

}  // namespace calcui
