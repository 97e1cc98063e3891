/*
 * Tests the data module TDM against the fixture's database: every named dataset opens, only some
 * accept edits, appended rows take their parent key and kind from other datasets' current rows and
 * from the session, computed sheet columns and display texts come out as expected, and the refresh
 * cycle commits and re-reads, also across two data modules. SetUp inserts three orders, one
 * machine and one make-ready process and commits them, so each test starts from a committed
 * snapshot. Tests that need more rows insert them with execute and then call refresh, so the
 * datasets read them in.
 */
#include <gtest/gtest.h>

#include "core/schema/columns.h"
#include "core/schema/schema.h"
#include "support/data_module_fixture.h"

namespace col = zel::col;

namespace {

using zel::Dataset;
using zelvan::TDM;

class DmTest : public zelvan::testing::DataModuleTest {
  protected:
    void SetUp() override {
        DataModuleTest::SetUp();
        execute(
            "insert into ZAKAZ (KOD, KOD_ARCHIV, DATA, NAMEIZD, KODMANAGER, PLEFT, PRIGHT, PAINT) "
            "values (11, 0, '2026-12-01 10:00:00', 'Каталог', 2, 4, 0, '5+5')");
        // Order 12's edition name has leading blanks and a trailing carriage return and line feed,
        // built with ascii_char(13) and ascii_char(10), so that trimming in display text can be
        // checked.
        execute(
            "insert into ZAKAZ (KOD, KOD_ARCHIV, DATA, NAMEIZD, KODMANAGER, PLEFT, PRIGHT, PAINT) "
            "values (12, 0, '2026-12-02 10:00:00', '  Буклет' || ascii_char(13) || ascii_char(10), "
            "2, 4, 0, '5+5')");
        // Order 13 has no NAMEIZD or PAINT and a KOD_ARCHIV of 2, unlike the two orders with 0.
        execute(
            "insert into ZAKAZ (KOD, KOD_ARCHIV, DATA, KODMANAGER, PLEFT, PRIGHT) "
            "values (13, 2, '2026-10-02 10:00:00', 2, 4, 0)");
        // Machine 501 and process 601 are the parent keys that the machine-bound and process-bound
        // datasets are expected to default to in the new-row test.
        execute("insert into MACHINE (KOD, TIP, NAME) values (501, 0, 'GTO 52')");
        execute("insert into PRILADKA (KOD, NAME) values (601, 'Резка')");
        // Commits the seed, so later transactions and a second data module on the same database
        // read it.
        commit();
    }
};

TEST_F(DmTest, EveryDatasetExistsUnderItsNameAndItsStatementRuns) {
    // The size check below makes these 48 names the complete set: a dataset added to the module
    // without a name here fails the first expectation.
    const QStringList names = {
        "DSetZakaz",      "DSetArchiv",   "DSetPredl",     "DSetNumZak",    "DSetZakDop",
        "DSetZakPos",     "DSetZakPrint", "DSetZakPrilad", "DSetSumPrilad", "DSetZakMat",
        "DSetZakProcAll", "DSetZakProc1", "DSetZakProc2",  "DSetZakProc3",  "DSetZakProc4",
        "DSetZakProc5",   "DSetZakProc6", "DSetZakProc7",  "DSetZakProc8",  "DSetUsers",
        "DSetAdmin",      "DSetMan",      "DSetTechn",     "DSetObsh",      "DSetMach",
        "DSetPripr",      "DSetLak",      "DSetFalts",     "DSetRezka",     "DSetListPod",
        "DSetTisn",       "DSetVys",      "DSetSkl",       "DSetShv",       "DSetTipPech",
        "DSetNakl",       "DSetPrilad",   "DSetPriladka",  "DSetProc",      "DSetDoPech",
        "DSetPosPech",    "DSetGotIzd",   "DSetPredrez",   "DSetBig",       "DSetClients",
        "DSetProduct",    "DSetTipMater", "DSetMaterials"};
    EXPECT_EQ(dm.datasets().size(), names.size());
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        Dataset& dataset = dm.dataset(name);
        // The master is opened first when there is one, so the detail's statement runs with a
        // master in place.
        if (dataset.master() != nullptr) {
            dataset.master()->open();
        }
        EXPECT_NO_THROW(dataset.open());
        EXPECT_TRUE(dataset.isActive());
    }
    // The sum and numbering datasets have a single computed column each; checking the names pins
    // their select lists.
    EXPECT_EQ(dm.DSetSumPrilad->fieldNames(), QStringList({zelvan::fields::KOLVO_SUM}));
    EXPECT_EQ(dm.DSetNumZak->fieldNames(), QStringList({"NUM"}));
}

