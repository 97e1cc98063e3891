/*
 * Checks a calculated print part against its columns before it is written. overflowMessage pairs
 * the table's columns with the print part's members by index. It skips members that are not
 * Numbers and members that are null. It reports the first value that is not finite or lies outside
 * its column type's range, naming it by a window caption. writeFittingPrintPart throws that
 * message before writing anything. wholeSheets turns a fractional need into whole parent sheets.
 */
#include "calculators/paper_figures.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <string_view>
#include <variant>

#include "core/dataset.h"
#include "records/record_bridge.h"
#include "tables/print_part_columns.h"

namespace costwin {

namespace {

using tables::ColumnType;

// The names the windows give the figures a calculation writes; other columns are named
// as the table names them.
QString caption(std::string_view column) {
    // Keys are column names as the table spells them. A column not listed here is shown by that
    // raw name.
    static const std::map<std::string_view, const char*> captions{
        {"DOLYA", "Доля готового издания"},
        {"KOLPREDREZ", "Доля печатного листа"},
        {"KOLLISTPECH", "Кол-во листов на печать"},
        {"KOLBUMLIST", "Кол-во больших листов"},
        {"ITOGOLISTPRILAD", "Итого листов на приладку"},
        {"PRILADLISTPRINT", "Приладка на печать"},
        {"KOLBUMKG", "Кол-во кг бумаги"},
        {"CENABUM", "Стоимость бумаги"},
        {"KOLPOLOS", "Печат. листов на 1 экз."},
        {"OTXIZD", "Отход от 1 печ. листа"},
        {"OTXPECH", "Отход с 1 главного листа"},
        {"LENPREDREZ", "Длина печатного листа"},
        {"WIDPREDREZ", "Ширина печатного листа"},
        {"LENLIST", "Длина большого листа"},
        {"WIDLIST", "Ширина большого листа"},
    };
    const auto found = captions.find(column);
    return found != captions.end()
               ? QString::fromUtf8(found->second)
               : QString::fromUtf8(column.data(), static_cast<qsizetype>(column.size()));
}

struct Range {
    double lowest;
    double highest;
};

// SmallInt allows -32768 to 32767 and Integer the int32 range. Every other type accepts any finite
// double, so only the isfinite check can reject it.
Range rangeOf(ColumnType type) {
    if (type == ColumnType::SmallInt) {
        return {std::numeric_limits<std::int16_t>::min(), std::numeric_limits<std::int16_t>::max()};
    }
    if (type == ColumnType::Integer) {
        return {std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()};
    }
    return {-std::numeric_limits<double>::max(), std::numeric_limits<double>::max()};
}

QString number(double value) {
    // Zero decimals, so 40000.6 is shown as "40001".
    return QString::number(value, 'f', 0);
}

}  // namespace

// Rounding to cents first, then up. 12.0000001 gives 1200 cents, so 12 sheets; 12.3 gives 1230
// cents, so 13; 12.004 gives 1200 cents, so 12.
double wholeSheets(double sheets) {
    // The need is counted in cents: a hair of floating-point noise above a whole number
    // is no extra sheet.
    return std::ceil(std::round(sheets * 100) / 100);
}

QString overflowMessage(const costing::PrintPart& part) {
    const auto columns = tables::printPartColumns();
    const auto members = costing::printPartMembers();
    // members[i] must describe the same column as columns[i]; both lists have to share one order
    // and length.
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const auto* member = std::get_if<costing::Number costing::PrintPart::*>(&members[i]);
        if (member == nullptr || (part.**member).isNull()) {
            continue;
        }
        const double value = part.**member;
        const QString name = caption(columns[i].name);
        // This runs before the range test. NaN compares false against both bounds and would
        // otherwise pass.
        if (!std::isfinite(value)) {
            return QStringLiteral(
                       "Значение «%1» слишком велико для расчета. Проверьте размеры, "
                       "доли и тираж; расчет не сохранен.")
                .arg(name);
        }
        const Range range = rangeOf(columns[i].type);
        // For example, 40000 in a SmallInt column is reported as 40000, allowed from -32768 to
        // 32767.
        if (value > range.highest || value < range.lowest) {
            return QStringLiteral(
                       "Значение «%1» слишком велико: %2 (допустимо от %3 до %4). "
                       "Проверьте размеры, доли и тираж; расчет не сохранен.")
                .arg(name, number(value), number(range.lowest), number(range.highest));
        }
    }
    // Empty means that every non-null Number fits its column.
    return {};
}

void writeFittingPrintPart(zel::Dataset& row, const costing::PrintPart& part) {
    const QString overflow = overflowMessage(part);
    // The check comes before any write, so on a throw the row keeps every value it held.
    if (!overflow.isEmpty()) {
        throw zel::DatasetError(overflow);
    }
    zel::records::writePrintPart(row, part);
}

}  // namespace costwin
