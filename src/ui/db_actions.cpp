/*
 * Runs data actions for the windows and turns their failures into error boxes. runOrShowError
 * catches the database's fb::Error and a DatasetError and returns false. writeOrReload adds a path
 * for write conflicts: it keeps the user's typed values, cancels the edit, calls the caller's
 * reload, and compares the reloaded row with the row as it was before the edit. If they match,
 * nobody stored a change and the user's changes are put back. The error box shown depends on which
 * case it was.
 */
#include "ui/db_actions.h"

#include <optional>

#include "core/database_error.h"
#include "core/dataset.h"
#include "core/fb/error.h"
#include "core/schema/schema.h"
#include "core/values.h"
#include "ui/dialogs.h"

namespace zel::ui {

// Only fb::Error and DatasetError are caught; any other exception reaches the caller.
bool runOrShowError(QWidget* parent, const std::function<void()>& action) {
    try {
        action();
        return true;
    } catch (const fb::Error& error) {
        Dialogs::showDatabaseError(parent, error);
    } catch (const DatasetError& error) {
        Dialogs::showError(parent, error.message());
    }
    return false;
}

bool postOrShowError(QWidget* parent, Dataset& dataset) {
    return runOrShowError(parent, [&dataset] { dataset.post(); });
}

namespace {

// The columns of the row's table that the dataset reads, in table order.
QVector<ColumnName> storedFields(const Dataset& row) {
    // Empty when the dataset has no update table. Otherwise only fields the dataset reads and does
    // not compute are kept, so the value lists built from it line up index by index.
    QVector<ColumnName> fields;
    const schema::Table* table = row.updateTable();
    if (table == nullptr) {
        return fields;
    }
    for (const schema::Column& column : table->columns) {
        const ColumnName field = ColumnName::fromSchema(*table, column.name);
        if (row.hasField(field) && !row.isComputed(field)) {
            fields.append(field);
        }
    }
    return fields;
}

// The stored columns of the current row, as the dataset shows them now.
QVector<QVariant> storedValues(const Dataset& row) {
    QVector<QVariant> values;
    for (const ColumnName field : storedFields(row)) {
        values.append(row.value(field));
    }
    return values;
}

bool sameValues(const QVector<QVariant>& left, const QVector<QVariant>& right) {
    // Lists of different lengths never match; otherwise each pair is compared with sameValue.
    if (left.size() != right.size()) {
        return false;
    }
    for (qsizetype i = 0; i < left.size(); ++i) {
        if (!sameValue(left.at(i), right.at(i))) {
            return false;
        }
    }
    return true;
}

}  // namespace

WriteOutcome writeOrReload(QWidget* parent, Dataset& row, const std::function<void()>& write,
                           const std::function<void()>& reload) {
    std::optional<fb::Error> conflict;
    try {
        write();
        return WriteOutcome::Written;
    } catch (const fb::Error& error) {
        if (!zel::isWriteConflict(error)) {
            Dialogs::showDatabaseError(parent, error);
            return WriteOutcome::Failed;
        }
        conflict = error;
    } catch (const DatasetError& error) {
        Dialogs::showError(parent, error.message());
        return WriteOutcome::Failed;
    }
    // Taken before cancel, which drops the edit and with it the values the user typed.
    const QVector<QVariant> typed = storedValues(row);
    bool held = false;
    const bool reloaded = runOrShowError(parent, [&] {
        row.cancel();
        // The values after cancel: the row as it was read before the user's edit.
        const QVector<QVariant> before = storedValues(row);
        reload();
        // held means reload left the row in edit state and no stored field changed. In that case
        // the other seat has stored nothing and still holds the row.
        held = row.isEditing() && sameValues(storedValues(row), before);
        if (held) {
            const QVector<ColumnName> fields = storedFields(row);
            for (qsizetype i = 0; i < fields.size(); ++i) {
                // Only fields the user actually changed are set again; the others keep their
                // reloaded values.
                if (!sameValue(typed.at(i), before.at(i))) {
                    row.setValue(fields.at(i), typed.at(i));
                }
            }
        }
    });
    if (!reloaded) {
        return WriteOutcome::Failed;
    }
    // A row that is gone was reported by `reload`, which closed its window.
    if (row.isEditing()) {
        // *conflict is set at this point, because only the write-conflict branch of the catch
        // falls through to here.
        Dialogs::showError(parent, held ? zel::rowHeldMessage(*conflict)
                                        : zel::conflictReloadedMessage(*conflict));
    }
    return WriteOutcome::Reloaded;
}

}  // namespace zel::ui