TEST_F(DmTest, OnlyTheDatasetsWithUpdateStatementsAreEditable) {
    // Only entries 0 and 7 of the DSetZakProc array are checked here.
    for (Dataset* readOnly : {dm.DSetUsers, dm.DSetNumZak, dm.DSetSumPrilad, dm.DSetPripr,
                              dm.DSetLak, dm.DSetShv, dm.DSetPredrez, dm.DSetBig, dm.DSetTipMater,
                              dm.DSetMaterials, dm.DSetZakProc[0], dm.DSetZakProc[7]}) {
        EXPECT_FALSE(readOnly->isEditable()) << readOnly->name().toStdString();
    }
    for (Dataset* editable : {dm.DSetZakaz, dm.DSetArchiv, dm.DSetPredl, dm.DSetObsh, dm.DSetAdmin,
                              dm.DSetMach, dm.DSetGotIzd, dm.DSetClients, dm.DSetProduct}) {
        EXPECT_TRUE(editable->isEditable()) << editable->name().toStdString();
    }
}

// One expectation for a freshly appended row: the integer that column must hold right after
// append.
struct DefaultCase {
    const char* dataset;
    zel::ColumnName column;
    int expected;
};

TEST_F(DmTest, NewRowsGetTheirParentAndKindFromTheDataModule) {
    dm.DSetZakaz->open();
    // Order 12 is made current, so every order-bound detail below defaults KOD_ZAKAZ to 12.
    ASSERT_TRUE(dm.DSetZakaz->locate(col::zakaz::KOD, 12));
    // Opening these makes machine 501 and process 601 current, as the machine- and process-bound
    // cases expect.
    dm.DSetMach->open();
    dm.DSetPriladka->open();
    dm.DSetZakPrint->open();
    // A print part is appended and posted under order 12, so DSetZakPrilad has a current print
    // part whose KOD it can default from.
    dm.DSetZakPrint->append();
    dm.DSetZakPrint->post();
    const int printPart = dm.DSetZakPrint->asInt(col::zakprint::KOD);
    // The session's page indexes feed two defaults: machinePageIndex 6 becomes MACHINE.TIP and
    // formatPageIndex 2 becomes GOTIZD.KOD_TIP.
    session.machinePageIndex = 6;
    session.formatPageIndex = 2;

    // Datasets sharing a table differ only by their kind: DSetZakDop and DSetZakPos by TIP 0 and
    // 1, DSetDoPech and DSetPosPech likewise, and the three user lists by TIP_USER 0, 1 and 2.
    const DefaultCase cases[] = {
        {"DSetZakDop", col::dopostpech::KOD_ZAKAZ, 12},
        {"DSetZakDop", col::dopostpech::TIP, 0},
        {"DSetZakPos", col::dopostpech::KOD_ZAKAZ, 12},
        {"DSetZakPos", col::dopostpech::TIP, 1},
        {"DSetZakPrint", col::zakprint::KOD_ZAKAZ, 12},
        {"DSetZakMat", col::zakmat::KOD_ZAKAZ, 12},
        {"DSetZakProcAll", col::zakproc::KOD_ZAKAZ, 12},
        {"DSetZakPrilad", col::zak_prilad::KOD_ZAKPRINT, printPart},
        {"DSetAdmin", col::users::TIP_USER, 0},
        {"DSetMan", col::users::TIP_USER, 1},
        {"DSetTechn", col::users::TIP_USER, 2},
        {"DSetMach", col::machine::TIP, 6},
        {"DSetTipPech", col::tippech::KOD_MACH, 501},
        {"DSetNakl", col::naklrasx::KOD_MACH, 501},
        {"DSetPrilad", col::prilad::KOD_MACH, 501},
        {"DSetProc", col::procpriladka::KOD_PRILADKA, 601},
        {"DSetDoPech", col::raboty::TIP, 0},
        {"DSetPosPech", col::raboty::TIP, 1},
        {"DSetGotIzd", col::gotizd::KOD_TIP, 2},
    };
    for (const DefaultCase& c : cases) {
        SCOPED_TRACE(std::string(c.dataset) + "." + c.column.toString().toStdString());
        Dataset& dataset = dm.dataset(c.dataset);
        dataset.open();
        dataset.append();
        EXPECT_EQ(dataset.asInt(c.column), c.expected);
        // The appended row must also carry a positive value in its update table's key column,
        // found through table.key, so the key is there before any post.
        const zel::schema::Table& table = *dataset.updateTable();
        EXPECT_GT(dataset.asInt(zel::ColumnName::fromSchema(table, table.key)), 0);
        // cancel drops the unposted row, so nothing from this loop reaches the database.
        dataset.cancel();
    }
}

