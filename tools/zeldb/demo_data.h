#pragma once

#include <functional>

namespace fb {
class Connection;
}

namespace zeldb {

// Fills a freshly created database with the demo data set and moves every generator
// past the keys the demo rows use, in one transaction. `betweenStatements` runs before
// each statement; an fb::Error it throws stops the load.
void loadDemoData(fb::Connection& connection, const std::function<void()>& betweenStatements);

}  // namespace zeldb
