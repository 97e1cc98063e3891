/*
 * Checks two ways the program notices its database file going away. In the first test a DataModule
 * connects and runs one refresh cycle, then inserts a row without committing it. The file is then
 * deleted, or deleted and replaced by a copy of itself. After that, every later refresh cycle must
 * throw an fb::Error whose text names the path. The second test sets up one DatabaseFileGuard per
 * connection string and then deletes the file. Only the guard given a plain local path must throw
 * on check(); the guards given host-prefixed forms must not.
 */
#include <gtest/gtest.h>

#include <QFile>

#include "core/data_module.h"
#include "core/database_file.h"
#include "core/fb/error.h"
#include "core/fb/statement.h"
#include "support/temp_database.h"

namespace {

// Takes the database file away underneath a running program: deleted, or deleted and
// another file put in its place.
void removeFile(const QString& path, bool putAnotherInPlace) {
    // The copy is taken before the delete, so the file put back has the same contents and the same
    // name. The `!putAnotherInPlace ||` short-circuit means the copy and the rename run only when
    // replacing. A failed ASSERT leaves only this helper, not the calling test.
    const QString copy = path + ".copy";
    ASSERT_TRUE(!putAnotherInPlace || QFile::copy(path, copy));
    ASSERT_TRUE(QFile::remove(path));
    ASSERT_TRUE(!putAnotherInPlace || QFile::rename(copy, path));
}

TEST(DatabaseFile, RefreshCycleReportsADeletedOrReplacedFileAndKeepsReportingIt) {
    for (const bool replaced : {false, true}) {
        SCOPED_TRACE(replaced ? "replaced" : "deleted");
        zel::testing::TempDatabase database;
        zel::DataModule dm;
        dm.connectTo(database.path());
        dm.refreshCycle({});
        fb::Statement(dm.transaction(), "insert into ZAKAZ (KOD, NAMEORG) values (5, 'Заказ')")
            .execute();

        removeFile(database.path(), replaced);

        // Two cycles make sure the failure keeps being reported, not raised once and then
        // forgotten.
        for (int cycle = 0; cycle < 2; ++cycle) {
            try {
                dm.refreshCycle({});
                ADD_FAILURE() << "the cycle went on as if the work had been saved";
            } catch (const fb::Error& error) {
                EXPECT_TRUE(error.text().contains("удалён или заменён")) << error.what();
                EXPECT_TRUE(error.text().contains(database.path())) << error.what();
            }
        }
    }
}

TEST(DatabaseFile, OnlyALocalFileIsWatched) {
    zel::testing::TempDatabase database;
    struct Case {
        QString connectionString;
        bool watched;
    };
    const Case cases[] = {
        {database.path(), true},
        {"localhost:" + database.path(), false},
        {"127.0.0.1:" + database.path(), false},
        {"dbserver:C:\\base\\zelvan.gdb", false},
    };
    // Every guard starts watching before the file is removed, so the deletion is the only change
    // between watch() and check().
    zel::DatabaseFileGuard guards[std::size(cases)];
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        guards[i].watch(cases[i].connectionString);
    }
    ASSERT_TRUE(QFile::remove(database.path()));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].connectionString.toStdString());
        if (cases[i].watched) {
            EXPECT_THROW(guards[i].check(), fb::Error);
        } else {
            EXPECT_NO_THROW(guards[i].check());
        }
    }
}

}  // namespace
