#pragma once

#include <QString>

namespace zel::testing {

// Another workstation runs `sql` on the database at `databasePath` through an attachment
// of its own and commits, as a second seat does behind the back of the one under test.
void commitOnAnotherSeat(const QString& databasePath, const QString& sql);

}  // namespace zel::testing
