#pragma once

class QVariant;

namespace zel {
class Dataset;
}

namespace calcui {

// Adds the current work of the shop's list `works` (RABOTY) to the order's list
// `orderWorks` (DOPOSTPECH of one kind): numbered after the works already there, for the
// order's run length `copies`, at the work's time and price per copy; posted. Does nothing
// when the shop's list is empty.
void addWork(zel::Dataset& works, zel::Dataset& orderWorks, const QVariant& copies);

// Removes the current work of the order's list and numbers the rest 1, 2, 3 … in their
// order (by number), so that the next added work does not share a number with another.
// Does nothing on an empty list.
void removeWork(zel::Dataset& orderWorks);

}  // namespace calcui
