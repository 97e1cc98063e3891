/*
 * Runs a group of dataset writes as one unit, under a savepoint on the data module's transaction.
 * On any exception it rolls back to that savepoint and reopens each active touched dataset so that
 * it reads the restored rows. It then rethrows the same exception.
 */
#include "refdata/whole_write.h"

#include "core/data_module.h"
#include "core/fb/statement.h"

namespace zelvan {

namespace {

void run(zel::DataModule& dm, const char* sql) {
    fb::Statement(dm.transaction(), QString::fromLatin1(sql)).execute();
}

}  // namespace

void writeWhole(zel::DataModule& dm, const QVector<zel::Dataset*>& touched,
                const std::function<void()>& steps) {
    run(dm, "savepoint WHOLE_WRITE");
    try {
        steps();
    } catch (...) {
        run(dm, "rollback to savepoint WHOLE_WRITE");
        for (zel::Dataset* dataset : touched) {
            if (dataset->isActive()) {
                dataset->close();
                dataset->open();
            }
        }
        throw;
    }
    run(dm, "release savepoint WHOLE_WRITE only");
}

}  // namespace zelvan
