/*
 * Reads and rewrites the stock journal of one material: the MOVE rows ordered by DATA, then KOD.
 * Each row's OSTATOK is the running balance after it, and MATERIALS.OSTATOK holds the latest
 * balance. readLedger gathers the stored balance, the norm, the opening point and the latest and
 * current levels. levelsAfter and breaksStockNorm predict the levels after a removed or added
 * entry and whether the norm is broken. rebalance recomputes the running balances from a point
 * onwards and writes back only the ones that differ. Every statement runs in dm.transaction().
 */
#include "warehouse/ledger.h"

#include <QVector>
#include <utility>

#include "core/fb/statement.h"
#include "core/values.h"
#include "warehouse/dm.h"

namespace warehouse {

namespace {

// A statement about one material, its key bound as MATERIAL.
class MaterialStatement : public fb::Statement {
  public:
    MaterialStatement(TDM& dm, const char* sql, const QVariant& materialKod)
        : fb::Statement(dm.transaction(), QString::fromLatin1(sql)) {
        setParameter(QStringLiteral("MATERIAL"), materialKod);
    }
};

// The balance of the movement just before `point` in the journal.
std::optional<double> balanceBefore(TDM& dm, const QVariant& materialKod,
                                    const JournalPoint& point) {
    // The descending journal index reads this from the point backwards, whatever the
    // length of the journal.
    fb::Statement before(dm.transaction(),
                         QStringLiteral("select first 1 OSTATOK from MOVE "
                                        "where KOD_MATERIAL = :MATERIAL and DATA <= :MOMENT "
                                        "and (DATA < :MOMENT or KOD < :KOD) "
                                        "order by KOD_MATERIAL desc, DATA desc, KOD desc"));
    // A row comes before `point` when it is earlier in time, or at the same moment with a smaller
    // KOD, which is the order comesBefore uses.
    before.setParameter(QStringLiteral("MATERIAL"), materialKod);
    before.setParameter(QStringLiteral("MOMENT"), point.moment);
    before.setParameter(QStringLiteral("KOD"), point.kod);
    before.open();
    // No earlier row gives nullopt, and the caller then falls back on its base.
    if (!before.fetch()) {
        return std::nullopt;
    }
    return before.value(0).toDouble();
}

}  // namespace

// Moments decide first, and ties are broken by KOD compared as 64-bit integers. For example, two
// movements at the same moment with KOD 9 and 12 put 9 first.
bool comesBefore(const JournalPoint& a, const JournalPoint& b) {
    if (a.moment != b.moment) {
        return a.moment < b.moment;
    }
    return a.kod.toLongLong() < b.kod.toLongLong();
}

// `latest` counts every entry, while `current` counts only those dated at or before `now`. For
// example, before = {latest 50, current 40}, removing a future entry of +10 and adding a past one
// of -5 gives latest 35 and current 35.
StockLevels levelsAfter(const StockLevels& before, const QDateTime& now,
                        const std::optional<Entry>& removed, const std::optional<Entry>& added) {
    StockLevels after = before;
    if (removed) {
        after.latest -= removed->change;
        if (removed->moment <= now) {
            after.current -= removed->change;
        }
    }
    if (added) {
        after.latest += added->change;
        if (added->moment <= now) {
            after.current += added->change;
        }
    }
    return after;
}

// A missing norm counts as 0. A level breaks the norm only if it drops and ends below the floor,
// so raising a level that is already low is allowed. With norm 10, latest 12 → 8 breaks it, but 5
// → 7 does not.
bool breaksStockNorm(const QVariant& norm, const StockLevels& before, const StockLevels& after) {
    const double floor = norm.isValid() ? norm.toDouble() : 0.0;
    return (after.latest < before.latest && after.latest < floor) ||
           (after.current < before.current && after.current < floor);
}

Ledger readLedger(TDM& dm, const QVariant& materialKod, const QDateTime& now) {
    Ledger ledger;
    MaterialStatement material(
        dm, "select OSTATOK, NORMAZAPASA from MATERIALS where KOD = :MATERIAL", materialKod);
    material.execute();
    const double kept = material.value(0).toDouble();
    ledger.norm = material.value(1);

    MaterialStatement first(dm,
                            "select first 1 KOD, DATA, PRIXOD, RASXOD, OSTATOK from MOVE "
                            "where KOD_MATERIAL = :MATERIAL order by KOD_MATERIAL, DATA, KOD",
                            materialKod);
    first.open();
    // With no movements, the stored balance serves as the base and as both levels, and `opening`
    // stays unset.
    if (!first.fetch()) {
        ledger.base = kept;
        ledger.levels = {kept, kept};
        return ledger;
    }
    ledger.opening = JournalPoint{first.value(1).toDateTime(), first.value(0)};
    // The base is the balance before the first movement, undone from its stored OSTATOK. For
    // example, OSTATOK 30 after a receipt of 20 and no issue gives base 10.
    ledger.base = first.value(4).toDouble() - first.value(2).toDouble() + first.value(3).toDouble();
    first.close();

    MaterialStatement last(dm,
                           "select first 1 OSTATOK from MOVE where KOD_MATERIAL = :MATERIAL "
                           "order by KOD_MATERIAL desc, DATA desc, KOD desc",
                           materialKod);
    last.open();
    // The fetch result is not checked, since the first query has already found a row.
    last.fetch();
    ledger.levels.latest = last.value(0).toDouble();
    last.close();

    MaterialStatement current(dm,
                              "select first 1 OSTATOK from MOVE where KOD_MATERIAL = :MATERIAL "
                              "and DATA <= :NOW order by KOD_MATERIAL desc, DATA desc, KOD desc",
                              materialKod);
    current.setParameter(QStringLiteral("NOW"), now);
    current.open();
    // If every movement is dated after `now`, the current level is the base.
    ledger.levels.current = current.fetch() ? current.value(0).toDouble() : ledger.base;
    return ledger;
}

void rebalance(TDM& dm, const QVariant& materialKod, double base,
               const std::optional<JournalPoint>& from) {
    // Without `from`, or when no row comes before it, the walk starts from `base`.
    double balance = base;
    std::optional<double> previous;
    if (from) {
        previous = balanceBefore(dm, materialKod, *from);
        if (previous) {
            balance = *previous;
        }
    }

    // With `from`, rows are taken from its moment on. Rows at that same moment with a smaller KOD
    // are skipped in the loop below.
    MaterialStatement later(dm,
                            from
                                ? "select KOD, DATA, PRIXOD, RASXOD, OSTATOK from MOVE "
                                  "where KOD_MATERIAL = :MATERIAL and DATA >= :MOMENT "
                                  "order by KOD_MATERIAL, DATA, KOD"
                                : "select KOD, DATA, PRIXOD, RASXOD, OSTATOK from MOVE "
                                  "where KOD_MATERIAL = :MATERIAL order by KOD_MATERIAL, DATA, KOD",
                            materialKod);
    if (from) {
        later.setParameter(QStringLiteral("MOMENT"), from->moment);
    }
    later.open();
    QVector<std::pair<QVariant, double>> changed;
    bool any = false;
    while (later.fetch()) {
        const JournalPoint here{later.value(1).toDateTime(), later.value(0)};
        if (from && comesBefore(here, *from)) {
            continue;  // the same moment, an earlier key: counted in `previous`
        }
        any = true;
        balance += later.value(2).toDouble() - later.value(3).toDouble();
        const QVariant stored = later.value(4);
        // Only rows whose stored balance is missing or differs are collected. They are updated
        // after the reading cursor is closed.
        if (!stored.isValid() || stored.toDouble() != balance) {
            changed.append({here.kod, balance});
        }
    }
    later.close();

    fb::Statement update(dm.transaction(),
                         QStringLiteral("update MOVE set OSTATOK = :OSTATOK where KOD = :KOD"));
    for (const auto& [kod, value] : changed) {
        update.setParameter(QStringLiteral("OSTATOK"), value);
        update.setParameter(QStringLiteral("KOD"), kod);
        update.execute();
    }
    // Without any movement at all the material holds nothing.
    const double latest = any ? balance : (previous ? *previous : 0.0);
    // MATERIALS.OSTATOK ends equal to the last running balance computed.
    MaterialStatement material(dm, "update MATERIALS set OSTATOK = :OSTATOK where KOD = :MATERIAL",
                               materialKod);
    material.setParameter(QStringLiteral("OSTATOK"), latest);
    material.execute();
}

// Finds the latest row with KOD_TIP 1 in journal order and writes its price to MATERIALS.CENA,
// with an empty price written as 0, then returns its KOD. With no such row the material is left
// alone and an invalid QVariant is returned.
QVariant settlePrice(TDM& dm, const QVariant& materialKod) {
    MaterialStatement receipt(dm,
                              "select first 1 KOD, CENA from MOVE "
                              "where KOD_MATERIAL = :MATERIAL and KOD_TIP = 1 "
                              "order by KOD_MATERIAL desc, DATA desc, KOD desc",
                              materialKod);
    receipt.open();
    if (!receipt.fetch()) {
        return QVariant();
    }
    const QVariant kod = receipt.value(0);
    const double price = receipt.value(1).isValid() ? receipt.value(1).toDouble() : 0.0;
    receipt.close();
    MaterialStatement material(dm, "update MATERIALS set CENA = :CENA where KOD = :MATERIAL",
                               materialKod);
    material.setParameter(QStringLiteral("CENA"), price);
    material.execute();
    return kod;
}

// Rewrites OSTATOK with its own value. The value does not change, but the material row is updated
// within dm.transaction().
void claimMaterial(TDM& dm, const QVariant& materialKod) {
    MaterialStatement(dm, "update MATERIALS set OSTATOK = OSTATOK where KOD = :MATERIAL",
                      materialKod)
        .execute();
}

}  // namespace warehouse
