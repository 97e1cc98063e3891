#pragma once

#include <QString>

namespace zelvan {

class TDM;
struct Session;

// The statement of the main window's list: the orders of the session's list (current
// orders or estimates) the user may see (a manager his own, the other roles every order
// with a manager), ordered by `orderBy`.
QString workingListSql(const Session& session, const QString& orderBy);

// The list rebuild: the list by date inside a refresh cycle (which commits what was
// posted), back on the current order. Throws fb::Error or zel::DatasetError.
void rebuildWorkingList(TDM& dm, const Session& session);

// A click on a column title: the list reopened ordered by `field`, without a cycle (no
// commit), on the same order. The order holds until the next rebuild.
void sortWorkingList(TDM& dm, const Session& session, const QString& field);

}  // namespace zelvan
