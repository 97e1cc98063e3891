#pragma once

#include <QVector>

#include "ui/db_actions.h"

class QWidget;

namespace zel {
class DataModule;
class Dataset;
}  // namespace zel

namespace zel::ui {

// Reads the data of `dm` on a fresh snapshot after a write of `row`'s current row was
// refused: the module commits and starts again, every dataset that was open is opened
// again on the row it was on, and what the user had typed into other datasets and not yet
// stored is put back. `row` is put into edit state again on its row; when another seat
// deleted that row the user is told so and `row` stays out of edit state.
// Throws fb::Error or zel::DatasetError.
void rereadAfterConflict(QWidget* parent, DataModule& dm, Dataset& row);

// Posts `row`. A changed row the database refuses because another seat changed or holds it
// is read afresh as writeOrReload does, with rereadAfterConflict; a new row is posted as
// postOrShowError posts it (its values stay in the window).
WriteOutcome postOrReread(QWidget* parent, DataModule& dm, Dataset& row);

// Posts each dataset of `datasets` that is being edited, in order, the way postOrReread
// does (a new row nobody typed into is dropped); stops at the first that is not Written
// and answers with its outcome.
WriteOutcome postPendingOrReread(QWidget* parent, DataModule& dm,
                                 const QVector<Dataset*>& datasets);

// Deletes the current row of `row`, as the lists' "Удалить" does. When the database refuses
// because another seat changed, holds or deleted the row, the data of `dm` is read afresh
// as rereadAfterConflict reads it and the user is told what happened: the list then shows
// what the other seat stored (or no longer shows the row), so a second "Удалить" meets
// fresh data. Other failures are shown as runOrShowError shows them. Answers whether the
// row was deleted.
bool removeOrReread(QWidget* parent, DataModule& dm, Dataset& row);

}  // namespace zel::ui
