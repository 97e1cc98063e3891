#pragma once

#include <QVector>

class QWidget;

namespace zel {
class DataModule;
class Dataset;
}  // namespace zel

namespace zel::ui {

// Takes what the user is typing into a cell of any grid of `window` into its row, so a
// value typed and not yet confirmed is saved with the row.
void takeCellEdits(const QWidget& window);

// Posts each dataset that is being edited; a new row nobody typed into is dropped. A row
// that breaks a rule (a blank name, a number out of range) stops the posting with its
// message and stays as typed. Throws fb::Error or zel::DatasetError.
void postPending(const QVector<Dataset*>& datasets);

// Drops what has not been stored of each dataset: a whole row or nothing is kept.
void cancelPending(const QVector<Dataset*>& datasets);

// What the lists of a closing window are left with: every pending row is stored. When a
// row breaks a rule, "Закрыть" (`result` Accepted) shows the message and the user stays
// on the row; when another seat changed or holds a row meanwhile, "Закрыть" shows that,
// the lists are read afresh from `dm` and the user stays to make the change again. Any
// other close (Escape, the close box, the program ending) drops the rows not stored.
// Returns whether the window may close.
bool settleOnClose(QWidget& window, int result, DataModule& dm, const QVector<Dataset*>& lists);

// Adds a row to an editable list for the user to fill in the grid; it is stored when the
// user leaves it or the window posts its lists. Throws as postPending.
void appendRow(Dataset& dataset);

// Adds a row and stores it blank at once, so that rows of its own lists can refer to it
// (a new machine): the window checks it with Dataset::checkRow() before taking it.
void appendDraftRow(Dataset& dataset);

// True when the dataset is open and holds at least one row.
bool hasRows(Dataset& dataset);

}  // namespace zel::ui
