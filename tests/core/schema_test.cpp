/*
 * Checks the database built by zel::schema against what the engine's own system tables report. The
 * fixture attaches to a temporary database and starts one transaction, and catalog() reads a
 * table's column types, lengths, null flags, defaults and character sets. The tests compare every
 * table in schema::tables() with that catalogue and spot-check chosen columns. They also check one
 * key generator per table except OBSH and its single settings row, round-trip sample values
 * through the generated insert, modify, refresh and remove statements, and check that deleting a
 * material also deletes its MOVE rows.
 */
#include <gtest/gtest.h>

#include <QDateTime>
#include <QMap>
#include <QSet>

#include "core/fb/connection.h"
#include "core/fb/statement.h"
#include "core/fb/transaction.h"
#include "core/schema/schema.h"
#include "support/temp_database.h"

namespace {

using zel::schema::ColumnType;
using zel::schema::Table;

// What the database's own catalogue says about one column.
struct CatalogColumn {
    int fieldType = 0;  // 7 smallint, 8 integer, 27 double, 35 date-and-time, 37 varchar, 261 blob
    int length = 0;
    bool notNull = false;
    // Stored trimmed, so it compares directly with text such as DEFAULT 0.
    QString defaultSource;
    // RDB$CHARACTER_SET_ID of the column's field definition.
    int characterSet = 0;
};

class SchemaTest : public ::testing::Test {
  protected:
    // Every statement in a test runs in this one transaction, which the tests never commit.
    void SetUp() override {
        connection.attach(database.path());
        transaction.start();
    }

    // Names come back padded with blanks and are trimmed before use as keys; the default source is
    // read as bytes and decoded as UTF-8, and a null flag of 1 means NOT NULL, while a missing
    // flag reads as 0 and so as nullable.
    QMap<QString, CatalogColumn> catalog(const QString& table) {
        fb::Statement select(transaction,
                             "select rf.RDB$FIELD_NAME, f.RDB$FIELD_TYPE, f.RDB$CHARACTER_LENGTH, "
                             "rf.RDB$NULL_FLAG, rf.RDB$DEFAULT_SOURCE, f.RDB$CHARACTER_SET_ID "
                             "from RDB$RELATION_FIELDS rf join RDB$FIELDS f on f.RDB$FIELD_NAME = "
                             "rf.RDB$FIELD_SOURCE "
                             "where rf.RDB$RELATION_NAME = :NAME");
        select.setParameter("NAME", table);
        select.open();
        QMap<QString, CatalogColumn> columns;
        while (select.fetch()) {
            columns.insert(select.value(0).toString().trimmed(),
                           CatalogColumn{select.value(1).toInt(), select.value(2).toInt(),
                                         select.value(3).toInt() == 1,
                                         QString::fromUtf8(select.value(4).toByteArray()).trimmed(),
                                         select.value(5).toInt()});
        }
        return columns;
    }

