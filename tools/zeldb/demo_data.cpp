/*
 * Runs the demo SQL script stored as a Qt resource, one statement at a time inside one
 * transaction. It then sets each table's generator to that table's largest key, so new rows get
 * keys past the demo rows. A failing statement is rethrown with its first 200 characters added.
 * Any throw skips the commit.
 */
#include "demo_data.h"

#include <QFile>

#include "core/fb/connection.h"
#include "core/fb/error.h"
#include "core/fb/statement.h"
#include "core/fb/transaction.h"
#include "core/schema/schema.h"
#include "sql_script.h"

namespace zeldb {

void loadDemoData(fb::Connection& connection, const std::function<void()>& betweenStatements) {
    QFile script(QStringLiteral(":/zeldb/demo.sql"));
    if (!script.open(QIODevice::ReadOnly)) {
        throw fb::Error(QStringLiteral("Демонстрационные данные не найдены в программе."));
    }
    fb::Transaction transaction(connection);
    transaction.start();
    for (const QString& statement : splitSqlScript(QString::fromUtf8(script.readAll()))) {
        // This runs before each statement, so a throw from it stops the load before that statement
        // executes.
        betweenStatements();
        try {
            fb::Statement(transaction, statement).execute();
        } catch (const fb::Error& error) {
            throw fb::Error(error.text() + QStringLiteral("\nОператор: ") + statement.left(200));
        }
    }
    for (const zel::schema::Table& table : zel::schema::tables()) {
        // A table without a generator has no sequence to move.
        if (table.generator.isEmpty()) {
            continue;
        }
        fb::Statement largest(transaction,
                              QStringLiteral("select max(%1) from %2").arg(table.key, table.name));
        largest.execute();
        const qint64 last = largest.value(0).toLongLong();
        // With a largest key of 42, for example, the generator is set to 42, so its next value
        // lies beyond every demo key.
        fb::Statement(transaction,
                      QStringLiteral("set generator %1 to %2").arg(table.generator).arg(last))
            .execute();
    }
    transaction.commit();
}

}  // namespace zeldb
