#include <QDateTime>

#include "core/fb/connection.h"
#include "core/fb/error.h"
#include "core/fb/transaction.h"
#include "warehouse/card_query.h"
#include "warehouse/movement_details.h"
#include "warehouse_fixture.h"

namespace col = zel::col;

namespace warehouse::testing {
namespace {

// Moves the card to the movement `kod` and changes its quantity and, optionally, its
// date, as the edit window's "Принять" with "Да" to the recalculation question does.
void editMovement(TDM& dm, const QVariant& kod, const QVariant& quantity, const QDate& date = {}) {
    ASSERT_TRUE(dm.DSetMove->locate(col::move::KOD, kod));
    const bool receipt = movementKind(dm) == MoveKind::Receipt;
    if (quantity.isValid()) {
        dm.DSetMove->setValue(receipt ? col::move::PRIXOD : col::move::RASXOD, quantity);
    }
    ASSERT_EQ(saveEditedMovement(
                  dm, date.isValid() ? date : dm.DSetMove->value(col::move::DATA).toDate()),
              Refusal::None);
    dm.refresh();
}

void deleteCurrent(TDM& dm, const QVariant& kod) {
    ASSERT_TRUE(dm.DSetMove->locate(col::move::KOD, kod));
    deleteMovement(dm);
    dm.refresh();
}

// R1 receipt 10, I1 issue 4, R2 receipt 5; then I1 becomes 6; then R1 goes.
TEST_F(WarehouseTest, RunningBalancesFollowEveryReceiptIssueEditAndDeletion) {
    const QVariant r1 = record(MoveKind::Receipt, 10, day(10));
    const QVariant i1 = record(MoveKind::Issue, 4, day(11), QStringLiteral("№ 1 - Альфа"));
    record(MoveKind::Receipt, 5, day(12));
    const struct {
        const char* step;
        std::function<void()> action;
        QVector<double> balances;
        double material;
    } steps[] = {
        {"as recorded", [] {}, {10, 6, 11}, 11},
        {"I1 changed to 6", [&] { editMovement(dm, i1, 6.0); }, {10, 4, 9}, 9},
        {"R1 deleted", [&] { deleteCurrent(dm, r1); }, {-6, -1}, -1},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.step);
        s.action();
        EXPECT_EQ(balances(), s.balances);
        EXPECT_EQ(materialBalance(), s.material);
    }
}

TEST_F(WarehouseTest, BackDatedReceiptAndDateEditCorrectEveryLaterBalance) {
    record(MoveKind::Receipt, 100, day(10));
    const QVariant issue = record(MoveKind::Issue, 30, day(20), QStringLiteral("№ 1 - Альфа"));
    record(MoveKind::Receipt, 50, day(30));
    ASSERT_EQ(balances(), (QVector<double>{100, 70, 120}));

    // A receipt dated between the first two movements.
    record(MoveKind::Receipt, 7, day(15));
    EXPECT_EQ(balances(), (QVector<double>{100, 107, 77, 127}));
    EXPECT_EQ(materialBalance(), 127);

    // The issue moved before the receipt of 7.
    editMovement(dm, issue, QVariant(), QDate(2026, 3, 12));
    EXPECT_EQ(balances(), (QVector<double>{100, 70, 77, 127}));
    EXPECT_EQ(materialBalance(), 127);
    EXPECT_EQ(dm.DSetMaterials->asDouble(col::materials::OSTATOK), 127);
    // The time of day stays as recorded.
    EXPECT_EQ(selectValue(QStringLiteral("select DATA from MOVE where KOD = %1").arg(issue.toInt()))
                  .toDateTime(),
              QDateTime(QDate(2026, 3, 12), QTime(12, 0)));
}

// The database refuses the material's new balance: the movement keeps what it had, and so
// does every balance, whether it was changed or deleted.
TEST_F(WarehouseTest, ARefusedRecalculationTakesTheChangeOrTheDeletionBack) {
    const QVariant receipt = record(MoveKind::Receipt, 10, day(10));
    record(MoveKind::Issue, 4, day(11), QStringLiteral("№ 1 - Альфа"));
    execute("create exception BALANCE_REFUSED 'refused'");
    execute(
        "create trigger BALANCE_REFUSE for MATERIALS before update as begin "
        "exception BALANCE_REFUSED; end");
    dm.refresh();

    ASSERT_TRUE(dm.DSetMove->locate(col::move::KOD, receipt));
    dm.DSetMove->setValue(col::move::PRIXOD, 20);
    EXPECT_THROW(saveEditedMovement(dm, QDate(2026, 3, 10)), fb::Error);
    dm.refresh();
    EXPECT_EQ(selectValue("select PRIXOD from MOVE where KOD = " + receipt.toString()).toDouble(),
              10);
    EXPECT_EQ(balances(), (QVector<double>{10, 6}));

    ASSERT_TRUE(dm.DSetMove->locate(col::move::KOD, receipt));
    EXPECT_THROW(deleteMovement(dm), fb::Error);
    dm.refresh();
    EXPECT_EQ(balances(), (QVector<double>{10, 6}));
    EXPECT_EQ(materialBalance(), 6);
}

TEST_F(WarehouseTest, DeletingTheOnlyMovementLeavesANilBalance) {
    const QVariant only = record(MoveKind::Receipt, 8, day(3));
    ASSERT_EQ(materialBalance(), 8);
    deleteCurrent(dm, only);
    EXPECT_EQ(materialBalance(), 0);
    EXPECT_TRUE(balances().isEmpty());
}

// Deleting an early movement while the card shows a narrower period still corrects the
// movements outside it.
TEST_F(WarehouseTest, RecalculationIgnoresTheCardsFilter) {
    const QVariant first = record(MoveKind::Receipt, 10, day(1));
    record(MoveKind::Receipt, 10, day(20));
    record(MoveKind::Issue, 5, day(25), QStringLiteral("№ 1 - Альфа"));
    applyCardQuery(*dm.DSetMove, {QDate(2026, 3, 1), QDate(2026, 3, 2), QString(), QString()});
    ASSERT_EQ(dm.DSetMove->recordCount(), 1);
    deleteCurrent(dm, first);
    EXPECT_EQ(balances(), (QVector<double>{10, 5}));
    EXPECT_EQ(materialBalance(), 5);
}

TEST_F(WarehouseTest, ReceiptSetsPriceAndUseByDate) {
    execute("update MATERIALS set OSTATOK = 3 where KOD = 1");
    dm.refresh();
    dm.DSetMove->append();
    dm.DSetMove->setValue(col::move::KOD_TIP, 1);
    dm.DSetMove->setValue(col::move::PRIXOD, 7);
    dm.DSetMove->setValue(col::move::POSTAV, QStringLiteral("Бумторг"));
    dm.DSetMove->setValue(col::move::CENA, 12.5);
    ASSERT_EQ(recordMovement(dm, MoveKind::Receipt, day(4), QDate(2027, 1, 31)), Refusal::None);
    dm.refresh();
    EXPECT_EQ(balances(), QVector<double>{10});
    EXPECT_EQ(materialBalance(), 10);
    EXPECT_EQ(selectValue("select CENA from MATERIALS where KOD = 1").toDouble(), 12.5);
    EXPECT_EQ(selectValue("select DATAGODN from MATERIALS where KOD = 1").toDateTime().date(),
              QDate(2027, 1, 31));
    EXPECT_EQ(selectValue("select POST_POKU from MOVE").toString(), QStringLiteral("Бумторг"));

    // A later receipt without a price sets the price to 0.
    record(MoveKind::Receipt, 1, day(5), QStringLiteral("Бумторг"), QVariant());
    EXPECT_EQ(selectValue("select CENA from MATERIALS where KOD = 1").toDouble(), 0);
}

TEST_F(WarehouseTest, StockNormAndMissingCounterpartyAreRefused) {
    const struct {
        const char* name;
        double balance;
        QVariant norm;
        MoveKind kind;
        double quantity;
        QString counterparty;
        Refusal refusal;
        double balanceAfter;
    } cases[] = {
        {"issue down to the norm", 10, 5.0, MoveKind::Issue, 5, "№ 1 - Альфа", Refusal::None, 5},
        {"issue below the norm", 10, 5.0, MoveKind::Issue, 6, "№ 1 - Альфа",
         Refusal::BelowStockNorm, 10},
        {"no norm, nothing in stock", 0, QVariant(), MoveKind::Issue, 1, "№ 1 - Альфа",
         Refusal::BelowStockNorm, 0},
        {"issue without recipient", 10, QVariant(), MoveKind::Issue, 1, "", Refusal::NoRecipient,
         10},
        {"receipt without supplier", 10, QVariant(), MoveKind::Receipt, 1, "", Refusal::NoSupplier,
         10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        execute("delete from MOVE");
        fb::Statement set(dm.transaction(), QStringLiteral("update MATERIALS set OSTATOK = "
                                                           ":B, NORMAZAPASA = :N where KOD = 1"));
        set.setParameter("B", c.balance);
        set.setParameter("N", c.norm);
        set.execute();
        dm.refresh();
        Refusal refusal = Refusal::None;
        record(c.kind, c.quantity, day(9), c.counterparty, 1.0, &refusal);
        EXPECT_EQ(refusal, c.refusal);
        EXPECT_EQ(materialBalance(), c.balanceAfter);
        EXPECT_EQ(selectValue("select count(*) from MOVE").toInt(),
                  c.refusal == Refusal::None ? 1 : 0);
    }
}

// Deleted in this program's own transaction, or by another workstation after this
// program's snapshot began: either way the movement is refused and nothing is written.
TEST_F(WarehouseTest, AMovementForADeletedMaterialIsRefused) {
    for (const bool elsewhere : {false, true}) {
        SCOPED_TRACE(elsewhere ? "deleted elsewhere" : "deleted here");
        execute("insert into MATERIALS (KOD, KOD_TIP, NAME) values (7, 1, 'Временный')");
        dm.refresh({kType, 7, {}, {}});
        dm.DSetMove->append();
        dm.DSetMove->setValue(col::move::KOD_TIP, 1);
        dm.DSetMove->setValue(col::move::PRIXOD, 5);
        dm.DSetMove->setValue(col::move::POSTAV, QStringLiteral("Бумторг"));
        if (elsewhere) {
            fb::Connection other;
            other.attach(database.path());
            fb::Transaction transaction(other);
            transaction.start();
            fb::Statement(transaction, "delete from MATERIALS where KOD = 7").execute();
            transaction.commit();
        } else {
            execute("delete from MATERIALS where KOD = 7");
        }
        EXPECT_EQ(recordMovement(dm, MoveKind::Receipt, day(2)), Refusal::MaterialGone);
        dm.DSetMove->cancel();
        dm.refresh();
        EXPECT_EQ(selectValue("select count(*) from MOVE").toInt(), 0);
    }
    EXPECT_EQ(refusalText(Refusal::MaterialGone),
              "Материал не найден: возможно, он был удален. Движение не сохранено.");
}

TEST_F(WarehouseTest, AMaterialsMovementsGoWithIt) {
    record(MoveKind::Receipt, 5, day(2));
    record(MoveKind::Issue, 1, day(3), QStringLiteral("№ 1 - Альфа"));
    ASSERT_EQ(selectValue("select count(*) from MOVE").toInt(), 2);
    dm.DSetMaterials->remove();
    EXPECT_EQ(selectValue("select count(*) from MOVE").toInt(), 0);
}

TEST_F(WarehouseTest, OpeningMovementIsDatedTheFirstOfTheMonth) {
    dm.DSetMaterials->append();
    dm.DSetMaterials->setValue(col::materials::NAME, QStringLiteral("Картон"));
    dm.DSetMaterials->setValue(col::materials::OSTATOK, 50);
    dm.DSetMaterials->setValue(col::materials::CENA, 3);
    const QVariant kod = dm.DSetMaterials->value(col::materials::KOD);
    ASSERT_EQ(postNewMaterial(dm, QDateTime(QDate(2026, 3, 17), QTime(14, 25, 31, 500))),
              Refusal::None);
    dm.refresh();

    fb::Statement select(
        dm.transaction(),
        QStringLiteral("select KOD_TIP, DATA, OSTATOK, CENA, PRIXOD, RASXOD, "
                       "POSTAV, POKUP, POST_POKU from MOVE where KOD_MATERIAL = ") +
            kod.toString());
    select.open();
    ASSERT_TRUE(select.fetch());
    EXPECT_EQ(select.value(0).toInt(), 1);
    EXPECT_EQ(select.value(1).toDateTime(), QDateTime(QDate(2026, 3, 1), QTime(14, 25, 31)));
    EXPECT_EQ(select.value(2).toDouble(), 50);
    EXPECT_EQ(select.value(3).toDouble(), 3);
    for (int empty = 4; empty <= 8; ++empty) {
        EXPECT_FALSE(select.value(empty).isValid()) << empty;
    }
    EXPECT_FALSE(select.fetch());

    // The opening balance carries the chain: a later issue counts down from it.
    ASSERT_TRUE(dm.DSetMaterials->locate(col::materials::KOD, kod));
    record(MoveKind::Issue, 20, QDateTime(QDate(2026, 3, 18), QTime(9, 0)),
           QStringLiteral("№ 1 - Альфа"));
    EXPECT_EQ(balances(kod.toInt()), (QVector<double>{50, 30}));
    EXPECT_EQ(materialBalance(kod.toInt()), 30);
}

// A material the database refuses leaves no opening movement behind and stays to be
// corrected.
TEST_F(WarehouseTest, ARefusedNewMaterialLeavesNoOpeningMovement) {
    dm.DSetMaterials->append();
    dm.DSetMaterials->setValue(col::materials::NAME, QStringLiteral("Без типа"));
    dm.DSetMaterials->setValue(col::materials::KOD_TIP, QVariant());  // a required column
    EXPECT_THROW(postNewMaterial(dm, QDateTime::currentDateTime()), fb::Error);
    EXPECT_EQ(dm.DSetMaterials->state(), zel::DatasetState::Insert);
    EXPECT_EQ(selectValue("select count(*) from MOVE").toInt(), 0);
    dm.DSetMaterials->cancel();
}

TEST_F(WarehouseTest, CounterpartyTextsAreCutToTheirColumns) {
    const QString longSupplier(128, QChar(u'Ж'));
    record(MoveKind::Receipt, 1, day(2), longSupplier.left(64));
    dm.DSetMove->edit();
    dm.DSetMove->setValue(col::move::POSTAV, fitMoveColumn(col::move::POSTAV, longSupplier));
    ASSERT_EQ(saveEditedMovement(dm, QDate(2026, 3, 2)), Refusal::None);
    EXPECT_EQ(selectValue("select POST_POKU from MOVE").toString(), longSupplier.left(64));

    const QString recipient = recipientText(QStringLiteral("1234"), QString(80, QChar(u'О')));
    EXPECT_EQ(recipient.size(), 64);
    EXPECT_TRUE(recipient.startsWith(QStringLiteral("№ 1234 - ООО")));
}

TEST_F(WarehouseTest, CardFilterBindsTheOrganisationAndTheDayBounds) {
    record(MoveKind::Receipt, 1, QDateTime(QDate(2026, 3, 1), QTime(0, 0)), "Midnight");
    record(MoveKind::Receipt, 1, QDateTime(QDate(2026, 3, 1), QTime(0, 0, 1)), "O'Brien & Co");
    record(MoveKind::Receipt, 1, QDateTime(QDate(2026, 3, 2), QTime(23, 59, 59)), "o'brien");
    record(MoveKind::Receipt, 1, QDateTime(QDate(2026, 3, 3), QTime(8, 0)), "O'Brien later");
    const struct {
        const char* organisation;
        int count;
    } cases[] = {{"", 2}, {"O'Brien", 1}, {"'", 2}, {"%", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.organisation);
        applyCardQuery(
            *dm.DSetMove,
            {QDate(2026, 3, 1), QDate(2026, 3, 2), QString::fromUtf8(c.organisation), {}});
        EXPECT_EQ(dm.DSetMove->recordCount(), c.count);
    }
    applyCardQuery(*dm.DSetMove, {QDate(2026, 3, 1), QDate(2026, 3, 3), {}, "POST_POKU"});
    EXPECT_EQ(dm.DSetMove->asString(col::move::POST_POKU), QStringLiteral("O'Brien & Co"));
    showAllMovements(*dm.DSetMove);
    EXPECT_EQ(dm.DSetMove->recordCount(), 4);
    EXPECT_EQ(movementDateRange(*dm.DSetMove),
              std::make_pair(QDate(2026, 3, 1), QDate(2026, 3, 3)));
}

}  // namespace
}  // namespace warehouse::testing
