/*
 * Moves orders between the current, estimate and archive lists by rewriting KOD_ARCHIV inside one
 * all-or-nothing write. moveOrders refreshes the list, remembers the order that is current after
 * that refresh, keeps only the keys still listed, and then updates each order by key. Afterwards
 * the list and DSetObsh are refreshed back onto the remembered order.
 */
#include "orders/order_moves.h"

#include <QDateTime>

#include "core/fb/statement.h"
#include "core/schema/columns.h"
#include "core/write_guard.h"
#include "orders/order_lists.h"
#include "orders/order_number.h"
#include "zelvan/dm.h"

namespace col = zel::col;

namespace zelvan {

QString moveQuestion(int target) {
    switch (target) {
        case kCurrentOrders:
            return QStringLiteral(
                "Вы уверены что хотите отправить выделенные записи в список текущих?");
        case kEstimates:
            return QStringLiteral(
                "Вы уверены что хотите отправить выделенные записи в список расчетных?");
        // Every target other than current orders and estimates, kArchive among them, gets the
        // archive question.
        default:
            return QStringLiteral("Вы уверены что хотите отправить выделенные записи в архив?");
    }
}

QVariant moveOrders(TDM& dm, zel::Dataset& list, const QVector<QVariant>& kods,
                    const QVariant& current, int target, QVector<QVariant>* moved) {
    dm.refreshCycle({&list}, &list, current);
    const QVariant returnTo = list.isEmpty() ? QVariant() : list.value(col::zakaz::KOD);
    const QVector<QVariant> present = keysInList(list, kods);
    zel::writeWhole(
        dm,
        [&] {
            // The next free number is read once, before any update: with largest number 120 and
            // orders A (blank), B ("57") and C (blank), A gets 121, B keeps 57 and C gets 122.
            qlonglong number =
                target == kCurrentOrders ? nextOrderNumber(*dm.DSetNumZak).toLongLong() : 0;
            fb::Statement move(
                dm.transaction(),
                QStringLiteral("update ZAKAZ set KOD_ARCHIV = :TARGET where KOD = :KOD"));
            fb::Statement toCurrent(dm.transaction(),
                                    QStringLiteral("update ZAKAZ set KOD_ARCHIV = :TARGET, NUM = "
                                                   ":NUM, DATA = :DATA where KOD = :KOD"));
            fb::Statement numberOf(dm.transaction(),
                                   QStringLiteral("select NUM from ZAKAZ where KOD = :KOD"));
            for (const QVariant& kod : present) {
                // Both update statements are prepared once and reused for every key; only their
                // parameters change.
                fb::Statement& update = target == kCurrentOrders ? toCurrent : move;
                update.setParameter(QStringLiteral("KOD"), kod);
                update.setParameter(QStringLiteral("TARGET"), target);
                if (target == kCurrentOrders) {
                    numberOf.setParameter(QStringLiteral("KOD"), kod);
                    numberOf.execute();
                    const QVariant num = numberOf.value(0);
                    update.setParameter(QStringLiteral("NUM"),
                                        num.toString().trimmed().isEmpty()
                                            ? QVariant(QString::number(number++))
                                            : num);
                    // Every order sent to the current list gets the present date and time, whether
                    // it had a number or not.
                    update.setParameter(QStringLiteral("DATA"), QDateTime::currentDateTime());
                }
                update.execute();
            }
        },
        [&] {
            dm.refreshCycle({&list, dm.DSetObsh}, &list, returnTo);
        });
    dm.refreshCycle({&list, dm.DSetObsh}, &list, returnTo);
    if (moved != nullptr) {
        *moved = present;
    }
    return returnTo;
}

}  // namespace zelvan
