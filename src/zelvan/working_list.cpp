#include "zelvan/working_list.h"

#include "core/schema/columns.h"
#include "zelvan/dialog_cycle.h"
#include "zelvan/dm.h"
#include "zelvan/session.h"

namespace zelvan {

QString workingListSql(const Session& session, const QString& orderBy) {
    const QString manager = session.user.role == kManager
                                ? QStringLiteral("=%1").arg(session.user.kodUser)
                                : QStringLiteral("<>0");
    return QStringLiteral("select * from ZAKAZ where kod_archiv=%1 and kodmanager%2 order by %3")
        .arg(session.listIndex)
        .arg(manager, orderBy);
}

void rebuildWorkingList(TDM& dm, const Session& session) {
    const QVariant kod = currentOrderKod(dm);
    dm.DSetZakaz->setSelectSql(workingListSql(session, QStringLiteral("data")));
    dm.refresh(kod);
}

void sortWorkingList(TDM& dm, const Session& session, const QString& field) {
    const QVariant kod = currentOrderKod(dm);
    dm.DSetZakaz->setSelectSql(workingListSql(session, field));
    dm.DSetZakaz->open();
    if (kod.isValid()) {
        dm.DSetZakaz->locate(zel::col::zakaz::KOD, kod);
    }
}

}  // namespace zelvan
