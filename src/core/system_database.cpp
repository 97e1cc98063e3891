#include "core/system_database.h"

#include "core/fb/connection.h"
#include "core/fb/error.h"
#include "core/fb/statement.h"
#include "core/fb/transaction.h"

namespace zel {
namespace {

// Every program reads the single row of OBSH first; a database without the table or
// the row is not one of this system (an empty file, another application's database).
void ensureSettingsRow(fb::Connection& connection) {
    fb::Transaction transaction(connection);
    transaction.start();
    bool hasRow = false;
    try {
        fb::Statement settings(transaction, QStringLiteral("select * from OBSH"));
        settings.open();
        hasRow = settings.fetch();
        settings.close();
    } catch (const fb::Error& error) {
        transaction.rollback();
        throw fb::UnusableDatabase(
            QStringLiteral("В базе данных %1 нет таблиц программы: таблица общих параметров "
                           "OBSH не читается.\n%2")
                .arg(connection.connectionString(), error.text()));
    }
    transaction.rollback();
    if (!hasRow) {
        throw fb::UnusableDatabase(
            QStringLiteral("В базе данных %1 нет строки общих параметров (таблица OBSH пуста).")
                .arg(connection.connectionString()));
    }
}

}  // namespace

void attachSystemDatabase(fb::Connection& connection, const QString& connectionString) {
    connection.attach(connectionString);
    try {
        ensureSettingsRow(connection);
    } catch (const fb::Error&) {
        try {
            connection.detach();
        } catch (const fb::Error&) {
            // The refusal is what the caller needs to hear; the attachment is dropped anyway.
        }
        throw;
    }
}

}  // namespace zel
