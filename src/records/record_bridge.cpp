#include "records/record_bridge.h"

#include <QVector>
#include <span>

#include "costing/record_columns.h"

namespace zel::records {

namespace {

QString fieldName(std::string_view column) {
    return QString::fromLatin1(column.data(), static_cast<qsizetype>(column.size()));
}

// The field names of a column table, made once so that a row is read without building
// a name per column.
template <typename Column>
QVector<QString> fieldNames(std::span<const Column> columns) {
    QVector<QString> names;
    names.reserve(static_cast<qsizetype>(columns.size()));
    for (const Column& column : columns) {
        names.append(fieldName(column.name));
    }
    return names;
}

const QVector<QString>& printPartFields() {
    static const QVector<QString> names = fieldNames(costing::printPartColumns());
    return names;
}

const QString& keyField() {
    static const QString key = QStringLiteral("KOD");
    return key;
}

costing::Number toNumber(const QVariant& value) {
    if (!value.isValid() || value.isNull()) {
        return {};
    }
    return value.toDouble();
}

costing::Text toText(const QVariant& value) {
    if (!value.isValid() || value.isNull()) {
        return std::nullopt;
    }
    return value.toString().toStdString();
}

QVariant fromNumber(const costing::Number& number) {
    return number.isNull() ? QVariant() : QVariant(double(number));
}

QVariant fromText(const costing::Text& text) {
    return text ? QVariant(QString::fromStdString(*text)) : QVariant();
}

template <typename Record>
Record readColumns(const Dataset& dataset, std::span<const costing::RecordColumn<Record>> columns) {
    static const QVector<QString> names = fieldNames(columns);
    Record record;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        record.*columns[i].member = toNumber(dataset.value(names.at(static_cast<qsizetype>(i))));
    }
    return record;
}

template <typename Record>
void writeColumns(Dataset& dataset, const Record& record,
                  std::span<const costing::RecordColumn<Record>> columns) {
    static const QVector<QString> names = fieldNames(columns);
    QVector<QPair<QString, QVariant>> values;
    values.reserve(static_cast<qsizetype>(columns.size()));
    for (std::size_t i = 0; i < columns.size(); ++i) {
        values.append({names.at(static_cast<qsizetype>(i)), fromNumber(record.*columns[i].member)});
    }
    dataset.setValues(values);
}

}  // namespace

costing::PrintPart readPrintPart(const Dataset& dataset) {
    costing::PrintPart part;
    const auto members = costing::printPartMembers();
    const QVector<QString>& names = printPartFields();
    for (std::size_t i = 0; i < members.size(); ++i) {
        const QVariant value = dataset.value(names.at(static_cast<qsizetype>(i)));
        if (const auto* text = std::get_if<costing::Text costing::PrintPart::*>(&members[i])) {
            part.** text = toText(value);
        } else {
            part.*std::get<costing::Number costing::PrintPart::*>(members[i]) = toNumber(value);
        }
    }
    return part;
}

void writePrintPart(Dataset& dataset, const costing::PrintPart& part) {
    const auto members = costing::printPartMembers();
    const QVector<QString>& names = printPartFields();
    QVector<QPair<QString, QVariant>> values;
    values.reserve(names.size());
    for (std::size_t i = 0; i < members.size(); ++i) {
        const QString& name = names.at(static_cast<qsizetype>(i));
        if (name == keyField()) {
            continue;  // the row keeps its own key
        }
        if (const auto* text = std::get_if<costing::Text costing::PrintPart::*>(&members[i])) {
            values.append({name, fromText(part.**text)});
        } else {
            values.append({name, fromNumber(part.*std::get<costing::Number costing::PrintPart::*>(
                                                      members[i]))});
        }
    }
    dataset.setValues(values);
}

costing::OrderHeader readOrder(const Dataset& dataset) {
    return readColumns(dataset, costing::orderColumns());
}

void writeOrder(Dataset& dataset, const costing::OrderHeader& order) {
    writeColumns(dataset, order, costing::orderColumns());
}

costing::Settings readSettings(const Dataset& dataset) {
    return readColumns(dataset, costing::settingsColumns());
}

costing::Work readWork(const Dataset& dataset) {
    return readColumns(dataset, costing::workColumns());
}

void writeWork(Dataset& dataset, const costing::Work& work) {
    writeColumns(dataset, work, costing::workColumns());
}

}  // namespace zel::records
