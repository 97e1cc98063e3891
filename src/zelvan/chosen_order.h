#pragma once

#include <QString>
#include <QVariant>
#include <QVector>

class QWidget;

namespace zel {
class Dataset;
}

namespace zelvan {

class TDM;

// An order the user chose in a list, remembered before a refresh cycle: its key, and
// what names it to the user (the number, or the edition for an estimate without one).
struct ChosenOrder {
    QVariant kod;
    QString num;
    QString edition;
};

// The current order of the main list; an invalid key when the list is closed or empty.
ChosenOrder chosenOrder(const TDM& dm);
// The order on `row` of `list`.
ChosenOrder orderOnRow(const zel::Dataset& list, int row);

// "Заказ № 12 удален другим пользователем." for one order, and the list of their names
// for several.
QString ordersGoneText(const QVector<ChosenOrder>& gone);

// After a refresh cycle: true when the main list is still on `chosen`. When the order is
// gone (deleted, or taken off this list, by another seat) the user is told so and the
// answer is false: the action that chose it does nothing.
bool stillChosen(const TDM& dm, const ChosenOrder& chosen, QWidget* owner);

// The orders of `chosen` that are not among `present`, told to the user when there are
// any (several-row actions go on with the rest).
QVector<ChosenOrder> reportGone(const QVector<ChosenOrder>& chosen,
                                const QVector<QVariant>& present, QWidget* owner);

}  // namespace zelvan