TEST_F(DmTest, SheetCountsOfAPrintPartAreComputed) {
    execute(
        "insert into ZAKPRINT (KOD, KOD_ZAKAZ, TIP, KOLPREDREZ, KOLBUMLIST, ITOGOLISTPRILAD, "
        "KOLLISTPECH) "
        "values (1, 11, 0, 0, 500, 30, 1999.995)");
    execute(
        "insert into ZAKPRINT (KOD, KOD_ZAKAZ, TIP, KOLPREDREZ, KOLBUMLIST, ITOGOLISTPRILAD, "
        "KOLLISTPECH) "
        "values (2, 11, 1, 4, 500, 30, 1.845)");
    // The first row read is part 1 and next moves to part 2, as the expectations assume.
    dm.refresh(11, {dm.DSetZakPrint});
    // BigListCalc is KOLBUMLIST plus ITOGOLISTPRILAD divided by KOLPREDREZ: 500 + 30 / 1 = 530 for
    // part 1, and 500 + 30 / 4 = 507.5 for part 2.
    EXPECT_EQ(dm.DSetZakPrint->asDouble(col::zakprint::BigListCalc), 530.0);
    EXPECT_EQ(dm.DSetZakPrint->asInt(col::zakprint::KOLPREDREZ), 1);  // 0 counts as 1, and shows so
    // PechListCalc adds ITOGOLISTPRILAD to KOLLISTPECH and keeps two decimals: 1999.995 + 30 reads
    // 2029.99.
    EXPECT_EQ(dm.DSetZakPrint->asDouble(col::zakprint::PechListCalc), 2029.99);
    dm.DSetZakPrint->next();
    EXPECT_EQ(dm.DSetZakPrint->asDouble(col::zakprint::BigListCalc), 507.5);
    EXPECT_EQ(dm.DSetZakPrint->asDouble(col::zakprint::PechListCalc),
              31.84);  // 31.845 → 31.84 to the cent
    // Both computed columns follow the edited value without a post: 500 + 10 / 4 = 502.5 and 1.845
    // + 10 = 11.845, read as 11.85.
    dm.DSetZakPrint->setValue(col::zakprint::ITOGOLISTPRILAD, 10);
    EXPECT_EQ(dm.DSetZakPrint->asDouble(col::zakprint::BigListCalc), 502.5);
    EXPECT_EQ(dm.DSetZakPrint->asDouble(col::zakprint::PechListCalc), 11.85);
}

