#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>
#include <functional>
#include <memory>
#include <optional>

namespace fb {
class Statement;
class Transaction;
}  // namespace fb

// Statement pieces the comparison of one order and the period report share.
namespace planfact::sql {

// The calculation's material cost of one print part p (ZAKPRINT): paper, ink, varnish,
// the auxiliary materials, films, plates, clichés, congreve and foil, an empty figure
// counting as 0.
QString printPartMaterialCost();

// The value of one issue i (MOVE) of the material m (MATERIALS): its quantity at the
// price of the latest receipt of the same material before it in the journal (an empty
// price counting as 0), or at the material's price when no receipt precedes it. With
// `plans`, the receipt is read by walking the journal's descending index back from the
// issue, and by nothing else.
QString issueValue(bool plans);

// A statement prepared from `text(true)`, the text with its access plans, or from
// `text(false)` when the database refuses those (an older database without one of the
// indexes they name: the answer is the same, only slower). The plans keep the server
// from scanning a whole table for a few orders when its index statistics are stale, as
// they are in a database that grew from empty. Throws fb::Error.
std::unique_ptr<fb::Statement> prepareWithPlans(fb::Transaction& transaction,
                                                const std::function<QString(bool plans)>& text);

}  // namespace planfact::sql

namespace planfact {

// How late a process card is, in whole days: from its due date to its actual date, or to
// `today` while it has none; 0 when on time, nothing without a due date.
std::optional<int> daysLate(const QDateTime& due, const QDateTime& actual, const QDate& today);

}  // namespace planfact
