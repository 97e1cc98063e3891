#pragma once

#include "warehouse/dm.h"

class QWidget;

namespace warehouse {

// The warehouse refresh cycle as the windows run it, returning to `rows`: a database
// error is shown over `parent` and the answer is false.
bool refreshShowingErrors(TDM& dm, QWidget* parent, const CurrentRows& rows);
inline bool refreshShowingErrors(TDM& dm, QWidget* parent) {
    return refreshShowingErrors(dm, parent, dm.currentRows());
}

}  // namespace warehouse
