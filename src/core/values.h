#pragma once

#include <QString>
#include <QVariant>
#include <cmath>
#include <limits>
#include <optional>

namespace zel {

// Keys, look-up values and stored flags compare as numbers when both sides are numbers,
// else as text; null equals only null.
bool sameValue(const QVariant& left, const QVariant& right);

// A field value as the windows show and edit it: numbers in their shortest decimal form
// with a point, dates as dd.MM.yyyy (with the time when it is not midnight), null as
// empty text.
QString valueText(const QVariant& value);

// A number as an integer of type Int when it is a whole number within Int's range;
// nullopt for a fraction, NaN, an infinity or a value beyond the range, where a plain
// cast would be undefined.
template <typename Int>
std::optional<Int> wholeNumber(double number) {
    if (!std::isfinite(number) || number != std::trunc(number)) {
        return std::nullopt;
    }
    // The lowest value is minus a power of two and the highest one less than the same
    // power: both comparisons are exact in double, even for 64 bits.
    const double lowest = static_cast<double>(std::numeric_limits<Int>::min());
    if (number < lowest || number >= -lowest) {
        return std::nullopt;
    }
    return static_cast<Int>(number);
}

// A field value read as an int: fractions rounded to the nearest, null, NaN and text
// that is no number read as 0, and a value beyond the int range as the nearer bound.
int intValue(const QVariant& value);

}  // namespace zel
