#pragma once

#include <QString>
#include <QVariant>

#include "core/schema/column_name.h"

namespace zel {
class Dataset;
}

namespace production {

// The marks a ticked box of a process card stores: the Cyrillic capital "Х" for the sides
// and colours of printing, the Latin capital "X" for the sides of lamination and varnish.
inline const QString kPrintMark = QStringLiteral("\u0425");
inline const QString kSideMark = QStringLiteral("X");

// A number as the generated texts write it: whole numbers as their digits, fractions in
// their shortest form (up to 15 significant digits) with the workstation's decimal
// separator; null reads as empty text.
QString numberText(const QVariant& value);

// "A x B" of two sizes, or empty text unless both are non-zero.
QString sizeText(const QVariant& length, const QVariant& width);

// Stores a generated text cut to the length of the column that takes it, so that the row
// can always be posted; an empty text stores null.
void setFittedText(zel::Dataset& dataset, zel::ColumnName field, const QString& text);

}  // namespace production
