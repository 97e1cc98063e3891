/*
 * Keeps an order's work list numbered 1 to n. addWork appends a copy of the current catalogue work
 * with the next number. removeWork deletes the current row and renumbers the rest in row order.
 */
#include "calcui/work_list_rules.h"

#include <QVariant>

#include "core/dataset.h"
#include "core/schema/columns.h"
#include "ui/field_limits.h"

namespace calcui {

void addWork(zel::Dataset& works, zel::Dataset& orderWorks, const QVariant& copies) {
    namespace raboty = zel::col::raboty;
    namespace dopostpech = zel::col::dopostpech;
    // An empty catalogue has no current work to copy.
    if (works.isEmpty()) {
        return;
    }
    orderWorks.checkBrowseMode();
    // Counted before append, so a list of 3 gets number 4.
    const int count = orderWorks.recordCount();
    orderWorks.append();
    orderWorks.setValue(dopostpech::NUM, count + 1);
    zel::ui::setFittedText(orderWorks, dopostpech::NAME, works.asString(raboty::NAME));
    orderWorks.setValue(dopostpech::KOLVO, copies);
    orderWorks.setValue(dopostpech::TIMEOPER, works.value(raboty::TIMER));
    orderWorks.setValue(dopostpech::CENA, works.value(raboty::CENA));
    orderWorks.post();
}

void removeWork(zel::Dataset& orderWorks) {
    namespace dopostpech = zel::col::dopostpech;
    orderWorks.checkBrowseMode();
    if (orderWorks.isEmpty()) {
        return;
    }
    orderWorks.remove();
    const int count = orderWorks.recordCount();
    for (int row = 0; row < count; ++row) {
        orderWorks.moveTo(row);
        const QVariant number = orderWorks.value(dopostpech::NUM);
        // Only rows whose number is missing or wrong are rewritten and posted: removing row 2 of
        // 1, 2, 3 rewrites the last one to 2.
        if (!number.isValid() || number.toInt() != row + 1) {
            orderWorks.setValue(dopostpech::NUM, row + 1);
            orderWorks.post();
        }
    }
    // An emptied list has no first row to go to.
    if (count > 0) {
        orderWorks.first();
    }
}

}  // namespace calcui
