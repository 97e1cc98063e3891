#pragma once

#include <QVariant>

namespace zelvan {
class TDM;
}

namespace screenshots {

// Makes the first calculated order of `family` (TIPPROD) in the database the current order
// of `dm`, with its works and print parts read and the first print part current. Answers
// its key, or an invalid value when the database has none.
QVariant openFirstCalculatedOrder(zelvan::TDM& dm, int family);

}  // namespace screenshots
