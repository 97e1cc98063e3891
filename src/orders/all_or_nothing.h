#pragma once

#include <functional>

namespace zel {
class DataModule;
}

namespace zelvan {

// Runs a write of several rows as one unit. The transaction is expected to hold nothing
// else (the operation starts right after a refresh cycle). When `write` throws, every
// dataset is closed, the transaction is rolled back whole and a new one started, and
// `restore` reopens what the window shows; the write's error is then passed on, so that
// the user sees the server's text and the database is as it was before the operation.
void writeAllOrNothing(zel::DataModule& dm, const std::function<void()>& write,
                       const std::function<void()>& restore);

}  // namespace zelvan
