/*
 * Opens a connection of its own to the database file, starts a transaction there, runs the one
 * statement and commits, so the change reaches the database from outside the data module under
 * test.
 */
#include "another_seat.h"

#include "core/fb/connection.h"
#include "core/fb/statement.h"
#include "core/fb/transaction.h"

namespace zel::testing {

void commitOnAnotherSeat(const QString& databasePath, const QString& sql) {
    fb::Connection other;
    other.attach(databasePath);
    fb::Transaction work(other);
    work.start();
    fb::Statement(work, sql).execute();
    work.commit();
}

}  // namespace zel::testing
