#pragma once

#include <QVector>

#include "ui/dataset_model.h"

namespace zelvan {

// The columns of an order list (date, number, client, edition, run, format, colours,
// prices), with the manager's name last when `withManager`.
QVector<zel::ui::GridColumn> orderGridColumns(bool withManager);

}  // namespace zelvan
