#pragma once

class QApplication;

namespace zel::ui {

// From now on SIGTERM, SIGINT and SIGHUP end the program the way its user would: every
// open modal dialog is rejected, as by its "Отмена" (an edit not yet posted is
// discarded), then every visible window is closed, which runs the program's own close
// path. A box such a close path shows is dismissed in turn, so nothing waits for a user
// who is no longer there. Call once in main(), right after the program starts in Russian.
void quitOnSignals(QApplication& app);

}  // namespace zel::ui
