#include "ui/field_text.h"

#include "core/values.h"

#include <QDateTime>
#include <QIntValidator>
#include <QLocale>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <algorithm>
#include <cmath>
#include <limits>

namespace zel::ui {

bool isIntegerType(fb::FieldType type) {
    return type == fb::FieldType::SmallInt || type == fb::FieldType::Integer ||
           type == fb::FieldType::BigInt;
}

bool isNumberType(fb::FieldType type) {
    return isIntegerType(type) || type == fb::FieldType::Double;
}

bool isDateType(fb::FieldType type) {
    return type == fb::FieldType::Timestamp || type == fb::FieldType::Date;
}

QString editText(const QVariant& value) {
    // A fraction is edited with the decimal comma the lists show it with; a point typed
    // instead reads the same.
    QString text = valueText(value);
    if (value.typeId() == QMetaType::Double) {
        text.replace(QLatin1Char('.'), QLatin1Char(','));
    }
    return text;
}

std::optional<QVariant> parseEditText(const QString& text, fb::FieldType type) {
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty() && type != fb::FieldType::Text) {
        return QVariant();
    }
    bool ok = false;
    switch (type) {
        case fb::FieldType::SmallInt:
        case fb::FieldType::Integer: {
            // A whole number beyond the int range stays a number, so that the post
            // refuses it with the column's range instead of it turning into null.
            const qlonglong number = trimmed.toLongLong(&ok);
            if (!ok) {
                return std::nullopt;
            }
            const bool fitsInt = number >= std::numeric_limits<int>::min() &&
                                 number <= std::numeric_limits<int>::max();
            return fitsInt ? QVariant(static_cast<int>(number)) : QVariant(number);
        }
        case fb::FieldType::BigInt: {
            const qlonglong number = trimmed.toLongLong(&ok);
            return ok ? std::optional<QVariant>(number) : std::nullopt;
        }
        case fb::FieldType::Double: {
            QString point = trimmed;
            point.replace(QLatin1Char(','), QLatin1Char('.'));
            const double number = point.toDouble(&ok);
            return ok && std::isfinite(number) ? std::optional<QVariant>(number) : std::nullopt;
        }
        case fb::FieldType::Timestamp:
        case fb::FieldType::Date: {
            for (const char* format : {"dd.MM.yyyy HH:mm:ss", "dd.MM.yyyy HH:mm", "dd.MM.yyyy"}) {
                const QDateTime moment = QDateTime::fromString(trimmed, QLatin1String(format));
                if (moment.isValid()) {
                    return type == fb::FieldType::Date ? QVariant(moment.date()) : QVariant(moment);
                }
            }
            return std::nullopt;
        }
        default:
            return QVariant(text);
    }
}

namespace {

// Digits, a leading minus and for fractions one decimal comma or point and an exponent
// ("1e308", "2,5E-3"), as long as the text read as a number stays within what the field
// can hold at all: a fraction finite, a 64-bit whole number within 64 bits. An exponent
// still being typed ("1e", "1e-") is let through unfinished; the field holds no value
// until it reads as a number.
class NumberTextValidator : public QRegularExpressionValidator {
  public:
    NumberTextValidator(fb::FieldType type, QObject* parent)
        : QRegularExpressionValidator(
              QRegularExpression(type == fb::FieldType::Double
                                     ? QStringLiteral("-?\\d*([.,]\\d*)?([eE][-+]?\\d*)?")
                                     : QStringLiteral("-?\\d*")),
              parent),
          type_(type) {}

    State validate(QString& input, int& position) const override {
        const State shape = QRegularExpressionValidator::validate(input, position);
        const bool hasDigit =
            std::any_of(input.begin(), input.end(), [](QChar c) { return c.isDigit(); });
        if (shape == Invalid) {
            return Invalid;
        }
        if (hasDigit && !parseEditText(input, type_)) {
            static const QRegularExpression unfinishedExponent(QStringLiteral("[eE][-+]?$"));
            return unfinishedExponent.match(input).hasMatch() ? Intermediate : Invalid;
        }
        return shape;
    }

  private:
    fb::FieldType type_;
};

}  // namespace

QValidator* createNumberValidator(fb::FieldType type, QObject* parent) {
    if (type == fb::FieldType::SmallInt || type == fb::FieldType::Integer) {
        const bool small = type == fb::FieldType::SmallInt;
        auto* validator = new QIntValidator(
            small ? std::numeric_limits<qint16>::min() : std::numeric_limits<int>::min(),
            small ? std::numeric_limits<qint16>::max() : std::numeric_limits<int>::max(), parent);
        // Read as the edits read numbers: no group separators, whatever the user's locale.
        QLocale plain = QLocale::c();
        plain.setNumberOptions(QLocale::RejectGroupSeparator);
        validator->setLocale(plain);
        return validator;
    }
    return new NumberTextValidator(type, parent);
}

namespace {

// A whole number the edit validator would keep as unfinished because it lies beyond the
// column (70000 in a smallint) is taken, and so is an empty cell (null).
class CellIntValidator : public QIntValidator {
  public:
    CellIntValidator(int bottom, int top, QObject* parent) : QIntValidator(bottom, top, parent) {}

    State validate(QString& input, int& position) const override {
        const State state = QIntValidator::validate(input, position);
        if (state != Intermediate) {
            return state;
        }
        bool whole = false;
        input.trimmed().toLongLong(&whole);
        return whole || input.trimmed().isEmpty() ? Acceptable : state;
    }
};

}  // namespace

QValidator* createCellNumberValidator(fb::FieldType type, QObject* parent) {
    QValidator* shape = createNumberValidator(type, parent);
    const auto* range = qobject_cast<QIntValidator*>(shape);
    if (range == nullptr) {
        return shape;
    }
    auto* cell = new CellIntValidator(range->bottom(), range->top(), parent);
    cell->setLocale(range->locale());
    delete shape;
    return cell;
}

}  // namespace zel::ui
