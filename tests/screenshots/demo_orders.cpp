/*
 * Sets up the zelvan data module that the picture tools share, and makes one demo order current in
 * it. The constructor connects to the database and starts a transaction before anything reads.
 * openFirstCalculatedOrder then finds the order's key with a query and refreshes the order's
 * dependent datasets to that key.
 */
#include "demo_orders.h"

#include "core/fb/statement.h"

namespace screenshots {

DemoModule::DemoModule(const QString& database) {
    dm_.connectTo(database);
    dm_.transaction().start();
    dm_.DSetZakaz->setSelectSql(QStringLiteral("select * from ZAKAZ order by KOD"));
}

QVariant openFirstCalculatedOrder(zelvan::TDM& dm, int family) {
    fb::Statement first(dm.transaction(),
                        QStringLiteral("select min(z.KOD) from ZAKAZ z where z.TIPPROD = :FAMILY "
                                       "and exists (select 1 from ZAKPRINT p "
                                       "where p.KOD_ZAKAZ = z.KOD)"));
    first.setParameter(QStringLiteral("FAMILY"), family);
    first.open();
    const QVariant kod = first.fetch() ? first.value(0) : QVariant();
    first.close();
    if (kod.isValid() && !kod.isNull()) {
        dm.refresh(kod, {dm.DSetZakDop, dm.DSetZakPrint, dm.DSetZakPos});
        // Makes the first print part current, which the result windows and estimates read.
        dm.DSetZakPrint->first();
        return kod;
    }
    return {};
}

}  // namespace screenshots
