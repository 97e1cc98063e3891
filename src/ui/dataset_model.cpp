/*
 * Shows a Dataset as a Qt table model over the columns it is given. rows_ follows the dataset's
 * fetched rows through its signals. Each handler checks that the dataset's count moved by exactly
 * the expected amount and falls back to a full reset when it did not. following_ is set while
 * those changes go through, so views can tell them apart from the user's moves. Cells are read
 * lazily in data(), with database failures turned into empty cells. Edits go through setData,
 * which moves the dataset to the row and sets the field inside runOrShowError. fetchMore and
 * fetchEarlier read fetchBatch_ rows at a time.
 */
#include "ui/dataset_model.h"

#include <QColor>
#include <QScopedValueRollback>

#include "ui/db_actions.h"
#include "ui/field_text.h"

namespace zel::ui {
DatasetModel::DatasetModel(QObject* parent) : QAbstractTableModel(parent) {}

// Disconnects the old dataset first, so its signals no longer change this model's rows.
void DatasetModel::setDataset(Dataset* dataset) {
    if (dataset_ != nullptr) {
        disconnect(dataset_, nullptr, this, nullptr);
    }
    dataset_ = dataset;
    if (dataset_ != nullptr) {
        connect(dataset_, &Dataset::opened, this, &DatasetModel::resetRows);
        connect(dataset_, &Dataset::closed, this, &DatasetModel::resetRows);
        connect(dataset_, &Dataset::rowsFetched, this, &DatasetModel::takeFetchedRows);
        connect(dataset_, &Dataset::rowsPrepended, this, &DatasetModel::takeEarlierRows);
        connect(dataset_, &Dataset::rowsReread, this, &DatasetModel::resetRows);
        connect(dataset_, &Dataset::rowInserted, this, &DatasetModel::insertRow);
        connect(dataset_, &Dataset::rowRemoved, this, &DatasetModel::removeRow);
        connect(dataset_, &Dataset::rowChanged, this, &DatasetModel::refreshRow);
        // resetRows checks dataset_ for null, so a dataset the QPointer has cleared leaves the
        // model with 0 rows.
        connect(dataset_, &QObject::destroyed, this, &DatasetModel::resetRows);
    }
    // The reset runs even when no signal comes, so the view at once takes the new dataset's
    // fetched rows, or 0 for null or a closed dataset.
    resetRows();
}

// A full reset is used because the column count and every header can change at once.
void DatasetModel::setColumns(const QVector<GridColumn>& columns) {
    beginResetModel();
    columns_ = columns;
    endResetModel();
}

ColumnName DatasetModel::fieldAt(int column) const {
    return columns_.at(column).field;
}

// The comparison ignores case and returns the first matching column. A field shown twice is found
// at its leftmost column only.
int DatasetModel::columnOf(ColumnName field) const {
    for (int i = 0; i < columns_.size(); ++i) {
        if (columns_.at(i).field.view().compare(field.view(), Qt::CaseInsensitive) == 0) {
            return i;
        }
    }
    return -1;
}

void DatasetModel::setEditable(bool editable) {
    editable_ = editable;
    // index(rows_ - 1, columnCount() - 1) needs at least one row and one column. The signal makes
    // views repaint every cell under the new setting.
    if (rows_ > 0 && !columns_.isEmpty()) {
        emit dataChanged(index(0, 0), index(rows_ - 1, columnCount() - 1));
    }
}

int DatasetModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : rows_;
}

int DatasetModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

bool DatasetModel::hasField(ColumnName field) const {
    return dataset_ != nullptr && dataset_->isActive() && dataset_->hasField(field);
}

QVariant DatasetModel::data(const QModelIndex& index, int role) const {
    // A row is served only when it is below both rows_ and the dataset's fetched count, so a view
    // that has not yet taken a reset never reads past the fetched rows.
    if (!index.isValid() || index.row() >= rows_ || dataset_ == nullptr ||
        index.row() >= dataset_->fetchedCount()) {
        return QVariant();
    }
    const ColumnName field = fieldAt(index.column());
    if (!hasField(field)) {
        return QVariant();
    }
    // A windowed dataset reads the block of a row when the view first paints it; a view
    // painting over a lost connection shows empty cells instead of ending the program.
    try {
        if (role == Qt::ForegroundRole) {
            // A value of -5 in a negativeInRed column is painted red; a value that does not
            // convert to a number gives 0 and keeps the default colour.
            const bool red = columns_.at(index.column()).negativeInRed &&
                             dataset_->valueAt(index.row(), field).toDouble() < 0;
            return red ? QVariant(QColor(Qt::red)) : QVariant();
        }
        return cell(index.row(), field, role);
    } catch (const std::exception&) {
        return QVariant();
    }
}

// The display role shows the dataset's formatted text, while the edit role gives editText of the
// raw value, so the editor opens on the value rather than its formatting. Only number-type fields
// are right-aligned.
QVariant DatasetModel::cell(int row, ColumnName field, int role) const {
    switch (role) {
        case Qt::DisplayRole:
            return dataset_->displayText(row, field);
        case Qt::EditRole:
            return editText(dataset_->valueAt(row, field));
        case Qt::TextAlignmentRole:
            if (isNumberType(dataset_->fieldType(field))) {
                return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
            }
            return QVariant();
        default:
            return QVariant();
    }
}

