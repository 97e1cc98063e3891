/*
 * Builds the entry rules as row checks registered on a Dataset. Each lambda captures the field,
 * its caption and any bounds by value, and throws DatasetError with the matching message when the
 * row's value breaks the rule.
 */
#include "core/entry_rules.h"

#include "core/dataset.h"
#include "core/display_text.h"

namespace zel {

QString blankNameMessage(const QString& caption) {
    return QStringLiteral("Не заполнено поле «%1»: запись без него не сохраняется.").arg(caption);
}

QString outOfRangeMessage(const QString& caption, double min, double max) {
    return QStringLiteral("Значение поля «%1» должно быть от %2 до %3.")
        .arg(caption, formatNumber(min, 6), formatNumber(max, 6));
}

void requireName(Dataset& dataset, ColumnName field, const QString& caption) {
    dataset.addRowCheck([field, caption](const Dataset& row) {
        if (row.value(field).toString().trimmed().isEmpty()) {
            throw DatasetError(blankNameMessage(caption));
        }
    });
}

void requireRange(Dataset& dataset, ColumnName field, const QString& caption, double min,
                  double max) {
    dataset.addRowCheck([field, caption, min, max](const Dataset& row) {
        const QVariant value = row.value(field);
        if (value.isNull()) {
            return;
        }
        bool ok = false;
        const double number = value.toDouble(&ok);
        // The negated comparison also refuses NaN, which fails both tests, and a value that does
        // not convert to a number is refused too. The bounds print with up to six decimals and no
        // trailing zeros.
        if (!ok || !(number >= min && number <= max)) {
            throw DatasetError(outOfRangeMessage(caption, min, max));
        }
    });
}

}  // namespace zel