    zel::testing::TempDatabase database;
    fb::Connection connection;
    // Built from connection, which is declared earlier and so constructed first; database precedes
    // both because SetUp attaches to its path.
    fb::Transaction transaction{connection};
};

// Maps schema column types to the RDB$FIELD_TYPE codes listed on fieldType, falling back to 0 for
// a value outside the switch.
int catalogType(ColumnType type) {
    switch (type) {
        case ColumnType::SmallInt:
            return 7;
        case ColumnType::Integer:
            return 8;
        case ColumnType::Double:
            return 27;
        case ColumnType::Date:
            return 35;
        case ColumnType::Varchar:
            return 37;
        case ColumnType::Blob:
            return 261;
    }
    return 0;
}

TEST_F(SchemaTest, EveryTableHasExactlyItsColumnsTypesSizesAndDefaults) {
    // Column counts are written out apart from the schema so that a column added to or dropped
    // from both schema::tables() and the database still fails here.
    const QMap<QString, int> columnCounts = {
        {"ZAKAZ", 45},     {"DOPOSTPECH", 10},  {"ZAKMAT", 9},       {"ZAKPROC", 40},
        {"ZAK_PRILAD", 4}, {"ZAKPRINT", 252},   {"USERS", 4},        {"OBSH", 15},
        {"MACHINE", 17},   {"TIPPECH", 5},      {"NAKLRASX", 5},     {"PRILAD", 5},
        {"PRILADKA", 4},   {"PROCPRILADKA", 5}, {"RABOTY", 5},       {"GOTIZD", 5},
        {"KLIENT", 7},     {"PRODUCT", 3},      {"TIPMATERIALS", 4}, {"MATERIALS", 19},
        {"MOVE", 12},      {"POSTAV", 7},       {"ZAKTIRAZ", 9}};
    // The table counts must match so a table missing from this map cannot pass unnoticed.
    ASSERT_EQ(zel::schema::tables().size(), columnCounts.size());
    for (const Table& table : zel::schema::tables()) {
        SCOPED_TRACE(table.name.toStdString());
        const QMap<QString, CatalogColumn> actual = catalog(table.name);
        // value with -1 makes a table absent from the map fail on the count.
        EXPECT_EQ(actual.size(), columnCounts.value(table.name, -1));
        // ASSERT because the per-column loop below relies on both sides listing the same columns.
        ASSERT_EQ(actual.size(), table.columns.size());
        for (const zel::schema::Column& column : table.columns) {
            SCOPED_TRACE(column.name.toStdString());
            ASSERT_TRUE(actual.contains(column.name));
            const CatalogColumn& found = actual.value(column.name);
            EXPECT_EQ(found.fieldType, catalogType(column.type));
            // Length and character set are compared only for varchar columns.
            if (column.type == ColumnType::Varchar) {
                EXPECT_EQ(found.length, column.length);
                EXPECT_EQ(found.characterSet, 52);  // WIN1251
            }
            // The key column must be NOT NULL even when it is not marked required.
            EXPECT_EQ(found.notNull, column.required || column.name == table.key);
            // A default of 4 expects the catalogue text DEFAULT 4; a column without a default
            // expects an empty string.
            EXPECT_EQ(found.defaultSource, column.defaultValue
                                               ? QString("DEFAULT %1").arg(*column.defaultValue)
                                               : QString());
        }
    }
}

TEST_F(SchemaTest, ColumnsAsTheShopRecordsThem) {
    struct Expected {
        const char* table;
        const char* column;
        int fieldType;
        int length;
        const char* defaultSource;
        bool notNull;
    };
    // Hand-written expectations independent of schema::tables(), so an error repeated in both the
    // schema description and the created database is still caught.
    const Expected expected[] = {
        {"ZAKAZ", "NAMEIZD", 37, 1024, "", false},
        {"ZAKAZ", "TIPPROD", 7, 0, "DEFAULT 0", false},
        {"ZAKAZ", "DATA", 35, 0, "", false},
        {"ZAKAZ", "NUM", 37, 10, "", false},
        {"ZAKPROC", "PICT", 261, 0, "", false},
        {"ZAKPRINT", "VSTR", 7, 0, "DEFAULT 4", false},
        {"ZAKPRINT", "KOLPREDREZ", 7, 0, "DEFAULT 1", false},
        {"ZAKPRINT", "KOLKLSH", 7, 0, "DEFAULT 1", false},
        {"ZAKPRINT", "PROGONVYS", 7, 0, "DEFAULT 1", false},
        {"ZAKPRINT", "TIPTISN", 7, 0, "DEFAULT 0", false},
        {"ZAKPRINT", "POSTAVBUM", 37, 128, "", false},
        {"ZAKPRINT", "KOLBUMLIST", 8, 0, "", false},
        {"USERS", "KOD_USER", 8, 0, "", true},
        {"USERS", "NAME_USER", 37, 32, "", true},
        {"USERS", "PASS_USER", 37, 10, "", false},
        {"USERS", "TIP_USER", 7, 0, "", true},
        {"OBSH", "KOD", 7, 0, "", true},
        {"OBSH", "EMBL", 261, 0, "", false},
        {"OBSH", "TIPNDS", 7, 0, "DEFAULT 0", false},
        {"MACHINE", "TIP", 7, 0, "", true},
        {"MACHINE", "TIPNAKL", 7, 0, "DEFAULT 0", false},
        {"RABOTY", "KOD", 7, 0, "", true},
        {"TIPMATERIALS", "TIPVISIBLE", 7, 0, "DEFAULT 0", false},
        {"MATERIALS", "KOD_TIP", 7, 0, "", true},
        {"MOVE", "KOD_MATERIAL", 8, 0, "", true},
        {"MOVE", "DATA", 35, 0, "", false},
        {"POSTAV", "NAME", 37, 128, "", false},
    };
    for (const Expected& e : expected) {
        SCOPED_TRACE(std::string(e.table) + "." + e.column);
        const QMap<QString, CatalogColumn> columns = catalog(e.table);
        ASSERT_TRUE(columns.contains(e.column));
        const CatalogColumn& found = columns.value(e.column);
        EXPECT_EQ(found.fieldType, e.fieldType);
        // A length of 0 here skips the length check, as for non-varchar columns.
        if (e.length > 0) {
            EXPECT_EQ(found.length, e.length);
        }
        EXPECT_EQ(found.defaultSource, QString(e.defaultSource));
        EXPECT_EQ(found.notNull, e.notNull);
    }
}

TEST_F(SchemaTest, EveryTableButTheSettingsHasItsKeyGeneratorAndOneSettingsRowExists) {
    // Only user generators are read; RDB$SYSTEM_FLAG 0 leaves out the engine's own.
    fb::Statement generators(
        transaction, "select RDB$GENERATOR_NAME from RDB$GENERATORS where RDB$SYSTEM_FLAG = 0");
    generators.open();
    QSet<QString> names;
    while (generators.fetch()) {
        names.insert(generators.value(0).toString().trimmed());
    }
    QSet<QString> expected;
    for (const Table& table : zel::schema::tables()) {
        // OBSH keeps its settings in one row and has no generator; every other table expects
        // table_key_GEN, e.g. USERS with key KOD_USER gives USERS_KOD_USER_GEN.
        if (table.name != "OBSH") {
            expected.insert(table.name + "_" + table.key + "_GEN");
        }
    }
    EXPECT_EQ(names, expected);
    EXPECT_TRUE(names.contains("USERS_KOD_USER_GEN"));
    EXPECT_TRUE(zel::schema::table("OBSH").generator.isEmpty());

    // A newly created database already holds exactly one OBSH row, with KOD 1 and TIP_CALCFOLG 0.
    fb::Statement settings(transaction, "select KOD, TIP_CALCFOLG, TIPSROKIZG, TIPNDS from OBSH");
    settings.open();
    ASSERT_TRUE(settings.fetch());
    EXPECT_EQ(settings.value(0).toInt(), 1);
    EXPECT_EQ(settings.value(1).toInt(), 0);
    EXPECT_FALSE(settings.fetch());
}

// Gives a repeatable value per column type from a seed, so a value written with one seed can be
// expected later with the same seed; e.g. seed 3 gives smallint 4, integer 100003 and double
// 3.125.
QVariant sampleValue(const zel::schema::Column& column, int seed) {
    switch (column.type) {
        case ColumnType::SmallInt:
            return seed % 100 + 1;
        case ColumnType::Integer:
            return 100000 + seed;
        case ColumnType::Double:
            return seed + 0.125;
        case ColumnType::Date:
            // Day 1 + seed % 28 and minute seed % 60 keep every generated date and time valid.
            return QDateTime(QDate(2026, 12, 1 + seed % 28), QTime(10, seed % 60, 5));
        case ColumnType::Varchar:
            // The Cyrillic text is cut to the column length so it always fits the column.
            return QString::fromUtf8("Ж%1 текст для проверки длины столбца")
                .arg(seed)
                .left(column.length);
        case ColumnType::Blob:
            return QByteArray(300 + seed, static_cast<char>(seed));
    }
    return {};
}

// Reads key 1 through the refresh statement and compares each non-key column with
// sampleValue(column, seed + i), where i is the column's position, matching how the writer seeded
// it.
void expectRow(fb::Statement& refresh, const Table& table, int seed) {
    refresh.setParameter(table.key, 1);
    refresh.open();
    ASSERT_TRUE(refresh.fetch());
    for (int i = 0; i < table.columns.size(); ++i) {
        const zel::schema::Column& column = table.columns.at(i);
        if (column.name == table.key) {
            EXPECT_EQ(refresh.value(refresh.columnIndex(column.name)).toInt(), 1);
            continue;
        }
        SCOPED_TRACE(column.name.toStdString());
        const QVariant expected = sampleValue(column, seed + i);
        const QVariant actual = refresh.value(refresh.columnIndex(column.name));
        if (column.type == ColumnType::Double) {
            EXPECT_EQ(actual.toDouble(), expected.toDouble());
        } else {
            EXPECT_EQ(actual, expected);
        }
    }
    // Closing the cursor lets the same statement be opened again for the next check.
    refresh.close();
}

TEST_F(SchemaTest, TheFourStandardStatementsWriteAndRereadEveryColumnOfEveryTable) {
    for (const Table& table : zel::schema::tables()) {
        SCOPED_TRACE(table.name.toStdString());
        const zel::schema::UpdateStatements statements = zel::schema::updateStatements(table);
        // OBSH already holds its settings row with key 1, so it is emptied before key 1 is
        // inserted again.
        if (table.name == "OBSH") {
            fb::Statement(transaction, "delete from OBSH").execute();
        }
        fb::Statement insert(transaction, statements.insert);
        fb::Statement modify(transaction, statements.modify);
        fb::Statement refresh(transaction, statements.refresh);
        fb::Statement remove(transaction, statements.remove);
        // Every column gets a parameter; the key is always 1, and modify uses seed 7 + i so its
        // values differ from what insert wrote.
        for (int i = 0; i < table.columns.size(); ++i) {
            const zel::schema::Column& column = table.columns.at(i);
            insert.setParameter(column.name,
                                column.name == table.key ? QVariant(1) : sampleValue(column, i));
            modify.setParameter(
                column.name, column.name == table.key ? QVariant(1) : sampleValue(column, 7 + i));
        }
        insert.execute();
        expectRow(refresh, table, 0);

        // modify and remove find the row through a parameter named OLD_ plus the key column, here
        // set to 1.
        modify.setParameter("OLD_" + table.key, 1);
        modify.execute();
        expectRow(refresh, table, 7);

        remove.setParameter("OLD_" + table.key, 1);
        remove.execute();
        // After remove, the same refresh statement must find no row with key 1.
        refresh.open();
        EXPECT_FALSE(refresh.fetch());
        refresh.close();
    }
}

TEST_F(SchemaTest, DeletingAMaterialTakesItsMovementsWithIt) {
    // Two materials with one movement each; deleting material 1 must leave only the movement of
    // material 2.
    fb::Statement(transaction, "insert into MATERIALS (KOD, KOD_TIP, NAME) values (1, 1, 'Бумага')")
        .execute();
    fb::Statement(transaction, "insert into MATERIALS (KOD, KOD_TIP, NAME) values (2, 1, 'Картон')")
        .execute();
    fb::Statement(transaction,
                  "insert into MOVE (KOD, KOD_MATERIAL, KOD_TIP, PRIXOD) values (1, 1, 1, 10)")
        .execute();
    fb::Statement(transaction,
                  "insert into MOVE (KOD, KOD_MATERIAL, KOD_TIP, PRIXOD) values (2, 2, 1, 5)")
        .execute();
    fb::Statement(transaction, "delete from MATERIALS where KOD = 1").execute();
    fb::Statement left(transaction, "select list(KOD_MATERIAL) from MOVE");
    left.execute();
    // LIST joins the remaining KOD_MATERIAL values into text, read as bytes, so exactly 2 should
    // be left.
    EXPECT_EQ(left.value(0).toByteArray(), QByteArray("2"));
}

}  // namespace
