#pragma once

class QToolBar;

namespace zel::ui {

// Separators of the bar show only between two visible groups of buttons: none at the
// start or the end, never two in a row, whatever the user's role or the list hides.
// Keeps so as actions are shown and hidden later.
void keepSeparatorsTidy(QToolBar& bar);

}  // namespace zel::ui
