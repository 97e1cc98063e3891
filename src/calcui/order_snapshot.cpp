/*
 * An order's stored rows are captured and written back with direct statements in a caller's
 * transaction, using the schema's table descriptions for column lists and statements. take() reads
 * the order row by KOD and, only when that row exists, the print parts, their make-ready items and
 * the works. restore() updates the order row, deletes the order's current child rows and inserts
 * the saved ones. An order that is not found gives an empty snapshot, which restore() ignores.
 */
#include "calcui/order_snapshot.h"

#include "core/fb/statement.h"
#include "core/schema/schema.h"

namespace calcui {

namespace {

using zel::schema::Table;

// The print parts and works of the order, and the make-ready items of its print parts,
// each selected by the order's key.
const QString kRowsOfOrder = QStringLiteral("KOD_ZAKAZ = :KOD");
// Make-ready items are reached only through ZAKPRINT, so this condition sees only items of print
// parts that are still stored.
const QString kItemsOfOrder =
    QStringLiteral("KOD_ZAKPRINT in (select KOD from ZAKPRINT where KOD_ZAKAZ = :KOD)");

QVector<QVector<QVariant>> selectRows(fb::Transaction& transaction, const Table& table,
                                      const QString& where, const QVariant& kod) {
    // Columns come in schema order, so value i of a row matches table.columns.at(i) when it is
    // reinserted. Only the key is a parameter; the table name and the condition come from this
    // file.
    fb::Statement select(
        transaction, QStringLiteral("select %1 from %2 where %3 order by KOD")
                         .arg(table.columnNames().join(QStringLiteral(", ")), table.name, where));
    select.setParameter(QStringLiteral("KOD"), kod);
    select.open();
    QVector<QVector<QVariant>> rows;
    while (select.fetch()) {
        rows.append(select.row());
    }
    return rows;
}

void deleteRows(fb::Transaction& transaction, const Table& table, const QString& where,
                const QVariant& kod) {
    fb::Statement remove(transaction,
                         QStringLiteral("delete from %1 where %2").arg(table.name, where));
    remove.setParameter(QStringLiteral("KOD"), kod);
    remove.execute();
}

void insertRows(fb::Transaction& transaction, const Table& table,
                const QVector<QVector<QVariant>>& rows) {
    // When there is nothing to insert, no statement is prepared.
    if (rows.isEmpty()) {
        return;
    }
    fb::Statement insert(transaction, zel::schema::updateStatements(table).insert);
    for (const QVector<QVariant>& row : rows) {
        // row.at(i) relies on each row holding one value per schema column, as selectRows reads
        // them.
        for (qsizetype i = 0; i < table.columns.size(); ++i) {
            insert.setParameter(table.columns.at(i).name, row.at(i));
        }
        insert.execute();
    }
}

}  // namespace

OrderSnapshot OrderSnapshot::take(fb::Transaction& transaction, const QVariant& kod) {
    OrderSnapshot snapshot;
    const Table& orders = zel::schema::table(QStringLiteral("ZAKAZ"));
    const auto orderRows = selectRows(transaction, orders, QStringLiteral("KOD = :KOD"), kod);
    // kod_ stays invalid here, so isEmpty() is true and restore() does nothing.
    if (orderRows.isEmpty()) {
        return snapshot;
    }
    snapshot.kod_ = kod;
    snapshot.order_ = orderRows.first();
    snapshot.printParts_ = {
        QStringLiteral("ZAKPRINT"),
        selectRows(transaction, zel::schema::table(QStringLiteral("ZAKPRINT")), kRowsOfOrder, kod)};
    snapshot.makeReadyItems_ = {
        QStringLiteral("ZAK_PRILAD"),
        selectRows(transaction, zel::schema::table(QStringLiteral("ZAK_PRILAD")), kItemsOfOrder,
                   kod)};
    snapshot.works_ = {QStringLiteral("DOPOSTPECH"),
                       selectRows(transaction, zel::schema::table(QStringLiteral("DOPOSTPECH")),
                                  kRowsOfOrder, kod)};
    return snapshot;
}

void OrderSnapshot::restore(fb::Transaction& transaction) const {
    if (isEmpty()) {
        return;
    }
    const Table& orders = zel::schema::table(QStringLiteral("ZAKAZ"));
    fb::Statement update(transaction, zel::schema::updateStatements(orders).modify);
    for (qsizetype i = 0; i < orders.columns.size(); ++i) {
        update.setParameter(orders.columns.at(i).name, order_.at(i));
    }
    // The OLD_ key parameter selects the row by the key it had when the snapshot was taken.
    update.setParameter(QStringLiteral("OLD_") + orders.key, kod_);
    update.execute();

    // Items first: they are found through the print parts the order holds now.
    deleteRows(transaction, zel::schema::table(makeReadyItems_.table), kItemsOfOrder, kod_);
    deleteRows(transaction, zel::schema::table(printParts_.table), kRowsOfOrder, kod_);
    deleteRows(transaction, zel::schema::table(works_.table), kRowsOfOrder, kod_);
    // Print parts go in before the make-ready items that refer to them through KOD_ZAKPRINT, each
    // under its saved key.
    for (const Rows* rows : {&printParts_, &makeReadyItems_, &works_}) {
        insertRows(transaction, zel::schema::table(rows->table), rows->rows);
    }
}

}  // namespace calcui
