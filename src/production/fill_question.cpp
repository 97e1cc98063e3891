/*
 * Helpers for filling a list from the calculation: asking whether to add to a list with rows or to
 * replace them, and finding the largest number already used.
 */
#include "production/fill_question.h"

#include <algorithm>

#include "core/dataset.h"
#include "ui/dialogs.h"

namespace production {

using zel::ui::Answer;

bool readyToFill(zel::Dataset& list, QWidget* parent, const QString& question) {
    if (list.isEmpty()) {
        return true;
    }
    switch (zel::ui::Dialogs::askAddReplace(parent, question)) {
        case Answer::Add:
            return true;
        case Answer::Replace:
            // Rows are deleted from the first until the dataset reports itself empty.
            list.first();
            while (!list.isEmpty()) {
                list.remove();
            }
            return true;
        default:
            return false;
    }
}

int largestNumber(zel::Dataset& list, zel::ColumnName field) {
    // Starting at 0 means negative values never win, and values that do not read as a number count
    // as 0.
    int largest = 0;
    const int rows = list.recordCount();
    for (int row = 0; row < rows; ++row) {
        largest = std::max(largest, list.valueAt(row, field).toInt());
    }
    return largest;
}

}  // namespace production
