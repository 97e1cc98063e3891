#include <gtest/gtest.h>

#include <QDialog>
#include <QScreen>
#include <QWidget>

#include "ui/window_placement.h"

namespace {

// A window laid out for a wide screen still shows whole on a small one; on a large one it
// keeps its size.
TEST(WindowPlacement, AWindowTakesItsSizeOrWhatTheScreenHasRoomFor) {
    QDialog window;
    const QSize room = window.screen()->availableGeometry().size();

    zel::ui::resizeWithinScreen(window, QSize(room.width() * 2, room.height() + 100));
    EXPECT_LT(window.width(), room.width());
    EXPECT_LT(window.height(), room.height());
    EXPECT_GT(window.width(), room.width() * 9 / 10);

    zel::ui::resizeWithinScreen(window, QSize(320, 200));
    EXPECT_EQ(window.size(), QSize(320, 200));
}

// A dialog made once as a window of the main window, opened over another window, takes
// input even while the main window is disabled, and is centred on its new owner.
TEST(WindowPlacement, ADialogOpenedOverAnotherWindowBelongsToIt) {
    QWidget mainWindow;
    QWidget step;  // outlives the dialog it comes to own
    step.setGeometry(100, 100, 600, 400);
    QDialog dialog(&mainWindow);
    mainWindow.setEnabled(false);

    zel::ui::openOver(dialog, step);
    EXPECT_EQ(dialog.parentWidget(), &step);
    EXPECT_TRUE(dialog.isEnabled());
    EXPECT_TRUE(dialog.isWindow());
    EXPECT_EQ(dialog.frameGeometry().center(), step.frameGeometry().center());
}

}  // namespace
