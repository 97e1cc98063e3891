/*
 * Turns field values into text for lists, cards and printouts using Russian conventions. Every
 * formatter first turns an invalid or null QVariant into empty text. It then formats through one
 * of two function-local static Russian locales, each built once on first use: one groups
 * thousands, the other omits the group separator for displayText. Money and trimmed numbers pass
 * through withoutNegativeZero, so a tiny negative value never shows a signed zero.
 */
#include "core/display_text.h"

#include <QDateTime>
#include <QLocale>

namespace zel {

namespace {

// The program speaks Russian whatever the workstation's own locale is.
const QLocale& russian() {
    static const QLocale locale(QLocale::Russian, QLocale::Russia);
    return locale;
}

// This is the same locale with grouping switched off, built once by the immediately invoked
// lambda, so displayText shows 1000 as "1000".
const QLocale& russianUngrouped() {
    static const QLocale locale = [] {
        QLocale plain(QLocale::Russian, QLocale::Russia);
        plain.setNumberOptions(QLocale::OmitGroupSeparator);
        return plain;
    }();
    return locale;
}

bool isNull(const QVariant& value) {
    return !value.isValid() || value.isNull();
}

// A negative amount that rounds to zero reads without its sign.
QString withoutNegativeZero(const QString& text) {
    // Any nonzero digit means the value is really nonzero and keeps its sign. For example, "-0,00"
    // has only zeros, so its leading minus is dropped and it reads "0,00".
    for (const QChar digit : text) {
        if (digit.isDigit() && digit != QLatin1Char('0')) {
            return text;
        }
    }
    return text.startsWith(QLatin1Char('-')) ? text.mid(1) : text;
}

}  // namespace

QString formatMoney(double amount) {
    return withoutNegativeZero(russian().toString(amount, 'f', 2));
}

QString formatMoney(const QVariant& amount) {
    return isNull(amount) ? QString() : formatMoney(amount.toDouble());
}

QString formatCount(const QVariant& count) {
    return isNull(count) ? QString() : russian().toString(count.toLongLong());
}

QString formatNumber(const QVariant& number, int decimals) {
    if (isNull(number)) {
        return QString();
    }
    QString text = russian().toString(number.toDouble(), 'f', decimals);
    const QString point = russian().decimalPoint();
    // Trailing zeros are trimmed only when there is a decimal part, since with decimals 0 a number
    // like 100 must keep its zeros. Example: 3.0 with 2 decimals gives "3,00", then "3,", and the
    // bare comma is chopped to "3".
    if (decimals > 0) {
        while (text.endsWith(QLatin1Char('0'))) {
            text.chop(1);
        }
        if (text.endsWith(point)) {
            text.chop(point.size());
        }
    }
    return withoutNegativeZero(text);
}

QString formatDate(const QVariant& date) {
    if (isNull(date)) {
        return QString();
    }
    const QDate day =
        date.typeId() == QMetaType::QDateTime ? date.toDateTime().date() : date.toDate();
    return day.toString(QStringLiteral("dd.MM.yyyy"));
}

QString displayText(const QVariant& value) {
    if (isNull(value)) {
        return QString();
    }
    switch (value.typeId()) {
        case QMetaType::Double:
            return russianUngrouped().toString(value.toDouble(), 'g', 15);
        case QMetaType::Int:
        case QMetaType::LongLong:
        case QMetaType::Short:
            return russianUngrouped().toString(value.toLongLong());
        case QMetaType::QDateTime: {
            const QDateTime moment = value.toDateTime();
            // A moment at exactly midnight is taken to carry only a date, so it reads like a plain
            // date with no time.
            return moment.time() == QTime(0, 0)
                       ? formatDate(value)
                       : moment.toString(QStringLiteral("dd.MM.yyyy HH:mm"));
        }
        case QMetaType::QDate:
            return formatDate(value);
        case QMetaType::QByteArray:
            return QStringLiteral("(BLOB)");
        default:
            return value.toString();
    }
}

QString materialUnitText(const QVariant& unit) {
    const QString text = unit.toString().trimmed();
    if (text == QLatin1String("0")) {
        return QStringLiteral("кг");
    }
    if (text == QLatin1String("1")) {
        return QStringLiteral("лист.");
    }
    return unit.toString();
}

}  // namespace zel
