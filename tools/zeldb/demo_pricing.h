#pragma once

#include <QString>
#include <functional>

namespace zeldb {

// Calculates every order of the database at `location` (current orders, estimates and the
// archive) as the costing wizard does when it is run through unchanged: the print parts,
// the line totals of both work lists and the order totals; then commits. `betweenOrders`
// runs before each order; an fb::Error it throws stops the pricing, and so does any
// failure of the calculation, as an fb::Error.
void priceAllOrders(const QString& location, const std::function<void()>& betweenOrders);

}  // namespace zeldb
