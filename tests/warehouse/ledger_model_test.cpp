// Random sequences of receipts, issues, edits of date and quantity, deletions and
// stocktakes, applied through the rules the windows use, against a plain list of
// movements kept here: after every step every balance is the running sum of the list,
// the price is the latest receipt's, and nothing the stock norm forbids was accepted.
#include <QDateTime>
#include <algorithm>
#include <random>
#include <vector>

#include "core/fb/statement.h"
#include "warehouse_fixture.h"

namespace col = zel::col;

namespace warehouse::testing {
namespace {

// One movement of the model; kod 0 marks a receipt or issue not yet saved, until the database's
// key replaces it.
struct PlainMovement {
    QDateTime moment;
    int kod = 0;
    bool receipt = true;
    double quantity = 0;  // 0 for the opening movement
    // The receipt price; settlePrice copies it from the latest receipt.
    double price = 0;
};

// The journal as a list: sorted by moment and key, balances counted from `base`.
struct PlainLedger {
    // The opening balance, carried by the opening movement whose quantity is 0.
    double base = 0;
    // A norm of 0 is stored as NULL, and the model then still refuses levels lowered below 0.
    double norm = 0;
    double price = 0;
    std::vector<PlainMovement> movements;

    void sort() {
        // Equal moments fall back to the key, as the database's order by DATA, KOD does, so the
        // lower key comes first.
        std::sort(movements.begin(), movements.end(), [](const auto& a, const auto& b) {
            return a.moment != b.moment ? a.moment < b.moment : a.kod < b.kod;
        });
    }
    static double change(const PlainMovement& m) { return m.receipt ? m.quantity : -m.quantity; }
    // Balance after each movement: base 6 with a receipt of 5 and then an issue of 7 gives 11, 4.
    std::vector<double> balances() const {
        std::vector<double> result;
        double running = base;
        for (const PlainMovement& m : movements) {
            running += change(m);
            result.push_back(running);
        }
        return result;
    }
    double latest() const { return movements.empty() ? base : balances().back(); }
    // Balance as of `now`: movements dated ahead, such as those in 2099, are not counted yet.
    double current(const QDateTime& now) const {
        double running = base;
        for (const PlainMovement& m : movements) {
            if (m.moment <= now) {
                running += change(m);
            }
        }
        return running;
    }
    // Whether the list after a change lowers a level below the norm.
    bool lowersBelowNorm(const PlainLedger& after, const QDateTime& now) const {
        // A level counts only if it falls and ends below the norm: with norm 5, 10 to 3 and 4 to 3
        // are refused, while 3 to 4 and 10 to 6 are accepted.
        const auto below = [&](double before, double then) { return then < before && then < norm; };
        return below(latest(), after.latest()) || below(current(now), after.current(now));
    }
    // A movement may not come before the first one; on the first one's day it takes the
    // first one's time.
    bool place(QDateTime& moment, int exceptKod) const {
        // The first movement other than the one being edited; exceptKod 0 for a new movement
        // matches no saved one.
        const auto first = std::find_if(movements.begin(), movements.end(),
                                        [&](const PlainMovement& m) { return m.kod != exceptKod; });
        // Accepted unchanged when no other movement exists, when the edited movement is itself the
        // first, or when it comes at or after the first.
        if (first == movements.end() || (exceptKod != 0 && movements.front().kod == exceptKod) ||
            moment >= first->moment) {
            return true;
        }
        // An earlier day is refused.
        if (moment.date() < first->moment.date()) {
            return false;
        }
        // Same day, earlier hour: with the first at 1 March 14:25:31, 09:00 on 1 March becomes
        // 14:25:31, and the key order then puts it after the first.
        moment = first->moment;
        return true;
    }
    void settlePrice() {
        // Walks back from the latest movement; with no receipt left the price is kept as it was.
        for (auto m = movements.rbegin(); m != movements.rend(); ++m) {
            if (m->receipt) {
                price = m->price;
                return;
            }
        }
    }
    PlainMovement* find(int kod) {
        for (PlainMovement& m : movements) {
            if (m.kod == kod) {
                return &m;
            }
        }
        return nullptr;
    }
};

class LedgerModelTest : public WarehouseTest {
  protected:
    // Reseeded per sequence, so each sequence can be repeated from its number alone.
    std::mt19937 random;

