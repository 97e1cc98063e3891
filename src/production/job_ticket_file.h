#pragma once

class QWidget;

namespace zel {
class DataModule;
}

namespace production {

// Saves the job ticket (XJDF) of the order `orderKod` as read on the module's
// transaction: a save dialog suggests "<order number>.xjdf" in the folder a ticket was
// last saved to (the home folder when none was or it is gone), asks before replacing a
// file and remembers the folder. Database and file errors are shown to the user. True
// when a ticket was written.
bool saveJobTicket(zel::DataModule& dm, QWidget* owner, int orderKod);

}  // namespace production
