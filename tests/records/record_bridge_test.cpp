// Dataset rows to costing records and back, and a calculation run through them against
// zelcalc's answer for the same order.
#include <gtest/gtest.h>

#include <QProcess>
#include <nlohmann/json.hpp>
#include <span>
#include <string_view>

#include "core/dataset.h"
#include "core/fb/connection.h"
#include "core/fb/transaction.h"
#include "core/schema/columns.h"
#include "core/schema/schema.h"
#include "costing/order_totals.h"
#include "costing/print_part_run.h"
#include "costing/record_columns.h"
#include "records/record_bridge.h"
#include "support/temp_database.h"

namespace col = zel::col;

namespace {

using Json = nlohmann::ordered_json;
using zel::Dataset;
namespace schema = zel::schema;

// Builds the QString from the view's pointer and its length, not from a terminator, so a view that
// is not null-terminated converts whole; bytes are read as Latin-1.
QString qs(std::string_view text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// Maps each of the four costing column types to the schema type of the same name; any value
// outside the switch falls through to Blob, so the first test compares against that instead.
schema::ColumnType schemaType(costing::ColumnType type) {
    switch (type) {
        case costing::ColumnType::Integer:
            return schema::ColumnType::Integer;
        case costing::ColumnType::SmallInt:
            return schema::ColumnType::SmallInt;
        case costing::ColumnType::Double:
            return schema::ColumnType::Double;
        case costing::ColumnType::Varchar:
            return schema::ColumnType::Varchar;
    }
    return schema::ColumnType::Blob;
}

// Name and type of every column a record maps, for the tables below.
struct Mapped {
    QString name;
    costing::ColumnType type;
    int length;
};

// Keeps each column's name and type in the record's own order; length stays 0 here, since only
// mappedPrintPart takes a length from its columns.
template <typename Record>
std::vector<Mapped> mapped(std::span<const costing::RecordColumn<Record>> columns) {
    std::vector<Mapped> result;
    for (const auto& column : columns) {
        result.push_back({qs(column.name), column.type, 0});
    }
    return result;
}

// Same as mapped, but keeps each print-part column's length, which sample uses to cut Varchar
// values.
std::vector<Mapped> mappedPrintPart() {
    std::vector<Mapped> result;
    for (const auto& column : costing::printPartColumns()) {
        result.push_back({qs(column.name), column.type, column.length});
    }
    return result;
}

// A table name as schema::table looks it up, with the columns a record maps from that table.
struct MappedTable {
    const char* table;
    std::vector<Mapped> columns;
};

// The four tables both tests walk: order, settings, works and print parts, each with the column
// list of its record.
std::vector<MappedTable> mappedTables() {
    return {{"ZAKAZ", mapped(costing::orderColumns())},
            {"OBSH", mapped(costing::settingsColumns())},
            {"DOPOSTPECH", mapped(costing::workColumns())},
            {"ZAKPRINT", mappedPrintPart()}};
}

// Per table: the record must map at least one column, each mapped name must be found in the
// schema, the found column must carry the name asked for, and its type must equal the mapped type
// after schemaType.
TEST(RecordColumns, EveryMappedColumnIsAColumnOfItsTableWithItsType) {
    for (const MappedTable& mappedTable : mappedTables()) {
        const schema::Table& table = schema::table(mappedTable.table);
        ASSERT_FALSE(mappedTable.columns.empty()) << mappedTable.table;
        for (const Mapped& column : mappedTable.columns) {
            const schema::Column* found = table.column(column.name);
            ASSERT_NE(found, nullptr) << mappedTable.table << "." << column.name.toStdString();
            EXPECT_EQ(found->name, column.name);
            EXPECT_EQ(found->type, schemaType(column.type))
                << mappedTable.table << "." << column.name.toStdString();
        }
    }
}

// Each test attaches to a fresh temporary database and starts one transaction that every dataset
// of the test shares.
class RecordBridgeTest : public ::testing::Test {
  protected:
    void SetUp() override {
        connection.attach(database.path());
        transaction.start();
    }

    // Opens every row of the table, optionally narrowed by `where`, sorted by KOD. The tests rely
    // on that sort: after a reopen, last() is taken as the row posted last, and first/next walk
    // rows in the order they were posted. The schema table and its generator are set as the update
    // target.
    std::unique_ptr<Dataset> dataset(const char* table, const QString& where = {}) {
        auto result = std::make_unique<Dataset>(QStringLiteral("DSet%1").arg(table), transaction);
        result->setSelectSql(QStringLiteral("select * from %1 %2 order by KOD").arg(table, where));
        const schema::Table& description = schema::table(table);
        result->setUpdateTable(description, description.generator);
        result->open();
        return result;
    }

    zel::testing::TempDatabase database;
    fb::Connection connection;
    fb::Transaction transaction{connection};
};

// A distinct value for column i of its type; every fifth column stays null.
QVariant sample(const Mapped& column, int i) {
    // Column indexes 4, 9, 14 and so on get null, so the round trip also covers nulls; otherwise
    // column 2 gets 2.125 if it is Double and 3 if it is an integer type.
    if (i % 5 == 4) {
        return QVariant();
    }
    switch (column.type) {
        case costing::ColumnType::Varchar:
            return QString::fromUtf8("Ж%1").arg(i).left(column.length);
        case costing::ColumnType::Double:
            return i + 0.125;
        default:
            return i + 1;
    }
}

// The column `name` of the table the rows are stored in.
zel::ColumnName columnOf(const Dataset& rows, QStringView name) {
    // The name must belong to the table the dataset updates; that table, not the select, decides
    // which column is meant.
    return zel::ColumnName::fromSchema(*rows.updateTable(), name);
}

// Each table's mapped columns: a row filled by the dataset, read into a record, written
// from that record into a new row, which then holds the same value in every column.
TEST_F(RecordBridgeTest, ARowThroughTheRecordComesBackUnchanged) {
    for (const MappedTable& mappedTable : mappedTables()) {
        // Names the table in any failure, since one loop covers all four.
        SCOPED_TRACE(mappedTable.table);
        // The settings table has its one row already; the costing only reads it.
        const bool single = QLatin1String(mappedTable.table) == QLatin1String("OBSH");
        auto rows = dataset(mappedTable.table);
        // OBSH already has its row, so it is edited; the other tables get a new row.
        if (single) {
            rows->edit();
        } else {
            rows->append();
        }
        for (std::size_t i = 0; i < mappedTable.columns.size(); ++i) {
            // KOD is left to the database, and the copy below gets a key of its own, so KOD is
            // skipped both when filling and when comparing.
            if (mappedTable.columns[i].name != QLatin1String("KOD")) {
                rows->setValue(columnOf(*rows, mappedTable.columns[i].name),
                               sample(mappedTable.columns[i], static_cast<int>(i)));
            }
        }
        rows->post();
        // Reopening makes `original` hold what the database stored and returns, not what was set,
        // so type conversions on storage do not count as differences.
        rows->reopen();
        Dataset::Row original;
        for (const Mapped& column : mappedTable.columns) {
            original.append(rows->value(columnOf(*rows, column.name)));
        }

        // `original` was filled in settingsColumns order, since mappedTable.columns for OBSH is
        // built from that same list, so index i pairs a stored value with its member; nullness and
        // the value as a double must both agree.
        if (single) {  // read only: compare the record with the row
            const costing::Settings settings = zel::records::readSettings(*rows);
            const auto columns = costing::settingsColumns();
            for (std::size_t i = 0; i < columns.size(); ++i) {
                const QVariant& stored = original.at(static_cast<qsizetype>(i));
                const costing::Number& read = settings.*columns[i].member;
                EXPECT_EQ(read.isNull(), !stored.isValid()) << columns[i].name;
                EXPECT_EQ(double(read), stored.toDouble()) << columns[i].name;
            }
            continue;
        }
        // Reads a record from the current row, appends a fresh row, writes the record into it and
        // posts; the reader and writer must belong to the same record kind.
        const auto copy = [&](auto read, auto write) {
            const auto record = read(*rows);
            rows->append();
            write(*rows, record);
            rows->post();
        };
        if (mappedTable.table == std::string_view("ZAKAZ")) {
            copy(zel::records::readOrder, zel::records::writeOrder);
        } else if (mappedTable.table == std::string_view("DOPOSTPECH")) {
            copy(zel::records::readWork, zel::records::writeWork);
        } else {
            copy(zel::records::readPrintPart, zel::records::writePrintPart);
        }
        // After reopening, the copy has the highest KOD and so is the last row.
        rows->reopen();
        rows->last();
        for (std::size_t i = 0; i < mappedTable.columns.size(); ++i) {
            const QString& name = mappedTable.columns[i].name;
            if (name != QLatin1String("KOD")) {
                EXPECT_EQ(rows->value(columnOf(*rows, name)),
                          original.at(static_cast<qsizetype>(i)))
                    << name.toStdString();
            }
        }
    }
}

// A booklet order: a cover and a block, one pre-press and one post-press work.
Json bookletOrder() {
    // Fields shared by both print parts; cover and block are copies that differ only in type,
    // name, paper weight and, for the block, VSTR and the back colours.
    const Json part = Json::parse(R"({
        "LENLIST": 1000, "WIDLIST": 700, "OTSTPECH": 10, "ZAZORPECH": 5,
        "LENPREDREZ": 450, "WIDPREDREZ": 320, "OTSTIZD": 5, "ZAZOR": 2, "LENIZD": 148,
        "WIDIZD": 105, "ITOGOLISTPRILAD": 20, "PLOTNLIST": 80, "CENALIST": 100,
        "EDIZMLIST": 0, "PAINTLEFT": 4, "PAINTRIGHT": 0, "OBOROT": 1, "PAINTPRINT": 4,
        "SPEEDPRINT": 5000, "PRILAD1PRINT": 0.5, "PRILAD2PRINT": 0.25, "KOEFPRINT": 1,
        "COSTHOURPRINT": 1000, "TIPNAKL": 2, "NAKLRASX": 100, "TIPFALTS": 1,
        "TIPCALCFALTS": 0, "SPEEDFALTS": 2000, "PRILADFALTS": 0.25, "CENAFALTS": 200,
        "NAKLFALTS": 20})");
    Json cover = part;
    cover["TIP"] = 0;
    cover["NAMETIP"] = "Обложка";
    cover["PLOTNLIST"] = 250;
    Json block = part;
    block["TIP"] = 1;
    block["NAMETIP"] = "Блок";
    block["VSTR"] = 16;
    block["PAINTRIGHT"] = 4;
    // The input layout zelcalc reads: family, one settings object, the order header, the print
    // parts, and prepress and postpress work lists.
    return Json{{"family", 0},
                {"settings",
                 {{"NDS", 12},
                  {"TIPNDS", 1},
                  {"SOCOTCH", 20},
                  {"ENRGCOST", 5},
                  {"TIPRENTAB", 0},
                  {"COSTRENT", 150}}},
                {"order", {{"TIPPROD", 0}, {"TIRAZ", 3000}, {"RENT", 10}, {"KURS", 90}}},
                {"parts", {cover, block}},
                {"dopech", {{{"KOLVO", 2}, {"TIMEOPER", 0.5}, {"CENA", 300}}}},
                {"postpech", {{{"KOLVO", 3000}, {"TIMEOPER", 0.001}, {"CENA", 0.2}}}}};
}

// Strings stay text, JSON null becomes an invalid QVariant, and every other value is read as a
// double, so integer inputs such as TIRAZ 3000 are set as 3000.0.
QVariant toVariant(const Json& value) {
    if (value.is_string()) {
        return QString::fromStdString(value.get<std::string>());
    }
    return value.is_null() ? QVariant() : QVariant(value.get<double>());
}

// Each key of the object names a column of the current row, set to the converted value.
void setFields(Dataset& rows, const Json& object) {
    for (const auto& [key, value] : object.items()) {
        rows.setValue(columnOf(rows, QString::fromStdString(key)), toVariant(value));
    }
}

// Every stored column of the current row, keyed by its name.
Json storedRow(const Dataset& rows) {
    // Nulls become JSON null, text stays text, and every other type is written as a double, which
    // is the form zelcalc gets its print parts in.
    Json object = Json::object();
    for (const QString& field : rows.fieldNames()) {
        const QVariant value = rows.value(columnOf(rows, field));
        if (!value.isValid()) {
            object[field.toStdString()] = nullptr;
        } else if (value.typeId() == QMetaType::QString) {
            object[field.toStdString()] = value.toString().toStdString();
        } else {
            object[field.toStdString()] = value.toDouble();
        }
    }
    return object;
}

// Runs the zelcalc binary whose path is fixed at build time with the argument calc, feeds the
// input as JSON on stdin and closes stdin so it sees the end, then waits with no time limit. A
// nonzero exit is reported with its stderr; stdout is parsed as JSON, and nlohmann throws if it is
// not.
Json runZelcalc(const Json& input) {
    QProcess zelcalc;
    zelcalc.start(QStringLiteral(ZELCALC_PATH), {QStringLiteral("calc")});
    zelcalc.write(QByteArray::fromStdString(input.dump()));
    zelcalc.closeWriteChannel();
    zelcalc.waitForFinished(-1);
    EXPECT_EQ(zelcalc.exitCode(), 0) << zelcalc.readAllStandardError().toStdString();
    return Json::parse(zelcalc.readAllStandardOutput().toStdString());
}

// Every column of `expected` (zelcalc's answer) has the same value in the current row.
void expectRow(const Dataset& rows, const Json& expected, const std::string& where) {
    for (const auto& [key, value] : expected.items()) {
        const QVariant stored = rows.value(columnOf(rows, QString::fromStdString(key)));
        if (value.is_null()) {
            EXPECT_FALSE(stored.isValid()) << where << "." << key;
        } else if (value.is_string()) {
            EXPECT_EQ(stored.toString().toStdString(), value.get<std::string>())
                << where << "." << key;
        } else {
            EXPECT_EQ(stored.toDouble(), value.get<double>()) << where << "." << key;
        }
    }
}

// The order stored in the database, calculated as the wizard does it through the bridge,
// holds in every column what zelcalc answers for the same input.
TEST_F(RecordBridgeTest, ACalculationThroughTheBridgeEqualsZelcalcs) {
    const Json given = bookletOrder();
    // OBSH's single existing row receives the settings.
    auto settingsRows = dataset("OBSH");
    setFields(*settingsRows, given["settings"]);
    settingsRows->post();
    auto orders = dataset("ZAKAZ");
    orders->append();
    setFields(*orders, given["order"]);
    orders->post();
    // Narrows the part and work datasets to the order just posted, whose KOD is known only after
    // posting.
    const QString ofOrder =
        QStringLiteral("where KOD_ZAKAZ = %1").arg(orders->asInt(col::zakaz::KOD));
    auto parts = dataset("ZAKPRINT", ofOrder);
    for (const Json& part : given["parts"]) {
        parts->append();
        parts->setValue(col::zakprint::KOD_ZAKAZ, orders->value(col::zakaz::KOD));
        setFields(*parts, part);
        parts->post();
    }
    auto works = dataset("DOPOSTPECH", ofOrder);
    // Prepress works are stored with TIP 0 and postpress with TIP 1, and all prepress rows are
    // posted first, so in KOD order they come before the postpress rows.
    for (const auto& [list, tip] : {std::pair{"dopech", 0}, std::pair{"postpech", 1}}) {
        for (const Json& work : given[list]) {
            works->append();
            works->setValue(col::dopostpech::KOD_ZAKAZ, orders->value(col::zakaz::KOD));
            works->setValue(col::dopostpech::TIP, tip);
            setFields(*works, work);
            works->post();
        }
    }

    // Reopening brings back the rows as stored, with the table's defaults in the columns the input
    // left out.
    parts->reopen();
    works->reopen();
    // zelcalc gets the print parts as stored: new rows have the table's defaults.
    Json input = given;
    input["parts"] = Json::array();
    for (parts->first(); !parts->eof(); parts->next()) {
        input["parts"].push_back(storedRow(*parts));
    }

    costing::OrderHeader order = zel::records::readOrder(*orders);
    const costing::Settings settings = zel::records::readSettings(*settingsRows);
    std::vector<costing::PrintPart> printParts;
    for (parts->first(); !parts->eof(); parts->next()) {
        printParts.push_back(zel::records::readPrintPart(*parts));
    }
    std::vector<costing::Work> prepress;
    std::vector<costing::Work> postpress;
    // Splits the works back by TIP in KOD order, keeping each list in the order it was posted.
    for (works->first(); !works->eof(); works->next()) {
        (works->asInt(col::dopostpech::TIP) == 0 ? prepress : postpress)
            .push_back(zel::records::readWork(*works));
    }
    // Line totals are computed here only for the prepress works.
    for (costing::Work& work : prepress) {
        costing::CalcWorkLineTotals(work);
    }
    const auto family = costing::ProductFamily::Book;
    // Print parts are calculated before the order totals, which take the calculated parts as
    // input.
    costing::CalcPrintParts(printParts, order, settings, family);
    costing::CalcOrderTotals(order, printParts, 0, prepress, postpress, settings, family);

    zel::records::writeOrder(*orders, order);
    orders->post();
    // Writes each calculated part over the row it was read from: both walks follow the same KOD
    // order, so part i lands on row i.
    parts->first();
    for (const costing::PrintPart& part : printParts) {
        zel::records::writePrintPart(*parts, part);
        parts->post();
        parts->next();
    }
    works->first();
    // Prepress then postpress matches the row order established when the works were posted.
    for (const std::vector<costing::Work>* list : {&prepress, &postpress}) {
        for (const costing::Work& work : *list) {
            zel::records::writeWork(*works, work);
            works->post();
            works->next();
        }
    }

    const Json expected = runZelcalc(input);
    // A zero price would let a row of zeros pass the comparison, so the test stops before
    // comparing.
    ASSERT_GT(expected["order"]["STOIM"].get<double>(), 0.0) << "the order has a price";
    orders->reopen();
    expectRow(*orders, expected["order"], "order");
    parts->reopen();
    parts->first();
    ASSERT_EQ(parts->recordCount(), 2);
    // Both parts are compared in KOD order, the order zelcalc got them in.
    for (std::size_t i = 0; i < 2; ++i, parts->next()) {
        Json part = expected["parts"][i];
        part.erase("PechListCalc");  // computed by the data module, not stored
        part.erase("BigListCalc");
        expectRow(*parts, part, "parts[" + std::to_string(i) + "]");
    }
    works->reopen();
    works->first();
    // The works' rows are in prepress-then-postpress order, the same as zelcalc's two lists taken
    // one after the other.
    for (const char* list : {"dopech", "postpech"}) {
        for (const Json& work : expected[list]) {
            expectRow(*works, work, list);
            works->next();
        }
    }
}

}  // namespace
