/*
 * Builds the two order estimates as ReportDocuments. The detailed one has prepress, per-print-part
 * and postpress tables and a totals block; the client one has the order heading and its price.
 * Both read the current order row and the settings row obsh through setting(), which returns an
 * empty value when obsh is closed or has no current row. In that case the organisation and
 * currency names come out empty. PartText reads one part row by index and chooses money or number
 * format through isMoneyColumn. pairTable sets two label lists side by side, padding the shorter
 * with empty pairs.
 */
#include "reports/estimate.h"

#include <QDate>
#include <algorithm>
#include <functional>

#include "core/dataset.h"
#include "core/display_text.h"
#include "core/schema/columns.h"
#include "reports/file_names.h"

namespace col = zel::col;

namespace zel::reports {
namespace {

namespace zk = col::zakaz;
namespace zp = col::zakprint;

QVariant setting(Dataset& obsh, ColumnName field) {
    // currentRow() >= 0 guards an open settings dataset that is positioned on no row; either case
    // yields an invalid QVariant, hence empty text.
    return obsh.isActive() && obsh.currentRow() >= 0 ? obsh.value(field) : QVariant();
}

QString settingText(Dataset& obsh, ColumnName field) {
    return setting(obsh, field).toString().trimmed();
}

// "1 234,50 руб." — an amount with the currency after it (none when it has no name).
QString withCurrency(const QString& amount, const QString& currency) {
    // An empty currency, as when settings are closed, leaves the amount bare with no trailing
    // space.
    return currency.isEmpty() ? amount : amount + QLatin1Char(' ') + currency;
}

// The order's heading shared by both estimates.
QString orderLine(Dataset& order, const QString& label, ColumnName field) {
    const QVariant value = order.value(field);
    QString text;
    // The date and the print run are formatted by field; every other field by the value's type,
    // with doubles to two decimals and the rest as trimmed text.
    if (field == zk::DATA) {
        text = formatDate(value);
    } else if (field == zk::TIRAZ) {
        text = formatCount(value);
    } else if (value.typeId() == QMetaType::Double) {
        text = formatNumber(value, 2);
    } else {
        text = value.toString().trimmed();
    }
    return label + QLatin1Char(' ') + text;
}

// A table of label–value pairs without a heading, two pairs to a row.
Table pairTable(const QString& caption, const QVector<QStringList>& left,
                const QVector<QStringList>& right) {
    Table table;
    table.caption = caption;
    table.columns = {{{}, {}, Align::Left, 3},
                     {{}, {}, Align::Right, 3},
                     {{}, {}, Align::Left, 3},
                     {{}, {}, Align::Right, 3}};
    // The longer list sets the row count, e.g. 3 left pairs and 5 right give 5 rows, and rows 4
    // and 5 get two empty cells on the left.
    const qsizetype count = std::max(left.size(), right.size());
    for (qsizetype row = 0; row < count; ++row) {
        // Each pair must hold exactly two strings, or the cells shift out of the four columns.
        table.rows << (left.value(row, {QString(), QString()}) +
                       right.value(row, {QString(), QString()}));
    }
    return table;
}

// The text of a print part's field for the estimate.
class PartText {
  public:
    // Keeps a reference to parts and a row index, so it reads row row_ whatever the current row
    // is, and must not outlive the dataset.
    PartText(Dataset& parts, int row) : parts_(parts), row_(row) {}

    QVariant raw(ColumnName field) const { return parts_.valueAt(row_, field); }
    QString text(ColumnName field) const { return raw(field).toString().trimmed(); }
    QString number(ColumnName field, int decimals = 2) const {
        return formatNumber(raw(field), decimals);
    }
    // Sizes in millimetres read as typed: "1040", not "1 040".
    QString size(ColumnName field) const { return displayText(raw(field)); }
    // The default rendering: money columns through formatMoney, any other column as a two-decimal
    // number.
    QString operator()(ColumnName field) const {
        return isMoneyColumn(field) ? formatMoney(raw(field)) : number(field);
    }

