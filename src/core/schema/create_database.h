#pragma once

#include <QString>
#include <functional>

namespace fb {
class Connection;
}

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

}  // namespace zel::schema
