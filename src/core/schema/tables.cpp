/*
 * Builds the schema's table list once, from columns.def, by redefining its macros so each entry
 * appends a table, column or index to the vector being built. ZEL_TABLE and ZEL_SINGLE_ROW_TABLE
 * open a table and set whether it gets a generator; ZEL_END_TABLE then fixes its key and generator
 * name, so each table must be closed before the next is opened. Lookups by table or column name
 * ignore case.
 */
#include <stdexcept>

#include "core/schema/schema.h"

namespace zel::schema {
namespace {

// What a column has beside its name, type and length.
struct Extra {
    bool required = false;
    std::optional<int> defaultValue;
};
// These are the values written as the `extra` argument of ZEL_COLUMN: plain, required, or
// defaultsTo(n), which is never also required.
constexpr Extra plain{};
constexpr Extra required{true, std::nullopt};
constexpr Extra defaultsTo(int value) {
    return {false, value};
}

// The key is a table's first column; a table keyed by the program's generator has one
// named after the table and the key.
void finishTable(Table& table, bool generated) {
    // The table must already have a column, since first() on an empty list is undefined. Example:
    // generated table ZAKAZ whose first column is KOD gets the generator ZAKAZ_KOD_GEN.
    table.key = table.columns.first().name;
    if (generated) {
        table.generator = table.name + QLatin1Char('_') + table.key + QStringLiteral("_GEN");
    }
}

QVector<Table> buildTables() {
    QVector<Table> all;
    // Carries the kind of the open table to ZEL_END_TABLE, which takes no arguments.
    bool generated = false;
    // clang-format off
#define ZEL_TABLE(space, NAME) all.append(Table{QStringLiteral(#NAME), {}, {}, {}, {}, {}}); generated = true;
#define ZEL_SINGLE_ROW_TABLE(space, NAME) all.append(Table{QStringLiteral(#NAME), {}, {}, {}, {}, {}}); generated = false;
#define ZEL_COLUMN(NAME, Type, length, extra) \
    all.last().columns.append(Column{QStringLiteral(#NAME), ColumnType::Type, length, (extra).required, (extra).defaultValue});
// Computed fields exist only as ColumnName constants, not as database columns, so they expand to
// nothing here.
#define ZEL_COMPUTED(NAME)
#define ZEL_INDEX(NAME) all.last().indexedColumns.append(QStringLiteral(#NAME));
#define ZEL_LIST_INDEX(FILTER, ORDER) all.last().listIndexes.append({QStringLiteral(#FILTER), QStringLiteral(#ORDER)});
#define ZEL_END_TABLE() finishTable(all.last(), generated);
#include "core/schema/columns.def"
#undef ZEL_TABLE
#undef ZEL_SINGLE_ROW_TABLE
#undef ZEL_COLUMN
#undef ZEL_COMPUTED
#undef ZEL_INDEX
#undef ZEL_LIST_INDEX
#undef ZEL_END_TABLE
    // clang-format on
    return all;
}

}  // namespace

const Column* Table::column(const QString& columnName) const {
    for (const Column& candidate : columns) {
        if (candidate.name.compare(columnName, Qt::CaseInsensitive) == 0) {
            return &candidate;
        }
    }
    return nullptr;
}

QStringList Table::columnNames() const {
    QStringList names;
    for (const Column& candidate : columns) {
        names.append(candidate.name);
    }
    return names;
}

const QVector<Table>& tables() {
    // Built on first call by a function-local static, so each table keeps one fixed address, which
    // ColumnName::fromSchema compares against.
    static const QVector<Table> all = buildTables();
    return all;
}

// A linear, case-insensitive search: "zakaz" finds ZAKAZ.
const Table& table(const QString& name) {
    for (const Table& candidate : tables()) {
        if (candidate.name.compare(name, Qt::CaseInsensitive) == 0) {
            return candidate;
        }
    }
    throw std::out_of_range("unknown table " + name.toStdString());
}

}  // namespace zel::schema
