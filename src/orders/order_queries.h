#pragma once

#include <QDate>
#include <QString>

namespace zel {
class Dataset;
}

namespace zelvan {

struct Session;

// What the archive and query windows look for: orders dated from `from` 00:00:01 to
// `to` 23:59:59 whose organisation (and manager name) contain the typed text, letter
// case kept. An empty text leaves that filter out. The texts are bound as parameters:
// quotation marks and "%" in them are looked for as they are.
struct OrderFilter {
    QDate from;
    QDate to;
    QString organisation;
    QString manager;
};

// The condition on the orders the user may see, to append to a statement's WHERE: a
// manager his own (the MANAGER parameter set on `orders`), the other roles every order
// with a manager.
QString managerCondition(zel::Dataset& orders, const Session& session);

// The LIKE pattern that finds `text` anywhere, its own "%", "_" and "\" taken literally
// (the statements name "\" as the escape character).
QString containsPattern(const QString& text);

// The archive window's list (DSetArchiv), reopened: every archived order the user may
// see, by date; or those of `filter` (organisation only) ordered by `orderBy`. Throws
// fb::Error or zel::DatasetError.
void showWholeArchive(zel::Dataset& archiv, const Session& session);
void queryArchive(zel::Dataset& archiv, const Session& session, const OrderFilter& filter,
                  const QString& orderBy);

// The query window's results in DSetZakaz, reopened: the orders of the list `list`
// (KOD_ARCHIV) the user may see, every one by date, or those of `filter` ordered by
// `orderBy`. The first query of a showing always filters by organisation, so orders
// without one are not listed until "Запрос". Throws fb::Error or zel::DatasetError.
void showWholeList(zel::Dataset& zakaz, const Session& session, int list);
void queryList(zel::Dataset& zakaz, const Session& session, int list, const OrderFilter& filter,
               const QString& orderBy, bool firstShowing = false);

}  // namespace zelvan
