/*
 * Composes the main list's statement over ZAKAZ and reopens it in two ways: the rebuild through
 * the data module's refresh, the sort by a plain open. Both read the current order's key before
 * the statement changes, so the cursor can return to that order.
 */
#include "zelvan/working_list.h"

#include "core/schema/columns.h"
#include "zelvan/dialog_cycle.h"
#include "zelvan/dm.h"
#include "zelvan/session.h"

namespace zelvan {

QString managerCondition(zel::Dataset& orders, const Session& session) {
    if (session.user.role == kManager) {
        orders.setParam(QStringLiteral("MANAGER"), session.user.kodUser);
        return QStringLiteral(" and kodmanager=:MANAGER");
    }
    // Every other role sees all orders except those with kodmanager 0; no MANAGER parameter is set
    // then.
    return QStringLiteral(" and kodmanager<>0");
}

void setWorkingList(zel::Dataset& list, const Session& session, const QString& orderBy) {
    // A name of its own: the query and archive windows lend the list, bind their own LIST
    // and give only the statement back.
    list.setParam(QStringLiteral("MAIN_LIST"), session.listIndex);
    const QString manager = managerCondition(list, session);
    list.setSelectSql(QStringLiteral("select * from ZAKAZ where kod_archiv=:MAIN_LIST") + manager +
                      QStringLiteral(" order by ") + orderBy);
}

void rebuildWorkingList(TDM& dm, const Session& session) {
    const QVariant kod = currentOrderKod(dm);
    setWorkingList(*dm.DSetZakaz, session, QStringLiteral("data"));
    // refresh is given the saved key so it can come back to the same order.
    dm.refresh(kod);
}

void sortWorkingList(TDM& dm, const Session& session, const QString& field) {
    const QVariant kod = currentOrderKod(dm);
    setWorkingList(*dm.DSetZakaz, session, field);
    dm.DSetZakaz->open();
    // With no current order the key is invalid and no locate is tried.
    if (kod.isValid()) {
        dm.DSetZakaz->locate(zel::col::zakaz::KOD, kod);
    }
}

}  // namespace zelvan
