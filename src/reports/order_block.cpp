/*
 * Small helpers shared by the shop-floor reports to read the settings row and word order fields.
 */
#include "reports/order_block.h"

#include "core/dataset.h"
#include "core/display_text.h"
#include "core/schema/columns.h"

namespace zel::reports {

QVariant settingValue(Dataset& obsh, ColumnName field) {
    // A closed or record-less settings row gives an invalid QVariant, whose toString() and
    // toByteArray() are empty.
    return obsh.isActive() && !obsh.isEmpty() ? obsh.value(field) : QVariant();
}

QString orderFormatText(const Dataset& order) {
    return order.asString(col::zakaz::FORMAT).trimmed() + QStringLiteral(": ") +
           displayText(order.value(col::zakaz::LEN)) + QStringLiteral("х") +
           displayText(order.value(col::zakaz::WID));
}

QString blankLine(const QString& label) {
    return label + QStringLiteral(" ________________");
}

}  // namespace zel::reports
