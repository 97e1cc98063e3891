#pragma once

#include <QString>

namespace zel::testing {

// Creates an empty database (no tables at all) of the given SQL dialect at `path` and
// detaches: a database the programs must refuse. Throws fb::Error.
void createBareDatabase(const QString& path, int sqlDialect);

}  // namespace zel::testing
