#pragma once

#include <QString>
#include <QVariant>

#include "warehouse/dm.h"

class QWidget;

namespace warehouse {

// The key of the row after the current one, or of the one before it at the end of the
// list; invalid when the row is alone. The list shows it once the current row is gone.
QVariant neighbourKey(Dataset& dataset);

// The standard delete question (Yes/No, "Нет" under Enter) and, on Yes, the warning of
// what the deletion does (OK/Cancel, "Отмена" under Enter); true when both were agreed to.
bool confirmDeletion(QWidget* parent, const QString& warning);

// Deleting the current supplier as both the main window and the picker do: the
// questions, then the deletion. Returns the supplier to show afterwards: its neighbour
// when it went, itself when the user declined. Throws fb::Error.
QVariant deleteSupplierAsked(TDM& dm, QWidget* parent);

}  // namespace warehouse
