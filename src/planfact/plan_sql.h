#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>
#include <optional>

// Statement pieces the comparison of one order and the period report share.
namespace planfact::sql {

// The calculation's material cost of one print part p (ZAKPRINT): paper, ink, varnish,
// the auxiliary materials, films, plates, clichés, congreve and foil, an empty figure
// counting as 0.
QString printPartMaterialCost();

// The value of one issue i (MOVE) of the material m (MATERIALS): its quantity at the
// price of the latest receipt of the same material before it in the journal (an empty
// price counting as 0), or at the material's price when no receipt precedes it.
QString issueValue();

}  // namespace planfact::sql

namespace planfact {

// How late a process card is, in whole days: from its due date to its actual date, or to
// `today` while it has none; 0 when on time, nothing without a due date.
std::optional<int> daysLate(const QDateTime& due, const QDateTime& actual, const QDate& today);

}  // namespace planfact
