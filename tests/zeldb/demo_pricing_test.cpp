/*
 * Creates the demo database with the zeldb tool and snapshots every row of ZAKAZ, ZAKPRINT and
 * DOPOSTPECH. It then recalculates each order through the record functions of the costing wizard
 * and compares every column with the snapshot, exactly. OrderData makes orders the master of three
 * detail datasets whose queries filter on :KOD. All reads and writes stay in one transaction,
 * rolled back at the end.
 */
#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>
#include <map>

#include "core/data_module.h"
#include "core/fb/statement.h"
#include "core/schema/columns.h"
#include "core/schema/schema.h"
#include "records/order_calculation.h"

namespace {

namespace col = zel::col;
using Row = QVector<QVariant>;
using Rows = std::map<qint64, Row>;

// Every row of a table by key, every column as stored.
Rows storedRows(fb::Transaction& transaction, const QString& table) {
    // select * gives the same column order as columnNames, which uses the same query, so values
    // can be compared by position.
    fb::Statement select(transaction, QStringLiteral("select * from %1").arg(table));
    select.open();
    Rows rows;
    // Rows are keyed by KOD, so the snapshot and the rows read after recalculation pair by key,
    // not by fetch order.
    const int key = select.columnIndex(QStringLiteral("KOD"));
    while (select.fetch()) {
        rows.emplace(select.value(key).toLongLong(), select.row());
    }
    select.close();
    return rows;
}

// Runs a one-value query and reads the first column of its single row.
int count(fb::Transaction& transaction, const QString& sql) {
    fb::Statement select(transaction, sql);
    select.execute();
    return select.value(0).toInt();
}

// An order's datasets as the costing wizard holds them: print parts in tab order, works
// in list order.
struct OrderData : zel::DataModule {
    OrderData() {
        orders = editable("select * from ZAKAZ order by KOD", "ZAKAZ");
        printParts =
            editable("select * from ZAKPRINT where KOD_ZAKAZ=:KOD order by TIP", "ZAKPRINT");
        // DOPOSTPECH holds both kinds of work, split by TIP: 0 for prepress and 1 for postpress,
        // each in NUM order.
        prepress = editable("select * from DOPOSTPECH where KOD_ZAKAZ=:KOD and TIP=0 order by NUM",
                            "DOPOSTPECH");
        postpress = editable("select * from DOPOSTPECH where KOD_ZAKAZ=:KOD and TIP=1 order by NUM",
                             "DOPOSTPECH");
        // settings gets no update table, unlike the datasets made by editable.
        settings = addDataset(QStringLiteral("settings"), QStringLiteral("select * from OBSH"));
        for (zel::Dataset* detail : {printParts, prepress, postpress}) {
            detail->setMaster(orders);
        }
    }
    // Names the dataset after its table and gives it the schema's definition of that table as its
    // update table.
    zel::Dataset* editable(const char* sql, const char* table) {
        zel::Dataset* dataset = addDataset(QString::fromLatin1(table), QString::fromLatin1(sql));
        dataset->setUpdateTable(zel::schema::table(QString::fromLatin1(table)), QString());
        return dataset;
    }
    zel::Dataset* orders;
    zel::Dataset* printParts;
    zel::Dataset* prepress;
    zel::Dataset* postpress;
    zel::Dataset* settings;
};

void expectSameRows(const Rows& stored, const Rows& recalculated, const QStringList& columns,
                    const QString& table) {
    // ASSERT stops on a size mismatch before the loop, whose at() would throw for a key that is
    // absent.
    ASSERT_EQ(recalculated.size(), stored.size()) << table.toStdString();
    for (const auto& [kod, row] : stored) {
        const Row& again = recalculated.at(kod);
        for (int column = 0; column < columns.size(); ++column) {
            // QVariant equality is exact: a recalculated figure that differs even by rounding
            // fails, and the message gives table, key, column and both values.
            EXPECT_TRUE(again.at(column) == row.at(column))
                << table.toStdString() << " KOD " << kod << ' ' << columns.at(column).toStdString()
                << ": stored " << row.at(column).toString().toStdString() << ", calculated "
                << again.at(column).toString().toStdString();
        }
    }
}

// Column names in select * order, matching the positions of the values that storedRows keeps.
QStringList columnNames(fb::Transaction& transaction, const QString& table) {
    fb::Statement select(transaction, QStringLiteral("select * from %1").arg(table));
    QStringList names;
    for (const fb::Column& column : select.columns()) {
        names << column.name;
    }
    return names;
}

// The demo is a shop's data that the engine priced: every order of every list has its
// print parts with their results, and calculating any order again, as the wizard does
// when it is run through unchanged, changes no stored figure of the order, its print
// parts or its works.
TEST(DemoPricing, EveryDemoOrderHoldsTheEnginesOwnFigures) {
    QTemporaryDir dir;
    const QString path = dir.filePath("demo.fdb");
    QProcess zeldb;
    zeldb.start(ZELDB_PATH, {"create", path, "--demo"});
    // Allows up to two minutes for the demo to be created; a nonzero exit shows zeldb's stderr.
    ASSERT_TRUE(zeldb.waitForFinished(120000));
    ASSERT_EQ(zeldb.exitCode(), 0) << zeldb.readAllStandardError().toStdString();

    OrderData data;
    data.connectTo(path);
    fb::Transaction& transaction = data.transaction();
    transaction.start();
    // The demo holds orders in three lists.
    EXPECT_EQ(count(transaction, "select count(distinct KOD_ARCHIV) from ZAKAZ"), 3);
    // Every order has a positive price, a copy count, a cost and at least one print part.
    EXPECT_EQ(count(transaction,
                    "select count(*) from ZAKAZ z where z.STOIM is null or z.STOIM <= 0 or "
                    "z.EXEMP is null or z.SEBES is null or not exists "
                    "(select 1 from ZAKPRINT p where p.KOD_ZAKAZ = z.KOD)"),
              0);
    EXPECT_EQ(count(transaction,
                    "select count(*) from ZAKPRINT where KOLLISTPECH is null or KOLLISTPECH <= 0 "
                    "or KOLBUMLIST is null or COSTITOGOMATER is null or COSTITOGOMATER <= 0 "
                    "or COSTTRUDITOG is null or COSTTRUDITOG <= 0"),
              0);
    // Every work has a total.
    EXPECT_EQ(count(transaction, "select count(*) from DOPOSTPECH where ALLCENA is null"), 0);

    const QStringList tables{"ZAKAZ", "ZAKPRINT", "DOPOSTPECH"};
    std::map<QString, Rows> stored;
    for (const QString& table : tables) {
        stored[table] = storedRows(transaction, table);
    }

    // Settings and orders are opened first, then the detail datasets bound to orders.
    data.settings->open();
    data.orders->open();
    for (zel::Dataset* detail : {data.printParts, data.prepress, data.postpress}) {
        detail->open();
    }
    const int orders = data.orders->recordCount();
    for (int row = 0; row < orders; ++row) {
        // Moving to the order changes the KOD the detail datasets filter on.
        data.orders->moveTo(row);
        const auto family =
            static_cast<costing::ProductFamily>(data.orders->asInt(col::zakaz::TIPPROD));
        // Print parts are calculated first and work line totals stored next. Order totals come
        // last because they read all three detail datasets.
        zel::records::calculatePrintParts(*data.printParts, *data.orders, *data.settings, family);
        zel::records::storeLineTotals(*data.prepress);
        zel::records::calculateOrderTotals(*data.orders, *data.printParts, *data.prepress,
                                           *data.postpress, *data.settings, family);
    }
    // Reading in the same transaction sees the recalculated writes before they are rolled back.
    for (const QString& table : tables) {
        expectSameRows(stored.at(table), storedRows(transaction, table),
                       columnNames(transaction, table), table);
    }
    data.closeAll();
    // The rollback discards every recalculated write; the file goes with the temporary directory.
    transaction.rollback();
}

}  // namespace
