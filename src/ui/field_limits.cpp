/*
 * Reads a field's storage limit from the dataset's update table and applies it, cutting stored
 * text and fitting line edits to that limit.
 */
#include "ui/field_limits.h"

#include <QLineEdit>

#include "core/dataset.h"
#include "ui/field_text.h"

namespace zel::ui {

int textLimit(const Dataset& dataset, ColumnName field) {
    const schema::Table* table = dataset.updateTable();
    const schema::Column* column = table == nullptr ? nullptr : table->column(field);
    // Only a varchar column gives a limit; no update table, an unknown column or any other type
    // gives 0, meaning no limit.
    return column != nullptr && column->type == schema::ColumnType::Varchar ? column->length : 0;
}

void setFittedText(Dataset& dataset, ColumnName field, const QString& text) {
    const int limit = textLimit(dataset, field);
    dataset.setValue(field, limit > 0 ? text.left(limit) : text);
}

void limitToField(QLineEdit& edit, const Dataset& dataset, ColumnName field) {
    const fb::FieldType type = dataset.isActive() && dataset.hasField(field)
                                   ? dataset.fieldType(field)
                                   : fb::FieldType::Text;
    // The validator changes only when the field switches between being a number and not being one.
    if (isNumberType(type) != (edit.validator() != nullptr)) {
        edit.setValidator(isNumberType(type) ? createNumberValidator(type, &edit) : nullptr);
    }
    const int limit = textLimit(dataset, field);
    // The maximum length is only ever lowered here, never raised.
    if (limit > 0 && edit.maxLength() > limit) {
        edit.setMaxLength(limit);
    }
}

}  // namespace zel::ui
