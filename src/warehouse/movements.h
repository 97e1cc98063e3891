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

// Why a movement, an edit or a material is kept unsaved.
enum class Refusal {
    None,
    NoSupplier,
    NoRecipient,
    NoQuantity,
    BadQuantity,
    BadBalance,
    BeforeOpening,
    BelowStockNorm,
    MaterialGone
};

// The largest quantity one movement may carry, and the largest balance a stocktake or a
// new material may state: far beyond any stock, far below what a number column holds.
inline constexpr double kQuantityLimit = 1e9;

// The counterparty of a stocktake correction.
inline const QString kStocktake = QStringLiteral("Инвентаризация");

// The message shown for a refusal (empty for None); `opening` is the date of the
// material's opening movement, named by BeforeOpening.
QString refusalText(Refusal refusal, const QDate& opening = {});

// Whether a receipt or issue may carry this quantity (PRIXOD or RASXOD as stored):
// empty is NoQuantity; zero, negative, not a number or from kQuantityLimit on is
// BadQuantity.
Refusal quantityRefusal(const QVariant& quantity);
// The same for the text typed into a quantity field.
Refusal quantityTextRefusal(const QString& text);
// Whether a material may state this balance (empty counts as 0): BadBalance below 0 or
// from kQuantityLimit on.
Refusal balanceRefusal(const QVariant& balance);

// Whether the server refused a write because another workstation wrote the same row.
bool isWriteConflict(const QString& serverText);
// What the movement and edit windows tell after the database refused their write:
// what happened in Russian, whether the material was read again (then "Принять" may be
// pressed again), and the server's own text.
QString failedWriteText(const QString& serverText, bool reloaded);

// A text cut to the width of a MOVE column, so that a save never fails for its length.
QString fitMoveColumn(const QString& column, const QString& text);

// The date of the material's opening movement (invalid without movements). Throws
// fb::Error.
QDate openingDate(TDM& dm, const QVariant& materialKod);

// The full recalculation of a material's balances from `start` (what the first movement
// found in stock); see ledger.h. Throws fb::Error.
double startingBalance(TDM& dm, const QVariant& materialKod);
void recalculateBalances(TDM& dm, const QVariant& materialKod, double start);

// The "Принять" of the movement window over the new movement of DSetMove (inserting,
// its quantity, counterparty and price typed): checks the counterparty, the quantity,
// the material, the date (not before the opening movement; on its day but at an earlier
// hour the movement takes the opening's time) and, for an issue, the stock norm; then
// stamps the movement with `moment`, posts it, recalculates the balances from it on and
// gives the material the price (and, with `useBy`, the use-by date) of its latest
// receipt. A refusal changes nothing; a material deleted meanwhile (here or on another
// workstation) is refused as MaterialGone. A database error rolls back every write of
// the step and is thrown (fb::Error); the movement then stays unsaved.
Refusal recordMovement(TDM& dm, MoveKind kind, const QDateTime& moment,
                       const std::optional<QDate>& useBy = std::nullopt);

// The "Принять" of the edit window over the current movement (its counterparty and
// quantity typed): checks the quantity, the date and the stock norm against the
// movement as stored, copies the counterparty into POST_POKU, moves the movement to
// `date` keeping its time of day, posts it and recalculates the balances from the
// earlier of its old and new place, and the price. A refusal leaves the movement in
// edit state unsaved. Throws fb::Error (the step rolled back).
Refusal saveEditedMovement(TDM& dm, const QDate& date);

// The material's balance after the current movement is deleted, and the warning that
// asks for the deletion naming it.
double balanceWithoutMovement(TDM& dm);
QString deletionWarning(double remaining);

// Deletes the current movement and recalculates the balances and the price. Throws
// fb::Error (the step rolled back).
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
// insert state with what was typed. Refuses a balance balanceRefusal refuses. Throws
// fb::Error.
Refusal postNewMaterial(TDM& dm, const QDateTime& now);

// Posts the material being edited in DSetMaterials. A balance changed in the window is
// a stocktake: the material keeps the balance its journal gives, and a correcting
// movement dated `now` (a receipt or an issue of the difference, counterparty
// "Инвентаризация", the material's price) brings it to the counted figure, so later
// movements build on it. Throws fb::Error (nothing written).
Refusal postEditedMaterial(TDM& dm, const QDateTime& now);

}  // namespace warehouse
