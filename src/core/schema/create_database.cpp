/*
 * Creates, upgrades and inspects a database's schema by turning the schema's table list into DDL
 * and running it statement by statement. createDatabase makes the database and runs createSchema,
 * dropping the database when an fb::Error escapes. upgradeDatabase compares the system catalog
 * with tables(), creates the missing tables and generators, then hands over to updateIndexes.
 * Every definition goes through runDefinition, which starts and commits the one shared transaction
 * around a single statement, so each caller commits its own catalog reads before running any
 * definition.
 */
#include "core/schema/create_database.h"

#include <algorithm>

#include "core/fb/connection.h"
#include "core/fb/error.h"
#include "core/fb/statement.h"
#include "core/fb/transaction.h"
#include "core/schema/schema.h"

namespace zel::schema {
namespace {

// Each definition is committed on its own so that later ones (indices, the trigger) see
// the tables created before them.
void runDefinition(fb::Transaction& transaction, const QString& ddl) {
    transaction.start();
    fb::Statement(transaction, ddl).execute();
    transaction.commit();
}

// The settings row (KOD 1) is inserted last, once the OBSH table's CREATE TABLE has been
// committed.
void createSchema(fb::Connection& connection, const std::function<void()>& betweenSteps) {
    fb::Transaction transaction(connection);
    for (const QString& ddl : ddlStatements()) {
        // An empty std::function is allowed; with N definitions the hook runs N times, never after
        // the last one or around the final insert.
        if (betweenSteps) {
            betweenSteps();
        }
        runDefinition(transaction, ddl);
    }
    transaction.start();
    fb::Statement(transaction, QStringLiteral("insert into OBSH (KOD) values (1)")).execute();
    transaction.commit();
}

// Names are trimmed because the catalog stores them blank-padded; `transaction` must already be
// started.
QStringList existingIndexes(fb::Transaction& transaction, const QString& table) {
    fb::Statement select(transaction, QStringLiteral("select trim(RDB$INDEX_NAME) from RDB$INDICES "
                                                     "where RDB$RELATION_NAME = :TABLE_NAME"));
    select.setParameter(QStringLiteral("TABLE_NAME"), table);
    QStringList names;
    select.open();
    while (select.fetch()) {
        names.append(select.value(0).toString());
    }
    select.close();
    return names;
}

// Whether a row of the system table `catalog` has `column` equal to `name`.
bool catalogHas(fb::Transaction& transaction, const QString& catalog, const QString& column,
                const QString& name) {
    // `catalog` and `column` are spliced into the text because only values can be bound; here they
    // are always fixed system table and column names, while `name` is bound.
    fb::Statement select(
        transaction,
        QStringLiteral("select count(*) from %1 where %2 = :NAME").arg(catalog, column));
    select.setParameter(QStringLiteral("NAME"), name);
    // A count(*) yields exactly one row, so execute() and value(0) read it without a fetch loop.
    select.execute();
    return select.value(0).toInt() > 0;
}

}  // namespace

bool hasTable(fb::Transaction& transaction, const QString& name) {
    return catalogHas(transaction, QStringLiteral("RDB$RELATIONS"),
                      QStringLiteral("RDB$RELATION_NAME"), name);
}

QStringList missingTables(fb::Transaction& transaction) {
    QStringList missing;
    for (const Table& table : tables()) {
        if (!hasTable(transaction, table.name)) {
            missing.append(table.name);
        }
    }
    return missing;
}

// The word for table is chosen by count: the singular form for exactly one missing table, the
// plural for any other count.
QString upgradeNotice(const QStringList& missing, const QString& connectionString) {
    return QStringLiteral(
               "База данных создана прежней версией программы: в ней нет %1 %2.\n"
               "Тиражи заказов не сохраняются и не печатаются; всё остальное работает.\n\n"
               "Чтобы обновить базу данных (данные не меняются), администратор выполняет "
               "команду:\nzeldb upgrade %3")
        .arg(missing.size() == 1 ? QStringLiteral("таблицы") : QStringLiteral("таблиц"),
             missing.join(QStringLiteral(", ")), connectionString);
}

QStringList upgradeDatabase(fb::Connection& connection) {
    QStringList changes;
    fb::Transaction transaction(connection);
    const auto run = [&transaction, &changes](const QString& ddl, const QString& change) {
        runDefinition(transaction, ddl);
        changes.append(change);
    };
    // Both lists are read in one transaction and committed before any DDL, since runDefinition
    // starts this same transaction anew for each statement.
    transaction.start();
    const QStringList missing = missingTables(transaction);
    QStringList generators;
    for (const Table& table : tables()) {
        if (!table.generator.isEmpty() &&
            !catalogHas(transaction, QStringLiteral("RDB$GENERATORS"),
                        QStringLiteral("RDB$GENERATOR_NAME"), table.generator)) {
            generators.append(table.generator);
        }
    }
    transaction.commit();
    // Creation follows tables() order, each table before its generator; a table lacking only its
    // generator gets just that, and an empty generator name never matches because only non-empty
    // names were collected.
    for (const Table& table : tables()) {
        if (missing.contains(table.name)) {
            run(createTableStatement(table), QStringLiteral("Создана таблица %1").arg(table.name));
        }
        if (generators.contains(table.generator)) {
            run(QStringLiteral("CREATE GENERATOR %1").arg(table.generator),
                QStringLiteral("Создан генератор %1").arg(table.generator));
        }
    }
    // Indexes come last so they are built on tables that now exist; the returned lines list table
    // and generator changes first, then index changes.
    return changes + updateIndexes(connection);
}

// For each table the existing index names are read in a short transaction of their own, then drops
// run before creates.
QStringList updateIndexes(fb::Connection& connection) {
    QStringList changes;
    fb::Transaction transaction(connection);
    const auto run = [&transaction, &changes](const QString& ddl, const QString& change) {
        runDefinition(transaction, ddl);
        changes.append(change);
    };
    for (const Table& table : tables()) {
        transaction.start();
        const QStringList existing = existingIndexes(transaction, table.name);
        transaction.commit();
        const QVector<Index> wanted = indexes(table);
        for (const QString& name : existing) {
            // Only this table's indexes are listed, so the prefix test keeps any not named
            // IX_<table>_ (for example the primary key's index) from ever being dropped.
            const bool ours = name.startsWith(QStringLiteral("IX_%1_").arg(table.name));
            const bool kept =
                std::any_of(wanted.begin(), wanted.end(),
                            [&name](const Index& index) { return index.name == name; });
            if (ours && !kept) {
                run(QStringLiteral("DROP INDEX %1").arg(name),
                    QStringLiteral("Удалён индекс %1").arg(name));
            }
        }
        for (const Index& index : wanted) {
            // Presence is judged by name alone: an index whose name matches but whose columns
            // differ is neither dropped nor rebuilt.
            if (!existing.contains(index.name)) {
                run(index.statement, QStringLiteral("Создан индекс %1").arg(index.name));
            }
        }
    }
    return changes;
}

void createDatabase(fb::Connection& connection, const QString& connectionString,
                    const std::function<void()>& betweenSteps) {
    // create() is outside the try, so a failure there passes straight out without a drop.
    connection.create(connectionString);
    try {
        createSchema(connection, betweenSteps);
    } catch (const fb::Error&) {
        connection.dropDatabase();
        throw;
    }
}

}  // namespace zel::schema
