#include "core/write_guard.h"

#include <QLoggingCategory>
#include <atomic>
#include <exception>
#include <utility>

#include "core/data_module.h"
#include "core/dataset.h"
#include "core/fb/error.h"
#include "core/fb/statement.h"
#include "core/fb/transaction.h"

namespace zel {

namespace {

Q_LOGGING_CATEGORY(writeLog, "zel.write")

// Savepoint names are numbered through the whole run, so that nested guards never meet
// a name that is already taken (a savepoint set again under its name replaces the
// earlier one).
QString newSavepointName() {
    static std::atomic<quint64> last{0};
    return QStringLiteral("ZEL_WRITE_") + QString::number(++last);
}

void run(fb::Transaction& transaction, const QString& sql) {
    fb::Statement(transaction, sql).execute();
}

QString errorText(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const fb::Error& databaseError) {
        return databaseError.text();
    } catch (const std::exception& other) {
        return QString::fromUtf8(other.what());
    } catch (...) {
        return QStringLiteral("неизвестная ошибка");
    }
}

// The step's error goes on to the user; what went wrong while cleaning up after it is
// written beside it for the administrator.
void logBeside(const std::exception_ptr& first, const QString& what, const QString& failure) {
    qCWarning(writeLog).noquote() << QStringLiteral("Запись прервана ошибкой: %1\n%2: %3")
                                         .arg(errorText(first), what, failure);
}

void undo(DataModule& dm, WriteGuard& guard, const std::function<void()>& afterUndo,
          const std::exception_ptr& first) {
    try {
        guard.rollback();
    } catch (const fb::Error& failure) {
        logBeside(first, QStringLiteral("Отменить записанное до точки сохранения не удалось"),
                  failure.text());
        // What the steps wrote may still be in the transaction: it goes whole instead,
        // so that the next refresh cycle commits nothing half-done.
        dm.closeAll();
        try {
            dm.transaction().rollback();
            dm.transaction().start();
        } catch (const fb::Error& lost) {
            // The connection is gone: the server drops the unfinished transaction itself,
            // and there is nothing to read again.
            logBeside(first, QStringLiteral("Откатить транзакцию не удалось"), lost.text());
            return;
        }
    }
    if (!afterUndo) {
        return;
    }
    try {
        afterUndo();
    } catch (...) {
        logBeside(first, QStringLiteral("Прочитать данные заново не удалось"),
                  errorText(std::current_exception()));
    }
}

}  // namespace

WriteGuard::WriteGuard(fb::Transaction& transaction)
    : transaction_(transaction), savepoint_(newSavepointName()) {
    run(transaction_, QStringLiteral("savepoint ") + savepoint_);
}

WriteGuard::~WriteGuard() {
    if (!open_) {
        return;
    }
    try {
        rollback();
    } catch (const fb::Error& failure) {
        qCWarning(writeLog).noquote()
            << QStringLiteral("Отменить записанное до точки сохранения %1 не удалось: %2")
                   .arg(savepoint_, failure.text());
    }
}

void WriteGuard::commit() {
    if (!open_) {
        return;
    }
    run(transaction_, QStringLiteral("release savepoint ") + savepoint_ + QStringLiteral(" only"));
    open_ = false;
}

void WriteGuard::rollback() {
    if (!open_) {
        return;
    }
    open_ = false;
    run(transaction_, QStringLiteral("rollback to savepoint ") + savepoint_);
    run(transaction_, QStringLiteral("release savepoint ") + savepoint_ + QStringLiteral(" only"));
}

void writeWhole(DataModule& dm, const std::function<void()>& steps,
                const std::function<void()>& afterUndo) {
    WriteGuard guard(dm.transaction());
    try {
        steps();
        guard.commit();
    } catch (...) {
        const std::exception_ptr first = std::current_exception();
        undo(dm, guard, afterUndo, first);
        std::rethrow_exception(first);
    }
}

void writeWhole(DataModule& dm, const QVector<Dataset*>& reread,
                const std::function<void()>& steps) {
    QVector<std::pair<Dataset*, bool>> wasOpen;
    for (Dataset* dataset : reread) {
        wasOpen.append({dataset, dataset->isActive()});
    }
    writeWhole(dm, steps, [&wasOpen] {
        for (const auto& [dataset, open] : wasOpen) {
            if (open || dataset->isActive()) {
                dataset->close();
                dataset->open();
            }
        }
    });
}

}  // namespace zel
