#include <gtest/gtest.h>

#include <QLatin1String>
#include <QString>
#include <QStringView>
#include <stdexcept>
#include <type_traits>

#include "core/schema/column_name.h"
#include "core/schema/columns.h"
#include "core/schema/schema.h"

namespace {

using zel::ColumnName;

// A field name is only ever a declared constant or a column taken from the schema: text
// made at run time, a literal of narrow characters or a view of some string does not
// become one, neither silently nor by an explicit cast.
static_assert(!std::is_convertible_v<QString, ColumnName>);
static_assert(!std::is_convertible_v<const QString&, ColumnName>);
static_assert(!std::is_convertible_v<const char*, ColumnName>);
static_assert(!std::is_convertible_v<QStringView, ColumnName>);
static_assert(!std::is_convertible_v<QLatin1String, ColumnName>);
static_assert(!std::is_constructible_v<ColumnName, QString>);
static_assert(!std::is_constructible_v<ColumnName, const char*>);
static_assert(!std::is_constructible_v<ColumnName, QStringView>);
// A literal makes a name only when spelt out as one.
static_assert(!std::is_convertible_v<const char16_t (&)[4], ColumnName>);
static_assert(std::is_constructible_v<ColumnName, const char16_t (&)[4]>);

TEST(ColumnNameTest, AConstantReadsAsItsColumn) {
    EXPECT_EQ(zel::col::zakaz::TIRAZ.toString(), QStringLiteral("TIRAZ"));
    EXPECT_EQ(QString(zel::col::zakprint::PechListCalc), QStringLiteral("PechListCalc"));
    EXPECT_TRUE(zel::col::zakaz::KOD == zel::col::klient::KOD);
    EXPECT_FALSE(zel::col::zakaz::KOD == zel::col::zakaz::NUM);
}

TEST(ColumnNameTest, TheSchemaNamesTheColumnsItWalks) {
    const zel::schema::Table& orders = zel::schema::table(QStringLiteral("ZAKAZ"));
    for (const zel::schema::Column& column : orders.columns) {
        EXPECT_EQ(ColumnName::fromSchema(orders, column.name).toString(), column.name);
    }
    // Asked in another case, the name comes back as the table spells it.
    EXPECT_EQ(ColumnName::fromSchema(orders, u"tiraz").toString(), QStringLiteral("TIRAZ"));
}

TEST(ColumnNameTest, TheSchemaRefusesWhatItDoesNotHold) {
    const zel::schema::Table& orders = zel::schema::table(QStringLiteral("ZAKAZ"));
    EXPECT_THROW(ColumnName::fromSchema(orders, u"TIRAZZ"), std::invalid_argument);
    EXPECT_THROW(ColumnName::fromSchema(orders, u"KOLPREDREZ"), std::invalid_argument)
        << "a column of another table";

    // A copy of a table is not the schema's, whatever columns it has.
    const zel::schema::Table copy = orders;
    EXPECT_THROW(ColumnName::fromSchema(copy, u"TIRAZ"), std::invalid_argument);
}

}  // namespace
