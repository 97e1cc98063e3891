#pragma once

#include <span>
#include <string_view>

#include "costing/number.h"
#include "costing/order.h"
#include "costing/print_part.h"

namespace costing {

// A numeric column of a record: its name in capitals, the member that holds it and its
// type in the database.
template <typename Record>
struct RecordColumn {
    std::string_view name;
    Number Record::*member;
    ColumnType type;
};

// The ZAKAZ columns the costing reads and writes.
std::span<const RecordColumn<OrderHeader>> orderColumns();
// The OBSH columns the costing reads.
std::span<const RecordColumn<Settings>> settingsColumns();
// The DOPOSTPECH columns of a work line.
std::span<const RecordColumn<Work>> workColumns();

}  // namespace costing
