#pragma once

#include <QString>
#include <functional>

namespace fb {
class Connection;
class Transaction;
}  // namespace fb

namespace zel::schema {

// Creates a new dialect-1 database (a local path for the embedded engine or "host:path"
// for a server) with every table and generator and the single settings row, and leaves
// `connection` attached to it. Throws fb::Error; an existing database is never touched.
// `betweenSteps` runs before each definition; an fb::Error it throws gives the creation
// up like any failure: the half-made database is dropped.
void createDatabase(fb::Connection& connection, const QString& connectionString,
                    const std::function<void()>& betweenSteps = {});

// Gives a database made by an earlier version the indexes of this one: creates those it
// lacks and drops the program's own (named IX_) that this version no longer makes. Data
// is never touched. Returns one line per change, empty when nothing was to be done.
// Throws fb::Error (say, while another program uses the table).
QStringList updateIndexes(fb::Connection& connection);

// Brings a database made by an earlier version up to this one's schema: creates every
// table and generator it lacks, then its indexes as updateIndexes does. Rows are never
// touched. Returns one line per change, empty when the database was up to date. Throws
// fb::Error; what was created before a failure stays (each definition is committed on
// its own), so a second run finishes the work.
QStringList upgradeDatabase(fb::Connection& connection);

// Whether the database of `transaction` has the table `name`. Throws fb::Error.
bool hasTable(fb::Transaction& transaction, const QString& name);

// The tables of this version's schema that the database of `transaction` lacks, in
// creation order; empty for an up-to-date database. Throws fb::Error.
QStringList missingTables(fb::Transaction& transaction);

// What a program says when its database lacks tables of this version: what is missing,
// that the rest works, and the command that brings the database at `connectionString`
// up to date.
QString upgradeNotice(const QStringList& missing, const QString& connectionString);

}  // namespace zel::schema
