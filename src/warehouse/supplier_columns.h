#pragma once

#include <QVector>

#include "ui/dataset_model.h"

namespace warehouse {

// The supplier columns of the main window's list and of the picker.
QVector<zel::ui::GridColumn> supplierColumns();

}  // namespace warehouse
