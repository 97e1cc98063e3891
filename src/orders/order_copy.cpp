#include "orders/order_copy.h"

#include <QDateTime>
#include <QMap>

#include "core/fb/statement.h"
#include "core/schema/columns.h"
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
                                                const QString& parentColumn,
                                                const QVariant& oldParent,
                                                const QVariant& newParent, const QString& where,
                                                const QString& orderBy) {
    const zel::schema::Table& table = zel::schema::table(tableName);
    fb::Statement select(transaction, QStringLiteral("select * from %1 where %2 = :PARENT%3 "
                                                     "order by %4")
                                          .arg(table.name, parentColumn, where, orderBy));
    select.setParameter(QStringLiteral("PARENT"), oldParent);
    select.open();
    QVector<QVector<QVariant>> rows;
    while (select.fetch()) {
        rows.append(select.row());
    }
    select.close();

    fb::Statement insert(transaction, zel::schema::updateStatements(table).insert);
    QVector<QPair<QVariant, QVariant>> keys;
    for (const QVector<QVariant>& row : rows) {
        const QVariant newKey = fb::nextGeneratorValue(transaction, table.generator);
        for (const zel::schema::Column& column : table.columns) {
            const int index = select.columnIndex(column.name);
            QVariant value = index >= 0 ? row.at(index) : QVariant();
            if (column.name == table.key) {
                value = newKey;
            } else if (column.name == parentColumn) {
                value = newParent;
            }
            insert.setParameter(column.name, value);
        }
        insert.execute();
        keys.append({row.at(select.columnIndex(table.key)), newKey});
    }
    return keys;
}

void copyCalculation(fb::Transaction& transaction, const QVariant& source, const QVariant& copy) {
    const QString kodZakaz = QStringLiteral("KOD_ZAKAZ");
    copyChildren(transaction, QStringLiteral("DOPOSTPECH"), kodZakaz, source, copy,
                 QStringLiteral(" and TIP = 0"), QStringLiteral("NUM, KOD"));
    const auto parts = copyChildren(transaction, QStringLiteral("ZAKPRINT"), kodZakaz, source, copy,
                                    QString(), QStringLiteral("TIP, KOD"));
    for (const auto& [oldPart, newPart] : parts) {
        copyChildren(transaction, QStringLiteral("ZAK_PRILAD"), QStringLiteral("KOD_ZAKPRINT"),
                     oldPart, newPart, QString(), QStringLiteral("NAME, KOD"));
    }
    copyChildren(transaction, QStringLiteral("DOPOSTPECH"), kodZakaz, source, copy,
                 QStringLiteral(" and TIP = 1"), QStringLiteral("NUM, KOD"));
    copyChildren(transaction, QStringLiteral("ZAKMAT"), kodZakaz, source, copy, QString(),
                 QStringLiteral("NAME, KOD"));
    copyChildren(transaction, QStringLiteral("ZAKPROC"), kodZakaz, source, copy, QString(),
                 QStringLiteral("TIP, NUM, KOD"));
}

// Puts a text column of the current row on one line; a null stays null.
void putOnOneLine(zel::Dataset& orders, const QString& field) {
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
    if (!source.isValid()) {
        return QVariant();
    }
    QVariant copy;
    zel::writeWhole(
        dm,
        [&] {
            putOnOneLine(orders, col::zakaz::NOTE);
            putOnOneLine(orders, col::zakaz::NAMEIZD);
            QMap<QString, QVariant> values;
            for (const zel::schema::Column& column : orders.updateTable()->columns) {
                values.insert(column.name, orders.value(column.name));
            }
            orders.append();
            copy = orders.value(col::zakaz::KOD);
            for (auto value = values.cbegin(); value != values.cend(); ++value) {
                if (value.key() != col::zakaz::KOD) {
                    orders.setValue(value.key(), value.value());
                }
            }
            const QString name =
                QStringLiteral("Копия ") + values.value(col::zakaz::NAMEIZD).toString();
            orders.setValue(col::zakaz::NAMEIZD,
                            name.left(zel::ui::textLimit(orders, col::zakaz::NAMEIZD)));
            orders.setValue(col::zakaz::DATA, QDateTime::currentDateTime());
            orders.setValue(col::zakaz::KOD_ARCHIV, kEstimates);
            orders.setValue(col::zakaz::NUM, QVariant());
            orders.post();
            copyCalculation(dm.transaction(), source, copy);
        },
        [&] {
            dm.refreshCycle({&orders, dm.DSetObsh}, &orders, source);
        });
    return copy;
}

}  // namespace zelvan
