#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>
#include <optional>

namespace warehouse {

class TDM;

// MOVE.KOD_TIP: a receipt (also the opening balance of a new material) or an issue.
enum class MoveKind { Receipt = 1, Issue = 2 };

// Why the movement window keeps a movement unsaved.
enum class Refusal { None, NoSupplier, NoRecipient, BelowStockNorm, MaterialGone };

// The message shown for a refusal (empty for None).
QString refusalText(Refusal refusal);

// A text cut to the width of a MOVE column, so that a save never fails for its length.
QString fitMoveColumn(const QString& column, const QString& text);

// The balance a material's journal starts from, read before a change of the journal:
// what the earliest movement found in stock (its balance less its own receipt plus its
// own issue), or the material's balance while it has no movements (a material kept
// before its movements were recorded). Throws fb::Error.
double startingBalance(TDM& dm, const QVariant& materialKod);

// Recomputes the running balances of one material's movements in date order (ties by
// key) from `start`: each OSTATOK is the previous one plus its receipt minus its issue,
// an opening movement (a receipt with neither quantity) restarts the balance at the
// amount it records, and the material's OSTATOK becomes that of its latest movement, 0
// without movements. Writes in the data module's transaction; the datasets see the new
// values at their next reopening. Throws fb::Error.
void recalculateBalances(TDM& dm, const QVariant& materialKod, double start);

// The "Принять" of the movement window over the new movement of DSetMove (inserting,
// its quantity, counterparty and price typed): checks the counterparty, the material
// and, for an issue, the stock norm; then updates the material (price, use-by date and
// balance for a receipt, balance for an issue), stamps the movement with `moment`,
// posts both and recalculates the material's balances, so a back-dated movement leaves
// every later one right. A refusal changes nothing; a material deleted meanwhile (here
// or on another workstation) is refused as MaterialGone. A database error rolls back every
// write of the step and is thrown (fb::Error); the movement then stays unsaved.
Refusal recordMovement(TDM& dm, MoveKind kind, const QDateTime& moment,
                       const std::optional<QDate>& useBy = std::nullopt);

// The "Принять" of the edit window over the current movement (its counterparty and
// quantity typed): copies the counterparty into POST_POKU, moves the movement to `date`
// keeping its time of day, posts it and recalculates the material's balances. Throws
// fb::Error; every write of the step is then undone (the list shows the posted row until
// it is read again).
void saveEditedMovement(TDM& dm, const QDate& date);

// Deletes the current movement and recalculates the material's balances. Throws
// fb::Error; every write of the step is then undone (the list no longer shows the row
// until it is read again).
void deleteMovement(TDM& dm);

// The quantity of the current movement (receipt or issue by its kind), 0 when empty.
double movementQuantity(const TDM& dm);
MoveKind movementKind(const TDM& dm);

// The opening movement of a material created now: dated the first day of the month of
// `now` at its time of day.
QDateTime openingMoment(const QDateTime& now);

// Posts the material being inserted in DSetMaterials together with its opening
// movement: a receipt dated by openingMoment(now) with the material's price and balance
// and no quantities. Both are written or neither: on a failure the material stays in
// insert state with what was typed. Throws fb::Error.
void postNewMaterial(TDM& dm, const QDateTime& now);

}  // namespace warehouse