TEST_F(DmTest, ListsShowColoursAsNumbersAndEditionNamesTrimmed) {
    dm.DSetArchiv->open();
    // Every seeded order has PLEFT 4 and PRIGHT 0, so the archive and offer lists build their
    // colour text from those columns and read "4+0" even where PAINT stores "5+5".
    EXPECT_EQ(dm.DSetArchiv->asString(col::zakaz::PAINT), "4+0");
    dm.DSetPredl->open();
    EXPECT_EQ(dm.DSetPredl->asString(col::zakaz::PAINT), "4+0");
    dm.DSetZakaz->open();
    ASSERT_TRUE(dm.DSetZakaz->locate(col::zakaz::KOD, 12));
    // displayText trims the leading blanks and the carriage return and line feed stored in order
    // 12's NAMEIZD.
    EXPECT_EQ(dm.DSetZakaz->displayText(dm.DSetZakaz->currentRow(), col::zakaz::NAMEIZD),
              QString::fromUtf8("Буклет"));
    EXPECT_EQ(dm.DSetZakaz->asString(col::zakaz::PAINT),
              "5+5");  // the order list shows what is stored
}

// The works' line totals read as money, like the order's prices; the price a user types
// stays a plain number.
TEST_F(DmTest, WorkLineTotalsShowAsMoney) {
    execute(
        "insert into DOPOSTPECH (KOD, KOD_ZAKAZ, TIP, NUM, NAME, CENA, ALLCENA) "
        "values (1, 11, 0, 1, 'Дизайн', 4500, 4500)");
    execute(
        "insert into DOPOSTPECH (KOD, KOD_ZAKAZ, TIP, NUM, NAME, CENA, ALLCENA) "
        "values (2, 11, 1, 1, 'Упаковка', 0.3, 1234.5)");
    // Refreshing with order 11 brings in both rows: TIP 0 lands in DSetZakDop and TIP 1 in
    // DSetZakPos, so each shows its single row at index 0.
    dm.refresh(11, {dm.DSetZakDop, dm.DSetZakPos});
    // Money uses a non-breaking space between thousands and a comma before exactly two decimals:
    // 4500 reads 4 500,00.
    EXPECT_EQ(dm.DSetZakDop->displayText(0, col::dopostpech::ALLCENA),
              QString::fromUtf8("4\u00a0500,00"));
    EXPECT_EQ(dm.DSetZakPos->displayText(0, col::dopostpech::ALLCENA),
              QString::fromUtf8("1\u00a0234,50"));
    // The typed price keeps its own digits, 0,3, with the comma but no padding to two decimals.
    EXPECT_EQ(dm.DSetZakPos->displayText(0, col::dopostpech::CENA), "0,3");
}

TEST_F(DmTest, DetailsFollowTheCurrentOrderAndPrintPart) {
    execute("insert into ZAKPRINT (KOD, KOD_ZAKAZ, TIP, NAMETIP) values (1, 11, 0, 'Обложка')");
    execute("insert into ZAKPRINT (KOD, KOD_ZAKAZ, TIP, NAMETIP) values (2, 12, 0, 'Листовка')");
    execute("insert into ZAK_PRILAD (KOD, KOD_ZAKPRINT, NAME, KOLVO) values (1, 2, 'Резка', 12)");
    execute(
        "insert into ZAK_PRILAD (KOD, KOD_ZAKPRINT, NAME, KOLVO) values (2, 2, 'Фальцовка', 8)");
    // Order 11's part 1 has no make-ready rows, so DSetZakPrilad is empty and the sum over it is
    // null rather than 0.
    dm.refresh(11, {dm.DSetZakPrint, dm.DSetZakPrilad, dm.DSetSumPrilad});
    EXPECT_EQ(dm.DSetZakPrint->asString(col::zakprint::NAMETIP), QString::fromUtf8("Обложка"));
    EXPECT_TRUE(dm.DSetZakPrilad->isEmpty());
    EXPECT_FALSE(dm.DSetSumPrilad->value(zelvan::fields::KOLVO_SUM).isValid());
    // Moving to order 12 is enough: the print part, its make-ready rows and their sum follow
    // without another refresh, and 12 + 8 gives 20.
    dm.DSetZakaz->next();
    EXPECT_EQ(dm.DSetZakPrint->asString(col::zakprint::NAMETIP), QString::fromUtf8("Листовка"));
    EXPECT_EQ(dm.DSetZakPrilad->recordCount(), 2);
    EXPECT_EQ(dm.DSetSumPrilad->asDouble(zelvan::fields::KOLVO_SUM), 20.0);
}

