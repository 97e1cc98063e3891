/*
 * Builds the grid's cell editors: each is a frameless line edit that the model's column, when a
 * dataset is attached, limits through limitToField.
 */
#include "orders/field_length_delegate.h"

#include <QLineEdit>

#include "ui/dataset_model.h"
#include "ui/field_limits.h"

namespace zelvan {

FieldLengthDelegate::FieldLengthDelegate(zel::ui::DatasetModel& model, QObject* parent)
    : QStyledItemDelegate(parent), model_(model) {}

QWidget* FieldLengthDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                           const QModelIndex& index) const {
    auto* editor = new QLineEdit(parent);
    editor->setFrame(false);
    // Without an attached dataset the editor takes any text; the column is found from the index's
    // column through the model.
    if (const zel::Dataset* dataset = model_.dataset(); dataset != nullptr) {
        zel::ui::limitToField(*editor, *dataset, model_.fieldAt(index.column()));
    }
    return editor;
}

}  // namespace zelvan
