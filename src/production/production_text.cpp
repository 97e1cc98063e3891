/*
 * Formats numbers and sizes for the texts put on generated cards, and stores those texts within
 * the column's length. A null value becomes empty text, and an empty text is stored as null.
 */
#include "production/production_text.h"

#include <QLocale>

#include "core/dataset.h"
#include "ui/field_limits.h"

namespace production {

QString numberText(const QVariant& value) {
    if (!value.isValid() || value.isNull()) {
        return {};
    }
    // With 15 significant digits, 1000 gives "1000" and 12.5 gives "12.5"; the point is then
    // swapped for the locale's separator, giving "12,5" where that is a comma.
    QString text = QString::number(value.toDouble(), 'g', 15);
    text.replace(QLatin1Char('.'), QLocale().decimalPoint());
    return text;
}

QString sizeText(const QVariant& length, const QVariant& width) {
    // A null size reads as 0, so a missing length or width gives empty text; 420 and 297 give "420
    // x 297".
    if (length.toDouble() == 0 || width.toDouble() == 0) {
        return {};
    }
    return numberText(length) + QStringLiteral(" x ") + numberText(width);
}

void setFittedText(zel::Dataset& dataset, zel::ColumnName field, const QString& text) {
    if (text.isEmpty()) {
        dataset.setValue(field, QVariant());
        return;
    }
    zel::ui::setFittedText(dataset, field, text);
}

}  // namespace production
