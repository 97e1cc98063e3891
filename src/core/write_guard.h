#pragma once

#include <QString>
#include <QVector>
#include <functional>

namespace fb {
class Transaction;
}

namespace zel {

class DataModule;
class Dataset;

// One write of several steps that stands or falls whole, inside the running transaction.
// The guard sets a savepoint of its own (no two guards share a name, so guards nest: an
// inner one undone leaves the outer one's writes, an outer one undone takes the inner
// one's with it). commit() keeps what was written; every other way out — an exception,
// a return before commit() — rolls the transaction back to the savepoint, undoing the
// steps' writes and nothing posted before them. A rollback that fails there is logged
// (category "zel.write"): the error already on its way out is the one the caller sees.
class WriteGuard {
  public:
    // Sets the savepoint. Throws fb::Error.
    explicit WriteGuard(fb::Transaction& transaction);
    ~WriteGuard();
    WriteGuard(const WriteGuard&) = delete;
    WriteGuard& operator=(const WriteGuard&) = delete;

    // Keeps what was written: the savepoint is released, its writes now belong to the
    // enclosing guard (or to the transaction). Throws fb::Error; the guard then stays
    // open and its end undoes the writes.
    void commit();
    // Undoes what was written, at once. Throws fb::Error when the database cannot (the
    // connection is lost); the guard is closed either way.
    void rollback();

    bool isOpen() const { return open_; }
    const QString& savepoint() const { return savepoint_; }

  private:
    fb::Transaction& transaction_;
    QString savepoint_;
    bool open_ = true;
};

// Runs `steps` as one write under a WriteGuard of the data module's transaction. When a
// step throws, what the steps wrote is undone, `afterUndo` runs (it reads afresh what the
// windows show) and the step's own error is passed on unchanged. Should the savepoint
// fail to undo the steps, the whole transaction is rolled back and started again
// instead, so that the next refresh cycle commits nothing half-done. A failure of the
// undo or of `afterUndo` never replaces the step's error: it is logged together with it.
void writeWhole(DataModule& dm, const std::function<void()>& steps,
                const std::function<void()>& afterUndo = {});

// The same, reading `reread` afresh after an undo: each of them that is open then, or
// was open before the write, is closed and opened again.
void writeWhole(DataModule& dm, const QVector<Dataset*>& reread,
                const std::function<void()>& steps);

}  // namespace zel
