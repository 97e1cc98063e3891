#pragma once

class QSize;
class QWidget;

namespace zel::ui {

// Places a window that may not have been shown yet so that its middle lies on the
// middle of `anchor`'s window. The window takes the size it will open with first (its
// layout's fixed size, or the size it would get on showing), so even its first showing
// is centred.
void centreOn(QWidget& window, const QWidget& anchor);

// Gives a window the size it is laid out for, or less where the screen it shows on is
// smaller, so that no part of it is off the screen.
void resizeWithinScreen(QWidget& window, const QSize& wanted);

// Makes `window` a window of `owner` and centres it there, for a dialog created once and
// opened from several windows: it then stays usable while the window behind its owner is
// disabled (as the main window is while a calculation step is open), and it stays above
// its owner.
void openOver(QWidget& window, QWidget& owner);

}  // namespace zel::ui