    int uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); }
    // 0.5 to 20 in steps of 0.5.
    double quantity() { return uniform(1, 40) / 2.0; }
    // Mostly within the two months after the opening, sometimes the month before it,
    // sometimes far ahead.
    QDateTime someMoment() {
        // 0 gives February 2026, before the opening, to test refusals; 1 gives 2099, ahead of
        // today, so only the latest balance counts; 2 to 9 give a day up to 60 days after 1 March
        // 2026.
        const int where = uniform(0, 9);
        const QDate date = where == 0   ? QDate(2026, 2, uniform(1, 28))
                           : where == 1 ? QDate(2099, 1, uniform(1, 28))
                                        : QDate(2026, 3, 1).addDays(uniform(0, 60));
        return QDateTime(date, QTime(uniform(8, 18), 0));
    }

    // The material's largest movement key, used to learn the key of a movement the rules inserted.
    int lastKod(const QVariant& material) {
        return selectValue(QStringLiteral("select max(KOD) from MOVE where KOD_MATERIAL = %1")
                               .arg(material.toInt()))
            .toInt();
    }

    // Compares the stored journal with the model position by position: key and OSTATOK of each
    // MOVE row in DATA, KOD order, then the material's OSTATOK and CENA.
    void compare(const QVariant& material, const PlainLedger& plain) {
        fb::Statement select(dm.transaction(),
                             QStringLiteral("select KOD, OSTATOK from MOVE where KOD_MATERIAL = "
                                            ":M order by DATA, KOD"));
        select.setParameter("M", material);
        select.open();
        const std::vector<double> expected = plain.balances();
        size_t i = 0;
        while (select.fetch()) {
            // Stops before indexing past the model if the database holds more rows.
            ASSERT_LT(i, plain.movements.size());
            EXPECT_EQ(select.value(0).toInt(), plain.movements[i].kod) << "position " << i;
            EXPECT_DOUBLE_EQ(select.value(1).toDouble(), expected[i]) << "position " << i;
            ++i;
        }
        EXPECT_EQ(i, plain.movements.size());
        fb::Statement stored(dm.transaction(),
                             QStringLiteral("select OSTATOK, CENA from MATERIALS where KOD = :M"));
        stored.setParameter("M", material);
        stored.execute();
        // A material whose movements were all deleted must show 0, matching the base reset in
        // step.
        EXPECT_DOUBLE_EQ(stored.value(0).toDouble(), plain.movements.empty() ? 0 : plain.latest());
        EXPECT_DOUBLE_EQ(stored.value(1).toDouble(), plain.price);
    }