  private:
    Dataset& parts_;
    int row_;
};

Table worksTable(const QString& caption, Dataset& works) {
    namespace dp = col::dopostpech;
    Table table;
    table.caption = caption;
    table.columns = {{QStringLiteral("№ операции"), {}, Align::Center, 3},
                     {QStringLiteral("Название операции"), {}, Align::Left, 7},
                     {QStringLiteral("Время на 1 экз."), {}, Align::Right, 3},
                     {QStringLiteral("Цена за 1 экз."), {}, Align::Right, 3},
                     {QStringLiteral("Количество"), {}, Align::Right, 3},
                     {QStringLiteral("Общее время"), {}, Align::Right, 3},
                     {QStringLiteral("Общая стоимость"), {}, Align::Right, 3}};
    // A closed works dataset still yields the table with its column headings and no rows.
    if (!works.isActive()) {
        return table;
    }
    const int count = works.recordCount();
    for (int row = 0; row < count; ++row) {
        const auto value = [&](ColumnName field) { return works.valueAt(row, field); };
        // Per-copy time and price keep four decimals; the total time keeps two and the total price
        // is formatted as money.
        table.rows << QStringList{
            displayText(value(dp::NUM)),          value(dp::NAME).toString().trimmed(),
            formatNumber(value(dp::TIMEOPER), 4), formatNumber(value(dp::CENA), 4),
            formatCount(value(dp::KOLVO)),        formatNumber(value(dp::ALLTIME), 2),
            formatMoney(value(dp::ALLCENA))};
    }
    return table;
}

// Returns three tables for one print part: the paired material and press figures, the operations,
// and the embossing details.
QVector<Table> printPartTables(Dataset& parts, int row, bool multiPart, const QString& currency) {
    const PartText part(parts, row);
    const QString nothing;

    QVector<QStringList> left{
        {QStringLiteral("Формат издания:"), part.text(zp::FORMATIZD) + QStringLiteral(": ") +
                                                part.size(zp::LENIZD) + QStringLiteral(" х ") +
                                                part.size(zp::WIDIZD)}};
    // The page-count row, the strip-count row, sheet gathering and the ink-pass count appear only
    // when multiPart is set; a single part gets the die-stamp row instead.
    if (multiPart) {
        left << QStringList{QStringLiteral("Объем стр.:"), part(zp::VSTR)};
    }
    left << QStringList{QStringLiteral("Приладка(л.):"), part(zp::ITOGOLISTPRILAD)}
         << QStringList{QStringLiteral("Красочность:"),
                        part(zp::PAINTLEFT) + QStringLiteral("+") + part(zp::PAINTRIGHT)}
         << QStringList{QStringLiteral("Печатный лист:"),
                        part.text(zp::NAMELIST) + QStringLiteral(" (") + part.size(zp::LENLIST) +
                            QStringLiteral("х") + part.size(zp::WIDLIST) + QStringLiteral(")")}
         << QStringList{QStringLiteral("Плотн. и цена:"),
                        part(zp::PLOTNLIST) + QStringLiteral(" ; ") + part(zp::CENALIST)}
         << QStringList{QStringLiteral("Кол-во бумаги:"),
                        part(zp::BigListCalc) + QStringLiteral("л. - ") + part(zp::KOLBUMKG) +
                            QStringLiteral(" кг.")};
    // The share row moves with multiPart: before the sheet-cutting row for a single part, after it
    // for several.
    const QStringList share{QStringLiteral("Доля:"), part(zp::DOLYA)};
    if (!multiPart) {
        left << share;
    }
    left << QStringList{QStringLiteral("Резка листа на:"), part(zp::KOLPREDREZ)};
    if (multiPart) {
        left << share;
    }
    // The ink-pass count row is always present, but its value is blank unless multiPart is set.
    left << QStringList{QStringLiteral("В Печать:"),
                        part(zp::PechListCalc) + QStringLiteral(" л.  ") +
                            part.size(zp::LENPREDREZ) + QStringLiteral("х") +
                            part.size(zp::WIDPREDREZ)}
         << QStringList{QStringLiteral("Цена бумаги:"), part(zp::CENABUM)}
         << QStringList{QStringLiteral("Кол. краскоотт.:"),
                        multiPart ? part(zp::KOLPAINTOTT) : nothing}
         << QStringList{QStringLiteral("Краска:"), part.text(zp::NAMEPAINT)}
         << QStringList{QStringLiteral("Кг. краски:"), part(zp::PAINTKG)}
         << QStringList{QStringLiteral("Цена краски:"), part(zp::CENAPAINT)}
         << QStringList{QStringLiteral("Лак:"), part.text(zp::NAMELAK)}
         << QStringList{QStringLiteral("Кг. лака"), part(zp::LAKKG)}
         << QStringList{QStringLiteral("Цена лака:"), part(zp::CENALAK)}
         << QStringList{QStringLiteral("Основные материалы:"), part(zp::COSTOSNMATER)}
         << QStringList{QStringLiteral("Вспомогат-е материалы:"), part(zp::COSTVSPOMMATER)}
         << QStringList{QStringLiteral("Итого материалы:"), part(zp::COSTITOGOMATER)};

    QVector<QStringList> right{{QStringLiteral("Машина для печати:"), part.text(zp::NAMEPRINT)},
                               {QStringLiteral("Скорость:"), part(zp::SPEEDPRINT)}};
    if (multiPart) {
        right << QStringList{QStringLiteral("Кол-во полос:"), part(zp::KOLPOLOS)};
    }
    right << QStringList{QStringLiteral("Листопрогонов:"), part(zp::LISTPROGON)}
          << QStringList{QStringLiteral("Время печати:"), part(zp::KOLHOURPRINT)}
          << QStringList{QStringLiteral("Оплата труда:"), part(zp::COSTTRUDITOG)}
          << QStringList{QStringLiteral("Оплата за печать:"), part(zp::COSTTRUDPRINT)}
          << QStringList{QStringLiteral("Электроэнергия:"), part(zp::COSTENERGY)}
          << QStringList{QStringLiteral("Аморт. отчиления:"), part(zp::COSTAMORT)}
          << QStringList{QStringLiteral("Оплата вспм. раб.:"), part(zp::COSTVSPOMRAB)}
          << QStringList{QStringLiteral("Хим. реактивы:"), part(zp::COSTCHIM)}
          << QStringList{QStringLiteral("Отчисления от з/п:"), part(zp::COSTOTCHISL)}
          << QStringList{QStringLiteral("Накл. расходы:"), part(zp::COSTNAKLRASX)};

    // The first table is captioned with the part's print kind and sets the left and right lists
    // side by side.
    QVector<Table> tables{
        pairTable(QStringLiteral("Печать: ") + part.text(zp::NAMETIP), left, right)};

    Table operations;
    // The price and overhead headers get the currency in brackets only when a currency name is
    // set.
    const QString inCurrency =
        currency.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(currency);
    operations.columns = {{QString(), {}, Align::Left, 3},
                          {QStringLiteral("Машина (тип)"), {}, Align::Left, 7},
                          {QStringLiteral("Время"), {}, Align::Right, 2},
                          {QStringLiteral("Цена") + inCurrency, {}, Align::Right, 3},
                          {QStringLiteral("Накл.") + inCurrency, {}, Align::Right, 3}};
    const QString none = QStringLiteral(" - ");
    // Joins an item's name with its count in brackets and the pieces unit.
    const auto pieces = [&](ColumnName name, ColumnName count) {
        return part.text(name) + QStringLiteral("(") + part(count) + QStringLiteral(" шт)");
    };
    // Platemaking rows have no overhead, so that cell shows the dash.
    operations.rows << QStringList{QStringLiteral("Фотовывод:"),
                                   pieces(zp::NAMEPHOTOV, zp::KOLPHOTOV), part(zp::TIMEALLPHOTOV),
                                   part(zp::CENAPHOTOV), none}
                    << QStringList{QStringLiteral("Пластины:"), pieces(zp::NAMEPLAST, zp::KOLPLAST),
                                   part(zp::TIMEALLPLAST), part(zp::CENAPLAST), none};
    // Each finishing row takes its label and four part fields: the machine name, hours, cost and
    // overhead.
    struct Finishing {
        const char* label;
        ColumnName name, hours, cost, overhead;
    };
    std::vector<Finishing> finishing{
        {"Лакир-е:", zp::NAMELAKIR, zp::KOLHOURLAKIR, zp::COSTLAKIR, zp::COSTNAKLLAKIR},
        {"Припресс:", zp::NAMEPRIPR, zp::KOLHOURPRIPR, zp::COSTPRIPR, zp::COSTNAKLPRIPR},
        {"Фальцовка:", zp::NAMEFALTS, zp::KOLHOURFALTS, zp::COSTFALTS, zp::COSTNAKLFALTS},
        {"Высечка:", zp::NAMEVYS, zp::KOLHOURVYS, zp::COSTVYS, zp::COSTNAKLVYS},
        {"Резка:", zp::NAMEREZKA, zp::KOLHOURREZKA, zp::COSTREZKA, zp::COSTNAKLREZKA},
        {"Склейка:", zp::NAMESKLEIKA, zp::KOLHOURSKLEIKA, zp::COSTSKLEIKA, zp::COSTNAKLSKLEIKA},
        {"Сшивка:", zp::NAMESHIVKA, zp::KOLHOURSHIVKA, zp::COSTSHIVKA, zp::COSTNAKLSHIVKA}};
    // Sheet gathering is listed only for multi-part orders, and embossing is always appended after
    // it.
    if (multiPart) {
        finishing.push_back({"Листпод-ка:", zp::NAMELISTPOD, zp::KOLHOURLISTPOD, zp::COSTLISTPOD,
                             zp::COSTNAKLLISTPOD});
    }
    finishing.push_back(
        {"Тиснение:", zp::NAMETISN, zp::KOLHOURTISN, zp::COSTTISN, zp::COSTNAKLTISN});
    for (const Finishing& each : finishing) {
        // The labels are UTF-8 byte literals, hence fromUtf8.
        operations.rows << QStringList{QString::fromUtf8(each.label), part.text(each.name),
                                       part(each.hours), part(each.cost), part(each.overhead)};
    }
    if (!multiPart) {
        operations.rows << QStringList{
            QStringLiteral("Штамп:"),
            part.size(zp::LENSHTAMP) + QStringLiteral(" х ") + part.size(zp::WIDSHTAMP),
            part(zp::TIMESHTAMP), part(zp::CENASHTAMP), none};
    }
    tables << operations;

    // The embossing details go in a pair table with no caption, four pairs on each side.
    tables << pairTable(
        QString(),
        {{QStringLiteral("Формат тиснения:"),
          part.size(zp::LENTISN) + QStringLiteral(" х ") + part.size(zp::WIDTISN)},
         {QStringLiteral("Техн. отх.:"), part(zp::TEXNOTXTISN) + QStringLiteral("%")},
         {QStringLiteral("Кол. фольги:"), part(zp::KOLRULFOLG)},
         {QStringLiteral("Цена фольги:"), part(zp::CENAFOLG)}},
        {{QStringLiteral("Прогонов:"), part(zp::PROGONTISN)},
         {QStringLiteral("Клише:"), part(zp::KOLKLSH) + QStringLiteral("шт. ") +
                                        part.size(zp::LENKLISH) + QStringLiteral("х") +
                                        part.size(zp::WIDKLISH)},
         {QStringLiteral("Цена клише:"), part(zp::CENAKLISH)},
         {QStringLiteral("Конгрев:"), part(zp::CENAKONGR)}});
    return tables;
}

// A caption standing alone between tables.
Table heading(const QString& text) {
    Table table;
    table.caption = text;
    return table;
}

// Label and amount, one pair to a row, the amounts aligned on the right.
Table amounts(const QString& caption, const QVector<QStringList>& rows) {
    Table table;
    table.caption = caption;
    table.columns = {{{}, {}, Align::Left, 3}, {{}, {}, Align::Right, 2}};
    table.rows = rows;
    return table;
}

QString orderMoney(Dataset& order, ColumnName field, const QString& currency) {
    // The amount is formatted as money first, then the currency name is appended.
    return withCurrency(formatMoney(order.value(field)), currency);
}

}  // namespace

bool isMoneyColumn(ColumnName field) {
    // Fixed order totals, plus the works' total price, that count as money even though their names
    // do not begin with COST or CENA.
    static constexpr ColumnName totals[]{
        zk::SEBES,       zk::NDSCENA, zk::RENTCENA,    zk::STOIM,
        zk::STOIMDOPVAL, zk::EXEMP,   zk::EXEMPDOPVAL, col::dopostpech::ALLCENA};
    // Prefixes decide the rest, e.g. COSTAMORT and CENALIST are money, while KOLBUMKG is not and
    // prints in PartText as a two-decimal number.
    return field.view().startsWith(QLatin1String("COST")) ||
           field.view().startsWith(QLatin1String("CENA")) ||
           std::ranges::find(totals, field) != std::end(totals);
}

ReportDocument buildDetailedEstimate(const EstimateSources& sources, bool multiPart) {
    Dataset& order = sources.order;
    const QString organisation = settingText(sources.obsh, col::obsh::NAMEORG);
    const QString currency = settingText(sources.obsh, col::obsh::OSNVAL);
    const QString extraCurrency = settingText(sources.obsh, col::obsh::DOPVAL);

    ReportDocument document;
    // The report name follows multiPart: RepDetail for several parts, RepDetailList for one.
    document.name = multiPart ? QStringLiteral("RepDetail") : QStringLiteral("RepDetailList");
    document.titleLines << organisation << QStringLiteral("Детальная смета заказа");
    // The file name is built from the order number, the client name and today's date.
    document.fileName = estimateFileName(order.asString(zk::NUM), order.asString(zk::NAMEORG),
                                         QDate::currentDate());
    document.page.organisation = organisation;
    // The heading lines come in a fixed order, each through orderLine, so the date and the run are
    // formatted by their field.
    document.infoLines << orderLine(order, QStringLiteral("№ Заказа:"), zk::NUM)
                       << orderLine(order, QStringLiteral("Дата заказа:"), zk::DATA)
                       << orderLine(order, QStringLiteral("Организация:"), zk::NAMEORG)
                       << orderLine(order, QStringLiteral("Конт. лицо:"), zk::FIO)
                       << orderLine(order, QStringLiteral("Телефоны:"), zk::TEL)
                       << orderLine(order, QStringLiteral("Рентабельность:"), zk::RENT)
                       << orderLine(order, QStringLiteral("Курс доп. валюты:"), zk::KURS)
                       << orderLine(order, QStringLiteral("Название издания:"), zk::NAMEIZD)
                       << orderLine(order, QStringLiteral("Тираж:"), zk::TIRAZ);

    // Prepress works come first, captioned with the order's total prepress time.
    document.tables << worksTable(
        QStringLiteral("Допечать - время: ") + formatNumber(order.value(zk::TIMEDOPECH), 2),
        sources.prepress);
    // The printing section is a caption-only table, and the tables of each print part follow it.
    document.tables << heading(QStringLiteral("Печать - время: ") +
                               formatNumber(order.value(zk::TIMEPRINT), 2));
    Dataset& parts = sources.parts;
    // A closed parts dataset yields no part tables, leaving the printing caption on its own.
    const int count = parts.isActive() ? parts.recordCount() : 0;
    for (int row = 0; row < count; ++row) {
        document.tables << printPartTables(parts, row, multiPart, currency);
    }
    document.tables << worksTable(
        QStringLiteral("Послепечать - время: ") + formatNumber(order.value(zk::TIMEPOSTPECH), 2),
        sources.postpress);
    // Cost, margin, VAT, price and per-copy figures use the main currency; the last two lines use
    // the extra currency. The VAT label carries the settings' rate, formatted to two decimals.
    document.tables << amounts(
        QStringLiteral("Итого стоимость заказа"),
        {{QStringLiteral("Себестоимость:"), orderMoney(order, zk::SEBES, currency)},
         {QStringLiteral("+рентабельность:"), orderMoney(order, zk::RENTCENA, currency)},
         {QStringLiteral("+НДС(") + formatNumber(setting(sources.obsh, col::obsh::NDS), 2) +
              QStringLiteral("%):"),
          orderMoney(order, zk::NDSCENA, currency)},
         {QStringLiteral("Стоимость заказа:"), orderMoney(order, zk::STOIM, currency)},
         {QStringLiteral("за экземпляр:"), orderMoney(order, zk::EXEMP, currency)},
         {QStringLiteral("В доп. валюте за тираж:"),
          orderMoney(order, zk::STOIMDOPVAL, extraCurrency)},
         {QStringLiteral("за экземпляр:"), orderMoney(order, zk::EXEMPDOPVAL, extraCurrency)}});
    return document;
}

ReportDocument buildClientEstimate(Dataset& order, Dataset& obsh) {
    const QString organisation = settingText(obsh, col::obsh::NAMEORG);
    const QString currency = settingText(obsh, col::obsh::OSNVAL);
    const QString extraCurrency = settingText(obsh, col::obsh::DOPVAL);

    ReportDocument document;
    document.name = QStringLiteral("RepKratko");
    // The organisation's emblem bytes come from settings; they are empty when settings are closed
    // or have no row.
    document.image = setting(obsh, col::obsh::EMBL).toByteArray();
    document.titleLines << organisation << QStringLiteral("Смета заказа");
    document.fileName = estimateFileName(order.asString(zk::NUM), order.asString(zk::NAMEORG),
                                         QDate::currentDate());
    document.page.organisation = organisation;
    // The format line is built here rather than through orderLine, joining FORMAT with LEN and WID
    // through displayText so the sizes read as typed.
    document.infoLines << orderLine(order, QStringLiteral("№ Заказа:"), zk::NUM)
                       << orderLine(order, QStringLiteral("Дата заказа:"), zk::DATA)
                       << orderLine(order, QStringLiteral("Организация:"), zk::NAMEORG)
                       << orderLine(order, QStringLiteral("Конт. лицо:"), zk::FIO)
                       << orderLine(order, QStringLiteral("Телефоны:"), zk::TEL)
                       << orderLine(order, QStringLiteral("Тираж:"), zk::TIRAZ)
                       << orderLine(order, QStringLiteral("Курс доп. валюты:"), zk::KURS)
                       << orderLine(order, QStringLiteral("Название издания:"), zk::NAMEIZD)
                       << QStringLiteral("Формат издания: ") +
                              order.value(zk::FORMAT).toString().trimmed() + QStringLiteral(": ") +
                              displayText(order.value(zk::LEN)) + QStringLiteral("х") +
                              displayText(order.value(zk::WID))
                       << orderLine(order, QStringLiteral("Красочность:"), zk::PAINT);
    // Only the price and per-copy lines go in, in both currencies; cost, margin and VAT are left
    // out of the client's copy.
    document.tables << amounts(
        QStringLiteral("Стоимость заказа"),
        {{QStringLiteral("Стоимость заказа:"), orderMoney(order, zk::STOIM, currency)},
         {QStringLiteral("за экземпляр:"), orderMoney(order, zk::EXEMP, currency)},
         {QStringLiteral("В доп. валюте за тираж:"),
          orderMoney(order, zk::STOIMDOPVAL, extraCurrency)},
         {QStringLiteral("за экземпляр:"), orderMoney(order, zk::EXEMPDOPVAL, extraCurrency)}});
    return document;
}

}  // namespace zel::reports
