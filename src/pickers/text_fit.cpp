/*
 * Cuts a text to the column's length limit before storing it; a limit of 0 or less stores the text
 * whole.
 */
#include "pickers/text_fit.h"

#include "core/dataset.h"
#include "ui/field_limits.h"

namespace pickers {

void setFittedText(zel::Dataset& dataset, const QString& field, const QString& text) {
    const int limit = zel::ui::textLimit(dataset, field);
    dataset.setValue(field, limit > 0 ? text.left(limit) : text);
}

}  // namespace pickers
