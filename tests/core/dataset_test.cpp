/*
 * Exercises Dataset against a temporary database: batched fetching and locate, navigation, null
 * reads, generator keys and column defaults on insert, and edit, post, cancel and remove. It also
 * covers refused operations, fields a dataset lacks, master–detail links, computed fields, lock
 * conflicts and range checks on post. SetUp attaches one connection and starts one transaction.
 * Every dataset and every direct statement in a test shares it, so rows added with execute() are
 * visible to datasets without a commit. A dataset is editable only after setUpdateTable gives it a
 * table and generator. Without that, writes throw DatasetError, as RefusesWhatItCannotDo shows.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <functional>
#include <limits>
#include <vector>

#include "core/dataset.h"
#include "core/fb/connection.h"
#include "core/fb/error.h"
#include "core/fb/statement.h"
#include "core/fb/transaction.h"
#include "core/schema/columns.h"
#include "core/schema/schema.h"
#include "core/values.h"
#include "support/generated_rows.h"
#include "support/temp_database.h"

namespace col = zel::col;

namespace {

using zel::Dataset;
using zel::DatasetError;
using zel::DatasetState;

// Fields the tests make beside the table columns, and names no dataset has.
constexpr zel::ColumnName kShown{u"SHOWN"};
// kShown and kTotal are computed-field names that are not table columns, so a post must never
// write them.
constexpr zel::ColumnName kTotal{u"TOTAL"};
// No dataset has this field; SeveralFieldsChangeAsOne uses it to make a whole setValues call fail.
constexpr zel::ColumnName kNoSuch{u"NO_SUCH"};
// Lower-case spelling of NAME, used to show that field lookup by name ignores case.
constexpr zel::ColumnName kNameInLowerCase{u"name"};

class DatasetTest : public ::testing::Test {
  protected:
    // Tests that need another seat's snapshot to see their rows commit this transaction and start
    // it again.
    void SetUp() override {
        connection.attach(database.path());
        transaction.start();
    }

    // Runs in the shared transaction and commits nothing, so the data stays visible only to this
    // transaction.
    void execute(const QString& sql) { fb::Statement(transaction, sql).execute(); }

    // `count` clients named "Клиент 1".."Клиент N" with KOD 1..N (up to 100 000), in one
    // statement.
    void addClients(int count) {
        // numbersUpTo supplies a row source with column k, and each k gives one client. For
        // example, count 3 gives KOD 1, 2, 3 named "Клиент 1".."Клиент 3".
        execute(QStringLiteral("insert into KLIENT (KOD, NAME) select k, 'Клиент ' || k from %1")
                    .arg(zel::testing::numbersUpTo(count)));
    }

    // The default order by KOD makes row index i hold KOD i+1 in these tests: moveTo(3) lands on
    // KOD 4.
    std::unique_ptr<Dataset> clients(const QString& sql = "select * from KLIENT order by KOD") {
        auto dataset = std::make_unique<Dataset>("DSetClients", transaction);
        dataset->setSelectSql(sql);
        // The update table and its generator are what let this dataset edit, insert and remove.
        dataset->setUpdateTable(zel::schema::table("KLIENT"), "KLIENT_KOD_GEN");
        return dataset;
    }

    zel::testing::TempDatabase database;
    fb::Connection connection;
    fb::Transaction transaction{connection};
};

// 100 000 rows is far more than one batch, so the difference between partial and full fetching
// shows.
TEST_F(DatasetTest, OpeningALargeTableReadsOnlyTheFirstBatch) {
    addClients(100000);
    auto dataset = clients();
    dataset->open();
    // open() reads exactly one batch and no more.
    EXPECT_EQ(dataset->fetchedCount(), Dataset::kDefaultBatch);
    EXPECT_FALSE(dataset->isFullyFetched());
    EXPECT_EQ(dataset->asString(col::klient::NAME), QString::fromUtf8("Клиент 1"));

    // A locate reads only as far as the row it finds.
    ASSERT_TRUE(dataset->locate(col::klient::KOD, 2500));
    EXPECT_EQ(dataset->asInt(col::klient::KOD), 2500);
    // The 5000 bound shows that locate stopped shortly after KOD 2500 instead of reading the whole
    // table.
    EXPECT_LT(dataset->fetchedCount(), 5000);

    // recordCount needs every row, so it fetches the rest, and the dataset then reports itself
    // fully fetched.
    EXPECT_EQ(dataset->recordCount(), 100000);
    EXPECT_TRUE(dataset->isFullyFetched());
}

TEST_F(DatasetTest, NavigatesAndLocatesByKeyAfterReopen) {
    addClients(5);
    auto dataset = clients();
    dataset->open();
    dataset->next();
    dataset->next();
    EXPECT_EQ(dataset->asInt(col::klient::KOD), 3);
    dataset->prior();
    EXPECT_EQ(dataset->asInt(col::klient::KOD), 2);
    dataset->last();
    EXPECT_EQ(dataset->asInt(col::klient::KOD), 5);
    // After last() the dataset reports eof while still positioned on the last row, KOD 5.
    EXPECT_TRUE(dataset->eof());
    dataset->first();
    EXPECT_TRUE(dataset->bof());
    EXPECT_EQ(dataset->asInt(col::klient::KOD), 1);

    // Row index 3 holds KOD 4, and reopen() keeps that row current.
    dataset->moveTo(3);
    dataset->reopen();
    EXPECT_EQ(dataset->asInt(col::klient::KOD), 4);

    // The match is at zero-based index 1, the second client.
    EXPECT_TRUE(dataset->locate(col::klient::NAME, QString::fromUtf8("Клиент 2")));
    EXPECT_EQ(dataset->currentRow(), 1);
    execute("delete from KLIENT where KOD = 5");
    dataset->reopen();
    // A failed locate leaves the row that reopen() restored, KOD 2, as current.
    EXPECT_FALSE(dataset->locate(col::klient::KOD, 5));
    EXPECT_EQ(dataset->asInt(col::klient::KOD), 2);
}

// Through value() a NULL is an invalid QVariant, but the typed accessors and displayText turn it
// into 0, 0.0 or an empty string.
TEST_F(DatasetTest, NullReadsAsZeroOrEmpty) {
    execute("insert into ZAKAZ (KOD) values (1)");
    // There is no update table, but reading needs none.
    Dataset orders("DSetZakaz", transaction);
    orders.setSelectSql("select * from ZAKAZ");
    orders.open();
    EXPECT_FALSE(orders.value(col::zakaz::TIRAZ).isValid());
    EXPECT_EQ(orders.asInt(col::zakaz::TIRAZ), 0);
    EXPECT_EQ(orders.asDouble(col::zakaz::KURS), 0.0);
    EXPECT_EQ(orders.asString(col::zakaz::NAMEORG), QString());
    EXPECT_EQ(orders.displayText(0, col::zakaz::TIRAZ), QString());
}

TEST_F(DatasetTest, InsertTakesAKeyAtOnceAndTheTablesDefaults) {
    execute("insert into ZAKAZ (KOD) values (41)");
    Dataset parts("DSetZakPrint", transaction);
    parts.setSelectSql("select * from ZakPrint where kod_zakaz=:kod order by tip");
    parts.setUpdateTable(zel::schema::table("ZAKPRINT"), "ZAKPRINT_KOD_GEN");
    // The :kod parameter must be bound before open(); 41 is the order inserted above.
    parts.setParam("kod", 41);
    parts.open();
    parts.append();
    EXPECT_EQ(parts.state(), DatasetState::Insert);
    EXPECT_EQ(parts.asInt(col::zakprint::KOD), 1);  // from the generator, before the post
    // These values come from the table's column defaults and are in place right after append(),
    // before any post.
    EXPECT_EQ(parts.asInt(col::zakprint::VSTR), 4);
    EXPECT_EQ(parts.asInt(col::zakprint::KOLPREDREZ), 1);
    EXPECT_EQ(parts.asInt(col::zakprint::KOLKLSH), 1);
    EXPECT_EQ(parts.asInt(col::zakprint::PROGONVYS), 1);
    for (const zel::ColumnName switchColumn :
         {col::zakprint::LAKIR, col::zakprint::PRIPR, col::zakprint::TIPFALTS,
          col::zakprint::TIPTISN, col::zakprint::TIPSHTAMP, col::zakprint::OBOROT}) {
        // Each switch column defaults to the integer 0, not to NULL.
        EXPECT_EQ(parts.value(switchColumn), QVariant(0)) << switchColumn.toString().toStdString();
    }
    // The query parameter does not fill the link column, so it is set explicitly before the post.
    parts.setValue(col::zakprint::KOD_ZAKAZ, 41);
    parts.setValue(col::zakprint::NAMETIP, QString::fromUtf8("Обложка"));
    parts.post();

    // Read back with a plain statement in the same transaction, to show the post wrote the
    // generator key and the defaults.
    fb::Statement stored(transaction, "select KOD, NAMETIP, VSTR, KOLPREDREZ from ZAKPRINT");
    stored.execute();
    EXPECT_EQ(stored.value(0).toInt(), 1);
    EXPECT_EQ(stored.value(1).toString(), QString::fromUtf8("Обложка"));
    EXPECT_EQ(stored.value(2).toInt(), 4);
    EXPECT_EQ(stored.value(3).toInt(), 1);
}

TEST_F(DatasetTest, EditPostCancelAndRemoveGoThroughTheStandardStatements) {
    addClients(3);
    auto dataset = clients();
    dataset->open();
    // Index 1 is KOD 2; a setValue on a browsing row starts the edit by itself.
    dataset->moveTo(1);
    dataset->setValue(col::klient::NOTE, QString::fromUtf8("постоянный"));
    EXPECT_EQ(dataset->state(), DatasetState::Edit);
    dataset->post();
    EXPECT_EQ(dataset->state(), DatasetState::Browse);

    dataset->setValue(col::klient::NOTE, QString::fromUtf8("передумал"));
    // cancel() returns to the last posted value, not the value from when the dataset was opened.
    dataset->cancel();
    EXPECT_EQ(dataset->asString(col::klient::NOTE), QString::fromUtf8("постоянный"));

    // insert() puts the new row at the current position. Cancelling takes it out again, so the
    // count goes back to 3 and KOD 2 is current again.
    dataset->insert();
    EXPECT_EQ(dataset->currentRow(), 1);
    dataset->cancel();
    EXPECT_EQ(dataset->fetchedCount(), 3);
    EXPECT_EQ(dataset->asInt(col::klient::KOD), 2);

    // remove() deletes KOD 2 in the database, and the following row, KOD 3, becomes current.
    dataset->remove();
    EXPECT_EQ(dataset->fetchedCount(), 2);
    EXPECT_EQ(dataset->asInt(col::klient::KOD), 3);

    // Checks the database rather than the dataset's cache. KOD 2, the only row with a note, is
    // gone, so the two rows left show "-". The aggregated text is read as bytes and decoded as
    // UTF-8.
    fb::Statement check(transaction, "select list(KOD || ':' || coalesce(NOTE, '-')) from KLIENT");
    check.execute();
    EXPECT_EQ(QString::fromUtf8(check.value(0).toByteArray()), QString::fromUtf8("1:-,3:-"));
    dataset->reopen();
    EXPECT_TRUE(dataset->locate(col::klient::KOD, 1));
    EXPECT_FALSE(dataset->locate(col::klient::KOD, 2));
}

TEST_F(DatasetTest, MovingAwayPostsThePendingEdit) {
    addClients(2);
    auto dataset = clients();
    dataset->open();
    // The edit is left pending on row 0; next() must post it before moving.
    dataset->setValue(col::klient::TEL, "123-45-67");
    dataset->next();
    // reopen() rereads from the database, so the value found on row 0 proves the implicit post
    // reached it.
    dataset->reopen();
    dataset->first();
    EXPECT_EQ(dataset->asString(col::klient::TEL), "123-45-67");
}

TEST_F(DatasetTest, RefusesWhatItCannotDo) {
    addClients(1);
    // This dataset has no update table, so every write is refused and the state stays Browse.
    Dataset readOnly("DSetTipMater", transaction);
    readOnly.setSelectSql("select * from KLIENT");
    readOnly.open();
    EXPECT_THROW(readOnly.edit(), DatasetError);
    EXPECT_THROW(readOnly.setValue(col::klient::NAME, "x"), DatasetError);
    EXPECT_THROW(readOnly.remove(), DatasetError);
    EXPECT_EQ(readOnly.state(), DatasetState::Browse);

    // KOD = 0 matches no row, so there is nothing to remove and remove() throws.
    auto dataset = clients("select * from KLIENT where KOD = 0");
    dataset->open();
    EXPECT_THROW(dataset->remove(), DatasetError);

    Dataset orders("DSetZakaz", transaction);
    orders.setSelectSql("select * from ZAKAZ");
    orders.setUpdateTable(zel::schema::table("ZAKAZ"), "ZAKAZ_KOD_GEN");
    orders.open();
    orders.append();
    // Text that is not a number is refused by setValue itself. "1000" becomes the integer 1000,
    // and "92,5" with a comma decimal separator becomes 92.5.
    EXPECT_THROW(orders.setValue(col::zakaz::TIRAZ, "тысяча"), DatasetError);
    orders.setValue(col::zakaz::TIRAZ, "1000");
    orders.setValue(col::zakaz::KURS, "92,5");
    EXPECT_EQ(orders.value(col::zakaz::TIRAZ), QVariant(1000));
    EXPECT_EQ(orders.value(col::zakaz::KURS), QVariant(92.5));
}

TEST_F(DatasetTest, AFieldTheDatasetLacksIsAnErrorNotANull) {
    addClients(1);
    auto dataset = clients("select KOD, NAME from KLIENT");
    // Inside the computed-field callback, NAME is read through its lower-case spelling. TEL, which
    // the select leaves out, must throw through RowAccess too.
    dataset->setComputedFields({kShown}, [](Dataset::RowAccess& row) {
        row.setValue(kShown, row.asString(kNameInLowerCase));
        EXPECT_THROW(row.value(col::klient::TEL), DatasetError);
        EXPECT_THROW(row.setValue(col::klient::TEL, 1), DatasetError);
    });
    dataset->open();
    // Lookup ignores case: both spellings give the same index.
    EXPECT_EQ(dataset->fieldIndex(kNameInLowerCase), dataset->fieldIndex(col::klient::NAME));
    EXPECT_EQ(dataset->asString(kShown), QString::fromUtf8("Клиент 1"));
    // fieldIndex and hasField report a missing field without throwing; only the value accessors
    // below throw.
    EXPECT_EQ(dataset->fieldIndex(col::klient::TEL), -1);
    EXPECT_FALSE(dataset->hasField(col::klient::TEL));

    // Each read, write and locate path is tried with the missing TEL field, and each must throw.
    const std::vector<std::pair<const char*, std::function<void()>>> accesses = {
        {"value", [&] { dataset->value(col::klient::TEL); }},
        {"valueAt", [&] { dataset->valueAt(0, col::klient::TEL); }},
        {"asInt", [&] { dataset->asInt(col::klient::TEL); }},
        {"asDouble", [&] { dataset->asDouble(col::klient::TEL); }},
        {"asString", [&] { dataset->asString(col::klient::TEL); }},
        {"displayText", [&] { dataset->displayText(0, col::klient::TEL); }},
        {"fieldType", [&] { dataset->fieldType(col::klient::TEL); }},
        {"locate", [&] { dataset->locate(col::klient::TEL, 1); }},
        {"setValue", [&] { dataset->setValue(col::klient::TEL, "123"); }},
    };
    for (const auto& [what, access] : accesses) {
        EXPECT_THROW(access(), DatasetError) << what;
    }
    // setValue checks the field before entering Edit, so a refused write leaves the state
    // unchanged.
    EXPECT_EQ(dataset->state(), DatasetState::Browse) << "a refused write starts no edit";

    // Closed or empty, the dataset still knows its fields.
    dataset->close();
    // A known field reads as NULL when there is no current row, while an unknown one still throws.
    EXPECT_FALSE(dataset->value(col::klient::NAME).isValid());
    EXPECT_THROW(dataset->value(col::klient::TEL), DatasetError);
    auto empty = clients("select KOD, NAME from KLIENT where KOD = :K");
    // K = 0 matches nothing, so the open dataset is empty.
    empty->setParam("K", 0);
    empty->open();
    EXPECT_FALSE(empty->value(col::klient::NAME).isValid());
    EXPECT_THROW(empty->value(col::klient::TEL), DatasetError);
}

TEST_F(DatasetTest, ADetailFollowsItsMasterAndClosesWithIt) {
    // Keys well past the generator, which hands the next new machine 1.
    execute("insert into MACHINE (KOD, TIP, NAME) values (101, 0, 'GTO')");
    execute("insert into MACHINE (KOD, TIP, NAME) values (102, 0, 'SM 74')");
    execute("insert into TIPPECH (KOD, KOD_MACH, NAME) values (1, 101, 'Быстрый')");
    execute("insert into TIPPECH (KOD, KOD_MACH, NAME) values (2, 102, 'Обычный')");
    execute("insert into TIPPECH (KOD, KOD_MACH, NAME) values (3, 102, 'Точный')");
    Dataset machines("DSetMach", transaction);
    machines.setSelectSql("select * from MACHINE where tip=0 order by KOD");
    machines.setUpdateTable(zel::schema::table("MACHINE"), "MACHINE_KOD_GEN");
    Dataset modes("DSetTipPech", transaction);
    modes.setSelectSql("select * from TIPPECH where kod_mach=:kod order by name");
    // Moving the master reopens the detail, with :kod taken from the master's current row.
    modes.setMaster(&machines);
    machines.open();
    modes.open();
    // Machine 101 has one mode; after next(), machine 102 has two.
    EXPECT_EQ(modes.recordCount(), 1);
    machines.next();
    EXPECT_EQ(modes.recordCount(), 2);
    // Ordered by name, "Обычный" comes before "Точный".
    EXPECT_EQ(modes.asString(col::tippech::NAME), QString::fromUtf8("Обычный"));

    // A new master row has its key at once, so its details are empty and can link to it.
    machines.append();
    EXPECT_TRUE(modes.isActive());
    EXPECT_TRUE(modes.isEmpty());
    // cancel() drops the unsaved master row, so nothing is stored for it.
    machines.cancel();

    machines.close();
    // Closing the master closes its detail as well.
    EXPECT_FALSE(modes.isActive());
}

TEST_F(DatasetTest, ComputedFieldsAreFilledOnReadAndOnChange) {
    execute("insert into DOPOSTPECH (KOD, KOLVO, CENA) values (1, 10, 2.5)");
    Dataset works("DSetZakPos", transaction);
    works.setSelectSql("select * from DOPOSTPECH");
    works.setUpdateTable(zel::schema::table("DOPOSTPECH"), "DOPOSTPECH_KOD_GEN");
    // The callback runs on open and after each change: 10 × 2.5 = 25, then 4 × 2.5 = 10 once KOLVO
    // is 4.
    works.setComputedFields({kTotal}, [](Dataset::RowAccess& row) {
        row.setValue(kTotal,
                     row.asInt(col::dopostpech::KOLVO) * row.asDouble(col::dopostpech::CENA));
    });
    // The spy is attached before open(), so a count of one after a single setValue shows that
    // open() emits no rowChanged.
    QSignalSpy changed(&works, &Dataset::rowChanged);
    works.open();
    EXPECT_TRUE(works.isComputed(kTotal));
    EXPECT_EQ(works.asDouble(kTotal), 25.0);
    works.setValue(col::dopostpech::KOLVO, 4);
    EXPECT_EQ(works.asDouble(kTotal), 10.0);
    EXPECT_EQ(changed.count(), 1);
    works.post();  // the computed field is not a column: the post writes only the table's columns
    // After reopen() the total is computed again from the stored KOLVO 4.
    works.reopen();
    EXPECT_EQ(works.asDouble(kTotal), 10.0);
}

// Several fields at once: one change announced, the computed fields once; a field the
// dataset lacks refuses the whole change.
TEST_F(DatasetTest, SeveralFieldsChangeAsOne) {
    execute("insert into DOPOSTPECH (KOD, KOLVO, CENA) values (1, 10, 2.5)");
    Dataset works("DSetZakPos", transaction);
    works.setSelectSql("select * from DOPOSTPECH");
    works.setUpdateTable(zel::schema::table("DOPOSTPECH"), "DOPOSTPECH_KOD_GEN");
    int computed = 0;
    works.setComputedFields({kTotal}, [&computed](Dataset::RowAccess& row) {
        ++computed;
        row.setValue(kTotal,
                     row.asInt(col::dopostpech::KOLVO) * row.asDouble(col::dopostpech::CENA));
    });
    works.open();
    QSignalSpy changed(&works, &Dataset::rowChanged);
    // open() has already run the callback once; resetting the counter isolates the setValues call.
    computed = 0;
    works.setValues({{col::dopostpech::KOLVO, 4},
                     {col::dopostpech::CENA, 3},
                     {col::dopostpech::NAME, QString::fromUtf8("Упаковка")}});
    // Three fields changed, yet there is one signal and one recomputation: 4 × 3 = 12.
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(computed, 1);
    EXPECT_EQ(works.asDouble(kTotal), 12.0);
    EXPECT_EQ(works.asString(col::dopostpech::NAME), QString::fromUtf8("Упаковка"));

    // kNoSuch makes the whole call fail, so KOLVO keeps 4 and no second signal is sent.
    EXPECT_THROW(works.setValues({{col::dopostpech::KOLVO, 7}, {kNoSuch, 1}}), DatasetError);
    EXPECT_EQ(works.asInt(col::dopostpech::KOLVO), 4);
    EXPECT_EQ(changed.count(), 1);
}

TEST_F(DatasetTest, ALockConflictOnPostKeepsTheRowInEditState) {
    addClients(1);
    // Commit so the other attachment can see client 1, then start a fresh snapshot for the
    // dataset.
    transaction.commit();
    transaction.start();
    fb::Connection other;
    other.attach(database.path());
    fb::Transaction otherTransaction(other);
    otherTransaction.start();
    // The other seat's update stays uncommitted, so the row is locked against this transaction.
    fb::Statement(otherTransaction, "update KLIENT set NAME = 'Другая станция' where KOD = 1")
        .execute();

    auto dataset = clients();
    dataset->open();
    dataset->setValue(col::klient::NAME, QString::fromUtf8("Моя правка"));
    try {
        dataset->post();
        FAIL() << "posted over another workstation's uncommitted change";
    } catch (const fb::Error& error) {
        EXPECT_TRUE(error.text().contains("update conflicts with concurrent update"))
            << error.what();
    }
    // A failed post keeps the row in Edit with the user's value, so it can be posted again later.
    EXPECT_EQ(dataset->state(), DatasetState::Edit);
    EXPECT_EQ(dataset->asString(col::klient::NAME), QString::fromUtf8("Моя правка"));
}

// A value the column cannot hold is refused when the row is posted: nothing reaches the
// database, the row stays in edit with everything the user typed, and the message names
// the field. Values at the very edge of the column still go through.
TEST_F(DatasetTest, AValueThatDoesNotFitItsColumnIsRefusedOnPost) {
    execute(
        "insert into ZAKAZ (KOD, LEN, TIRAZ, KURS, NUM, NAMEORG) "
        "values (1, 210, 1000, 92.5, '1/26', 'Типография')");
    // Joins the stored values with "|" through valueText. The NULL NOTE gives an empty last item,
    // and any change to the row would alter the string.
    const auto storedRow = [this] {
        fb::Statement check(transaction, "select LEN, TIRAZ, KURS, NUM, NAMEORG, NOTE from ZAKAZ");
        check.execute();
        QStringList values;
        for (const QVariant& value : check.row()) {
            values.append(zel::valueText(value));
        }
        return values.join('|');
    };
    const QString stored = storedRow();
    ASSERT_EQ(stored, QString::fromUtf8("210|1000|92.5|1/26|Типография|"));
    // Counting rows shows that a refused insert attempt added nothing.
    const auto countRows = [this] {
        fb::Statement count(transaction, "select count(*) from ZAKAZ");
        count.execute();
        return count.value(0).toInt();
    };
    Dataset orders("DSetZakaz", transaction);
    orders.setSelectSql("select * from ZAKAZ");
    orders.setUpdateTable(zel::schema::table("ZAKAZ"), "ZAKAZ_KOD_GEN");
    orders.open();
    const QString note = QString::fromUtf8("срочно");

    const double infinity = std::numeric_limits<double>::infinity();
    // Out-of-range integers, with the LEN and TIRAZ limits given in each message, non-finite
    // numbers and over-long texts are refused. 32768.0 is one above the LEN limit, and text values
    // are converted before they are checked.
    const struct {
        zel::ColumnName field;
        QVariant value;
        const char* message;
    } refused[] = {
        {col::zakaz::LEN, 70000, "Значение 70000 не помещается в поле LEN (от -32768 до 32767)."},
        {col::zakaz::LEN, "-40000",
         "Значение -40000 не помещается в поле LEN (от -32768 до 32767)."},
        {col::zakaz::LEN, "65540", "Значение 65540 не помещается в поле LEN (от -32768 до 32767)."},
        {col::zakaz::LEN, 32768.0, "Значение 32768 не помещается в поле LEN (от -32768 до 32767)."},
        {col::zakaz::TIRAZ, "3000000000",
         "Значение 3000000000 не помещается в поле TIRAZ (от -2147483648 до 2147483647)."},
        {col::zakaz::TIRAZ, 1e300,
         "Значение 1e+300 не помещается в поле TIRAZ (от -2147483648 до "
         "2147483647)."},
        {col::zakaz::TIRAZ, std::nan(""),
         "Значение nan не помещается в поле TIRAZ: нужно конечное число."},
        {col::zakaz::KURS, "nan", "Значение nan не помещается в поле KURS: нужно конечное число."},
        {col::zakaz::KURS, "inf", "Значение inf не помещается в поле KURS: нужно конечное число."},
        {col::zakaz::KURS, -infinity,
         "Значение -inf не помещается в поле KURS: нужно конечное число."},
        {col::zakaz::NUM, "12345678901",
         "Текст не помещается в поле NUM (длина 11, наибольшая допустимая 10)."},
        {col::zakaz::NAMEORG, QString(65, QChar(0x0416)),
         "Текст не помещается в поле NAMEORG (длина 65, наибольшая допустимая 64)."},
    };
    for (const auto& each : refused) {
        SCOPED_TRACE(each.field.toString().toStdString() + ": " +
                     each.value.toString().toStdString());
        // Each value is tried twice, once as an edit of the stored row and once on a freshly
        // appended row.
        for (const bool inserting : {false, true}) {
            if (inserting) {
                orders.append();
            }
            // NOTE is set first, so the test can check that a refused post keeps the other values
            // typed into the row.
            orders.setValue(col::zakaz::NOTE, note);
            orders.setValue(each.field, each.value);
            try {
                orders.post();
                ADD_FAILURE() << "posted a value the column cannot hold";
            } catch (const fb::Error& error) {
                // The whole message is compared, including the field name and its limits.
                EXPECT_EQ(error.text(), QString::fromUtf8(each.message));
            }
            EXPECT_EQ(orders.state(), inserting ? DatasetState::Insert : DatasetState::Edit);
            EXPECT_EQ(orders.asString(col::zakaz::NOTE), note);
            // The refused value stays in the row; valueText puts both sides in the same textual
            // form.
            EXPECT_EQ(zel::valueText(orders.value(each.field)), zel::valueText(each.value));
            // After cancel() the stored row and the row count must match what they were before.
            orders.cancel();
            EXPECT_EQ(storedRow(), stored);
            EXPECT_EQ(countRows(), 1);
        }
    }

    // Values exactly at each limit must pass. KURS takes 1e300, which TIRAZ refuses, so only
    // finiteness is checked for KURS.
    const struct {
        zel::ColumnName field;
        QVariant value;
    } edges[] = {
        {col::zakaz::LEN, 32767},          {col::zakaz::LEN, "-32768"},
        {col::zakaz::TIRAZ, 2147483647.0}, {col::zakaz::KURS, 1e300},
        {col::zakaz::NUM, "1234567890"},   {col::zakaz::NAMEORG, QString(64, QChar(0x0416))},
    };
    for (const auto& each : edges) {
        SCOPED_TRACE(each.field.toString().toStdString() + ": " +
                     each.value.toString().toStdString());
        // Each edge value edits the current row. It is posted, then reread after reopen() to
        // compare what the database kept.
        orders.setValue(each.field, each.value);
        EXPECT_NO_THROW(orders.post());
        orders.reopen();
        EXPECT_TRUE(zel::sameValue(orders.value(each.field), each.value));
    }
}

}  // namespace
