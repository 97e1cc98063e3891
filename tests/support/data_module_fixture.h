#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <QVariant>

#include "core/fb/statement.h"
#include "support/temp_database.h"
#include "ui/scripted_dialogs.h"
#include "zelvan/dm.h"
#include "zelvan/session.h"

namespace zelvan::testing {

// A fresh database with zelvan61's data module attached and its transaction started,
// a session nobody has logged into yet, and every message box answered by a script.
class DataModuleTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dm.connectTo(database.path());
        dm.transaction().start();
    }

    void execute(const QString& sql) { fb::Statement(dm.transaction(), sql).execute(); }

    // A value read in the data module's transaction (so posted rows are seen).
    QVariant selectValue(const QString& sql) {
        fb::Statement select(dm.transaction(), sql);
        select.execute();
        return select.value(0);
    }

    void commit() {
        dm.transaction().commit();
        dm.transaction().start();
    }

    void logIn(int role, int kod, const QString& name) { session.user = {role, kod, name}; }

    zel::testing::TempDatabase database;
    Session session;
    TDM dm{session};
    zel::ui::ScriptedDialogs dialogs;
};

}  // namespace zelvan::testing
