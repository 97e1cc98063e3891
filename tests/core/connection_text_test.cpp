// Text between the programs and the WIN1251 database: every character of the code page
// arrives as it left, a character the code page lacks is refused by name.
#include <gtest/gtest.h>

#include "core/codepage.h"
#include "core/fb/connection.h"
#include "core/fb/error.h"
#include "core/fb/statement.h"
#include "core/fb/transaction.h"
#include "support/temp_database.h"

namespace {

using fb::Statement;

// Gives each test a fresh database, attached, with a transaction already started. Members are
// built in declaration order, so the database exists before the connection attaches and the
// connection exists before the transaction bound to it.
class ConnectionTextTest : public ::testing::Test {
  protected:
    void SetUp() override {
        connection.attach(database.path());
        transaction.start();
    }

    // Runs a statement and reads the first column of its first row, relying on execute leaving a
    // row to read.
    QVariant selectOne(const QString& sql) {
        Statement select(transaction, sql);
        select.execute();
        return select.value(0);
    }

    zel::testing::TempDatabase database;
    fb::Connection connection;
    fb::Transaction transaction{connection};
};

TEST_F(ConnectionTextTest, EveryCharacterOfTheCodePageRoundTripsAsOneByte) {
    QByteArray bytes;
    // Every byte except zero gives 255 characters, which is why LINE is varchar(255) and its
    // octet_length must be 255, one byte per character.
    for (int byte = 1; byte < 256; ++byte) {
        bytes.append(static_cast<char>(byte));
    }
    const QString all = zel::decodeCp1251(bytes);
    Statement(transaction,
              "create table TEXTS (KOD integer, LINE varchar(255) character set WIN1251, "
              "BODY blob sub_type 1 character set WIN1251)")
        .execute();
    // The new table is committed before the insert uses it, and a fresh transaction carries the
    // rest of the test.
    transaction.commit();
    transaction.start();

    Statement insert(transaction, "insert into TEXTS (KOD, LINE, BODY) values (1, :LINE, :BODY)");
    insert.setParameter("LINE", all);
    insert.setParameter("BODY", all);
    insert.execute();

    Statement select(transaction, "select LINE, BODY, octet_length(LINE) from TEXTS");
    select.execute();
    EXPECT_EQ(select.value(0).toString(), all);
    EXPECT_EQ(select.value(1).toString(), all);
    EXPECT_EQ(select.value(2).toInt(), 255);

    // Literals of the statement text travel in the same code page.
    EXPECT_EQ(selectOne(QString::fromUtf8("select count(*) from TEXTS where LINE like "
                                          "\"%ЁЯяё№€%\" or LINE containing \"Ђ\"")),
              QVariant(1));
    // Double quotes delimit a string literal here. Selected from rdb$database, the literal comes
    // back as a single value and must equal the text sent.
    EXPECT_EQ(
        selectOne(QString::fromUtf8("select \"Счёт №5 — «Ёлка» €\" from rdb$database")).toString(),
        QString::fromUtf8("Счёт №5 — «Ёлка» €"));
}

TEST_F(ConnectionTextTest, ACharacterTheCodePageLacksIsRefusedByNameAndNothingIsStored) {
    Statement insert(transaction, "insert into KLIENT (KOD, NAME) values (1, :NAME)");
    const struct {
        const char* name;
        const char* message;
    } cases[] = {
        {"Кафе «Über»", "Символ «Ü» нельзя сохранить в базе данных (поле NAME)."},
        {"Типография 日本", "Символ «日» нельзя сохранить в базе данных (поле NAME)."},
        {"Весёлый 😀 клиент", "Символ «😀» нельзя сохранить в базе данных (поле NAME)."},
        {"ООО Ромашка ЮЮЮЮЮЮЮЮЮЮЮЮЮЮЮЮЮЮЮЮЮЮЮЮЮЮЮЮЮЮЮЮЮЮЮЮЮЮЮЮЮЮЮЮЮЮЮЮЮЮЮЮЮ",
         "Текст не помещается в поле NAME (длина 65, наибольшая допустимая 64)."},
    };
    // One prepared insert is reused for every case, and each execute must throw. The message names
    // the offending character, or the length and limit, together with the field.
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        insert.setParameter("NAME", QString::fromUtf8(each.name));
        try {
            insert.execute();
            ADD_FAILURE() << "stored a name the database cannot hold";
        } catch (const fb::Error& error) {
            EXPECT_EQ(error.text(), QString::fromUtf8(each.message));
        }
    }
    // No case reached the table, so the count stays zero.
    EXPECT_EQ(selectOne("select count(*) from KLIENT"), QVariant(0));

    try {
        // The refusal comes while the statement is prepared in the constructor, and it names the
        // query text instead of a field.
        Statement(transaction, QString::fromUtf8("select \"🙂\" from rdb$database"));
        ADD_FAILURE() << "prepared a statement the code page cannot carry";
    } catch (const fb::Error& error) {
        const QString expected =
            QString::fromUtf8(
                "Символ «🙂» нельзя сохранить в базе данных") +
            QString::fromUtf8(" (текст запроса).");
        EXPECT_EQ(error.text(), expected);
    }
}

// The server quotes the offending value in the connection's code page.
TEST_F(ConnectionTextTest, ServerMessagesQuoteCyrillicValuesReadably) {
    try {
        // Casting a Cyrillic word to integer fails on the server, and its message must quote the
        // word legibly.
        selectOne(QString::fromUtf8("select cast(\"много\" as integer) from rdb$database"));
        ADD_FAILURE() << "converted a word to a number";
    } catch (const fb::Error& error) {
        EXPECT_TRUE(error.text().contains(QString::fromUtf8("\"много\""))) << error.what();
    }
}

}  // namespace
