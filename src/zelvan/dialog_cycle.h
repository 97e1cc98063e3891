#pragma once

#include <QSize>
#include <QVariant>
#include <QVector>
#include <functional>

class QDialog;
class QWidget;

namespace zel {
class Dataset;
}

namespace zelvan {

class TDM;

// The key of the current order of the list, invalid when the list is closed or empty.
QVariant currentOrderKod(const TDM& dm);

// The refresh cycle before a dialog: commits what was posted, closes every dataset,
// starts a new snapshot, reopens the order list (so that it stays filled behind the
// dialog) and `reopen` in order, and returns to the order `kod`.
// Throws fb::Error or zel::DatasetError.
void enterDialogCycle(TDM& dm, const QVector<zel::Dataset*>& reopen, const QVariant& kod);
// The refresh cycle after a dialog: commits what it posted, reopens the order list and
// the general settings, and selects the order `kod`. Throws as enterDialogCycle.
void leaveDialogCycle(TDM& dm, const QVariant& kod);

// How a dialog of zelvan61 is run inside the refresh cycle.
struct DialogRun {
    // The datasets the dialog works on, reopened before it shows.
    QVector<zel::Dataset*> reopen{};
    // The size the dialog opens with; an invalid size keeps its own.
    QSize size{};
    // Readies the dialog on the reopened data (a mode, a row put into edit state).
    std::function<void()> prepare{};
    // The order to select afterwards; without it, the order current before the dialog.
    std::function<QVariant()> returnTo{};
};

// Runs `dialog` modally inside the refresh cycle: remembers the current order, enters
// the cycle with `run.reopen`, prepares the dialog, shows it centred on `owner`, and
// leaves the cycle on the order to return to. A database error is shown to the user in
// the standard error box; when entering fails the dialog is not shown and the list
// still returns to the remembered order. True when the dialog was shown.
bool runDialogInCycle(TDM& dm, QWidget& owner, QDialog& dialog, const DialogRun& run);

}  // namespace zelvan
