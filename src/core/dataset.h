#pragma once

#include <QHash>
#include <QObject>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "core/fb/statement.h"
#include "core/row_window.h"
#include "core/schema/column_name.h"
#include "core/schema/schema.h"

namespace fb {
class Transaction;
}

namespace zel {

enum class DatasetState { Inactive, Browse, Edit, Insert };

// A failure of the dataset itself (a write to a read-only dataset, an operation on an
// empty one). Database errors arrive as fb::Error.
class DatasetError : public std::runtime_error {
  public:
    explicit DatasetError(const QString& message) : std::runtime_error(message.toStdString()) {}
    QString message() const { return QString::fromStdString(what()); }
};

// The rows of one select statement, read lazily from the database (a windowed dataset
// reads blocks of rows by position, so any row is reached at once), with a current row,
// editing through the table's four standard statements, a master link, new-row defaults
// and computed fields. Windows are written against datasets; the UI layer binds grids
// and edits to them through the signals below.
class Dataset : public QObject {
    Q_OBJECT
  public:
    using Row = QVector<QVariant>;

    // One row seen by name, for the computed-fields step: reads as the field accessors
    // below do, and writes into the row's buffer.
    class RowAccess {
      public:
        RowAccess(const Dataset& dataset, Row& row) : dataset_(dataset), row_(row) {}
        QVariant value(ColumnName field) const;
        int asInt(ColumnName field) const;
        double asDouble(ColumnName field) const;
        QString asString(ColumnName field) const;
        void setValue(ColumnName field, const QVariant& value);

      private:
        const Dataset& dataset_;
        Row& row_;
    };

    // Fills the computed fields of a row; runs whenever a row is read or changed.
    using CalcFieldsHandler = std::function<void(RowAccess& row)>;
    using DisplayFormat = std::function<QString(const QVariant& value)>;
    using NewRecordHandler = std::function<void(Dataset& dataset)>;
    // What the row being stored must satisfy (a name that may not be blank, a number
    // within the range a shop could mean); throws DatasetError with the user's message.
    using RowCheck = std::function<void(const Dataset& dataset)>;

    static constexpr int kDefaultBatch = 100;
    // The key KOD a detail follows its master by and a list finds its rows again by.
    static constexpr ColumnName kKey{u"KOD"};

    Dataset(const QString& name, fb::Transaction& transaction, QObject* parent = nullptr);
    ~Dataset() override;

    QString name() const { return objectName(); }
    fb::Transaction& transaction() const { return transaction_; }

    // --- statement -------------------------------------------------------------------
    QString selectSql() const { return selectSql_; }
    // Replacing the statement closes the dataset; the caller reopens it.
    void setSelectSql(const QString& sql);
    void setParam(const QString& name, const QVariant& value);
    QVariant param(const QString& name) const;

    // Makes the dataset editable: the table's four standard statements, and the
    // generator that keys new rows (empty for datasets that never insert).
    void setUpdateTable(const schema::Table& table, const QString& generator);
    bool isEditable() const { return table_ != nullptr; }
    const schema::Table* updateTable() const { return table_; }

    // The detail takes parameter `param` from the master's key KOD, reopens whenever the
    // master moves or reopens, and closes with it.
    void setMaster(Dataset* master, const QString& param = QStringLiteral("KOD"));
    Dataset* master() const { return master_; }

