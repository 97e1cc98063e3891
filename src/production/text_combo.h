#pragma once

#include <QString>
#include <QStringList>

#include "core/schema/column_name.h"

class QComboBox;
class QWidget;

namespace zel {
class Dataset;
}

namespace production {

// A drop-down that offers `items` and also takes any typed text, bound to a text field
// of the dataset's current row (cut to the column's length).
QComboBox* textCombo(QWidget* parent, const QString& name, zel::Dataset& dataset,
                     zel::ColumnName field, const QStringList& items);

}  // namespace production
