/*
 * Loads and replaces the run lengths stored with an order in ZAKTIRAZ. Both entry points first
 * check that the table exists and throw RunLengthsMissing with the upgrade notice when it does
 * not. Loading reads the rows in NUM order. Replacing deletes every row of the order and inserts
 * the given runs, numbered from 1, under a WriteGuard, so a later load returns them in the order
 * they were given. The table's name, generator, column lengths and insert statement come from its
 * schema description.
 */
#include "records/run_lengths.h"

#include "core/fb/connection.h"
#include "core/fb/statement.h"
#include "core/fb/transaction.h"
#include "core/schema/columns.h"
#include "core/schema/create_database.h"
#include "core/schema/schema.h"
#include "core/write_guard.h"

namespace zel::records {
namespace {

namespace zt = col::zaktiraz;

// The schema description of ZAKTIRAZ, the source of the table name, generator, column lengths and
// insert statement used below.
const schema::Table& runTable() {
    return schema::table(QStringLiteral("ZAKTIRAZ"));
}

// Runs before any statement on ZAKTIRAZ, so a missing table surfaces as RunLengthsMissing with its
// notice rather than as a database error.
void requireTable(fb::Transaction& transaction) {
    if (!runLengthsAvailable(transaction)) {
        throw RunLengthsMissing(runLengthsMissingNotice(transaction));
    }
}

// The schema-built insert takes its parameters by column name.
QString name(ColumnName field) {
    return field.toString();
}

}  // namespace

RunLengthsMissing::RunLengthsMissing(const QString& notice)
    : std::runtime_error(notice.toStdString()) {}

bool runLengthsAvailable(fb::Transaction& transaction) {
    return schema::hasTable(transaction, runTable().name);
}

QString runLengthsMissingNotice(fb::Transaction& transaction) {
    return schema::upgradeNotice({runTable().name}, transaction.connection().connectionString());
}

// Rows with the same NUM fall back to KOD order.
QVector<StoredRun> loadRunLengths(fb::Transaction& transaction, const QVariant& orderKod) {
    requireTable(transaction);
    fb::Statement select(transaction,
                         QStringLiteral("select TIRAZ, STOIM, EXEMP, SEBES, FORMATLIST, DATA "
                                        "from ZAKTIRAZ where KOD_ZAKAZ = :ORDER_KOD "
                                        "order by NUM, KOD"));
    select.setParameter(QStringLiteral("ORDER_KOD"), orderKod);
    QVector<StoredRun> runs;
    select.open();
    while (select.fetch()) {
        // A NULL FORMATLIST reads as an empty string and a NULL DATA as an invalid QDateTime,
        // which are the values replaceRunLengths writes as NULL.
        runs.append({select.value(0).toInt(), select.value(1).toDouble(),
                     select.value(2).toDouble(), select.value(3).toDouble(),
                     select.value(4).toString(), select.value(5).toDateTime()});
    }
    select.close();
    return runs;
}

void replaceRunLengths(fb::Transaction& transaction, const QVariant& orderKod,
                       const QVector<StoredRun>& runs) {
    requireTable(transaction);
    const schema::Table& table = runTable();
    // The declared length of FORMATLIST, used to cut the sheet text so the insert does not exceed
    // the column.
    const int sheetLength = table.column(name(zt::FORMATLIST))->length;
    // The delete and every insert run between the guard and its commit(); a throw from any execute
    // or from the generator skips the commit.
    WriteGuard guard(transaction);
    fb::Statement removal(transaction,
                          QStringLiteral("delete from ZAKTIRAZ where KOD_ZAKAZ = :ORDER_KOD"));
    removal.setParameter(QStringLiteral("ORDER_KOD"), orderKod);
    removal.execute();
    // One insert statement is reused for every run, its parameters bound again for each row.
    fb::Statement insert(transaction, schema::updateStatements(table).insert);
    int position = 0;
    for (const StoredRun& run : runs) {
        // Each row takes a new key from the table's generator.
        insert.setParameter(name(zt::KOD), fb::nextGeneratorValue(transaction, table.generator));
        insert.setParameter(name(zt::KOD_ZAKAZ), orderKod);
        // Positions start at 1 and follow `runs`: three runs get NUM 1, 2 and 3.
        insert.setParameter(name(zt::NUM), ++position);
        insert.setParameter(name(zt::TIRAZ), run.runLength);
        insert.setParameter(name(zt::STOIM), run.price);
        insert.setParameter(name(zt::EXEMP), run.pricePerCopy);
        insert.setParameter(name(zt::SEBES), run.costPrice);
        // An empty sheet is stored as NULL; longer text keeps only its first sheetLength
        // characters.
        insert.setParameter(name(zt::FORMATLIST), run.sheet.isEmpty()
                                                      ? QVariant()
                                                      : QVariant(run.sheet.left(sheetLength)));
        // An invalid date is stored as NULL.
        insert.setParameter(name(zt::DATA),
                            run.calculatedAt.isValid() ? QVariant(run.calculatedAt) : QVariant());
        insert.execute();
    }
    guard.commit();
}

}  // namespace zel::records
