#pragma once

#include <functional>

namespace zel::reports {

// Told how far the preparation of a printout has come (`done` steps of `total`); returns
// false to stop it. An empty one never stops anything.
using Progress = std::function<bool(int done, int total)>;

}  // namespace zel::reports
