// The storekeeper's faults of the stock card, one case each: every balance stays the
// running sum of the material's movements, and the price that of its latest receipt.
#include <QDateTime>

#include "core/fb/statement.h"
#include "core/values.h"
#include "warehouse_fixture.h"

namespace col = zel::col;

namespace warehouse::testing {
namespace {

class LedgerTest : public WarehouseTest {
  protected:
    // A material created in the material window on 17 March 2026 with an opening
    // balance: its opening movement is dated 1 March at 14:25:31.
    QVariant createMaterial(double opening, const QVariant& price = 3.0,
                            const QVariant& norm = QVariant()) {
        dm.DSetMaterials->append();
        dm.DSetMaterials->setValue(col::materials::NAME, QStringLiteral("Картон"));
        dm.DSetMaterials->setValue(col::materials::OSTATOK, opening);
        dm.DSetMaterials->setValue(col::materials::CENA, price);
        dm.DSetMaterials->setValue(col::materials::NORMAZAPASA, norm);
        const QVariant kod = dm.DSetMaterials->value(col::materials::KOD);
        EXPECT_EQ(postNewMaterial(dm, QDateTime(QDate(2026, 3, 17), QTime(14, 25, 31))),
                  Refusal::None);
        dm.refresh({kType, kod, {}, {}});
        return kod;
    }

    QVector<double> cardBalances() { return balances(material_.toInt()); }
    double balance() { return materialBalance(material_.toInt()); }
    double price() {
        return selectValue(QStringLiteral("select CENA from MATERIALS where KOD = %1")
                               .arg(material_.toInt()))
            .toDouble();
    }
    int movementCount() {
        return selectValue(QStringLiteral("select count(*) from MOVE where KOD_MATERIAL = %1")
                               .arg(material_.toInt()))
            .toInt();
    }

    // The edit window's "Принять" over the movement `kod` (after "Да" to the question).
    Refusal edit(const QVariant& kod, const QVariant& quantity, const QDate& date = {}) {
        EXPECT_TRUE(dm.DSetMove->locate(col::move::KOD, kod));
        const bool receipt = movementKind(dm) == MoveKind::Receipt;
        if (quantity.isValid()) {
            dm.DSetMove->setValue(receipt ? col::move::PRIXOD : col::move::RASXOD, quantity);
        }
        const Refusal refusal = saveEditedMovement(
            dm, date.isValid() ? date : dm.DSetMove->value(col::move::DATA).toDate());
        if (refusal != Refusal::None) {
            dm.DSetMove->cancel();
        }
        dm.refresh();
        return refusal;
    }

    void remove(const QVariant& kod) {
        ASSERT_TRUE(dm.DSetMove->locate(col::move::KOD, kod));
        deleteMovement(dm);
        dm.refresh();
    }

    Refusal stocktake(double counted) {
        dm.DSetMaterials->edit();
        dm.DSetMaterials->setValue(col::materials::OSTATOK, counted);
        const Refusal refusal = postEditedMaterial(dm, QDateTime::currentDateTime());
        if (refusal != Refusal::None) {
            dm.DSetMaterials->cancel();
        }
        dm.refresh();
        return refusal;
    }

