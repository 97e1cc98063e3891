/*
 * Turns a schema Table into SQL text: its CREATE TABLE with a named primary key, the four
 * statements datasets write through, its index definitions, and the whole ordered DDL list. Column
 * types map one to one onto dialect-1 type names. List indexes are emitted in pairs, ascending and
 * descending, over filter, order and key. ddlStatements puts each table's CREATE before its
 * indexes and generator and ends with the single trigger, so running the list in order always
 * finds the tables each statement needs.
 */
#include "core/schema/schema.h"

namespace zel::schema {
namespace {

// Every ColumnType has a case; the trailing empty return is reached only for a value outside the
// enum.
QString columnType(const Column& column) {
    switch (column.type) {
        case ColumnType::SmallInt:
            return QStringLiteral("SMALLINT");
        case ColumnType::Integer:
            return QStringLiteral("INTEGER");
        case ColumnType::Double:
            return QStringLiteral("DOUBLE PRECISION");
        case ColumnType::Date:
            return QStringLiteral("DATE");
        case ColumnType::Varchar:
            return QStringLiteral("VARCHAR(%1) CHARACTER SET WIN1251").arg(column.length);
        case ColumnType::Blob:
            return QStringLiteral("BLOB SUB_TYPE 0");
    }
    return {};
}

// Example: a SmallInt column KOL with defaultValue 0, not required and not the key, gives "KOL
// SMALLINT DEFAULT 0"; the key column gets NOT NULL even when it is not marked required, and
// DEFAULT always precedes NOT NULL.
QString columnDefinition(const Table& table, const Column& column) {
    QString definition = column.name + QLatin1Char(' ') + columnType(column);
    if (column.defaultValue) {
        definition += QStringLiteral(" DEFAULT %1").arg(*column.defaultValue);
    }
    if (column.required || column.name == table.key) {
        definition += QStringLiteral(" NOT NULL");
    }
    return definition;
}

}  // namespace

QString createTableStatement(const Table& table) {
    QStringList definitions;
    for (const Column& column : table.columns) {
        definitions.append(columnDefinition(table, column));
    }
    // For a table ZAKAZ keyed KOD this appends "CONSTRAINT PK_ZAKAZ PRIMARY KEY (KOD)".
    definitions.append(
        QStringLiteral("CONSTRAINT PK_%1 PRIMARY KEY (%2)").arg(table.name, table.key));
    return QStringLiteral("CREATE TABLE %1 (\n  %2\n)")
        .arg(table.name, definitions.join(QStringLiteral(",\n  ")));
}

// Example for ZAKAZ with columns KOD and TIRAZ: modify is "update ZAKAZ set KOD = :KOD, TIRAZ =
// :TIRAZ where KOD = :OLD_KOD", so the key itself is rewritten and the row is found by its old
// key; insert lists every column, the key included, so the caller supplies the key value.
UpdateStatements updateStatements(const Table& table) {
    QStringList assignments;
    QStringList parameters;
    for (const Column& column : table.columns) {
        assignments.append(column.name + QStringLiteral(" = :") + column.name);
        parameters.append(QLatin1Char(':') + column.name);
    }
    const QString& key = table.key;
    return UpdateStatements{
        QStringLiteral("update %1 set %2 where %3 = :OLD_%3")
            .arg(table.name, assignments.join(QStringLiteral(", ")), key),
        QStringLiteral("insert into %1 (%2) values (%3)")
            .arg(table.name, table.columnNames().join(QStringLiteral(", ")),
                 parameters.join(QStringLiteral(", "))),
        QStringLiteral("delete from %1 where %2 = :OLD_%2").arg(table.name, key),
        QStringLiteral("select * from %1 where %2 = :%2").arg(table.name, key)};
}

QVector<Index> indexes(const Table& table) {
    QVector<Index> all;
    for (const QString& column : table.indexedColumns) {
        const QString name = QStringLiteral("IX_%1_%2").arg(table.name, column);
        all.append(
            {name, QStringLiteral("CREATE INDEX %1 ON %2 (%3)").arg(name, table.name, column)});
    }
    for (const Table::ListIndex& list : table.listIndexes) {
        // The key comes last so rows tied on the order column stay in one order, as RowWindow
        // orders them. Example: filter KOD_ZAK and order DATA on ZAKPRINT keyed KOD give
        // IX_ZAKPRINT_KOD_ZAK_DATA on (KOD_ZAK, DATA, KOD) plus IX_ZAKPRINT_KOD_ZAK_DATA_DESC
        // descending; both carry the IX_<table>_ prefix that updateIndexes treats as its own.
        const QString columns =
            QStringLiteral("%1, %2, %3").arg(list.filter, list.order, table.key);
        const QString name = QStringLiteral("IX_%1_%2_%3").arg(table.name, list.filter, list.order);
        all.append(
            {name, QStringLiteral("CREATE INDEX %1 ON %2 (%3)").arg(name, table.name, columns)});
        all.append({name + QStringLiteral("_DESC"),
                    QStringLiteral("CREATE DESCENDING INDEX %1_DESC ON %2 (%3)")
                        .arg(name, table.name, columns)});
    }
    return all;
}

QStringList ddlStatements() {
    QStringList statements;
    for (const Table& table : tables()) {
        statements.append(createTableStatement(table));
        for (const Index& index : indexes(table)) {
            statements.append(index.statement);
        }
        // The single-row settings table has no generator and gets none.
        if (!table.generator.isEmpty()) {
            statements.append(QStringLiteral("CREATE GENERATOR %1").arg(table.generator));
        }
    }
    // Deleting a material from the warehouse takes its movement journal with it: the
    // storekeeper is warned of exactly that before the delete.
    statements.append(
        QStringLiteral("CREATE TRIGGER MATERIALS_DELETE_MOVES FOR MATERIALS AFTER DELETE AS\n"
                       "BEGIN\n"
                       "  DELETE FROM MOVE WHERE KOD_MATERIAL = OLD.KOD;\n"
                       "END"));
    return statements;
}

}  // namespace zel::schema
