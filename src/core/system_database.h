#pragma once

#include <QString>

namespace fb {
class Connection;
}

namespace zel {

// Attaches `connection` by the rule every program of the system connects by: the
// database answers, is of SQL dialect 1 and holds the system's tables with the general
// settings row readable. Throws fb::Error when the database cannot be reached and
// fb::UnusableDatabase, saying what is wrong, when it is not one the programs can work
// with; the connection is then left detached.
void attachSystemDatabase(fb::Connection& connection, const QString& connectionString);

}  // namespace zel
