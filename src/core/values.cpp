/*
 * Converts and compares field values held in QVariant: an equality that prefers numbers, a bounded
 * integer reading, and the text the windows show. Each function stands alone and keeps no state.
 */
#include "core/values.h"

#include <QDateTime>
#include <algorithm>

namespace zel {

bool sameValue(const QVariant& left, const QVariant& right) {
    // An invalid variant equals only another invalid one; against any valid value it is unequal.
    if (!left.isValid() || !right.isValid()) {
        return left.isValid() == right.isValid();
    }
    bool leftNumber = false;
    bool rightNumber = false;
    const double a = left.toDouble(&leftNumber);
    const double b = right.toDouble(&rightNumber);
    // Both sides must convert, so 1 and "1.0" are equal as numbers, while "abc" against 1 falls
    // back to comparing "abc" with "1".
    if (leftNumber && rightNumber) {
        return a == b;
    }
    return left.toString() == right.toString();
}

int intValue(const QVariant& value) {
    bool ok = false;
    double number = 0;
    // Only Double and Float are rounded, so 2.6 gives 3. Every other type is read through
    // toLongLong.
    if (value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Float) {
        number = std::round(value.toDouble(&ok));
    } else {
        number = static_cast<double>(value.toLongLong(&ok));
    }
    // A failed conversion or NaN reads as 0. Clamping maps 3e9 to 2147483647 before the cast.
    if (!ok || std::isnan(number)) {
        return 0;
    }
    constexpr double kLowest = std::numeric_limits<int>::min();
    constexpr double kHighest = std::numeric_limits<int>::max();
    return static_cast<int>(std::clamp(number, kLowest, kHighest));
}

QString valueText(const QVariant& value) {
    if (!value.isValid() || value.isNull()) {
        return QString();
    }
    switch (value.typeId()) {
        case QMetaType::Double:
            // Fifteen significant digits with 'g' drop trailing zeros, so 0.1 shows as 0.1 and not
            // as a long binary tail.
            return QString::number(value.toDouble(), 'g', 15);
        case QMetaType::QDateTime: {
            const QDateTime moment = value.toDateTime();
            // A time of exactly midnight is shown as a bare date.
            return moment.time() == QTime(0, 0)
                       ? moment.toString(QStringLiteral("dd.MM.yyyy"))
                       : moment.toString(QStringLiteral("dd.MM.yyyy HH:mm:ss"));
        }
        case QMetaType::QDate:
            return value.toDate().toString(QStringLiteral("dd.MM.yyyy"));
        case QMetaType::QByteArray:
            return QStringLiteral("(BLOB)");
        default:
            return value.toString();
    }
}

}  // namespace zel
