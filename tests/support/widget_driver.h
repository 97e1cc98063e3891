#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLineEdit>
#include <QObject>
#include <QTest>
#include <stdexcept>
#include <string>

#include "support/typing.h"

namespace zel::testing {

// The control `name` of the given type inside `window`. A control that is not there
// fails the test with its name and ends it (by an exception GoogleTest reports) rather
// than leaving a null pointer to crash on.
template <typename Widget>
Widget* child(const QObject& window, const char* name) {
    auto* found = window.findChild<Widget*>(QString::fromLatin1(name));
    if (found == nullptr) {
        const std::string message = "no control " + std::string(name) +
                                    " of the expected type in " + window.objectName().toStdString();
        ADD_FAILURE() << message;
        throw std::runtime_error(message);
    }
    return found;
}

// A click on the button `name`.
inline void click(const QObject& window, const char* name) {
    child<QAbstractButton>(window, name)->click();
}

// Replaces the text of the edit `name` as the user would: select all, then type (or
// delete, for an empty text).
inline void retype(const QObject& window, const char* name, const QString& text) {
    auto* edit = child<QLineEdit>(window, name);
    edit->selectAll();
    if (text.isEmpty()) {
        QTest::keyClick(edit, Qt::Key_Delete);
    } else {
        typeText(edit, text);
    }
}

}  // namespace zel::testing
