/*
 * Runs a group of writes under one fixed-name savepoint of the data module's transaction. If any
 * step throws, it rolls back to the savepoint and reopens the active datasets.
 */
#include "core/whole_write.h"

#include "core/data_module.h"
#include "core/fb/statement.h"

namespace zel {

namespace {

void run(DataModule& dm, const char* sql) {
    fb::Statement(dm.transaction(), QString::fromLatin1(sql)).execute();
}

}  // namespace

void writeWhole(DataModule& dm, const QVector<Dataset*>& touched,
                const std::function<void()>& steps) {
    run(dm, "savepoint WHOLE_WRITE");
    try {
        steps();
    } catch (...) {
        // Reopening after the rollback makes each active dataset show what is stored again.
        run(dm, "rollback to savepoint WHOLE_WRITE");
        for (Dataset* dataset : touched) {
            if (dataset->isActive()) {
                dataset->close();
                dataset->open();
            }
        }
        throw;
    }
    run(dm, "release savepoint WHOLE_WRITE only");
}

}  // namespace zel
