#pragma once

#include <QString>
#include <QVariant>

#include "core/schema/column_name.h"
#include "reports/report_document.h"

namespace zel {
class Dataset;
}

namespace zel::reports {

// A value of the general settings row, null when the settings are not open.
QVariant settingValue(Dataset& obsh, ColumnName field);

// What the shop-floor documents say of the current order of `order`, label and value:
// the finished format reads "FORMAT: LENхWID".
QString orderFormatText(const Dataset& order);

// A line with a blank to fill in by hand.
QString blankLine(const QString& label);

}  // namespace zel::reports
