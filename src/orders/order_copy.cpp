/*
 * Copies an order with its whole calculation. copyOrder reads every column of the source row,
 * appends and posts the copy through the dataset, then calls copyCalculation. copyCalculation
 * copies each child table with raw SQL on the same transaction. copyChildren re-keys each row from
 * its table's generator and points it at the new parent. The old-to-new key pairs it returns for
 * ZAKPRINT drive the copy of ZAK_PRILAD under each new part. writeWhole runs the copy; its second
 * callback brings orders and DSetObsh back on the source order.
 */
#include "orders/order_copy.h"

#include <QDateTime>
#include <QPair>
#include <QVector>

#include "core/fb/statement.h"
#include "core/schema/columns.h"
#include "core/schema/create_database.h"
#include "core/schema/schema.h"
#include "core/write_guard.h"
#include "orders/order_heading.h"
#include "orders/order_lists.h"
#include "ui/field_limits.h"
#include "zelvan/dm.h"

namespace col = zel::col;

namespace zelvan {
namespace {

// The child rows of one parent in the order given, each inserted again with a new key
// from the table's generator and `newParent` in the parent column. Returns the old key
// and the new key of each copied row, in that order.
QVector<QPair<QVariant, QVariant>> copyChildren(fb::Transaction& transaction,
                                                const QString& tableName,
                                                zel::ColumnName parentColumn,
                                                const QVariant& oldParent,
                                                const QVariant& newParent, const QString& where,
                                                const QString& orderBy) {
    const zel::schema::Table& table = zel::schema::table(tableName);
    // `where` is pasted right after the parent test, so it must start with " and", as in " and TIP
    // = 0". An empty string adds nothing.
    fb::Statement select(transaction,
                         QStringLiteral("select * from %1 where %2 = :PARENT%3 "
                                        "order by %4")
                             .arg(table.name, parentColumn.toString(), where, orderBy));
    select.setParameter(QStringLiteral("PARENT"), oldParent);
    select.open();
    QVector<QVector<QVariant>> rows;
    // All rows are fetched and the select is closed before the first insert. Its column indexes
    // are still used afterwards to read the stored rows.
    while (select.fetch()) {
        rows.append(select.row());
    }
    select.close();

    fb::Statement insert(transaction, zel::schema::updateStatements(table).insert);
    QVector<QPair<QVariant, QVariant>> keys;
    for (const QVector<QVariant>& row : rows) {
        // One generator value per row, taken just before that row's insert.
        const QVariant newKey = fb::nextGeneratorValue(transaction, table.generator);
        for (const zel::schema::Column& column : table.columns) {
            const int index = select.columnIndex(column.name);
            // Columns are matched by name in the select's result. A schema column not in the
            // result (index -1) is inserted as null.
            QVariant value = index >= 0 ? row.at(index) : QVariant();
            if (column.name == table.key) {
                value = newKey;
            } else if (column.name == parentColumn.view()) {
                value = newParent;
            }
            insert.setParameter(column.name, value);
        }
        insert.execute();
        // Returns old and new keys for the caller to follow grandchildren. Example: part 15 copied
        // as 42 yields the pair (15, 42).
        keys.append({row.at(select.columnIndex(table.key)), newKey});
    }
    return keys;
}

void copyCalculation(fb::Transaction& transaction, const QVariant& source, const QVariant& copy) {
    copyChildren(transaction, QStringLiteral("DOPOSTPECH"), col::dopostpech::KOD_ZAKAZ, source,
                 copy, QStringLiteral(" and TIP = 0"), QStringLiteral("NUM, KOD"));
    const auto parts =
        copyChildren(transaction, QStringLiteral("ZAKPRINT"), col::zakprint::KOD_ZAKAZ, source,
                     copy, QString(), QStringLiteral("TIP, KOD"));
    // Each make-ready row is selected by its old part key and inserted under the new one. In the
    // (15, 42) example, rows with KOD_ZAKPRINT = 15 are inserted with 42.
    for (const auto& [oldPart, newPart] : parts) {
        copyChildren(transaction, QStringLiteral("ZAK_PRILAD"), col::zak_prilad::KOD_ZAKPRINT,
                     oldPart, newPart, QString(), QStringLiteral("NAME, KOD"));
    }
    copyChildren(transaction, QStringLiteral("DOPOSTPECH"), col::dopostpech::KOD_ZAKAZ, source,
                 copy, QStringLiteral(" and TIP = 1"), QStringLiteral("NUM, KOD"));
    copyChildren(transaction, QStringLiteral("ZAKMAT"), col::zakmat::KOD_ZAKAZ, source, copy,
                 QString(), QStringLiteral("NAME, KOD"));
    copyChildren(transaction, QStringLiteral("ZAKPROC"), col::zakproc::KOD_ZAKAZ, source, copy,
                 QString(), QStringLiteral("TIP, NUM, KOD"));
    // A database of the previous version has no stored run lengths to copy.
    if (zel::schema::hasTable(transaction, QStringLiteral("ZAKTIRAZ"))) {
        copyChildren(transaction, QStringLiteral("ZAKTIRAZ"), col::zaktiraz::KOD_ZAKAZ, source,
                     copy, QString(), QStringLiteral("NUM, KOD"));
    }
}

// Puts a text column of the current row on one line; a null stays null.
void putOnOneLine(zel::Dataset& orders, zel::ColumnName field) {
    // Posts only when the text changed, so an already clean row is not written.
    const QVariant text = orders.value(field);
    if (!text.isValid()) {
        return;
    }
    const QString line = oneLine(text.toString());
    if (line != text.toString()) {
        orders.setValue(field, line);
        orders.post();
    }
}

}  // namespace

QString copyQuestion() {
    return QStringLiteral("Скопировать выделенную запись?");
}

QVariant copyOrder(TDM& dm, zel::Dataset& orders) {
    const QVariant source = orders.value(col::zakaz::KOD);
    // With no current row, the key is null and nothing is written.
    if (!source.isValid()) {
        return QVariant();
    }
    QVariant copy;
    zel::writeWhole(
        dm,
        [&] {
            // The source is cleaned before its values are read, so the source and the copy both
            // carry the one-line texts.
            putOnOneLine(orders, col::zakaz::NOTE);
            putOnOneLine(orders, col::zakaz::NAMEIZD);
            // Every column of the order's table, walked at run time.
            const zel::schema::Table& table = *orders.updateTable();
            QVector<QPair<zel::ColumnName, QVariant>> values;
            // Values are gathered before append, because append moves the cursor to the new row.
            for (const zel::schema::Column& column : table.columns) {
                const zel::ColumnName field = zel::ColumnName::fromSchema(table, column.name);
                values.append({field, orders.value(field)});
            }
            const QString name =
                QStringLiteral("Копия ") + orders.value(col::zakaz::NAMEIZD).toString();
            orders.append();
            // The new row's KOD is read straight after append. copyCalculation uses it as the
            // parent key for every child table.
            copy = orders.value(col::zakaz::KOD);
            for (const auto& [field, value] : values) {
                if (field != col::zakaz::KOD) {
                    orders.setValue(field, value);
                }
            }
            // Example: a 100-character limit and a 98-character name give 104 characters, of which
            // the first 100 are kept.
            orders.setValue(col::zakaz::NAMEIZD,
                            name.left(zel::ui::textLimit(orders, col::zakaz::NAMEIZD)));
            orders.setValue(col::zakaz::DATA, QDateTime::currentDateTime());
            orders.setValue(col::zakaz::KOD_ARCHIV, kEstimates);
            orders.setValue(col::zakaz::NUM, QVariant());
            orders.post();
            // Children are copied after the copy is posted, so its row already exists in the
            // transaction they are inserted in.
            copyCalculation(dm.transaction(), source, copy);
        },
        [&] {
            dm.refreshCycle({&orders, dm.DSetObsh}, &orders, source);
        });
    return copy;
}

}  // namespace zelvan
