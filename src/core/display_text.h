#pragma once

#include <QString>
#include <QVariant>

namespace zel {

// How values read on the screen and on paper: Russian conventions (decimal comma,
// thousands of money grouped with a non-breaking space, day.month.year dates). A null
// value reads as empty text.

// Money with two decimals: 1234.5 → "1 234,50".
QString formatMoney(double amount);
QString formatMoney(const QVariant& amount);
// A whole number with grouped thousands: 15000 → "15 000".
QString formatCount(const QVariant& count);
// A number with at most `decimals` decimals and no trailing zeros: 12.50 → "12,5".
QString formatNumber(const QVariant& number, int decimals = 2);
// The date alone, dd.MM.yyyy.
QString formatDate(const QVariant& date);

// The unit of a row of an order's materials as it reads: a paper row keeps the price unit
// of its print part as a code, "0" (kilograms) and "1" (sheets), which reads "кг" and
// "лист."; any other unit reads as typed.
QString materialUnitText(const QVariant& unit);

// A field value as a list shows it: numbers in their shortest form with a decimal comma
// and no grouping (quantities, codes and order numbers read as typed: "94,1", "1000"),
// dates as dd.MM.yyyy with hours and minutes when the moment is not midnight, text as
// stored.
QString displayText(const QVariant& value);

}  // namespace zel
