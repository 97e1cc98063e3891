/*
 * Fills tables in bulk for tests. numbersUpTo builds the SQL text of a derived table of
 * consecutive integers, and each insert function runs one insert … select over that table in the
 * caller's transaction. Nothing is committed here.
 */
#include "support/generated_rows.h"

#include <QStringList>

#include "core/fb/statement.h"
#include "core/fb/transaction.h"

namespace zel::testing {

QString numbersUpTo(int count) {
    QStringList digits;
    // Ten one-row selects of the digits 0 to 9 from rdb$database, joined by union all, make one
    // list of digits.
    for (int digit = 0; digit <= 9; ++digit) {
        digits.append(QStringLiteral("select %1 as n from rdb$database").arg(digit));
    }
    // Crossing five copies of the digit list gives 100 000 rows, and each row's digits make k = 1
    // + a + 10b + 100c + 1000d + 10000e, so k runs 1…100 000 without repeats. For example a=3, b=2
    // and the rest 0 give 24. The outer where keeps k ≤ count, so a count above 100 000 still
    // yields 100 000 rows.
    return QStringLiteral(
               "(select k from (select cast(1 + a.n + 10 * b.n + 100 * c.n + 1000 * d.n + "
               "10000 * e.n as integer) as k from (%1) a, (%1) b, (%1) c, (%1) d, (%1) e) "
               "where k <= %2)")
        .arg(digits.join(QStringLiteral(" union all ")))
        .arg(count);
}

void insertOrders(fb::Transaction& transaction, int count) {
    fb::Statement(
        transaction,
        QStringLiteral(
            "insert into ZAKAZ (KOD, KOD_ARCHIV, DATA, NUM, NAMEORG, FIO, TEL, NAMEIZD, RENT, "
            "TIRAZ, FORMAT, LEN, WID, PAINTPREDL, STOIM, EXEMP, KODMANAGER, NAMEMANAGER) "
            "select k, 0, dateadd(k second to timestamp '2026-01-01 08:00:00'), k, "
            "'ООО Клиент ' || mod(k, 500), 'Иванов И.И.', '+7 495 000-00-00', "
            "'Каталог продукции ' || k, 12.5, 1000 + mod(k, 9000), 'A4', 297, 210, "
            "'4+4; 1+1', k * 1.25, 1.25, 2, 'Иванова' from %1")
            .arg(numbersUpTo(count)))
        .execute();
}

void insertReceipts(fb::Transaction& transaction, int count) {
    fb::Statement(transaction,
                  QStringLiteral("insert into MOVE (KOD, KOD_MATERIAL, KOD_TIP, DATA, POSTAV, "
                                 "POST_POKU, PRIXOD, OSTATOK, CENA) select k, 1, 1, dateadd(k "
                                 "minute to timestamp '2020-01-01 08:00:00'), 'Бумторг', "
                                 "'ООО Бумторг ' || mod(k, 300), 1, k, 1.25 from %1")
                      .arg(numbersUpTo(count)))
        .execute();
    // The generator is set to count, the highest key inserted above, so the next key it gives
    // follows them.
    fb::Statement(transaction, QStringLiteral("set generator MOVE_KOD_GEN to %1").arg(count))
        .execute();
}

}  // namespace zel::testing
