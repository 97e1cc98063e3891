/*
 * Exercises the fb wrapper against a temporary Firebird database. It covers Windows-1251 text,
 * every column type and null, text parameters as edit fields supply them, and range checks for
 * scaled and single-precision columns. It also covers generators, server errors, write conflicts
 * between two connections, and the rules for attaching and creating. Fixture tests run in a
 * started transaction on a freshly attached TempDatabase, and tests that need other connections or
 * databases build their own. Statements are prepared on construction, take named parameters, and
 * are read either with open and fetch or with execute followed by value.
 */
#include <firebird/Interface.h>
#include <gtest/gtest.h>

#include <QDateTime>
#include <QTemporaryDir>

#include "core/fb/client.h"
#include "core/fb/connection.h"
#include "core/fb/error.h"
#include "core/fb/statement.h"
#include "core/fb/transaction.h"
#include "support/temp_database.h"

namespace {

using fb::Statement;

// Declaration order matters: the transaction takes the connection, which must already exist.
class DatabaseAccessTest : public ::testing::Test {
  protected:
    void SetUp() override {
        connection.attach(database.path());
        transaction.start();
    }

    // Binds at most one named parameter, and only when a key is given. A missing row is flagged as
    // a failure, though the first column is still returned.
    QVariant selectOne(const QString& sql, const QString& key = {}, const QVariant& value = {}) {
        Statement select(transaction, sql);
        if (!key.isEmpty()) {
            select.setParameter(key, value);
        }
        select.open();
        EXPECT_TRUE(select.fetch()) << sql.toStdString();
        return select.value(0);
    }

