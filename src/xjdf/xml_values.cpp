/*
 * Turns order values into forms an XJDF ticket's XML can carry. The functions share no state, and
 * each can be called alone.
 */
#include "xjdf/xml_values.h"

#include <cmath>

namespace xjdf {

namespace {

// Returns false for the code points in the gaps: controls below 0x20 other than tab, LF and CR,
// the block 0xD800–0xDFFF, and 0xFFFE and 0xFFFF.
bool allowedInXml(char32_t code) {
    return code == 0x9 || code == 0xA || code == 0xD || (code >= 0x20 && code <= 0xD7FF) ||
           (code >= 0xE000 && code <= 0xFFFD) || (code >= 0x10000 && code <= 0x10FFFF);
}

bool nameCharacter(QChar c) {
    return c.isLetterOrNumber() || c == QLatin1Char('.') || c == QLatin1Char('-') ||
           c == QLatin1Char('_');
}

}  // namespace

QString xmlText(const QString& text) {
    QString clean;
    clean.reserve(text.size());
    for (char32_t code : text.toUcs4()) {
        if (allowedInXml(code)) {
            clean.append(QString::fromUcs4(&code, 1));
        }
    }
    return clean;
}

QString nameToken(const QString& text) {
    QString token;
    bool replaced = false;
    // Leading junk is dropped because the token is still empty. Inner runs collapse to one "_",
    // and a trailing "_" is chopped below, so "Order #12 / A!" becomes "Order_12_A".
    for (QChar c : text.trimmed()) {
        if (nameCharacter(c)) {
            token.append(c);
            replaced = false;
        } else if (!replaced && !token.isEmpty()) {
            token.append(QLatin1Char('_'));
            replaced = true;
        }
    }
    while (token.endsWith(QLatin1Char('_'))) {
        token.chop(1);
    }
    return token;
}

QString decimal(double value, int decimals) {
    if (!std::isfinite(value)) {
        return QStringLiteral("0");
    }
    QString text = QString::number(value, 'f', decimals);
    // Trims only when there is a dot. With 0 decimals "1000" has none and keeps its zeros. At 2
    // places 1000 goes "1000.00" → "1000", and -0.001 goes "-0.00" → "-0" → "0".
    if (text.contains(QLatin1Char('.'))) {
        while (text.endsWith(QLatin1Char('0'))) {
            text.chop(1);
        }
        if (text.endsWith(QLatin1Char('.'))) {
            text.chop(1);
        }
    }
    return text == QLatin1String("-0") ? QStringLiteral("0") : text;
}

double points(double millimetres) {
    return millimetres * 72.0 / 25.4;
}

QString endOfDay(const QDate& day) {
    return day.toString(Qt::ISODate) + QStringLiteral("T23:59:59");
}

}  // namespace xjdf