    // One random step on both the database and the list.
    void step(const QVariant& material, PlainLedger& plain) {
        const QDateTime now = QDateTime::currentDateTime();
        // An empty list forces a receipt; otherwise 0–1 give a receipt, 2–3 an issue, 4 a re-date,
        // 5–6 a quantity edit, 7–8 a deletion and 9 a stocktake.
        const int what = plain.movements.empty() ? 0 : uniform(0, 9);
        // Changes go to a copy, so a refused step leaves the model as it was.
        PlainLedger after = plain;
        if (what <= 3) {  // a receipt or an issue
            const bool receipt = what <= 1;
            PlainMovement m{someMoment(), 0, receipt, quantity(), double(uniform(0, 50))};
            bool expected = after.place(m.moment, 0);
            after.movements.push_back(m);
            after.sort();
            // Only issues are checked against the norm, comparing the model before the change with
            // the one after.
            expected = expected && (receipt || !plain.lowersBelowNorm(after, now));
            Refusal refusal = Refusal::None;
            const QVariant kod =
                record(receipt ? MoveKind::Receipt : MoveKind::Issue, m.quantity, m.moment,
                       receipt ? QStringLiteral("Бумторг") : QStringLiteral("№ 1 - Альфа"), m.price,
                       &refusal);
            // The database must refuse exactly when the model predicts a refusal; a mismatch
            // prints the refusal code.
            ASSERT_EQ(refusal == Refusal::None, expected) << int(refusal);
            if (expected) {
                // The new movement, still keyed 0, gets the database's key and is sorted again,
                // since the key breaks ties between equal moments.
                after.find(0)->kod = kod.toInt();
                after.sort();
                if (receipt) {
                    after.settlePrice();
                }
                plain = after;
            }
            return;
        }
        PlainMovement& chosen = after.movements[uniform(0, int(after.movements.size()) - 1)];
        const int kod = chosen.kod;
        ASSERT_TRUE(dm.DSetMove->locate(col::move::KOD, kod));
        if (what <= 6) {  // an edit of the date or of the quantity
            // The opening movement has no quantity to edit, so it is always re-dated.
            const bool opening = chosen.quantity == 0;
            const bool redate = opening || what == 4;
            const QDate date = redate ? someMoment().date() : chosen.moment.date();
            // A re-date keeps the movement's time of day; place may still move it to the first
            // movement's time.
            QDateTime moment(date, chosen.moment.time());
            bool expected = after.place(moment, kod);
            chosen.moment = moment;
            if (!redate) {
                chosen.quantity = quantity();
                dm.DSetMove->setValue(chosen.receipt ? col::move::PRIXOD : col::move::RASXOD,
                                      chosen.quantity);
            }
            after.sort();
            // Re-dating a receipt can change which receipt is the latest.
            after.settlePrice();
            expected = expected && !plain.lowersBelowNorm(after, now);
            const Refusal refusal = saveEditedMovement(dm, date);
            ASSERT_EQ(refusal == Refusal::None, expected) << int(refusal);
            // Cancelling drops the values set on DSetMove before the refresh.
            if (refusal != Refusal::None) {
                dm.DSetMove->cancel();
            } else {
                plain = after;
            }
        } else if (what <= 8) {  // a deletion
            // Deletions are not checked against the norm, so the model applies every deletion.
            deleteMovement(dm);
            after.movements.erase(std::find_if(after.movements.begin(), after.movements.end(),
                                               [&](const auto& m) { return m.kod == kod; }));
            if (after.movements.empty()) {
                // An emptied list starts from 0, as compare expects the stored balance to be.
                after.base = 0;
            }
            after.settlePrice();
            plain = after;
        } else {  // a stocktake
            // A whole count from 0 to 60 typed into the material's balance.
            const double counted = uniform(0, 60);
            dm.DSetMaterials->edit();
            dm.DSetMaterials->setValue(col::materials::OSTATOK, counted);
            ASSERT_EQ(postEditedMaterial(dm, now), Refusal::None);
            // With 11 in stock and 5 counted, an issue of 6 is journaled; an equal count journals
            // nothing.
            const double difference = counted - plain.latest();
            if (difference != 0) {
                // The journal gets a movement at now without milliseconds, with the key just
                // inserted and the current price, as a receipt or an issue by the sign of the
                // difference.
                PlainMovement m{
                    QDateTime(now.date(),
                              QTime(now.time().hour(), now.time().minute(), now.time().second())),
                    lastKod(material), difference > 0, std::abs(difference), plain.price};
                // A stocktake is never refused: it is counted after the first movement.
                m.moment = std::max(m.moment, plain.movements.front().moment);
                plain.movements.push_back(m);
                plain.sort();
                plain.settlePrice();
            }
        }
        dm.refresh();
    }
};

TEST_F(LedgerModelTest, EveryBalanceIsTheRunningSumOfAPlainList) {
    // 200 sequences of 10 steps each.
    constexpr int kSequences = 200;
    constexpr int kSteps = 10;
    // Two of the four entries are 0, so about half the sequences store no norm.
    const double norms[] = {0, 0, 5, 10};
    for (int sequence = 0; sequence < kSequences; ++sequence) {
        SCOPED_TRACE(::testing::Message() << "sequence " << sequence);
        random.seed(sequence);
        PlainLedger plain;
        plain.base = uniform(0, 30);
        plain.norm = norms[uniform(0, 3)];
        plain.price = uniform(1, 9);

        dm.DSetMaterials->append();
        dm.DSetMaterials->setValue(col::materials::NAME, QStringLiteral("Образец"));
        dm.DSetMaterials->setValue(col::materials::OSTATOK, plain.base);
        dm.DSetMaterials->setValue(col::materials::CENA, plain.price);
        dm.DSetMaterials->setValue(col::materials::NORMAZAPASA,
                                   plain.norm > 0 ? QVariant(plain.norm) : QVariant());
        const QVariant material = dm.DSetMaterials->value(col::materials::KOD);
        // The creation time passed to postNewMaterial; openingMoment derives the opening
        // movement's moment from it.
        const QDateTime created(QDate(2026, 3, 17), QTime(14, 25, 31));
        ASSERT_EQ(postNewMaterial(dm, created), Refusal::None);
        dm.refresh({kType, material, {}, {}});
        // The model's opening movement: quantity 0, keyed by the key postNewMaterial just
        // inserted.
        plain.movements.push_back(
            {openingMoment(created), lastKod(material), true, 0, plain.price});

        for (int s = 0; s < kSteps; ++s) {
            SCOPED_TRACE(::testing::Message() << "step " << s);
            ASSERT_NO_FATAL_FAILURE(step(material, plain));
            ASSERT_NO_FATAL_FAILURE(compare(material, plain));
            // The first failing step ends the test, so one divergence does not cascade into every
            // later comparison.
            if (HasFailure()) {
                return;
            }
        }
    }
}

}  // namespace
}  // namespace warehouse::testing
