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

}  // namespace calcui
