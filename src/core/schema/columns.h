#pragma once

#include "core/schema/column_name.h"

// The column names of every table, one namespace per table: zel::col::zakaz::TIRAZ,
// zel::col::zakprint::KOLPREDREZ, and the fields the datasets compute beside the columns
// (zel::col::zakprint::PechListCalc).
namespace zel::col {

// clang-format off
#define ZEL_TABLE(space, NAME) namespace space {
#define ZEL_SINGLE_ROW_TABLE(space, NAME) namespace space {
#define ZEL_COLUMN(NAME, Type, length, extra) inline constexpr ColumnName NAME{u## #NAME};
#define ZEL_COMPUTED(NAME) inline constexpr ColumnName NAME{u## #NAME};
#define ZEL_INDEX(NAME)
#define ZEL_LIST_INDEX(FILTER, ORDER)
#define ZEL_END_TABLE() }
#include "core/schema/columns.def"
#undef ZEL_TABLE
#undef ZEL_SINGLE_ROW_TABLE
#undef ZEL_COLUMN
#undef ZEL_COMPUTED
#undef ZEL_INDEX
#undef ZEL_LIST_INDEX
#undef ZEL_END_TABLE
// clang-format on

}  // namespace zel::col
