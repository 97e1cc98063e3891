/*
 * Holds the order card's rules for storing a heading and for carrying its format and colours into
 * the print parts. calculatedHeading takes a snapshot of six integer columns of DSetZakaz. The
 * card keeps one snapshot, and carryChanges compares it with a fresh one read from the stored row.
 * storeOrderHeading edits, fills the date and owner columns, posts and then normalises.
 * carryIntoCalculation wraps carryChanges so that DSetZakPrint ends closed whether the carry
 * succeeds or throws.
 */
#include "orders/order_card_rules.h"

#include <QDateTime>
#include <functional>

#include "core/schema/columns.h"
#include "orders/order_heading.h"
#include "ui/dialogs.h"
#include "zelvan/dm.h"
#include "zelvan/session.h"

namespace col = zel::col;

namespace zelvan {
namespace {

using zel::ui::Answer;
using zel::ui::Dialogs;

// Every print part of the order in turn, changed and posted.
void changeEachPart(Dataset& parts, const std::function<void(int)>& change) {
    // Closing and reopening reads the parts afresh before any row is changed. Each row is posted
    // on its own, so a failure on row 2 leaves rows 0 and 1 already posted.
    parts.close();
    parts.open();
    for (int row = 0; row < parts.recordCount(); ++row) {
        parts.moveTo(row);
        change(row);
        parts.post();
    }
}

void carryChanges(TDM& dm, const CalculatedHeading& shown, QWidget* parent) {
    const CalculatedHeading now = calculatedHeading(*dm.DSetZakaz);
    Dataset& parts = *dm.DSetZakPrint;
    // The && stops early, so the user is asked only when the format really differs. Example: shown
    // 210×297, now 148×210, so the question is asked; "No" leaves every part untouched.
    if ((now.len != shown.len || now.wid != shown.wid) &&
        Dialogs::askYesNo(parent, QStringLiteral("Был изменен формат издания! Изменить ли его в "
                                                 "калькуляции?")) == Answer::Yes) {
        changeEachPart(parts, [&parts, &now](int) {
            parts.setValue(col::zakprint::LENIZD, now.len);
            parts.setValue(col::zakprint::WIDIZD, now.wid);
        });
    }
    if ((now.pleft != shown.pleft || now.pright != shown.pright || now.pleft2 != shown.pleft2 ||
         now.pright2 != shown.pright2) &&
        Dialogs::askYesNo(parent, QStringLiteral("Была изменена красочность издания! Изменить "
                                                 "ли его в калькуляции?")) == Answer::Yes) {
        // Example: three parts with now.pleft 4, pright 4, pleft2 1, pright2 1. Row 0 gets 4/4,
        // and rows 1 and 2 get 1/1, in the order the dataset returns them.
        changeEachPart(parts, [&parts, &now](int row) {
            parts.setValue(col::zakprint::PAINTLEFT, row == 0 ? now.pleft : now.pleft2);
            parts.setValue(col::zakprint::PAINTRIGHT, row == 0 ? now.pright : now.pright2);
        });
    }
}

}  // namespace

CalculatedHeading calculatedHeading(const zel::Dataset& zakaz) {
    // The values follow the struct's field order: len, wid, pleft, pright, pleft2, pright2.
    return {zakaz.asInt(col::zakaz::LEN),    zakaz.asInt(col::zakaz::WID),
            zakaz.asInt(col::zakaz::PLEFT),  zakaz.asInt(col::zakaz::PRIGHT),
            zakaz.asInt(col::zakaz::PLEFT2), zakaz.asInt(col::zakaz::PRIGHT2)};
}

QVariant storeOrderHeading(zel::Dataset& zakaz, const Session& session, bool adding,
                           const QDate& date) {
    zakaz.edit();
    if (adding) {
        zakaz.setValue(col::zakaz::KOD_ARCHIV, session.listIndex);
        zakaz.setValue(col::zakaz::DATA, QDateTime(date, QTime::currentTime()));
        zakaz.setValue(col::zakaz::NAMEMANAGER, session.user.name);
        zakaz.setValue(col::zakaz::KODMANAGER, session.user.kodUser);
    } else {
        // An edited order keeps its time of day. When DATA is null, the time is invalid and the
        // order gets 00:00 on the new date.
        const QTime time = zakaz.value(col::zakaz::DATA).toDateTime().time();
        zakaz.setValue(col::zakaz::DATA, QDateTime(date, time.isValid() ? time : QTime(0, 0)));
    }
    zakaz.post();
    // KOD is read right after post and before normaliseHeading runs.
    const QVariant kod = zakaz.value(col::zakaz::KOD);
    normaliseHeading(zakaz);
    return kod;
}

void carryIntoCalculation(TDM& dm, const CalculatedHeading& shown, QWidget* parent) {
    try {
        carryChanges(dm, shown, parent);
    } catch (...) {
        dm.DSetZakPrint->close();
        throw;
    }
    dm.DSetZakPrint->close();
}

}  // namespace zelvan