    zel::testing::TempDatabase database;
    fb::Connection connection;
    fb::Transaction transaction{connection};
};

TEST_F(DatabaseAccessTest, CyrillicTextSurvivesTheWin1251Database) {
    const QString name = QString::fromUtf8(
        "ООО «Ёлочка» — типография №1: АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ "
        "абвгдежзийклмнопрстуфхцчшщъыьэюя");
    Statement insert(transaction,
                     "insert into KLIENT (KOD, NAME, NOTE) values (:KOD, :NAME, :NOTE)");
    insert.setParameter("KOD", 1);
    // NAME holds at most 64 characters, so it gets a cut copy while NOTE takes the full text.
    insert.setParameter("NAME", name.left(64));
    insert.setParameter("NOTE", name);
    insert.execute();
    transaction.commit();
    transaction.start();

    // The parameter is concatenated between percent literals, so the search finds the client by a
    // Cyrillic fragment, and exactly one row must match.
    Statement select(transaction,
                     "select NAME, NOTE from KLIENT where NAME like \"%\" || :PART || \"%\"");
    select.setParameter("PART", QString::fromUtf8("Ёлочка"));
    select.open();
    ASSERT_TRUE(select.fetch());
    EXPECT_EQ(select.value(0).toString(), name.left(64));
    EXPECT_EQ(select.value(1).toString(), name);
    EXPECT_FALSE(select.fetch());

    // What the database holds is Windows-1251: one byte per letter.
    EXPECT_EQ(selectOne("select octet_length(NOTE) from KLIENT").toInt(), name.size());
}

TEST_F(DatabaseAccessTest, ValuesOfEveryColumnTypeAndNullRoundTrip) {
    // 70000 bytes cycle through all 256 values and exceed 64 KiB.
    QByteArray picture;
    for (int i = 0; i < 70000; ++i) {
        picture.append(static_cast<char>(i % 256));
    }
    const QDateTime due(QDate(2026, 12, 24), QTime(17, 45, 30));
    Statement insert(transaction,
                     "insert into ZAKPROC (KOD, KOD_ZAKAZ, TIP, KOLTIRAZ, DATA1, NAME, PICT) "
                     "values (:KOD, :KOD_ZAKAZ, :TIP, :KOLTIRAZ, :DATA1, :NAME, :PICT)");
    insert.setParameter("KOD", 7);
    insert.setParameter("KOD_ZAKAZ", 2000000000);
    insert.setParameter("TIP", 8);
    insert.setParameter("KOLTIRAZ", 1234.5678);
    insert.setParameter("DATA1", due);
    insert.setParameter("NAME", QString::fromUtf8("Резка"));
    insert.setParameter("PICT", picture);
    insert.execute();
    // A second row with only its key set; it is read back below to check that a null in each
    // column comes back as an invalid QVariant.
    Statement empty(transaction, "insert into ZAKPROC (KOD) values (:KOD)");
    empty.setParameter("KOD", 8);
    empty.execute();

    Statement select(transaction,
                     "select KOD_ZAKAZ, TIP, KOLTIRAZ, DATA1, NAME, PICT from ZAKPROC "
                     "where KOD = :KOD");
    select.setParameter("KOD", 7);
    select.open();
    ASSERT_TRUE(select.fetch());
    EXPECT_EQ(select.value(0), QVariant(2000000000));
    EXPECT_EQ(select.value(1), QVariant(8));
    EXPECT_EQ(select.value(2).toDouble(), 1234.5678);
    EXPECT_EQ(select.value(3).toDateTime(), due);
    EXPECT_EQ(select.value(4).toString(), QString::fromUtf8("Резка"));
    EXPECT_EQ(select.value(5).toByteArray(), picture);

    // The prepared select is reopened with a new key instead of being prepared again.
    select.setParameter("KOD", 8);
    select.open();
    ASSERT_TRUE(select.fetch());
    for (int column = 0; column < select.columns().size(); ++column) {
        EXPECT_FALSE(select.value(column).isValid()) << column;
    }
}

TEST_F(DatabaseAccessTest, TextFromEditsFillsNumberAndDateParameters) {
    Statement insert(
        transaction,
        "insert into ZAKAZ (KOD, TIRAZ, KURS, DATA) values (:KOD, :TIRAZ, :KURS, :DATA)");
    // Strings as an edit would hand them over: digits for an integer, empty text for null, a comma
    // as decimal separator, and a day.month.year date with time.
    insert.setParameter("KOD", "5");
    insert.setParameter("TIRAZ", "");
    insert.setParameter("KURS", "92,5");
    insert.setParameter("DATA", "01.12.2026 00:00:01");
    insert.execute();
    Statement select(transaction, "select TIRAZ, KURS, DATA from ZAKAZ where KOD = 5");
    select.execute();
    EXPECT_FALSE(select.value(0).isValid());
    EXPECT_EQ(select.value(1).toDouble(), 92.5);
    EXPECT_EQ(select.value(2).toDateTime(), QDateTime(QDate(2026, 12, 1), QTime(0, 0, 1)));

    insert.setParameter("TIRAZ", "много");
    // A word where a number is expected makes execute throw.
    EXPECT_THROW(insert.execute(), fb::Error);
}

// Exact numerics with decimals are stored as scaled integers and FLOAT in single
// precision: the range that counts is the scaled one, and single precision's own.
TEST_F(DatabaseAccessTest, ParametersBeyondAScaledOrSinglePrecisionColumnAreRefused) {
    Statement(transaction,
              "create table MEASURES (KOD integer, PRICE numeric(4,2), "
              "TOTAL numeric(9,3), RATIO float)")
        .execute();
    transaction.commit();
    transaction.start();
    Statement insert(transaction,
                     "insert into MEASURES (KOD, PRICE, TOTAL, RATIO) "
                     "values (1, :PRICE, :TOTAL, :RATIO)");
    // Clears earlier bindings, so each row carries only the one value under test and other columns
    // stay unset.
    const auto withOne = [&insert](const char* name, const QVariant& value) {
        insert.clearParameters();
        insert.setParameter(name, value);
    };
    // PRICE numeric(4,2) keeps integers scaled by 100, so -32768 to 32767 reads as -327.68 to
    // 327.67. That makes 327.675 (32767.5 scaled) and 400 (40000 scaled) out of range. TOTAL
    // numeric(9,3) scales 32-bit integers by 1000. RATIO's limit is the largest single-precision
    // float, so 3e38 passes and 1e39 does not, while -inf is refused as not finite.
    const struct {
        const char* name;
        QVariant value;
        const char* message;  // empty when the value fits
    } cases[] = {
        {"PRICE", 327.67, ""},
        {"PRICE", "-327,68", ""},
        {"PRICE", 327.675, "Значение 327.675 не помещается в поле PRICE (от -327.68 до 327.67)."},
        {"PRICE", 400, "Значение 400 не помещается в поле PRICE (от -327.68 до 327.67)."},
        {"TOTAL", 2147483.647, ""},
        {"TOTAL", -2147484,
         "Значение -2147484 не помещается в поле TOTAL (от -2147483.648 до 2147483.647)."},
        {"RATIO", 3e38, ""},
        {"RATIO", 1e39,
         "Значение 1e+39 не помещается в поле RATIO (от -3.40282346638529e+38 до "
         "3.40282346638529e+38)."},
        {"RATIO", "-inf", "Значение -inf не помещается в поле RATIO: нужно конечное число."},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name + (" = " + each.value.toString().toStdString()));
        withOne(each.name, each.value);
        // An empty message marks a value that must be stored.
        if (*each.message == '\0') {
            EXPECT_NO_THROW(insert.execute());
            continue;
        }
        try {
            insert.execute();
            ADD_FAILURE() << "stored a value the column cannot hold";
        } catch (const fb::Error& error) {
            EXPECT_EQ(error.text(), QString::fromUtf8(each.message));
        }
    }
    // Each of the four fitting cases adds a row. The minimum PRICE shows that the text "-327,68"
    // was read with a comma as the decimal point.
    EXPECT_EQ(selectOne("select count(*) from MEASURES").toInt(), 4);
    EXPECT_EQ(selectOne("select min(PRICE) from MEASURES").toDouble(), -327.68);
}

