/*
 * Builds two order-list printouts through buildOrderList. They differ only in report name and
 * title, and both take their colours from PAINTPREDL.
 */
#include "reports/archive_list.h"

#include "core/schema/columns.h"
#include "reports/order_list.h"

namespace zel::reports {

ReportDocument buildArchiveList(Dataset& orders, Dataset& obsh) {
    return buildOrderList(orders, obsh, QStringLiteral("RepArch"),
                          QStringLiteral("Архивные заказы"), col::zakaz::PAINTPREDL);
}

ReportDocument buildQueryList(Dataset& orders, Dataset& obsh) {
    return buildOrderList(orders, obsh, QStringLiteral("RepZapr"), QStringLiteral("Заказы Запроса"),
                          col::zakaz::PAINTPREDL);
}

}  // namespace zel::reports