    void setNewRecordHandler(NewRecordHandler handler) { newRecord_ = std::move(handler); }
    // post() runs every check on the row before it writes; the first that fails stops it
    // and the row stays in edit state, as typed.
    void addRowCheck(RowCheck check) { rowChecks_.push_back(std::move(check)); }
    // Runs the checks on the current row. Throws DatasetError.
    void checkRow() const;
    // Declares fields that are not stored, and the step that fills them.
    void setComputedFields(std::initializer_list<ColumnName> names, CalcFieldsHandler handler);
    void setDisplayFormat(ColumnName field, DisplayFormat format);
    // Rows read at a time: the batch of the sequential reading, the block of a window.
    void setBatchSize(int rows) { batchSize_ = rows; }
    // A windowed dataset reads a stretch of its list by key: it opens at its start, at a
    // key or at its end, grows a block at a time at either end, and keeps few rows in
    // memory, so neither the time to reach a row nor memory grows with the list. Its rows
    // are numbered from the stretch's first row; rows read before it move the numbers on
    // (rowsPrepended), and reading another stretch renumbers them all (rowsReread). Only
    // a statement ordered by a plain list of the columns it selects, with a whole-number
    // key KOD, is windowed; any other is read in order as before. Takes effect on the next
    // opening.
    void setWindowed(bool windowed) { windowed_ = windowed; }
    bool isWindowed() const { return window_ != nullptr; }

    // --- life ------------------------------------------------------------------------
    void open();
    // Opens and finds the row, as open() then locate(); a windowed list reads the stretch
    // around the key's row at once. An open dataset only finds the row.
    bool openAt(ColumnName field, const QVariant& value);
    void close();
    // Close and open with the same statement and parameters; the current row is kept by
    // key where the row still exists.
    void reopen();
    bool isActive() const { return state_ != DatasetState::Inactive; }
    DatasetState state() const { return state_; }

    // --- rows and navigation ----------------------------------------------------------
    // Rows reachable without reading further.
    int fetchedCount() const;
    bool isFullyFetched() const { return window_ != nullptr ? window_->atEnd() : !cursorOpen_; }
    // False while a windowed list has rows before its first row read.
    bool isStartReached() const { return window_ == nullptr || window_->atStart(); }
    // Rows held in memory.
    int heldRows() const;
    // Reads up to `rows` more rows; returns how many arrived.
    int fetchMore(int rows);
    // Reads up to `rows` rows before the first one of a windowed list; the rows read so
    // far, the current one among them, move on by the number returned.
    int fetchEarlier(int rows);
    // Reads the whole list: a windowed one from its first row to its last.
    void fetchAll();
    // Every row of the statement: reads the whole list first.
    int recordCount();
    bool isEmpty();

    int currentRow() const { return current_; }  // -1 when there is no row
    void moveTo(int row);                        // fetches as far as needed
    void first();
    void last();
    void next();
    void prior();
    bool eof() const { return eof_; }
    bool bof() const { return bof_; }
    // Finds the first row whose field equals `value` (numbers by value, text exactly),
    // reading further rows as needed; the current row stays when none matches.
    bool locate(ColumnName field, const QVariant& value);

    // --- fields ----------------------------------------------------------------------
    // The fields of the statement in its order (in capitals), then the computed ones.
    QStringList fieldNames() const { return fieldNames_; }
    // Position of a field, -1 when the dataset has none of that name; the accessors below
    // throw DatasetError for such a name instead of reading a null.
    int fieldIndex(ColumnName field) const;
    bool hasField(ColumnName field) const { return fieldIndex(field) >= 0; }
    // The column that names a row: the update table's key, KOD when there is none.
    QString keyField() const;
    ColumnName keyName() const;
    // The dataset's name of its field `name` (in any case), none when the open statement has
    // no such field: for code that walks the fields of a row at run time. The name holds
    // until the dataset is opened again.
    std::optional<ColumnName> findField(QStringView name) const;
    bool isComputed(ColumnName field) const;
    fb::FieldType fieldType(ColumnName field) const;
    // Values of the current row (the edit buffer while editing); null is an invalid QVariant.
    QVariant value(ColumnName field) const;
    QVariant valueAt(int row, ColumnName field) const;
    // Null reads as 0 / empty text.
    int asInt(ColumnName field) const;
    double asDouble(ColumnName field) const;
    QString asString(ColumnName field) const;
    QString displayText(int row, ColumnName field) const;
    // Puts the dataset into edit state when it browses, then changes the field.
    void setValue(ColumnName field, const QVariant& value);
    // The same for several fields of the row at once, announced as one change: a whole
    // record written back (a print part of 252 columns) does not make every control bound
    // to the row redraw once per column. A bad field or value changes nothing.
    void setValues(const QVector<QPair<ColumnName, QVariant>>& values);