TEST_F(DmTest, ARowPostedOnOneWorkstationIsSeenByAnotherAfterBothRefreshCycles) {
    // A second data module with its own session and connection plays the other workstation; both
    // run a refresh cycle first, so each holds a snapshot.
    zelvan::Session otherSession;
    TDM other{otherSession};
    other.connectTo(database.path());
    other.refresh(QVariant());
    dm.refresh(QVariant());
    const int before = other.DSetZakaz->recordCount();

    dm.DSetZakaz->append();
    dm.DSetZakaz->setValue(col::zakaz::KOD_ARCHIV, 0);
    dm.DSetZakaz->setValue(col::zakaz::NAMEORG, QString::fromUtf8("Новый клиент"));
    dm.DSetZakaz->post();
    // post stores the row inside dm's open transaction, and the new KOD is kept so it can be
    // located later.
    const QVariant added = dm.DSetZakaz->value(col::zakaz::KOD);

    other.refresh(QVariant());
    EXPECT_EQ(other.DSetZakaz->recordCount(), before);  // not committed yet

    dm.refresh(added);  // commits
    EXPECT_EQ(dm.DSetZakaz->value(col::zakaz::KOD), added);
    EXPECT_EQ(other.DSetZakaz->recordCount(), before);  // the other snapshot is still the old one

    // Only this second cycle of the other module reads a snapshot that includes the commit;
    // refresh(added) also makes the new row current, so NAMEORG is read from it.
    other.refresh(added);
    EXPECT_EQ(other.DSetZakaz->recordCount(), before + 1);
    EXPECT_EQ(other.DSetZakaz->asString(col::zakaz::NAMEORG), QString::fromUtf8("Новый клиент"));

    // An order deleted elsewhere is simply not found again: the list stays where it is.
    dm.DSetZakaz->remove();
    // This refresh commits the removal before the other module asks for the removed KOD again.
    dm.refresh(QVariant());
    other.refresh(added);
    EXPECT_NE(other.DSetZakaz->value(col::zakaz::KOD), added);
    EXPECT_EQ(other.DSetZakaz->recordCount(), before);
}

TEST_F(DmTest, TheRefreshCycleDiscardsOnlyTheUnpostedRow) {
    // Order 11 is current after this refresh; its NOTE edit is posted, while order 12's NOTE edit
    // below is only set.
    dm.refresh(11);
    dm.DSetZakaz->setValue(col::zakaz::NOTE, QString::fromUtf8("сохранено"));
    dm.DSetZakaz->post();
    dm.DSetZakaz->next();
    dm.DSetZakaz->setValue(col::zakaz::NOTE, QString::fromUtf8("не сохранено"));
    // The second cycle drops order 12's unposted edit but keeps order 11's posted one.
    dm.refresh(11);
    EXPECT_EQ(dm.DSetZakaz->asString(col::zakaz::NOTE), QString::fromUtf8("сохранено"));
    ASSERT_TRUE(dm.DSetZakaz->locate(col::zakaz::KOD, 12));
    EXPECT_EQ(dm.DSetZakaz->asString(col::zakaz::NOTE), QString());
}

}  // namespace