TEST_F(DatabaseAccessTest, GeneratorsHandOutIncreasingKeys) {
    // A fresh database hands out 1 and then 2, each call advancing the generator.
    const qint64 first = fb::nextGeneratorValue(transaction, "ZAKAZ_KOD_GEN");
    const qint64 second = fb::nextGeneratorValue(transaction, "ZAKAZ_KOD_GEN");
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 2);
}

TEST_F(DatabaseAccessTest, ServerErrorsCarryTheServersFullText) {
    try {
        // Preparing happens in the constructor, so an unknown column fails here before any
        // execute.
        Statement bad(transaction, "select NO_SUCH_COLUMN from ZAKAZ");
        FAIL() << "prepared an invalid statement";
    } catch (const fb::Error& error) {
        EXPECT_TRUE(error.text().contains("Column unknown")) << error.what();
        EXPECT_TRUE(error.text().contains("NO_SUCH_COLUMN")) << error.what();
    }
    Statement select(transaction, "select * from ZAKAZ where KOD = :KOD");
    // A parameter name absent from the statement is refused when it is bound, not when the
    // statement runs.
    EXPECT_THROW(select.setParameter("NOPE", 1), fb::Error);
}

TEST_F(DatabaseAccessTest, SecondWriterOfARowFailsAtOnceAndTheFirstWriterKeepsItsData) {
    Statement insert(transaction, "insert into KLIENT (KOD, NAME) values (1, 'Старое имя')");
    insert.execute();
    transaction.commit();
    transaction.start();

    // A second attachment to the same file gives an independent writer.
    fb::Connection other;
    other.attach(database.path());
    fb::Transaction otherTransaction(other);
    otherTransaction.start();

    Statement first(transaction, "update KLIENT set NAME = :NAME where KOD = 1");
    first.setParameter("NAME", QString::fromUtf8("Первый"));
    first.execute();

    // The first, uncommitted update still holds the row, so this update must fail at once with the
    // server's conflict text instead of waiting.
    Statement second(otherTransaction, "update KLIENT set NAME = :NAME where KOD = 1");
    second.setParameter("NAME", QString::fromUtf8("Второй"));
    try {
        second.execute();
        FAIL() << "the second writer was not stopped";
    } catch (const fb::Error& error) {
        EXPECT_TRUE(error.text().contains("update conflicts with concurrent update"))
            << error.what();
    }
    // The losing transaction rolls back before the winner commits. It is then restarted, so the
    // check reads the committed name.
    otherTransaction.rollback();
    transaction.commit();

    otherTransaction.start();
    Statement check(otherTransaction, "select NAME from KLIENT where KOD = 1");
    check.execute();
    EXPECT_EQ(check.value(0).toString(), QString::fromUtf8("Первый"));
}

TEST(DatabaseConnection, RefusesADatabaseOfAnotherDialect) {
    QTemporaryDir dir;
    const QByteArray path = dir.filePath("dialect3.fdb").toUtf8();
    // Builds a dialect 3 database directly through the Firebird interfaces. The parameter buffer
    // is disposed and the attachment detached inside the same status call.
    fb::call([&](Firebird::ThrowStatusWrapper& status) {
        Firebird::IXpbBuilder* dpb =
            fb::util()->getXpbBuilder(&status, Firebird::IXpbBuilder::DPB, nullptr, 0);
        dpb->insertString(&status, isc_dpb_user_name, fb::kUser);
        dpb->insertString(&status, isc_dpb_password, fb::kPassword);
        dpb->insertInt(&status, isc_dpb_sql_dialect, 3);
        Firebird::IAttachment* attachment = fb::provider()->createDatabase(
            &status, path.constData(), dpb->getBufferLength(&status), dpb->getBuffer(&status));
        dpb->dispose();
        attachment->detach(&status);
    });
    fb::Connection connection;
    try {
        connection.attach(QString::fromUtf8(path));
        FAIL() << "attached to a dialect 3 database";
    } catch (const fb::Error& error) {
        EXPECT_TRUE(error.text().contains(QString::fromUtf8("диалект"))) << error.what();
    }
    // A refused attach leaves the connection unattached.
    EXPECT_FALSE(connection.isConnected());
}

TEST(DatabaseConnection, MissingDatabaseFails) {
    QTemporaryDir dir;
    fb::Connection connection;
    EXPECT_THROW(connection.attach(dir.filePath("absent.fdb")), fb::Error);
    EXPECT_FALSE(connection.isConnected());
}

TEST(DatabaseConnection, AnExistingDatabaseIsNeverOverwritten) {
    zel::testing::TempDatabase database;
    fb::Connection connection;
    // create refuses a path that already holds a database. Attaching afterward finds OBSH still
    // with its one row, so nothing was overwritten.
    EXPECT_THROW(connection.create(database.path()), fb::Error);
    connection.attach(database.path());
    fb::Transaction transaction(connection);
    transaction.start();
    Statement settings(transaction, "select count(*) from OBSH");
    settings.execute();
    EXPECT_EQ(settings.value(0).toInt(), 1);
}

}  // namespace
