/*
 * Builds an editable drop-down whose text is bound to a dataset field, so that the user can pick
 * an offered item or type any text.
 */
#include "production/text_combo.h"

#include <QComboBox>
#include <QLineEdit>

#include "ui/field_link.h"

namespace production {

QComboBox* textCombo(QWidget* parent, const QString& name, zel::Dataset& dataset,
                     zel::ColumnName field, const QStringList& items) {
    auto* combo = new QComboBox(parent);
    combo->setObjectName(name);
    combo->setEditable(true);
    // With NoInsert, typed text goes to the bound field but is never added to the list of items.
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->addItems(items);
    // addItems makes the first item current in an empty combo; index -1 undoes that, so the list
    // itself does not put an item's text into the line edit.
    combo->setCurrentIndex(-1);
    zel::ui::bindLineEdit(combo->lineEdit(), dataset, field);
    return combo;
}

}  // namespace production
