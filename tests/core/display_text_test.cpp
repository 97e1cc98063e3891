/*
 * Checks the helpers that turn stored values into cell text. Money, counts, plain numbers and
 * dates follow Russian conventions, with a decimal comma and a no-break space between thousands,
 * while displayText shows list cells as typed and never groups digits. Each test builds a table of
 * cases, compares the formatted string with the expected one and names the failing case. A null
 * value gives an empty string in every helper.
 */
#include <gtest/gtest.h>

#include <QDateTime>

#include "core/display_text.h"

namespace {

using namespace zel;

// One row of a table-driven check: a label printed on failure, the text a helper produced and the
// text expected.
struct FormatCase {
    const char* what;
    QString shown;
    QString expected;
};

TEST(DisplayText, NumbersDatesAndNullsReadAsOnARussianDocument) {
    // Thousands are split by U+00A0 so a grouped figure never wraps; for example 1234.5 is
    // expected as 1, a no-break space, then 234,50.
    const QString nbsp = QStringLiteral("\u00A0");
    const FormatCase cases[] = {
        {"money gets two decimals", formatMoney(1234.5), "1" + nbsp + "234,50"},
        {"money rounds to cents", formatMoney(0.82304), "0,82"},
        {"millions are grouped", formatMoney(QVariant(2500000.0)),
         "2" + nbsp + "500" + nbsp + "000,00"},
        {"a tiny negative amount is zero", formatMoney(-0.001), "0,00"},
        {"a negative amount keeps its sign", formatMoney(-12.5), "-12,50"},
        {"null money is an empty cell", formatMoney(QVariant()), ""},
        {"counts are grouped", formatCount(QVariant(15000)), "15" + nbsp + "000"},
        {"null count is an empty cell", formatCount(QVariant()), ""},
        {"trailing zeros go", formatNumber(QVariant(12.50)), "12,5"},
        {"whole numbers have no comma", formatNumber(QVariant(25.0)), "25"},
        {"numbers round to the decimals asked", formatNumber(QVariant(3.14159), 3), "3,142"},
        {"a date with a time prints the day",
         formatDate(QDateTime(QDate(2024, 3, 5), QTime(14, 30))), "05.03.2024"},
        {"a plain date", formatDate(QDate(2024, 12, 31)), "31.12.2024"},
        {"null date is an empty cell", formatDate(QVariant()), ""},
    };
    for (const FormatCase& example : cases) {
        // Comparing as std::string lets gtest print both sides readably, and the streamed label
        // names the failing case.
        EXPECT_EQ(example.shown.toStdString(), example.expected.toStdString()) << example.what;
    }
}

// Unlike formatMoney and formatCount, displayText adds no grouping, so 123456 stays 123456; 0.1 +
// 0.2 is expected as 0,3 rather than its full binary expansion, and materialUnitText maps the
// codes 0 and 1 to unit words while passing any other text through.
TEST(DisplayText, ListCellsReadAsTyped) {
    const FormatCase cases[] = {
        {"a fraction takes a decimal comma", displayText(QVariant(94.1)), "94,1"},
        {"a whole quantity has no decimals and no grouping", displayText(QVariant(1000.0)), "1000"},
        {"an integer field is not grouped", displayText(QVariant(123456)), "123456"},
        {"a big key is not grouped", displayText(QVariant(qlonglong(9876543210))), "9876543210"},
        {"a negative fraction", displayText(QVariant(-0.25)), "-0,25"},
        {"a binary fraction is not drawn out", displayText(QVariant(0.1 + 0.2)), "0,3"},
        {"midnight is the day alone", displayText(QDateTime(QDate(2026, 12, 12), QTime(0, 0))),
         "12.12.2026"},
        {"a time of day shows hours and minutes, not seconds",
         displayText(QDateTime(QDate(2026, 1, 5), QTime(9, 7, 42))), "05.01.2026 09:07"},
        {"a plain date", displayText(QDate(2024, 2, 29)), "29.02.2024"},
        {"text stays as stored", displayText(QVariant(QStringLiteral(" ООО «Рога» "))),
         " ООО «Рога» "},
        {"null is empty", displayText(QVariant()), ""},
        {"a paper row priced per kilogram", materialUnitText(QStringLiteral("0")), "кг"},
        {"a paper row priced per sheet", materialUnitText(QStringLiteral("1")), "лист."},
        {"any other unit as typed", materialUnitText(QStringLiteral("кг.")), "кг."},
        {"no unit", materialUnitText(QVariant()), ""},
    };
    for (const FormatCase& example : cases) {
        EXPECT_EQ(example.shown.toStdString(), example.expected.toStdString()) << example.what;
    }
}

}  // namespace
