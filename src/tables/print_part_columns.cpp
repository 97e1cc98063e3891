/*
 * Exposes the ZAKPRINT column list, built at compile time from print_part_columns.def.
 */
#include "tables/print_part_columns.h"

#include <array>

namespace tables {

namespace {

// Plain entries get no default value; entries with a default get length 0.
constexpr std::array kColumns{
#define PRINT_PART_COLUMN(NAME, Type, length) \
    PrintPartColumn{#NAME, ColumnType::Type, length, std::nullopt},
#define PRINT_PART_COLUMN_WITH_DEFAULT(NAME, Type, value) \
    PrintPartColumn{#NAME, ColumnType::Type, 0, value},
#include "tables/print_part_columns.def"
#undef PRINT_PART_COLUMN
#undef PRINT_PART_COLUMN_WITH_DEFAULT
};

// Fails the build if the .def list changes size.
static_assert(kColumns.size() == 252, "ZAKPRINT has 252 columns");

}  // namespace

std::span<const PrintPartColumn> printPartColumns() {
    return kColumns;
}

}  // namespace tables