QVariant DatasetModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // A title cut short by a narrow column is read in full from its tool tip.
    if (orientation == Qt::Horizontal && (role == Qt::DisplayRole || role == Qt::ToolTipRole) &&
        section >= 0 && section < columns_.size()) {
        return columns_.at(section).title;
    }
    return QAbstractTableModel::headerData(section, orientation, role);
}

// A cell is editable only when the model and the dataset both are, and the field exists in the
// open dataset and is not computed.
Qt::ItemFlags DatasetModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags result = QAbstractTableModel::flags(index);
    if (!index.isValid() || !editable_ || dataset_ == nullptr || !dataset_->isEditable()) {
        return result;
    }
    const ColumnName field = fieldAt(index.column());
    if (hasField(field) && !dataset_->isComputed(field)) {
        result |= Qt::ItemIsEditable;
    }
    return result;
}

bool DatasetModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable)) {
        return false;
    }
    const ColumnName field = fieldAt(index.column());
    // Text that does not parse for the field's type returns false, which leaves the dataset
    // untouched.
    const std::optional<QVariant> parsed =
        parseEditText(value.toString(), dataset_->fieldType(field));
    if (!parsed) {
        return false;
    }
    // An unchanged value returns true without moving the dataset or putting it into edit state.
    if (dataset_->valueAt(index.row(), field) == *parsed) {
        return true;
    }
    Dataset& dataset = *dataset_;
    const int row = index.row();
    // moveTo comes before setValue because setValue acts on the dataset's current row. A failure
    // is shown with no parent widget and gives false.
    return runOrShowError(nullptr, [&dataset, row, &field, &parsed] {
        dataset.moveTo(row);
        dataset.setValue(field, *parsed);
    });
}

// Only the top level fetches; a table model has no child rows.
bool DatasetModel::canFetchMore(const QModelIndex& parent) const {
    return !parent.isValid() && dataset_ != nullptr && dataset_->isActive() &&
           !dataset_->isFullyFetched();
}

// The new rows reach the view through the dataset's rowsFetched signal, which calls
// takeFetchedRows, and not through this call.
void DatasetModel::fetchMore(const QModelIndex& parent) {
    if (!canFetchMore(parent)) {
        return;
    }
    Dataset& dataset = *dataset_;
    const int batch = fetchBatch_;
    runOrShowError(nullptr, [&dataset, batch] { dataset.fetchMore(batch); });
}

bool DatasetModel::canFetchEarlier() const {
    return dataset_ != nullptr && dataset_->isActive() && !dataset_->isStartReached();
}

// Returns 0 when no earlier rows remain or when the read fails; the failure itself is shown by
// runOrShowError.
int DatasetModel::fetchEarlier() {
    if (!canFetchEarlier()) {
        return 0;
    }
    Dataset& dataset = *dataset_;
    const int batch = fetchBatch_;
    int fetched = 0;
    runOrShowError(nullptr, [&dataset, batch, &fetched] { fetched = dataset.fetchEarlier(batch); });
    return fetched;
}

void DatasetModel::takeEarlierRows(int count) {
    // The dataset must have grown by exactly `count`. For example, with rows_ at 100 and count 50,
    // fetchedCount must be 150; any other figure resets the model.
    if (dataset_->fetchedCount() != rows_ + count) {
        resetRows();
        return;
    }
    const QScopedValueRollback<bool> guard(following_, true);
    beginInsertRows(QModelIndex(), 0, count - 1);
    rows_ += count;
    endInsertRows();
}

// Used by every handler whose check fails, so rows_ ends equal to the fetched count, or 0 for a
// null or closed dataset.
void DatasetModel::resetRows() {
    const QScopedValueRollback<bool> guard(following_, true);
    beginResetModel();
    rows_ = dataset_ != nullptr && dataset_->isActive() ? dataset_->fetchedCount() : 0;
    endResetModel();
}

void DatasetModel::takeFetchedRows() {
    const int fetched = dataset_->fetchedCount();
    // Growth appends rows at the end: with rows_ at 200 and 300 fetched, rows 200 to 299 are
    // inserted. A shrink resets, and an equal count changes nothing.
    if (fetched > rows_) {
        const QScopedValueRollback<bool> guard(following_, true);
        beginInsertRows(QModelIndex(), rows_, fetched - 1);
        rows_ = fetched;
        endInsertRows();
    } else if (fetched < rows_) {
        resetRows();
    }
}

void DatasetModel::insertRow(int row) {
    // Exactly one more row is expected, at a position from 0 to rows_, where rows_ itself means an
    // append.
    if (dataset_->fetchedCount() != rows_ + 1 || row < 0 || row > rows_) {
        resetRows();
        return;
    }
    const QScopedValueRollback<bool> guard(following_, true);
    beginInsertRows(QModelIndex(), row, row);
    ++rows_;
    endInsertRows();
}

void DatasetModel::removeRow(int row) {
    // Exactly one fewer row is expected, at a position that existed before the removal.
    if (dataset_->fetchedCount() != rows_ - 1 || row < 0 || row >= rows_) {
        resetRows();
        return;
    }
    const QScopedValueRollback<bool> guard(following_, true);
    beginRemoveRows(QModelIndex(), row, row);
    --rows_;
    endRemoveRows();
}

void DatasetModel::refreshRow(int row) {
    // A row the view does not yet know of, or a model with no columns, is ignored.
    if (row >= 0 && row < rows_ && !columns_.isEmpty()) {
        emit dataChanged(index(row, 0), index(row, columnCount() - 1));
    }
}

}  // namespace zel::ui
