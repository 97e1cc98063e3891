#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

#include "support/typing.h"

namespace zel::testing {

// Opens the editor of a grid cell, types into it key by key and confirms with Enter, as
// the user would; returns what the editor showed before Enter.
inline QString typeIntoCell(QTableView& grid, int row, int column, const QString& keys) {
    const QModelIndex index = grid.model()->index(row, column);
    grid.setCurrentIndex(index);
    grid.edit(index);
    QLineEdit* editor = nullptr;  // closed editors linger until deleted later
    for (QLineEdit* candidate : grid.viewport()->findChildren<QLineEdit*>()) {
        if (candidate->isVisible()) {
            editor = candidate;
        }
    }
    if (editor == nullptr) {
        ADD_FAILURE() << "no cell editor";
        return QString();
    }
    editor->selectAll();
    typeText(editor, keys);
    const QString typed = editor->text();
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();  // the cell editor commits once its key is handled
    return typed;
}

}  // namespace zel::testing
