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

}  // namespace zel::schema
