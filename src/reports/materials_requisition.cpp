/*
 * Assembles one order's materials requisition as a ReportDocument. The heading comes from the
 * settings row and the order's current row. Labelled info lines leave blanks for the dates. A
 * single table follows, with one numbered line per materials row and a closing date-and-signature
 * line.
 */
#include "reports/materials_requisition.h"

#include "core/dataset.h"
#include "core/display_text.h"
#include "core/schema/columns.h"
#include "reports/order_block.h"

namespace zel::reports {

ReportDocument buildMaterialsRequisition(Dataset& order, Dataset& obsh, Dataset& materials) {
    ReportDocument document;
    document.name = QStringLiteral("RepZakMat");
    // Both the emblem and the organisation are read through settingValue, so a closed or empty
    // settings row gives an empty image and an empty organisation line.
    document.image = settingValue(obsh, col::obsh::EMBL).toByteArray();
    const QString organisation = settingValue(obsh, col::obsh::NAMEORG).toString().trimmed();
    document.titleLines << organisation
                        << QStringLiteral("ЗАКАЗ ") + order.asString(col::zakaz::NUM).trimmed();
    // The organisation heads the title lines and also goes to the page decoration.
    document.page.organisation = organisation;
    const auto text = [&order](ColumnName field) { return order.asString(field).trimmed(); };
    document.infoLines << blankLine(QStringLiteral("Дата получения:"))
                       << blankLine(QStringLiteral("Срок сдачи:"))
                       << QStringLiteral("Менеджер: ") + text(col::zakaz::NAMEMANAGER)
                       << QStringLiteral("Заказчик: ") + text(col::zakaz::NAMEORG)
                       << QStringLiteral("Конт. лицо: ") + text(col::zakaz::FIO)
                       << QStringLiteral("Телефоны: ") + text(col::zakaz::TEL)
                       << QStringLiteral("Название издание: ") + text(col::zakaz::NAMEIZD)
                       << QStringLiteral("Формат издания: ") + orderFormatText(order)
                       << QStringLiteral("Красочность: ") + text(col::zakaz::PAINT)
                       << QStringLiteral("Тираж: ") + formatCount(order.value(col::zakaz::TIRAZ))
                       << QStringLiteral("Бумага: ") + text(col::zakaz::PAPER);

    Table table;
    table.caption = QStringLiteral("Материалы");
    table.columns = {{QStringLiteral("№ п/п"), {}, Align::Center, 3},
                     {QStringLiteral("Наименование"), {}, Align::Left, 16},
                     {QStringLiteral("Формат"), {}, Align::Center, 7},
                     {QStringLiteral("Ед. изм."), {}, Align::Center, 4},
                     {QStringLiteral("Допол-но"), {}, Align::Center, 5},
                     {QStringLiteral("Выдать"), {}, Align::Right, 5},
                     {QStringLiteral("Поставщик"), {}, Align::Left, 10},
                     {QStringLiteral("Примечание"), {}, Align::Left, 10}};
    // A closed materials dataset gives the table's heading with no lines instead of being read.
    const int count = materials.isActive() ? materials.recordCount() : 0;
    for (int row = 0; row < count; ++row) {
        // Values are read by row index, so the materials dataset's current record is not moved.
        const auto value = [&](ColumnName field) { return materials.valueAt(row, field); };
        // The first cell numbers the lines from 1. Only the unit goes through materialUnitText and
        // the amount to issue through displayText; the other cells are the raw values as text, so
        // a null value prints as an empty cell.
        table.rows << QStringList{QString::number(row + 1),
                                  value(col::zakmat::NAME).toString(),
                                  value(col::zakmat::FORMAT).toString(),
                                  materialUnitText(value(col::zakmat::EDIZM)),
                                  value(col::zakmat::DOP).toString(),
                                  displayText(value(col::zakmat::VYDAT)),
                                  value(col::zakmat::POSTAV).toString(),
                                  value(col::zakmat::NOTE).toString()};
    }
    // Both blanks share one totals line, six spaces apart: "Дата: ________________      Подпись:
    // ________________".
    table.totals << blankLine(QStringLiteral("Дата:")) + QStringLiteral("      ") +
                        blankLine(QStringLiteral("Подпись:"));
    document.tables << table;
    return document;
}

}  // namespace zel::reports
