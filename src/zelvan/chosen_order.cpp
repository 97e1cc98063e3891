/*
 * Remembers an order chosen in a list before a refresh cycle and checks it against the reopened
 * data afterwards, warning the user about orders another seat removed. chosenOrder and orderOnRow
 * capture the key, number and edition. stillChosen and reportGone compare keys and share the
 * wording built by ordersGoneText.
 */
#include "zelvan/chosen_order.h"

#include <QStringList>

#include "core/dataset.h"
#include "core/schema/columns.h"
#include "ui/dialogs.h"
#include "zelvan/dm.h"

namespace col = zel::col;

namespace zelvan {
namespace {

// The number wins over the edition, and both are trimmed: num " 12 " gives "№ 12". A blank number
// and a blank edition give an empty name.
QString nameOf(const ChosenOrder& order) {
    if (!order.num.trimmed().isEmpty()) {
        return QStringLiteral("№ ") + order.num.trimmed();
    }
    if (!order.edition.trimmed().isEmpty()) {
        return QStringLiteral("«%1»").arg(order.edition.trimmed());
    }
    return QString();
}

}  // namespace

ChosenOrder chosenOrder(const TDM& dm) {
    const zel::Dataset& list = *dm.DSetZakaz;
    if (!list.isActive() || list.currentRow() < 0) {
        return {};
    }
    return orderOnRow(list, list.currentRow());
}

ChosenOrder orderOnRow(const zel::Dataset& list, int row) {
    return {list.valueAt(row, col::zakaz::KOD), list.valueAt(row, col::zakaz::NUM).toString(),
            list.valueAt(row, col::zakaz::NAMEIZD).toString()};
}

QString ordersGoneText(const QVector<ChosenOrder>& gone) {
    // One order gets a sentence of its own. For several, unnamed ones show as "без номера" in the
    // joined list.
    if (gone.size() == 1) {
        const QString name = nameOf(gone.front());
        return name.isEmpty() ? QStringLiteral("Заказ удален другим пользователем.")
                              : QStringLiteral("Заказ %1 удален другим пользователем.").arg(name);
    }
    QStringList names;
    for (const ChosenOrder& order : gone) {
        const QString name = nameOf(order);
        names << (name.isEmpty() ? QStringLiteral("без номера") : name);
    }
    return QStringLiteral("Заказы %1 удалены другим пользователем.")
        .arg(names.join(QStringLiteral(", ")));
}

bool stillChosen(const TDM& dm, const ChosenOrder& chosen, QWidget* owner) {
    const zel::Dataset& list = *dm.DSetZakaz;
    // Compares the key of the current row, so a list that reopened on another order also counts as
    // the order being gone.
    const bool there =
        list.isActive() && list.currentRow() >= 0 && list.value(col::zakaz::KOD) == chosen.kod;
    if (!there) {
        zel::ui::Dialogs::warn(owner, ordersGoneText({chosen}));
    }
    return there;
}

QVector<ChosenOrder> reportGone(const QVector<ChosenOrder>& chosen,
                                const QVector<QVariant>& present, QWidget* owner) {
    QVector<ChosenOrder> gone;
    for (const ChosenOrder& order : chosen) {
        if (!present.contains(order.kod)) {
            gone.append(order);
        }
    }
    if (!gone.isEmpty()) {
        zel::ui::Dialogs::warn(owner, ordersGoneText(gone));
    }
    return gone;
}

}  // namespace zelvan
