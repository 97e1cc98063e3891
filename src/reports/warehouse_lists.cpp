/*
 * Builds the ReportDocument for three warehouse printouts from open datasets: a material list, a
 * supplier list and a stock card. Each builder sets a document name and title lines, then adds
 * Table objects whose column lists are fixed here. Cells are strings taken from the dataset's
 * display text or made by formatNumber, formatMoney and formatDate. The two lists fill their
 * tables at once through numberedRows. The stock card copies only the current material and leaves
 * its movements to a RowSource callback, which reads the movements dataset when a row is asked
 * for.
 */
#include "reports/warehouse_lists.h"

#include "core/dataset.h"
#include "core/display_text.h"
#include "core/schema/columns.h"

namespace col = zel::col;

namespace zel::reports {

namespace {

// Given as the second value of both the Длина and Ширина columns, in the material list and in the
// stock card alike.
const QString kSize = QStringLiteral("Размер");

// Passes the raw value of `field` in `row`, with 3, to formatNumber instead of using the dataset's
// display text; it is used for sizes, stock norms, balances and movement amounts.
QString number(const Dataset& rows, int row, ColumnName field) {
    return formatNumber(rows.valueAt(row, field), 3);
}

// One line per row of `rows`: the running number, then the cells `cells` gives.
template <typename Cells>
QVector<QStringList> numberedRows(Dataset& rows, Cells cells) {
    QVector<QStringList> lines;
    // A closed dataset yields no lines, so its table gets no rows.
    if (!rows.isActive()) {
        return lines;
    }
    const int count = rows.recordCount();
    // Rows are read in dataset order from 0, and the running number is row + 1. Three records give
    // lines starting with "1", "2" and "3", each followed by the cells the callback returns.
    for (int row = 0; row < count; ++row) {
        lines << (QStringList{QString::number(row + 1)} << cells(row));
    }
    return lines;
}

}  // namespace

ReportDocument buildMaterialList(Dataset& materials, const QString& typeName) {
    ReportDocument document;
    document.name = QStringLiteral("RepMaterials");
    document.titleLines << QStringLiteral("Список: ") + typeName;
    Table table;
    table.columns = {
        {QStringLiteral("№"), {}, Align::Right, 3},
        {QStringLiteral("Наименование материала"), {}, Align::Left, 20},
        {QStringLiteral("Единица измерения"), {}, Align::Center, 6},
        {QStringLiteral("Код (Номенкл-отурный №)"), {}, Align::Left, 9},
        {QStringLiteral("Длина"), kSize, Align::Right, 5},
        {QStringLiteral("Ширина"), kSize, Align::Right, 5},
        {QStringLiteral("Цена"), {}, Align::Right, 6},
        {QStringLiteral("Норма запаса"), {}, Align::Right, 6},
        {QStringLiteral("Остаток"), {}, Align::Right, 6},
    };
    // The lambda captures `materials` by reference, which holds because numberedRows calls it only
    // before this function returns.
    table.rows = numberedRows(materials, [&materials](int row) {
        // Eight cells follow the running number, in the order of the columns above. Text fields
        // use the display text, sizes and quantities go through number, and the price goes through
        // formatMoney.
        return QStringList{materials.displayText(row, col::materials::NAME),
                           materials.displayText(row, col::materials::EDIZM),
                           materials.displayText(row, col::materials::NOMNUMBER),
                           number(materials, row, col::materials::DLINA),
                           number(materials, row, col::materials::SHIRINA),
                           formatMoney(materials.valueAt(row, col::materials::CENA)),
                           number(materials, row, col::materials::NORMAZAPASA),
                           number(materials, row, col::materials::OSTATOK)};
    });
    document.tables << table;
    return document;
}

ReportDocument buildSupplierList(Dataset& suppliers) {
    ReportDocument document;
    document.name = QStringLiteral("RepPostav");
    document.titleLines << QStringLiteral("Список поставщиков");
    document.orientation = QPageLayout::Landscape;
    Table table;
    table.columns = {
        {QStringLiteral("№"), {}, Align::Right, 3},
        {QStringLiteral("Наименование"), {}, Align::Left, 16},
        {QStringLiteral("РНН"), {}, Align::Left, 8},
        {QStringLiteral("Контактное лицо"), {}, Align::Left, 12},
        {QStringLiteral("Телефоны"), {}, Align::Left, 10},
        {QStringLiteral("Адрес"), {}, Align::Left, 16},
        {QStringLiteral("E-Mail"), {}, Align::Left, 10},
    };
    table.rows = numberedRows(suppliers, [&suppliers](int row) {
        QStringList cells;
        // The six fields are read in the order of the columns after №. Changing one list without
        // the other shifts every later cell.
        for (const ColumnName field :
             {col::postav::NAME, col::postav::RNN, col::postav::KONT, col::postav::PHONE,
              col::postav::ADRES, col::postav::EMAIL}) {
            cells << suppliers.displayText(row, field);
        }
        return cells;
    });
    document.tables << table;
    return document;
}

ReportDocument buildStockCard(Dataset& materials, Dataset& movements, const QString& notice) {
    ReportDocument document;
    document.name = QStringLiteral("RepJurn");
    document.titleLines << QStringLiteral("КАРТОЧКА СКЛАДСКОГО УЧЕТА");
    document.orientation = QPageLayout::Landscape;
    // Reads the dataset's current row on every call, so each field of the card comes from the same
    // material as long as the row does not move while the document is built.
    const auto field = [&materials](ColumnName name) {
        return materials.displayText(materials.currentRow(), name);
    };
    document.infoLines << QStringLiteral("Наименование метериала: ") + field(col::materials::NAME);
    // An empty notice adds no info line, so the movements follow the material name directly.
    if (!notice.isEmpty()) {
        document.infoLines << notice;
    }

    Table material;
    material.columns = {
        {QStringLiteral("Склад"), {}, Align::Left, 8},
        {QStringLiteral("Стеллаж"), {}, Align::Left, 6},
        {QStringLiteral("Ячейка"), {}, Align::Left, 5},
        {QStringLiteral("Марка"), {}, Align::Left, 6},
        {QStringLiteral("Сорт"), {}, Align::Left, 5},
        {QStringLiteral("Профиль"), {}, Align::Left, 5},
        {QStringLiteral("Длина"), kSize, Align::Right, 5},
        {QStringLiteral("Ширина"), kSize, Align::Right, 5},
        {QStringLiteral("(номенклотурный номер)"), QStringLiteral("Код"), Align::Left, 8},
        {QStringLiteral("Единица измерения"), {}, Align::Center, 6},
        {QStringLiteral("Цена"), {}, Align::Right, 6},
        {QStringLiteral("Норма запаса"), {}, Align::Right, 6},
    };
    // Without an open dataset or a current row, the material table keeps its columns but gets no
    // row. It is still appended, so the journal always stays the second table.
    if (materials.isActive() && materials.currentRow() >= 0) {
        const int row = materials.currentRow();
        material.rows << QStringList{field(col::materials::SKLAD),
                                     field(col::materials::STELAZH),
                                     field(col::materials::YACHEIKA),
                                     field(col::materials::MARKA),
                                     field(col::materials::CORT),
                                     field(col::materials::PROFILE),
                                     number(materials, row, col::materials::DLINA),
                                     number(materials, row, col::materials::SHIRINA),
                                     field(col::materials::NOMNUMBER),
                                     field(col::materials::EDIZM),
                                     formatMoney(materials.valueAt(row, col::materials::CENA)),
                                     number(materials, row, col::materials::NORMAZAPASA)};
    }
    document.tables << material;

    Table journal;
    journal.columns = {
        {QStringLiteral("№"), {}, Align::Right, 3},
        {QStringLiteral("Дата"), {}, Align::Center, 7},
        {QStringLiteral("От кого получено или кому отпущено"), {}, Align::Left, 20},
        {QStringLiteral("Приход"), {}, Align::Right, 6},
        {QStringLiteral("Расход"), {}, Align::Right, 6},
        {QStringLiteral("Стоимость"), {}, Align::Right, 7},
        {QStringLiteral("Остаток"), {}, Align::Right, 6},
        {QStringLiteral("Контроль (подпись, дата)"), {}, Align::Left, 10},
    };
    // The movements stay in their dataset and are read as the pages are laid out and
    // painted: a card of many years holds only the stretch being printed.
    const int count = movements.isActive() ? movements.recordCount() : 0;
    // The row count is fixed here: rows the movements dataset gains later are not part of the
    // card. The callback captures `movements` by reference, so each call reads the dataset as it
    // is at that moment.
    journal.rowSource = std::make_shared<RowSource>(
        RowSource{count, [&movements](int row) {
                      // The eighth cell is always empty, so the Контроль column prints blank on
                      // every row.
                      return QStringList{QString::number(row + 1),
                                         formatDate(movements.valueAt(row, col::move::DATA)),
                                         movements.displayText(row, col::move::POST_POKU),
                                         number(movements, row, col::move::PRIXOD),
                                         number(movements, row, col::move::RASXOD),
                                         formatMoney(movements.valueAt(row, col::move::CENA)),
                                         number(movements, row, col::move::OSTATOK),
                                         QString()};
                  }});
    document.tables << journal;
    return document;
}

}  // namespace zel::reports
