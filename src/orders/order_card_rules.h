#pragma once

#include <QDate>
#include <QVariant>

class QWidget;

namespace zel {
class Dataset;
}

namespace zelvan {

class TDM;
struct Session;

// The values of an order that decide whether its print parts are to follow a change:
// the format and the colours of the main part and of the inner block.
struct CalculatedHeading {
    int len = 0;
    int wid = 0;
    int pleft = 0;
    int pright = 0;
    int pleft2 = 0;
    int pright2 = 0;
};
CalculatedHeading calculatedHeading(const zel::Dataset& zakaz);

// Stores the heading of the order card's current row: a new order (`adding`) goes into
// the session's list under the logged-in manager, dated `date` at the present time; an
// edited one keeps its time of day on the new date. The colours and the edition name
// are then normalised. Returns the order's KOD. Throws fb::Error or zel::DatasetError.
QVariant storeOrderHeading(zel::Dataset& zakaz, const Session& session, bool adding,
                           const QDate& date);

// Carries a change of format or colours since `shown` into the print parts of the
// current order, each after the user said yes to its question (asked through Dialogs
// over `parent`): every part takes the new format; the first part the main colours and
// the others those of the inner block. Nothing is recalculated. The print parts are
// left closed, also when a write fails (fb::Error or zel::DatasetError is thrown).
void carryIntoCalculation(TDM& dm, const CalculatedHeading& shown, QWidget* parent);

}  // namespace zelvan
