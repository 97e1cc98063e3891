/*
 * Cuts a text to its column's length in the dataset's update table before setting it; with no
 * table, no such column or a length of zero or less, the text goes in whole.
 */
#include "calcui/text_fit.h"

#include "core/dataset.h"
#include "core/schema/schema.h"

namespace calcui {

void setFittedText(zel::Dataset& dataset, const QString& field, const QString& text) {
    const zel::schema::Table* table = dataset.updateTable();
    const zel::schema::Column* column = table != nullptr ? table->column(field) : nullptr;
    const bool limited = column != nullptr && column->length > 0;
    dataset.setValue(field, limited ? text.left(column->length) : text);
}

}  // namespace calcui
