/*
 * Holds the rules of the machine reference window: the tab captions, the query that lists one kind
 * of machine, deleting a machine, and the unit labels of a finishing machine's editor.
 * deleteCurrentMachine does all its removals inside writeWhole. A failure in any detail removal,
 * or in the machine removal, therefore rolls back every one of them together. For a press it first
 * rereads each detail list and empties it, and only then removes the machine row itself.
 */
#include "refdata/machine_rules.h"

#include "core/dataset.h"
#include "core/write_guard.h"
#include "zelvan/dm.h"

namespace zelvan {

QStringList machineTabCaptions() {
    return {QStringLiteral("Печатные"),    QStringLiteral("Припресс"),
            QStringLiteral("Лакирование"), QStringLiteral("Фальцовка"),
            QStringLiteral("Резка"),       QStringLiteral("Листоподборка"),
            QStringLiteral("Тиснение"),    QStringLiteral("Высечка"),
            QStringLiteral("Склейка"),     QStringLiteral("Сшивка")};
}

void setMachineList(zel::Dataset& machines, int tip) {
    machines.setSelectSql(
        QStringLiteral("select * from MACHINE where tip=:MACHINE_TIP order by name"));
    machines.setParam(QStringLiteral("MACHINE_TIP"), tip);
}

void removeAllRows(zel::Dataset& dataset) {
    dataset.checkBrowseMode();
    while (!dataset.isEmpty()) {
        // Each pass moves to the last row and removes it, so the loop ends only once the dataset
        // reports empty.
        dataset.last();
        dataset.remove();
    }
}

void deleteCurrentMachine(TDM& dm, bool press) {
    zel::Dataset& machines = *dm.DSetMach;
    // A closed or empty machine list means there is no current machine: nothing is removed and no
    // savepoint is opened.
    if (!machines.isActive() || machines.isEmpty()) {
        return;
    }
    const QVector<zel::Dataset*> details =
        press ? QVector<zel::Dataset*>{dm.DSetTipPech, dm.DSetNakl, dm.DSetPrilad}
              : QVector<zel::Dataset*>{};
    // touched is what writeWhole reopens after a rollback: the three press lists when press is
    // true, then the machine list itself.
    QVector<zel::Dataset*> touched = details;
    touched.append(&machines);
    zel::writeWhole(dm, touched, [&machines, &details] {
        for (zel::Dataset* detail : details) {
            // Read afresh: the rows to remove are those the press has now.
            detail->close();
            detail->open();
            removeAllRows(*detail);
        }
        // The machine row goes last, after every detail row of the press has been removed.
        machines.remove();
    });
}

UnitLabels unitLabels(int calcType, bool embossing) {
    // Cases 1 and 2 give per-sheet or per-copy texts and always show the price; any other value, 0
    // included, gives hourly texts, and on the embossing tab hides the price and shows the choice
    // instead, e.g. unitLabels(0, true) gives costShown false and listChasShown true.
    switch (calcType) {
        case 1:
            return {QStringLiteral("за лист"),
                    QStringLiteral("не требуется"),
                    QStringLiteral("за лист"),
                    QStringLiteral("цена приладки"),
                    true,
                    false};
        case 2:
            return {QStringLiteral("за экземпляр"),
                    QStringLiteral("не требуется"),
                    QStringLiteral("за экземпляр"),
                    QStringLiteral("цена приладки"),
                    true,
                    false};
        default:
            return {QStringLiteral("за час"),
                    QStringLiteral("требуется"),
                    QStringLiteral("цена за час"),
                    QStringLiteral("в часах"),
                    !embossing,
                    embossing};
    }
}

}  // namespace zelvan
