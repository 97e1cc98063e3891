#pragma once

#include <gtest/gtest.h>

#include "ui/scripted_dialogs.h"

namespace zel::testing {

// Every question about deleting that a test met keeps "Нет" under Enter, so that a stray
// Enter deletes nothing; at least one was asked.
inline void expectDeletionQuestionsDefaultToNo(const zel::ui::ScriptedDialogs& dialogs) {
    int asked = 0;
    for (const zel::ui::DialogRequest& request : dialogs.requests()) {
        if (request.kind == zel::ui::DialogKind::Confirmation &&
            request.text.contains(QStringLiteral("удалить"))) {
            ++asked;
            EXPECT_EQ(request.buttons,
                      QVector<zel::ui::Answer>({zel::ui::Answer::Yes, zel::ui::Answer::No}))
                << request.text.toStdString();
            EXPECT_EQ(request.defaultAnswer, zel::ui::Answer::No) << request.text.toStdString();
        }
    }
    EXPECT_GT(asked, 0);
}

}  // namespace zel::testing
