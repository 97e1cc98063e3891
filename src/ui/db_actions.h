#pragma once

#include <functional>

class QWidget;

namespace zel {
class Dataset;
}

namespace zel::ui {

// Runs an action on the data; a database error is shown in the standard error box with
// the server's text, a dataset's own failure in the same box with its message, and the
// result is false. The action's state stays as the failure left it (a row whose post
// failed stays in edit state with the user's values).
bool runOrShowError(QWidget* parent, const std::function<void()>& action);

// Posts the dataset's pending edit or insert, as the windows' OK buttons do.
bool postOrShowError(QWidget* parent, Dataset& dataset);

enum class WriteOutcome { Written, Reloaded, Failed };

// Runs the write of an editing window whose row is the current row of `row`. When the
// database refuses it because another seat changed or holds the row, the edit is
// cancelled and `reload` reads the row on a fresh snapshot and puts it into edit state
// again. When the other seat stored a change, the window then shows it and the user makes
// their change once more (the next write meets no stale row); when it stored nothing
// (it still holds the row) the user's values are put back, to be written once it lets
// go. The error box says which it was (when `reload` finds the row gone it tells the user
// itself and leaves the row out of edit state). Other failures are shown as runOrShowError shows
// them. A failure of `reload` itself is shown too; the answer is then Failed.
WriteOutcome writeOrReload(QWidget* parent, Dataset& row, const std::function<void()>& write,
                           const std::function<void()>& reload);

}  // namespace zel::ui
