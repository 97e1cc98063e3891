#pragma once

#include <QDateTime>
#include <QVariant>
#include <optional>

namespace warehouse {

class TDM;

// The place of a movement in a material's journal: by date, then by key.
struct JournalPoint {
    QDateTime moment;
    QVariant kod;
};

// Whether `a` comes before `b` in the journal.
bool comesBefore(const JournalPoint& a, const JournalPoint& b);

// The balances the stock norm protects: after the latest movement (the material's
// balance) and as of now (lower or higher when movements are dated ahead).
struct StockLevels {
    double latest = 0;
    double current = 0;
};

// One movement as it counts in the balance: its moment and its receipt less its issue.
struct Entry {
    QDateTime moment;
    double change = 0;
};

// The levels after a movement `removed` goes and a movement `added` comes (either may be
// absent: a new movement, a deletion; both for an edit).
StockLevels levelsAfter(const StockLevels& before, const QDateTime& now,
                        const std::optional<Entry>& removed, const std::optional<Entry>& added);

// Whether a change from `before` to `after` breaks the stock norm (empty counts as 0):
// a level that goes down may not end below it. A level that rises or stays is never
// refused, so a material already below its norm can still be corrected.
bool breaksStockNorm(const QVariant& norm, const StockLevels& before, const StockLevels& after);

// What the journal of one material looks like before a change, read in the data
// module's transaction.
struct Ledger {
    // The amount the running balance starts from: what the opening movement found in
    // stock (its balance less its own receipt plus its own issue), or the material's
    // balance while it has no movements.
    double base = 0;
    StockLevels levels;
    // The opening movement: the first of the material, absent without movements.
    std::optional<JournalPoint> opening;
    QVariant norm;
};

// Throws fb::Error.
Ledger readLedger(TDM& dm, const QVariant& materialKod, const QDateTime& now);

// Recomputes the running balances of one material's movements from `from` on (the first
// movement a change affects; absent: from the first movement): each OSTATOK is the
// previous one plus its receipt minus its issue, the first one `base` plus its own, and
// the material's OSTATOK becomes that of its latest movement, 0 without movements. Only
// balances that change are written. Writes in the data module's transaction. Throws
// fb::Error.
void rebalance(TDM& dm, const QVariant& materialKod, double base,
               const std::optional<JournalPoint>& from);

// Gives the material the price of its latest receipt by date (an empty price counts as
// 0); a material without receipts keeps its price. Returns the key of that receipt
// (invalid when there is none). Throws fb::Error.
QVariant settlePrice(TDM& dm, const QVariant& materialKod);

// Locks the material's row for this transaction, so that a write of another workstation
// is met before anything of the step is written. Throws fb::Error (a conflict).
void claimMaterial(TDM& dm, const QVariant& materialKod);

}  // namespace warehouse
