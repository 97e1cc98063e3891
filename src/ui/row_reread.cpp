#include "ui/row_reread.h"

#include <QPair>
#include <QString>
#include <QVariant>
#include <algorithm>
#include <optional>

#include "core/data_module.h"
#include "core/database_error.h"
#include "core/dataset.h"
#include "core/fb/error.h"
#include "core/values.h"
#include "ui/dialogs.h"

namespace zel::ui {

namespace {

// An open dataset as the refused write left it: its row, and the values typed into it
// and not stored.
struct OpenDataset {
    Dataset* dataset = nullptr;
    QVariant key;
    DatasetState state = DatasetState::Browse;
    QVector<QPair<QString, QVariant>> typed;
};

QVariant currentKey(const Dataset& dataset) {
    const std::optional<ColumnName> key = dataset.findField(dataset.keyField());
    return key && dataset.currentRow() >= 0 ? dataset.value(*key) : QVariant();
}

QVector<QPair<QString, QVariant>> valuesOf(const Dataset& dataset) {
    QVector<QPair<QString, QVariant>> values;
    for (const QString& field : dataset.fieldNames()) {
        const ColumnName name = *dataset.findField(field);
        if (!dataset.isComputed(name)) {
            values.append({field, dataset.value(name)});
        }
    }
    return values;
}

bool sameValues(const QVector<QPair<QString, QVariant>>& left,
                const QVector<QPair<QString, QVariant>>& right) {
    return std::ranges::equal(left, right, [](const auto& a, const auto& b) {
        return a.first == b.first && sameValue(a.second, b.second);
    });
}

// Drops the unstored edit of `dataset` and keeps what the user changed in it: every value
// of a new row, the values that differ from the stored ones of an edited row.
OpenDataset setAside(Dataset& dataset) {
    OpenDataset open{.dataset = &dataset, .key = QVariant(), .state = dataset.state(), .typed = {}};
    if (!dataset.isEditing()) {
        open.key = currentKey(dataset);
        return open;
    }
    const QVector<QPair<QString, QVariant>> editing = valuesOf(dataset);
    dataset.cancel();
    open.key = currentKey(dataset);
    if (open.state == DatasetState::Insert) {
        for (const auto& [field, value] : editing) {
            if (!value.isNull() && field.compare(dataset.keyField(), Qt::CaseInsensitive) != 0) {
                open.typed.append({field, value});
            }
        }
        return open;
    }
    for (const auto& [field, value] : editing) {
        const std::optional<ColumnName> name = dataset.findField(field);
        if (name && !sameValue(value, dataset.value(*name))) {
            open.typed.append({field, value});
        }
    }
    return open;
}

bool onKey(const Dataset& dataset, const QVariant& key) {
    const std::optional<ColumnName> keyField = dataset.findField(dataset.keyField());
    return key.isValid() && keyField && dataset.currentRow() >= 0 &&
           sameValue(dataset.value(*keyField), key);
}

// Typed one by one, so that the row counts as typed into (a new row is then stored).
void putBack(Dataset& dataset, const QVector<QPair<QString, QVariant>>& typed) {
    for (const auto& [field, value] : typed) {
        if (const std::optional<ColumnName> name = dataset.findField(field)) {
            dataset.setValue(*name, value);
        }
    }
}

// How the row a refused write was about comes out of the fresh read.
enum class RowAfterRead { EditAgain, Browse };

void readAfresh(QWidget* parent, DataModule& dm, Dataset& row, RowAfterRead after) {
    if (row.isEditing()) {
        row.cancel();
    }
    QVector<OpenDataset> open;
    for (Dataset* dataset : dm.datasets()) {
        if (dataset->isActive()) {
            open.append(setAside(*dataset));
        }
    }
    // A row of the window's own, on the module's transaction, is read again as well.
    if (!dm.datasets().contains(&row) && row.isActive()) {
        open.append(setAside(row));
    }
    dm.commitAndRestart();
    for (const OpenDataset& was : open) {
        was.dataset->close();
        if (was.key.isValid()) {
            was.dataset->openAt(was.dataset->keyName(), was.key);
        } else {
            was.dataset->open();
        }
    }
    // A master that found its row has made its details follow it: find their rows again.
    for (const OpenDataset& was : open) {
        if (was.key.isValid() && !onKey(*was.dataset, was.key)) {
            was.dataset->locate(was.dataset->keyName(), was.key);
        }
    }
    for (const OpenDataset& was : open) {
        Dataset& dataset = *was.dataset;
        if (&dataset == &row) {
            if (!onKey(dataset, was.key)) {
                Dialogs::warn(parent, QStringLiteral("Запись удалена другим пользователем."));
            } else if (after == RowAfterRead::EditAgain) {
                dataset.edit();
            }
        } else if (was.state == DatasetState::Insert) {
            dataset.append();
            putBack(dataset, was.typed);
        } else if (was.state == DatasetState::Edit && onKey(dataset, was.key)) {
            dataset.edit();
            putBack(dataset, was.typed);
        }
    }
}

}  // namespace

void rereadAfterConflict(QWidget* parent, DataModule& dm, Dataset& row) {
    readAfresh(parent, dm, row, RowAfterRead::EditAgain);
}

bool removeOrReread(QWidget* parent, DataModule& dm, Dataset& row) {
    std::optional<fb::Error> conflict;
    try {
        row.remove();
        return true;
    } catch (const fb::Error& error) {
        if (!isWriteConflict(error)) {
            Dialogs::showDatabaseError(parent, error);
            return false;
        }
        conflict = error;
    } catch (const DatasetError& error) {
        Dialogs::showError(parent, error.message());
        return false;
    }
    const QVariant key = currentKey(row);
    const QVector<QPair<QString, QVariant>> before = valuesOf(row);
    if (!runOrShowError(parent, [&] { readAfresh(parent, dm, row, RowAfterRead::Browse); })) {
        return false;
    }
    // A row the other seat deleted has been reported by the fresh read; one it still holds
    // reads as it was, since the other seat has stored nothing yet.
    if (onKey(row, key)) {
        Dialogs::showError(parent,
                           deleteRefusedMessage(*conflict, sameValues(valuesOf(row), before)));
    }
    return false;
}

WriteOutcome postOrReread(QWidget* parent, DataModule& dm, Dataset& row) {
    if (row.state() != DatasetState::Edit) {
        return postOrShowError(parent, row) ? WriteOutcome::Written : WriteOutcome::Failed;
    }
    return writeOrReload(
        parent, row, [&row] { row.post(); },
        [parent, &dm, &row] { rereadAfterConflict(parent, dm, row); });
}

WriteOutcome postPendingOrReread(QWidget* parent, DataModule& dm,
                                 const QVector<Dataset*>& datasets) {
    for (Dataset* dataset : datasets) {
        if (dataset->state() == DatasetState::Insert && !dataset->isModified()) {
            if (!runOrShowError(parent, [dataset] { dataset->cancel(); })) {
                return WriteOutcome::Failed;
            }
        } else if (dataset->isEditing()) {
            if (const WriteOutcome outcome = postOrReread(parent, dm, *dataset);
                outcome != WriteOutcome::Written) {
                return outcome;
            }
        }
    }
    return WriteOutcome::Written;
}

}  // namespace zel::ui
