/*
 * Builds a ColumnName for a column found at run time: the table must be one of the schema's own
 * entries, checked by address, and the name handed out is the schema's stored text.
 */
#include "core/schema/column_name.h"

#include <stdexcept>

#include "core/schema/schema.h"

namespace zel {

ColumnName ColumnName::fromSchema(const schema::Table& table, QStringView column) {
    bool ofSchema = false;
    for (const schema::Table& candidate : schema::tables()) {
        // Addresses are compared, not names, so a copy of a schema table is refused even when its
        // name matches; the returned text lives in the schema's static list, which is why only its
        // entries are accepted.
        ofSchema = ofSchema || &candidate == &table;
    }
    if (!ofSchema) {
        throw std::invalid_argument("the table " + table.name.toStdString() +
                                    " is not one of the schema's");
    }
    const schema::Column* found = table.column(column.toString());
    if (found == nullptr) {
        throw std::invalid_argument("the table " + table.name.toStdString() + " has no column " +
                                    column.toString().toStdString());
    }
    // The view points at the schema's spelling, not at `column`, so a lower-case request still
    // yields the stored capitals.
    return ColumnName(reinterpret_cast<const char16_t*>(found->name.utf16()), found->name.size());
}

}  // namespace zel
