/*
 * Builds the fixed list of fifteen order columns, each with its title and either a sample text or,
 * for the free texts, a number in place of a sample; the manager column is added only on request.
 */
#include "orders/order_grid_columns.h"

#include "core/schema/columns.h"

namespace col = zel::col;

namespace zelvan {

// Numeric and date columns carry a sample; organisation, contact, telephones and edition carry an
// empty sample and a number instead.
QVector<zel::ui::GridColumn> orderGridColumns(bool withManager) {
    // Samples are the widest values a column usually holds; the texts share the rest,
    // so that all columns fit a laptop screen and long texts end in an ellipsis.
    QVector<zel::ui::GridColumn> columns{{col::zakaz::DATA, "Дата", "00.00.0000 00:00"},
                                         {col::zakaz::NUM, "№ заказа", "00000"},
                                         {col::zakaz::NAMEORG, "Организация", {}, 4},
                                         {col::zakaz::FIO, "Контактное лицо", {}, 3},
                                         {col::zakaz::TEL, "Телефоны", {}, 3},
                                         {col::zakaz::NAMEIZD, "Название издания", {}, 4},
                                         {col::zakaz::KURS, "Курс вал.", "00,00"},
                                         {col::zakaz::RENT, "Рентаб-ть", "000"},
                                         {col::zakaz::TIRAZ, "Тираж", "000000"},
                                         {col::zakaz::FORMAT, "Формат изд.", "000x000"},
                                         {col::zakaz::LEN, "Длина", "000,0"},
                                         {col::zakaz::WID, "Ширина", "000,0"},
                                         {col::zakaz::PAINTPREDL, "Красок", "4+4; 4+4"},
                                         {col::zakaz::STOIM, "Стоимость", "000 000,00"},
                                         {col::zakaz::EXEMP, "За экземпляр", "00 000,00"}};
    // Appended after the fixed columns, so every other column keeps the same index with or without
    // the manager.
    if (withManager) {
        columns.append({col::zakaz::NAMEMANAGER, "Менеджер", {}, 2});
    }
    return columns;
}

}  // namespace zelvan
