#pragma once

#include <QString>

namespace zel {
class Dataset;
}

namespace zelvan {

class TDM;
struct Session;

// The condition on the orders the user may see, to append to a statement's WHERE: a
// manager his own (the MANAGER parameter set on `orders`), the other roles every order
// with a manager.
QString managerCondition(zel::Dataset& orders, const Session& session);

// Gives `list` (DSetZakaz) the statement of the main window's list: the orders of the
// session's list (current orders or estimates) the user may see, ordered by `orderBy`.
// The list and the manager are bound as parameters; the caller opens it.
void setWorkingList(zel::Dataset& list, const Session& session, const QString& orderBy);

// The list rebuild: the list by date inside a refresh cycle (which commits what was
// posted), back on the current order. Throws fb::Error or zel::DatasetError.
void rebuildWorkingList(TDM& dm, const Session& session);

// A click on a column title: the list reopened ordered by `field`, without a cycle (no
// commit), on the same order. The order holds until the next rebuild.
void sortWorkingList(TDM& dm, const Session& session, const QString& field);

}  // namespace zelvan
