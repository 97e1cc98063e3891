/*
 * Lists the numeric members the costing exchanges with the database for the order header, the
 * settings and a work line, each under its column name and database type. Each function returns a
 * view over a constant table in the order written here. Callers can therefore walk the columns by
 * name without knowing the struct layouts.
 */
#include "costing/record_columns.h"

namespace costing {

namespace {

// TIRAZ, RENT and KURS are among the values the order totals read; every column from COSTDOPECH
// onward is written by CalcOrderTotals.
constexpr RecordColumn<OrderHeader> kOrderColumns[] = {
    {"TIPPROD", &OrderHeader::TIPPROD, ColumnType::SmallInt},
    {"TIRAZ", &OrderHeader::TIRAZ, ColumnType::Integer},
    {"RENT", &OrderHeader::RENT, ColumnType::Double},
    {"KURS", &OrderHeader::KURS, ColumnType::Double},
    {"COSTDOPECH", &OrderHeader::COSTDOPECH, ColumnType::Double},
    {"COSTPRINT", &OrderHeader::COSTPRINT, ColumnType::Double},
    {"COSTPOSTPECH", &OrderHeader::COSTPOSTPECH, ColumnType::Double},
    {"TIMEDOPECH", &OrderHeader::TIMEDOPECH, ColumnType::Double},
    {"TIMEPRINT", &OrderHeader::TIMEPRINT, ColumnType::Double},
    {"TIMEPOSTPECH", &OrderHeader::TIMEPOSTPECH, ColumnType::Double},
    {"COSTRENT", &OrderHeader::COSTRENT, ColumnType::Double},
    {"SEBES", &OrderHeader::SEBES, ColumnType::Double},
    {"RENTCENA", &OrderHeader::RENTCENA, ColumnType::Double},
    {"NDSCENA", &OrderHeader::NDSCENA, ColumnType::Double},
    {"STOIM", &OrderHeader::STOIM, ColumnType::Double},
    {"STOIMDOPVAL", &OrderHeader::STOIMDOPVAL, ColumnType::Double},
    {"EXEMP", &OrderHeader::EXEMP, ColumnType::Double},
    {"EXEMPDOPVAL", &OrderHeader::EXEMPDOPVAL, ColumnType::Double},
};

// TIPNDS and TIPRENTAB choose how VAT and profit are charged in the order totals; SOCOTCH and
// ENRGCOST feed the press calculation.
constexpr RecordColumn<Settings> kSettingsColumns[] = {
    {"NDS", &Settings::NDS, ColumnType::Double},
    {"TIPNDS", &Settings::TIPNDS, ColumnType::SmallInt},
    {"SOCOTCH", &Settings::SOCOTCH, ColumnType::Double},
    {"ENRGCOST", &Settings::ENRGCOST, ColumnType::Double},
    {"TIP_CALCFOLG", &Settings::TIP_CALCFOLG, ColumnType::SmallInt},
    {"COSTRENT", &Settings::COSTRENT, ColumnType::Double},
    {"TIPRENTAB", &Settings::TIPRENTAB, ColumnType::SmallInt},
};

// KOLVO, TIMEOPER and CENA feed CalcWorkLineTotals, which fills ALLTIME and ALLCENA.
constexpr RecordColumn<Work> kWorkColumns[] = {
    {"KOLVO", &Work::KOLVO, ColumnType::Integer},
    {"TIMEOPER", &Work::TIMEOPER, ColumnType::Double},
    {"CENA", &Work::CENA, ColumnType::Double},
    {"ALLTIME", &Work::ALLTIME, ColumnType::Double},
    {"ALLCENA", &Work::ALLCENA, ColumnType::Double},
};

}  // namespace

std::span<const RecordColumn<OrderHeader>> orderColumns() {
    return kOrderColumns;
}

std::span<const RecordColumn<Settings>> settingsColumns() {
    return kSettingsColumns;
}

std::span<const RecordColumn<Work>> workColumns() {
    return kWorkColumns;
}

}  // namespace costing
