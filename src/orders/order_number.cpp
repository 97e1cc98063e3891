#include "orders/order_number.h"

#include <algorithm>

#include "core/dataset.h"
#include "core/schema/columns.h"

namespace zelvan {

QString nextOrderNumber(zel::Dataset& numbers) {
    numbers.close();
    numbers.open();
    const QVariant largest = numbers.value(zel::col::zakaz::NUM);
    numbers.close();
    // A negative number reads as a whole number too, but the numbering starts at 1.
    const qlonglong base =
        largest.isValid() ? std::max<qlonglong>(0, static_cast<qlonglong>(largest.toDouble())) : 0;
    return QString::number(base + 1);
}

}  // namespace zelvan
