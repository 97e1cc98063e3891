/*
 * Builds the supplier columns shared by the main window's list and the picker, each a POSTAV
 * column with its Russian heading; the longer texts carry an extra 2 or 3.
 */
#include "warehouse/supplier_columns.h"

#include "core/schema/columns.h"

namespace col = zel::col;

namespace warehouse {

QVector<zel::ui::GridColumn> supplierColumns() {
    return {
        {col::postav::NAME, QStringLiteral("Наименование"), {}, 3},
        {col::postav::RNN, QStringLiteral("РНН")},
        {col::postav::KONT, QStringLiteral("Контактное лицо"), {}, 2},
        {col::postav::PHONE, QStringLiteral("Телефоны"), {}, 2},
        {col::postav::ADRES, QStringLiteral("Адрес"), {}, 3},
        {col::postav::EMAIL, QStringLiteral("E-Mail"), {}, 2},
    };
}

}  // namespace warehouse
