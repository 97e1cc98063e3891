#include "warehouse/supplier_columns.h"

namespace warehouse {

QVector<zel::ui::GridColumn> supplierColumns() {
    return {
        {QStringLiteral("NAME"), QStringLiteral("Наименование"), {}, 3},
        {QStringLiteral("RNN"), QStringLiteral("РНН")},
        {QStringLiteral("KONT"), QStringLiteral("Контактное лицо"), {}, 2},
        {QStringLiteral("PHONE"), QStringLiteral("Телефоны"), {}, 2},
        {QStringLiteral("ADRES"), QStringLiteral("Адрес"), {}, 3},
        {QStringLiteral("EMAIL"), QStringLiteral("E-Mail"), {}, 2},
    };
}

}  // namespace warehouse