    QVariant material_;
};

// A receipt of 100 dated last month left the balance at -1: now a movement dated before
// the opening one is refused with the opening date, and one on the opening's day at an
// earlier hour is placed after the opening.
TEST_F(LedgerTest, AMovementBeforeTheOpeningIsRefusedNamingItsDate) {
    material_ = createMaterial(6);
    ASSERT_EQ(cardBalances(), QVector<double>{6});

    Refusal refusal = Refusal::None;
    record(MoveKind::Receipt, 100, QDateTime(QDate(2026, 2, 10), QTime(9, 0)), "Бумторг", 1.0,
           &refusal);
    EXPECT_EQ(refusal, Refusal::BeforeOpening);
    EXPECT_EQ(refusalText(refusal, openingDate(dm, material_)),
              "Дата движения не может быть раньше начального остатка материала (01.03.2026)!");
    EXPECT_EQ(movementCount(), 1);
    EXPECT_EQ(balance(), 6);

    // The opening's day before its hour: counted after the opening.
    record(MoveKind::Receipt, 100, QDateTime(QDate(2026, 3, 1), QTime(9, 0)), "Бумторг", 1.0,
           &refusal);
    EXPECT_EQ(refusal, Refusal::None);
    record(MoveKind::Issue, 7, day(20), QStringLiteral("№ 1 - Альфа"), 1.0, &refusal);
    EXPECT_EQ(refusal, Refusal::None);
    EXPECT_EQ(cardBalances(), (QVector<double>{6, 106, 99}));
    EXPECT_EQ(balance(), 99);

    // Nor may an edit move a later movement before the opening.
    dm.DSetMove->last();
    EXPECT_EQ(edit(dm.DSetMove->value(col::move::KOD), QVariant(), QDate(2026, 2, 28)),
              Refusal::BeforeOpening);
    EXPECT_EQ(cardBalances(), (QVector<double>{6, 106, 99}));
}

// Opening 6, receipt 5, an empty receipt (kept from earlier), receipt 1: deleting the
// receipt of 5 left 6/11/12. No movement restarts the running balance but the first.
TEST_F(LedgerTest, AnEmptyReceiptIsNoNewStartingPoint) {
    material_ = createMaterial(6);
    const QVariant five = record(MoveKind::Receipt, 5, day(5));
    fb::Statement empty(dm.transaction(),
                        QStringLiteral("insert into MOVE (KOD, KOD_MATERIAL, KOD_TIP, DATA, "
                                       "POSTAV, POST_POKU, OSTATOK) values (gen_id(MOVE_KOD_GEN, "
                                       "1), :M, 1, :D, 'Бумторг', 'Бумторг', 11)"));
    empty.setParameter("M", material_);
    empty.setParameter("D", day(6));
    empty.execute();
    record(MoveKind::Receipt, 1, day(7));
    ASSERT_EQ(cardBalances(), (QVector<double>{6, 11, 11, 12}));

    remove(five);
    EXPECT_EQ(cardBalances(), (QVector<double>{6, 6, 7}));
    EXPECT_EQ(balance(), 7);

    // And a new receipt without a quantity is refused.
    Refusal refusal = Refusal::None;
    dm.DSetMove->append();
    dm.DSetMove->setValue(col::move::KOD_TIP, 1);
    dm.DSetMove->setValue(col::move::POSTAV, QStringLiteral("Бумторг"));
    refusal = recordMovement(dm, MoveKind::Receipt, day(8));
    dm.DSetMove->cancel();
    EXPECT_EQ(refusal, Refusal::NoQuantity);
    EXPECT_EQ(movementCount(), 3);
}

// "Остаток" changed in the material window was thrown away by the next movement, and the
// stock check trusted it: now it is a movement of the journal.
TEST_F(LedgerTest, AStocktakeIsAMovementLaterOnesBuildOn) {
    material_ = createMaterial(0, 4.0);
    ASSERT_EQ(stocktake(50), Refusal::None);
    EXPECT_EQ(cardBalances(), (QVector<double>{0, 50}));
    record(MoveKind::Receipt, 1, QDateTime::currentDateTime(), "Бумторг", 4.0);
    EXPECT_EQ(balance(), 51);

    Refusal refusal = Refusal::None;
    record(MoveKind::Issue, 60, QDateTime::currentDateTime(), "№ 1 - Альфа", 1.0, &refusal);
    EXPECT_EQ(refusal, Refusal::BelowStockNorm);
    record(MoveKind::Issue, 40, QDateTime::currentDateTime(), "№ 1 - Альфа", 1.0, &refusal);
    EXPECT_EQ(refusal, Refusal::None);
    EXPECT_EQ(balance(), 11);

    // Counted less: an issue of the difference.
    ASSERT_EQ(stocktake(5), Refusal::None);
    EXPECT_EQ(balance(), 5);
    fb::Statement last(dm.transaction(),
                       QStringLiteral("select KOD_TIP, PRIXOD, RASXOD, POKUP, POST_POKU from MOVE "
                                      "where KOD_MATERIAL = :M order by DATA desc, KOD desc"));
    last.setParameter("M", material_);
    last.open();
    ASSERT_TRUE(last.fetch());
    EXPECT_EQ(last.value(0).toInt(), 2);
    EXPECT_FALSE(last.value(1).isValid());
    EXPECT_EQ(last.value(2).toDouble(), 6);
    EXPECT_EQ(last.value(3).toString(), kStocktake);
    EXPECT_EQ(last.value(4).toString(), kStocktake);
    last.close();
    EXPECT_EQ(price(), 4);

    // Another change of the material leaves the journal alone; a balance no stock can
    // have is refused.
    const int movements = movementCount();
    ASSERT_EQ(stocktake(5), Refusal::None);
    EXPECT_EQ(stocktake(-1), Refusal::BadBalance);
    EXPECT_EQ(stocktake(1e26), Refusal::BadBalance);
    EXPECT_EQ(movementCount(), movements);
    EXPECT_EQ(balance(), 5);
}

// An issue of -100 raised the stock, a receipt of -200 took it below the norm, an issue
// edited from 5 to 500 with 105 in stock gave -395.
TEST_F(LedgerTest, QuantitiesMustBePositiveAndSane) {
    const struct {
        const char* typed;
        Refusal refusal;
    } texts[] = {
        {"", Refusal::NoQuantity},       {"  ", Refusal::NoQuantity},
        {"0", Refusal::BadQuantity},     {"-100", Refusal::BadQuantity},
        {"1e308", Refusal::BadQuantity}, {"1e26", Refusal::BadQuantity},
        {"1e9", Refusal::BadQuantity},   {"abc", Refusal::BadQuantity},
        {"2,5", Refusal::None},          {"999999999", Refusal::None},
        {"1e3", Refusal::None},
    };
    for (const auto& t : texts) {
        SCOPED_TRACE(t.typed);
        EXPECT_EQ(quantityTextRefusal(QString::fromUtf8(t.typed)), t.refusal);
    }

    material_ = createMaterial(100, 3.0, 5.0);
    const struct {
        MoveKind kind;
        double quantity;
    } stored[] = {{MoveKind::Issue, -100},
                  {MoveKind::Receipt, -200},
                  {MoveKind::Receipt, 0},
                  {MoveKind::Issue, 1e26}};
    for (const auto& s : stored) {
        SCOPED_TRACE(s.quantity);
        Refusal refusal = Refusal::None;
        record(s.kind, s.quantity, day(10), "№ 1 - Альфа", 1.0, &refusal);
        EXPECT_EQ(refusal, Refusal::BadQuantity);
        EXPECT_EQ(balance(), 100);
        EXPECT_EQ(movementCount(), 1);
    }

    const QVariant receipt = record(MoveKind::Receipt, 10, day(9));
    const QVariant issue = record(MoveKind::Issue, 5, day(10), "№ 1 - Альфа");
    ASSERT_EQ(balance(), 105);
    const struct {
        const char* name;
        QVariant kod;
        QVariant quantity;
        Refusal refusal;
    } edits[] = {
        {"issue raised to 500", issue, 500.0, Refusal::BelowStockNorm},
        {"issue raised to 106", issue, 106.0, Refusal::BelowStockNorm},
        {"issue made negative", issue, -5.0, Refusal::BadQuantity},
        {"receipt lowered", receipt, 0.5, Refusal::None},
        {"issue down to the norm", issue, 95.5, Refusal::None},
        {"receipt lowered below the norm", receipt, 0.4, Refusal::BelowStockNorm},
        {"issue raised below the norm", issue, 96.0, Refusal::BelowStockNorm},
    };
    for (const auto& e : edits) {
        SCOPED_TRACE(e.name);
        EXPECT_EQ(edit(e.kod, e.quantity), e.refusal);
    }
    ASSERT_TRUE(dm.DSetMove->locate(col::move::KOD, issue));
    dm.DSetMove->setValue(col::move::RASXOD, QVariant());
    EXPECT_EQ(saveEditedMovement(dm, QDate(2026, 3, 10)), Refusal::NoQuantity);
    dm.DSetMove->cancel();
    dm.refresh();
    EXPECT_EQ(cardBalances(), (QVector<double>{100, 100.5, 5}));
    EXPECT_EQ(balance(), 5);
}

// The norm guards the balance as of today as well as the latest one: movements dated
// ahead count only from their day.
TEST_F(LedgerTest, ReDatingAnIssueToTodayIsGuardedByTheNorm) {
    material_ = createMaterial(10);
    const QDateTime ahead(QDate(2099, 6, 1), QTime(10, 0));
    record(MoveKind::Receipt, 5, ahead);
    Refusal refusal = Refusal::None;
    record(MoveKind::Issue, 12, QDateTime::currentDateTime(), "№ 1 - Альфа", 1.0, &refusal);
    EXPECT_EQ(refusal, Refusal::BelowStockNorm) << "today only 10 are in stock";
    const QVariant later = record(MoveKind::Issue, 12, ahead.addDays(1), "№ 1 - Альфа");
    ASSERT_TRUE(later.isValid());
    EXPECT_EQ(balance(), 3);
    EXPECT_EQ(edit(later, QVariant(), QDate::currentDate().addDays(-1)), Refusal::BelowStockNorm);
    EXPECT_EQ(cardBalances(), (QVector<double>{10, 15, 3}));
}

// A back-dated receipt overwrote the price, and deleting or re-dating a receipt did not
// give the right one back.
TEST_F(LedgerTest, ThePriceIsTheLatestReceipts) {
    material_ = createMaterial(0, 3.0);
    const QVariant a = record(MoveKind::Receipt, 1, day(10), "Бумторг", 10.0);
    const QVariant b = record(MoveKind::Receipt, 1, day(5), "Бумторг", 20.0);
    EXPECT_EQ(price(), 10) << "a back-dated receipt keeps the price";
    const QVariant c = record(MoveKind::Receipt, 1, day(15), "Бумторг", 30.0);
    EXPECT_EQ(price(), 30);
    record(MoveKind::Issue, 1, day(16), "№ 1 - Альфа", 99.0);
    EXPECT_EQ(price(), 30) << "an issue's value is no price";
    ASSERT_EQ(edit(c, QVariant(), QDate(2026, 3, 3)), Refusal::None);
    EXPECT_EQ(price(), 10);
    remove(a);
    EXPECT_EQ(price(), 20);
    remove(b);
    EXPECT_EQ(price(), 30);
    remove(c);
    EXPECT_EQ(price(), 3) << "only the opening movement is left";
    EXPECT_EQ(cardBalances(), (QVector<double>{0, -1}));
}

TEST_F(LedgerTest, AUseByDateComesOnlyWithTheLatestReceipt) {
    material_ = createMaterial(0);
    const auto receive = [&](int d, const QDate& useBy) {
        dm.DSetMove->append();
        dm.DSetMove->setValue(col::move::KOD_TIP, 1);
        dm.DSetMove->setValue(col::move::PRIXOD, 1);
        dm.DSetMove->setValue(col::move::POSTAV, QStringLiteral("Бумторг"));
        ASSERT_EQ(recordMovement(dm, MoveKind::Receipt, day(d), useBy), Refusal::None);
        dm.refresh();
    };
    receive(10, QDate(2027, 5, 1));
    receive(4, QDate(2026, 9, 1));
    EXPECT_EQ(
        selectValue(
            QStringLiteral("select DATAGODN from MATERIALS where KOD = %1").arg(material_.toInt()))
            .toDate(),
        QDate(2027, 5, 1));
}

TEST_F(LedgerTest, TheDeletionWarningNamesTheBalanceThatResults) {
    material_ = createMaterial(2);
    const QVariant receipt = record(MoveKind::Receipt, 10, day(5));
    record(MoveKind::Issue, 7, day(6), "№ 1 - Альфа");
    ASSERT_TRUE(dm.DSetMove->locate(col::move::KOD, receipt));
    EXPECT_EQ(balanceWithoutMovement(dm), -5);
    EXPECT_EQ(deletionWarning(-5),
              "При этом будет пересчитана карточка материала?\n"
              "Остаток материала после удаления: -5");
    remove(receipt);
    EXPECT_EQ(cardBalances(), (QVector<double>{2, -5}));
}

TEST_F(LedgerTest, AFailedWriteIsToldInRussianWithTheServersText) {
    const QString conflict = "deadlock\n-update conflicts with concurrent update\n";
    EXPECT_TRUE(isWriteConflict(conflict));
    EXPECT_FALSE(isWriteConflict("arithmetic exception"));
    EXPECT_EQ(failedWriteText(conflict, true),
              "Материал в это время изменен на другом рабочем месте. Запись не сохранена.\n"
              "Данные материала перечитаны: проверьте их и нажмите \"Принять\" еще раз.\n\n"
              "deadlock\n-update conflicts with concurrent update");
    EXPECT_TRUE(failedWriteText("arithmetic exception", false)
                    .startsWith("База данных отказала в записи. Запись не сохранена.\n"
                                "Данные материала перечитать не удалось."));
}

}  // namespace
}  // namespace warehouse::testing
