#pragma once

class QMenuBar;

namespace zel::ui {

// A click on a menu title opens the menu while the button is still down; the release of
// that click goes to the open menu. Where the menu is too tall for the room below its
// title it opens over the title, and the release would choose the item that happens to
// lie under the pointer (the first one, "Добавить"). Afterwards the release of a click
// that has not moved from the title is taken by the menu bar and chooses nothing; a
// press dragged onto an item and released there still chooses it.
void keepOpeningClicksFromChoosing(QMenuBar& bar);

}  // namespace zel::ui