    // --- editing ---------------------------------------------------------------------
    void edit();
    void insert();  // a new row before the current one
    void append();  // a new row after the last one
    void post();
    // Stores the row being edited without the row checks: a row the user fills in after
    // its lists (a new machine), checked by checkRow() before the window takes it.
    void storeDraft();
    void cancel();
    void remove();
    // Posts a pending edit or insert (before moving elsewhere).
    void checkBrowseMode();
    // True while the row being edited has a value set since editing began (a new row's
    // defaults do not count): a new row nobody typed into can be dropped.
    bool isModified() const { return isEditing() && modified_; }
    bool isEditing() const {
        return state_ == DatasetState::Edit || state_ == DatasetState::Insert;
    }

  signals:
    void opened();
    void closed();
    void stateChanged(zel::DatasetState state);
    void currentRowChanged(int row);
    void rowChanged(int row);
    void rowsFetched(int first, int last);
    // A windowed list read `count` rows before its first one.
    void rowsPrepended(int count);
    // A windowed list read another stretch of its rows: every row number changed.
    void rowsReread();
    void rowInserted(int row);
    void rowRemoved(int row);

  private:
    void requireActive() const;
    void requireEditable() const;
    void setState(DatasetState state);
    void prepareSelect();
    void describeFields();
    // The field names the dataset takes from its statement and its table at run time.
    int indexOf(const QString& field) const;
    int requireField(ColumnName field) const;
    bool locateAt(int index, const QVariant& value);
    QVariant valueOf(int index) const;
    QVariant valueAtIndex(int row, int index) const;
    void bindParameters(fb::Statement& statement) const;
    Row readRow(const QVector<QVariant>& fetched);
    // The statement's rows, current at the first; the position of the key's row when the
    // list is windowed and a key is given.
    std::optional<int> openRows(const QVariant& key);
    std::optional<int> openWindow(const QVariant& key);
    // Shows the stretch the window has just read, current at `row`.
    void showWindowAt(int row);
    const Row& rowAt(int row) const;
    void recompute(Row& row);
    void startEditing(DatasetState state, int row);
    void writeRow(const Row& row, bool inserting);
    void followMaster();
    const Row& currentValues() const;
    void setCurrent(int row, bool notify = true);
    QVariant keyValue(const Row& row) const;

    fb::Transaction& transaction_;
    QString selectSql_;
    std::map<QString, QVariant> params_;
    std::unique_ptr<fb::Statement> select_;
    std::unique_ptr<fb::Statement> modify_;
    std::unique_ptr<fb::Statement> insert_;
    std::unique_ptr<fb::Statement> delete_;
    const schema::Table* table_ = nullptr;
    QString generator_;
    Dataset* master_ = nullptr;
    QString masterParam_;
    NewRecordHandler newRecord_;
    std::vector<RowCheck> rowChecks_;
    QStringList computedNames_;
    CalcFieldsHandler calcFields_;
    std::map<QString, DisplayFormat> displayFormats_;
    int batchSize_ = kDefaultBatch;
    bool windowed_ = false;

    DatasetState state_ = DatasetState::Inactive;
    QStringList fieldNames_;
    QVector<fb::FieldType> fieldTypes_;
    QHash<QString, int> fieldIndexes_;  // field name in capitals -> position
    int storedFieldCount_ = 0;
    QVector<Row> rows_;
    std::unique_ptr<RowWindow> window_;
    RowWindow::StatementCache windowStatements_;
    bool cursorOpen_ = false;
    int current_ = -1;
    bool eof_ = true;
    bool bof_ = true;
    Row editBuffer_;
    int editRow_ = -1;
    int rowBeforeInsert_ = -1;
    bool modified_ = false;
    bool closedWithMaster_ = false;
};

}  // namespace zel
