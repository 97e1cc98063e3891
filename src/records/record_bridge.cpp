/*
 * Copies dataset rows into costing records and back by column. Each record type has a list of
 * columns, and their field names are built once per table. The names are matched to the record's
 * members by position, so the names and members must keep the same order. The list helpers visit
 * every row by moving the cursor and then put it back where it was.
 */
#include "records/record_bridge.h"

#include <QVector>
#include <span>

#include "core/schema/columns.h"
#include "core/schema/schema.h"
#include "costing/record_columns.h"

namespace zel::records {

namespace {

// The field names of a column table, the columns of `table`, made once so that a row is
// read without building a name per column. A name the table lacks stops at the first use.
template <typename Column>
QVector<ColumnName> fieldNames(const QString& table, std::span<const Column> columns) {
    // A table missing from the schema, or a column missing from the table, fails in these lookups
    // on first use.
    const schema::Table& described = schema::table(table);
    QVector<ColumnName> names;
    names.reserve(static_cast<qsizetype>(columns.size()));
    for (const Column& column : columns) {
        names.append(ColumnName::fromSchema(
            described,
            QString::fromLatin1(column.name.data(), static_cast<qsizetype>(column.name.size()))));
    }
    return names;
}

const QVector<ColumnName>& printPartFields() {
    // The static is built on the first call and kept for the rest of the process.
    static const QVector<ColumnName> names =
        fieldNames(QStringLiteral("ZAKPRINT"), costing::printPartColumns());
    return names;
}

const QVector<ColumnName>& orderFields() {
    static const QVector<ColumnName> names =
        fieldNames(QStringLiteral("ZAKAZ"), costing::orderColumns());
    return names;
}

const QVector<ColumnName>& settingsFields() {
    static const QVector<ColumnName> names =
        fieldNames(QStringLiteral("OBSH"), costing::settingsColumns());
    return names;
}

const QVector<ColumnName>& workFields() {
    static const QVector<ColumnName> names =
        fieldNames(QStringLiteral("DOPOSTPECH"), costing::workColumns());
    return names;
}

costing::Number toNumber(const QVariant& value) {
    // A null or invalid value becomes an empty Number, and fromNumber turns it back into null, so
    // null survives a round trip.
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
Record readColumns(const Dataset& dataset, std::span<const costing::RecordColumn<Record>> columns,
                   const QVector<ColumnName>& names) {
    Record record;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        // Every column of these records is numeric, so each value goes through toNumber.
        record.*columns[i].member = toNumber(dataset.value(names.at(static_cast<qsizetype>(i))));
    }
    return record;
}

template <typename Record>
void writeColumns(Dataset& dataset, const Record& record,
                  std::span<const costing::RecordColumn<Record>> columns,
                  const QVector<ColumnName>& names) {
    // All values are gathered first and then set in a single setValues call.
    QVector<QPair<ColumnName, QVariant>> values;
    values.reserve(static_cast<qsizetype>(columns.size()));
    for (std::size_t i = 0; i < columns.size(); ++i) {
        values.append({names.at(static_cast<qsizetype>(i)), fromNumber(record.*columns[i].member)});
    }
    dataset.setValues(values);
}

// Runs `visit` on every row of the list and puts the list back on the row it was on.
template <typename Visit>
void forEachRow(Dataset& list, Visit visit) {
    // Edits pending on the list are posted before the cursor moves.
    list.checkBrowseMode();
    const int current = list.currentRow();
    const int count = list.recordCount();
    for (int row = 0; row < count; ++row) {
        list.moveTo(row);
        visit(static_cast<std::size_t>(row));
    }
    // A list that had no current row is left on its last visited row.
    if (current >= 0) {
        list.moveTo(current);
    }
}

}  // namespace

costing::PrintPart readPrintPart(const Dataset& dataset) {
    costing::PrintPart part;
    const auto members = costing::printPartMembers();
    const QVector<ColumnName>& names = printPartFields();
    for (std::size_t i = 0; i < members.size(); ++i) {
        const QVariant value = dataset.value(names.at(static_cast<qsizetype>(i)));
        // Each member is either a text or a number member, and the variant tells which conversion
        // to use.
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
    const QVector<ColumnName>& names = printPartFields();
    QVector<QPair<ColumnName, QVariant>> values;
    values.reserve(names.size());
    for (std::size_t i = 0; i < members.size(); ++i) {
        const ColumnName name = names.at(static_cast<qsizetype>(i));
        // KOD is read into the record but skipped on write.
        if (name == col::zakprint::KOD) {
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
    return readColumns(dataset, costing::orderColumns(), orderFields());
}

void writeOrder(Dataset& dataset, const costing::OrderHeader& order) {
    writeColumns(dataset, order, costing::orderColumns(), orderFields());
}

costing::Settings readSettings(const Dataset& dataset) {
    return readColumns(dataset, costing::settingsColumns(), settingsFields());
}

costing::Work readWork(const Dataset& dataset) {
    return readColumns(dataset, costing::workColumns(), workFields());
}

void writeWork(Dataset& dataset, const costing::Work& work) {
    writeColumns(dataset, work, costing::workColumns(), workFields());
}

std::vector<costing::PrintPart> readPrintParts(Dataset& parts) {
    std::vector<costing::PrintPart> records;
    // The records come out in row order, so index i of the vector is row i of the list.
    forEachRow(parts, [&](std::size_t) { records.push_back(readPrintPart(parts)); });
    return records;
}

std::vector<costing::Work> readWorks(Dataset& works) {
    std::vector<costing::Work> records;
    forEachRow(works, [&](std::size_t) { records.push_back(readWork(works)); });
    return records;
}

void writePrintParts(Dataset& parts, const std::vector<costing::PrintPart>& records) {
    forEachRow(parts, [&](std::size_t row) {
        // records.at throws when the vector has fewer records than the list has rows; a list read
        // back by readPrintParts has the same count.
        writePrintPart(parts, records.at(row));
        parts.post();
    });
}

void writeWorks(Dataset& works, const std::vector<costing::Work>& records) {
    forEachRow(works, [&](std::size_t row) {
        writeWork(works, records.at(row));
        works.post();
    });
}

}  // namespace zel::records
