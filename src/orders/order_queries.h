#pragma once

#include <QDate>
#include <QString>
#include <QVariant>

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

// The LIKE pattern that finds `text` anywhere, its own "%", "_" and "\" taken literally
// (the statements name "\" as the escape character).
QString containsPattern(const QString& text);

// The archive window's list (DSetArchiv), reopened: every archived order the user may
// see, by date; or those of `filter` (organisation only) ordered by `orderBy`. Throws
// fb::Error or zel::DatasetError.
void showWholeArchive(zel::Dataset& archiv, const Session& session);
void queryArchive(zel::Dataset& archiv, const Session& session, const OrderFilter& filter,
                  const QString& orderBy);

// The order list (DSetZakaz) narrowed to one archived order, reopened: the archive's
// "Просмотр" shows the result window of the list's current order. Empty when `kod` is
// no longer archived. Throws fb::Error or zel::DatasetError.
void showArchivedOrder(zel::Dataset& zakaz, const QVariant& kod);

// Every archived order in the order list (DSetZakaz), by date, reopened on the order
// `kod`: the archive's "Использовать" copies the list's current order. False when `kod`
// is no longer archived. Throws fb::Error or zel::DatasetError.
bool openArchiveAt(zel::Dataset& zakaz, const QVariant& kod);

// The query window's results in DSetZakaz, reopened: the orders of the list `list`
// (KOD_ARCHIV) the user may see, every one by date, or those of `filter` ordered by
// `orderBy`. The first query of a showing always filters by organisation, so orders
// without one are not listed until "Запрос". Throws fb::Error or zel::DatasetError.
void showWholeList(zel::Dataset& zakaz, const Session& session, int list);
void queryList(zel::Dataset& zakaz, const Session& session, int list, const OrderFilter& filter,
               const QString& orderBy, bool firstShowing = false);

}  // namespace zelvan
