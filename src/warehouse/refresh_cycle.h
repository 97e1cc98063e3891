#pragma once

#include <QString>

#include "warehouse/dm.h"

class QWidget;

namespace warehouse {

// The warehouse refresh cycle as the windows run it, returning to `rows`: a database
// error is shown over `parent` and the answer is false.
bool refreshShowingErrors(TDM& dm, QWidget* parent, const CurrentRows& rows);
inline bool refreshShowingErrors(TDM& dm, QWidget* parent) {
    return refreshShowingErrors(dm, parent, dm.currentRows());
}

// The cycle before an action on the current material: true when the material is still
// current afterwards. When another seat deleted it (or took it to another type) the
// user is told so and the answer is false, so that the action never falls on the
// material the list shows in its place. With no material chosen the cycle alone runs.
bool refreshOnChosenMaterial(TDM& dm, QWidget* parent);
// "Материал «…» удален другим пользователем."
QString materialGoneText(const QString& name);

}  // namespace warehouse
