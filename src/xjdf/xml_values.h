#pragma once

#include <QDate>
#include <QString>

namespace xjdf {

// Text as XML 1.0 can carry it: characters no XML document may hold (control characters
// other than tab and line breaks, lone surrogates, U+FFFE and U+FFFF) are dropped. The
// writer escapes the rest (quotes, ampersands, angle brackets).
QString xmlText(const QString& text);

// A name token (xs:NMTOKEN) made of a free text: letters, digits, ".", "-" and "_" stay,
// every run of other characters becomes one "_". Empty when nothing is left.
QString nameToken(const QString& text);

// A number as the schema's float and int types read it: fixed notation, at most
// `decimals` places, no trailing zeros ("595.28", "1000").
QString decimal(double value, int decimals = 2);

// Millimetres in PostScript points (1/72 inch), the unit of every size in a ticket.
double points(double millimetres);

// The end of a due day as an xs:dateTime: a job due on a day is due by its end.
QString endOfDay(const QDate& day);

}  // namespace xjdf
