/*
 * Runs one select statement and keeps its rows with a current row, for windows to read and edit.
 * Rows come either from a plain cursor into rows_, read in batches, or from a RowWindow that reads
 * blocks by key when windowing is on and the key is a whole number. Edits go into editBuffer_ and
 * reach the database through the update table's insert, modify and delete statements, which are
 * built on first use. A detail dataset follows its master through the master's opened, closed and
 * currentRowChanged signals. Set the statement and parameters, and setUpdateTable for editing,
 * before open().
 */
#include "core/dataset.h"

#include <QDateTime>
#include <cmath>

#include "core/display_text.h"
#include "core/fb/error.h"
#include "core/fb/transaction.h"
#include "core/values.h"

namespace zel {
namespace {

// The four number types; only for these and the two date types does blank text become null below.
bool isNumeric(fb::FieldType type) {
    return type == fb::FieldType::SmallInt || type == fb::FieldType::Integer ||
           type == fb::FieldType::BigInt || type == fb::FieldType::Double;
}

// A whole number as an integer field holds it: int where it fits, and 64 bits in a
// bigint field or beyond the int range (the post refuses what the column cannot take).
QVariant wholeFieldValue(qlonglong number, bool wide) {
    // For example, 3000000000 in an Integer field stays a qlonglong, and a BigInt field always
    // gets a qlonglong.
    const bool fitsInt =
        number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max();
    return wide || !fitsInt ? QVariant(number) : QVariant(static_cast<int>(number));
}

// Values as windows hand them over (text from edits, numbers, dates) turned into what
// the field holds; empty text in a number or date field is null.
QVariant normalised(const QVariant& value, fb::FieldType type, const QString& field) {
    // A missing or null value is null in every field type.
    if (!value.isValid() || value.isNull()) {
        return QVariant();
    }
    const bool isText = value.typeId() == QMetaType::QString;
    // Blank text such as "  " in a number or date field becomes null; in a Text field it stays
    // empty text.
    if (isNumeric(type) || type == fb::FieldType::Timestamp || type == fb::FieldType::Date) {
        if (isText && value.toString().trimmed().isEmpty()) {
            return QVariant();
        }
    }
    bool ok = true;
    switch (type) {
        case fb::FieldType::SmallInt:
        case fb::FieldType::Integer:
        case fb::FieldType::BigInt: {
            const bool wide = type == fb::FieldType::BigInt;
            // Ints and longlongs, and text for a bigint, go through toLongLong so 64-bit values
            // keep every digit a double would round. Text for SmallInt or Integer takes the double
            // path, so "12,0" still gives 12.
            if (value.typeId() == QMetaType::Int || value.typeId() == QMetaType::LongLong ||
                (isText && wide)) {
                const qlonglong whole =
                    isText ? value.toString().trimmed().toLongLong(&ok) : value.toLongLong(&ok);
                if (ok) {
                    return wholeFieldValue(whole, wide);
                }
            }
            // The comma is turned into a point, so "2,5" reads as 2.5.
            const double number = isText
                                      ? value.toString().trimmed().replace(',', '.').toDouble(&ok)
                                      : value.toDouble(&ok);
            if (!ok) {
                break;
            }
            // A number that wholeNumber accepts is stored as an integer field value, with int or
            // 64 bits chosen as above.
            if (const std::optional<qlonglong> whole = wholeNumber<qlonglong>(number)) {
                return wholeFieldValue(*whole, wide);
            }
            // A fraction is no value of the field. Infinities, NaN and numbers beyond 64
            // bits are kept as given: the post refuses them with the column's range.
            if (std::isfinite(number) && number != std::trunc(number)) {
                // For example, "2.5" in an Integer field ends in the DatasetError below.
                ok = false;
                break;
            }
            return number;
        }
        case fb::FieldType::Double: {
            const double number = isText
                                      ? value.toString().trimmed().replace(',', '.').toDouble(&ok)
                                      : value.toDouble(&ok);
            if (ok) {
                return number;
            }
            break;
        }
        // Any value is stored as its string form, so the number 5 becomes "5".
        case fb::FieldType::Text:
            return value.toString();
        case fb::FieldType::Timestamp:
            // A bare date becomes midnight of that day.
            if (value.typeId() == QMetaType::QDate) {
                return QDateTime(value.toDate(), QTime(0, 0));
            }
            if (value.canConvert<QDateTime>() && value.toDateTime().isValid()) {
                return value.toDateTime();
            }
            ok = false;
            break;
        // Date fields and every other type keep the value as given; only blank text in a Date
        // field was made null above.
        default:
            return value;
    }
    // Reached only when parsing failed; the message names the given value and the field.
    if (!ok) {
        throw DatasetError(QStringLiteral("\"%1\" не является допустимым значением поля %2.")
                               .arg(value.toString(), field));
    }
    return value;
}

}  // namespace

// --- RowAccess ---------------------------------------------------------------------------

QVariant Dataset::RowAccess::value(ColumnName field) const {
    // Reads the wrapped row, not the dataset's current row, by the dataset's field positions, so
    // the row must have the dataset's layout. An unknown name throws.
    return row_.at(dataset_.requireField(field));
}

int Dataset::RowAccess::asInt(ColumnName field) const {
    return intValue(value(field));
}
double Dataset::RowAccess::asDouble(ColumnName field) const {
    return value(field).toDouble();
}
QString Dataset::RowAccess::asString(ColumnName field) const {
    return value(field).toString();
}

void Dataset::RowAccess::setValue(ColumnName field, const QVariant& newValue) {
    // Writes straight into the wrapped row: no normalising, no signal and no change of edit state.
    row_[dataset_.requireField(field)] = newValue;
}

// --- set-up ------------------------------------------------------------------------------

Dataset::Dataset(const QString& name, fb::Transaction& transaction, QObject* parent)
    : QObject(parent), transaction_(transaction) {
    // The object name is the dataset name that error messages show.
    setObjectName(name);
}

Dataset::~Dataset() = default;

void Dataset::setSelectSql(const QString& sql) {
    // Always closes, even for the same text; new text also drops the prepared statement, cached
    // window statements and field layout, so the next open() prepares again.
    close();
    if (sql != selectSql_) {
        selectSql_ = sql;
        select_.reset();
        windowStatements_.clear();
        fieldNames_.clear();
        fieldTypes_.clear();
        fieldIndexes_.clear();
        storedFieldCount_ = 0;
    }
}

void Dataset::setParam(const QString& name, const QVariant& value) {
    // Names are kept in capitals, so "kod" and "KOD" are one parameter.
    params_[name.toUpper()] = value;
}

QVariant Dataset::param(const QString& name) const {
    const auto found = params_.find(name.toUpper());
    // A parameter never set reads as null and is bound as null.
    return found == params_.end() ? QVariant() : found->second;
}

void Dataset::setUpdateTable(const schema::Table& table, const QString& generator) {
    // Only a pointer is kept, so the table must outlive the dataset's editing.
    table_ = &table;
    generator_ = generator;
    // Statements built for the previous table are dropped; writeRow and remove build them again
    // when needed.
    modify_.reset();
    insert_.reset();
    delete_.reset();
}

void Dataset::setMaster(Dataset* master, const QString& param) {
    // Drops every connection from the old master to this dataset.
    if (master_ != nullptr) {
        disconnect(master_, nullptr, this, nullptr);
    }
    master_ = master;
    // In capitals, to match the keys of params_.
    masterParam_ = param.toUpper();
    if (master_ == nullptr) {
        return;
    }
    // Each move of the master reaches followMaster, which reopens the detail only when the
    // master's key changed.
    connect(master_, &Dataset::currentRowChanged, this, &Dataset::followMaster);
    // A detail closed because its master closed comes back when the master reopens (the
    // master itself following its own master); one closed on purpose stays closed.
    connect(master_, &Dataset::opened, this, [this] {
        if (closedWithMaster_) {
            closedWithMaster_ = false;
            open();
        } else {
            followMaster();
        }
    });
    // Only an active detail is marked; the flag is set after close() because close() clears it.
    connect(master_, &Dataset::closed, this, [this] {
        if (isActive()) {
            close();
            closedWithMaster_ = true;
        }
    });
}

void Dataset::setComputedFields(std::initializer_list<ColumnName> names,
                                CalcFieldsHandler handler) {
    // Computed fields change the row layout, and describeFields adds them at the next open.
    close();
    computedNames_.clear();
    for (const ColumnName name : names) {
        // In capitals, to match the field names.
        computedNames_.append(name.toString().toUpper());
    }
    calcFields_ = std::move(handler);
}

void Dataset::setDisplayFormat(ColumnName field, DisplayFormat format) {
    // Looked up by the capitalised name in displayText.
    displayFormats_[field.toString().toUpper()] = std::move(format);
}

// --- life --------------------------------------------------------------------------------

void Dataset::prepareSelect() {
    // Prepared once per statement text; setSelectSql drops it when the text changes.
    if (select_ == nullptr) {
        select_ = std::make_unique<fb::Statement>(transaction_, selectSql_);
    }
}

// Statement columns come first, then computed names that no column already has, typed Double. With
// columns KOD, NAME and computed TOTAL, the positions are 0, 1 and 2, and storedFieldCount_ is 2.
void Dataset::describeFields() {
    fieldNames_.clear();
    fieldTypes_.clear();
    fieldIndexes_.clear();
    const auto add = [this](const QString& name, fb::FieldType type) {
        fieldIndexes_.insert(name, static_cast<int>(fieldNames_.size()));
        fieldNames_.append(name);
        fieldTypes_.append(type);
    };
    for (const fb::Column& column : select_->columns()) {
        add(column.name.toUpper(), column.type);
    }
    storedFieldCount_ = static_cast<int>(fieldNames_.size());
    for (const QString& computed : computedNames_) {
        if (!fieldIndexes_.contains(computed)) {
            add(computed, fb::FieldType::Double);
        }
    }
}

void Dataset::bindParameters(fb::Statement& statement) const {
    // Each parameter the statement names gets the dataset's value; one never set is bound as null.
    for (const QString& name : statement.parameterNames()) {
        statement.setParameter(name, param(name));
    }
}

void Dataset::open() {
    // open() on an active dataset reads nothing; reopen() reads again.
    if (!isActive()) {
        openRows(QVariant());
    }
}

bool Dataset::openAt(ColumnName field, const QVariant& value) {
    if (isActive()) {
        return locate(field, value);
    }
    // Only the key field lets a window open straight at the row; any other field opens at the
    // start and is searched.
    const bool byKey = field.view().compare(keyField(), Qt::CaseInsensitive) == 0;
    const std::optional<int> row = openRows(byKey ? value : QVariant());
    if (window_ == nullptr || !byKey) {
        return locate(field, value);
    }
    // With no row for the key, false is returned and the current row stays at the first row that
    // openRows set.
    if (row) {
        moveTo(*row);
    }
    return row.has_value();
}

std::optional<int> Dataset::openRows(const QVariant& key) {
    // The transaction is started before the statement is prepared on it.
    transaction_.start();
    prepareSelect();
    if (master_ != nullptr) {
        const bool hasMasterRow = master_->isActive() && master_->currentRow() >= 0;
        // The detail takes the master's current KOD, or null when the master is closed or has no
        // row.
        setParam(masterParam_, hasMasterRow ? master_->value(kKey) : QVariant());
    }
    // The layout is described at each opening, so field positions follow the statement as it is
    // now.
    describeFields();
    rows_.clear();
    std::optional<int> keyRow;
    if (windowed_) {
        // When the window cannot be set up, window_ stays null and the plain cursor below reads
        // instead.
        keyRow = openWindow(key);
    }
    if (window_ == nullptr) {
        bindParameters(*select_);
        select_->open();
        cursorOpen_ = true;
    }
    state_ = DatasetState::Browse;
    if (window_ == nullptr) {
        // A window has already read its first block in open(); the cursor reads its first batch
        // here.
        fetchMore(batchSize_);
    }
    // The current row starts at the first row, or -1 when there are none; eof is true only for an
    // empty list, and bof is always true.
    current_ = fetchedCount() == 0 ? -1 : 0;
    eof_ = fetchedCount() == 0;
    bof_ = true;
    // opened comes before the row signals, so details reopen before they see the move.
    emit opened();
    emit stateChanged(state_);
    emit currentRowChanged(current_);
    return keyRow;
}

QString Dataset::keyField() const {
    return keyName().toString();
}

ColumnName Dataset::keyName() const {
    if (table_ == nullptr) {
        return kKey;
    }
    // The name is a view of the table's key text, so it holds while the table lives.
    return ColumnName(reinterpret_cast<const char16_t*>(table_->key.utf16()), table_->key.size());
}

std::optional<ColumnName> Dataset::findField(QStringView name) const {
    const int index = indexOf(name.toString());
    if (index < 0) {
        return std::nullopt;
    }
    const QString& stored = fieldNames_.at(index);
    // A view into fieldNames_, which describeFields rebuilds at the next opening.
    return ColumnName(reinterpret_cast<const char16_t*>(stored.utf16()), stored.size());
}

std::optional<int> Dataset::openWindow(const QVariant& key) {
    // Windowing needs the key among the stored columns with an Integer or BigInt type; a computed
    // key or a text key falls back to the cursor.
    const int keyColumn = indexOf(keyField());
    if (keyColumn < 0 || keyColumn >= storedFieldCount_ ||
        (fieldTypes_.at(keyColumn) != fb::FieldType::Integer &&
         fieldTypes_.at(keyColumn) != fb::FieldType::BigInt)) {
        return std::nullopt;
    }
    // The window gets only the stored names; readRow adds the computed fields, and bindParameters
    // binds the dataset's parameters to every statement the window runs.
    window_ = RowWindow::create(
        transaction_, selectSql_, fieldNames_.mid(0, storedFieldCount_), keyField(), batchSize_,
        [this](const QVector<QVariant>& fetched) { return readRow(fetched); },
        [this](fb::Statement& statement) { bindParameters(statement); }, windowStatements_);
    if (window_ == nullptr) {
        return std::nullopt;
    }
    try {
        return window_->open(key);
    } catch (const fb::Error&) {
        // The statement does not stand as a derived table: it is read in order instead.
        window_.reset();
        return std::nullopt;
    }
}

// Clears the flag even on a closed dataset, so a detail closed on purpose is not reopened by its
// master.
void Dataset::close() {
    closedWithMaster_ = false;
    if (!isActive()) {
        return;
    }
    // The cursor may already be closed after its last row was read.
    if (cursorOpen_) {
        cursorOpen_ = false;
        select_->close();
    }
    rows_.clear();
    window_.reset();
    // A pending edit is dropped here without being written.
    editBuffer_.clear();
    editRow_ = -1;
    current_ = -1;
    eof_ = bof_ = true;
    state_ = DatasetState::Inactive;
    // Details connected by setMaster close on this signal.
    emit closed();
    emit stateChanged(state_);
}

void Dataset::reopen() {
    // The row is remembered by KOD, not by keyField, and only when there is a current row and a
    // KOD field.
    const QVariant key = current_ >= 0 && hasField(kKey) ? value(kKey) : QVariant();
    close();
    open();
    if (key.isValid()) {
        // When the row no longer exists, locate finds nothing and the first row stays current.
        locate(kKey, key);
    }
}

void Dataset::followMaster() {
    if (!isActive()) {
        return;
    }
    const QVariant key =
        master_->isActive() && master_->currentRow() >= 0 ? master_->value(kKey) : QVariant();
    // Returns only when the key is unchanged and no edit is pending; otherwise the detail is read
    // again.
    if (sameValue(key, param(masterParam_)) && !isEditing()) {
        return;
    }
    close();
    open();
}

// --- rows and navigation -----------------------------------------------------------------

Dataset::Row Dataset::readRow(const QVector<QVariant>& fetched) {
    // A row of the full layout: computed slots start null until recompute fills them.
    Row row(fieldNames_.size());
    // The min keeps a fetched row shorter than the stored fields from being read past its end.
    const int stored = std::min(storedFieldCount_, static_cast<int>(fetched.size()));
    for (int i = 0; i < stored; ++i) {
        row[i] = fetched.at(i);
    }
    recompute(row);
    return row;
}

const Dataset::Row& Dataset::rowAt(int row) const {
    // When windowed, row numbers count from the first row of the stretch read.
    return window_ != nullptr ? window_->row(row) : rows_.at(row);
}

int Dataset::fetchedCount() const {
    return window_ != nullptr ? window_->count() : static_cast<int>(rows_.size());
}

int Dataset::heldRows() const {
    return window_ != nullptr ? window_->heldRows() : static_cast<int>(rows_.size());
}

void Dataset::recompute(Row& row) {
    // Without a handler, computed fields stay null.
    if (calcFields_) {
        RowAccess access(*this, row);
        calcFields_(access);
    }
}

int Dataset::fetchMore(int count) {
    if (window_ != nullptr) {
        const int first = fetchedCount();
        const int fetched = count > 0 ? window_->readLater(count) : 0;
        if (fetched > 0) {
            // The range is inclusive: 100 rows arriving after 200 give (200, 299).
            emit rowsFetched(first, first + fetched - 1);
        }
        return fetched;
    }
    if (!cursorOpen_ || count <= 0) {
        return 0;
    }
    const int first = fetchedCount();
    int fetched = 0;
    // Ends early at the last row and closes the cursor, which makes isFullyFetched() true.
    while (fetched < count) {
        if (!select_->fetch()) {
            cursorOpen_ = false;
            select_->close();
            break;
        }
        rows_.append(readRow(select_->row()));
        ++fetched;
    }
    if (fetched > 0) {
        emit rowsFetched(first, first + fetched - 1);
    }
    return fetched;
}

int Dataset::fetchEarlier(int count) {
    if (window_ == nullptr || count <= 0) {
        return 0;
    }
    const int fetched = window_->readEarlier(count);
    if (fetched > 0) {
        // Reading 100 earlier rows with row 0 current makes row 100 current; -1 stays -1.
        current_ = current_ < 0 ? -1 : current_ + fetched;
        if (editRow_ >= 0) {
            editRow_ += fetched;
        }
        if (rowBeforeInsert_ >= 0) {
            rowBeforeInsert_ += fetched;
        }
        // The current row stays the same row under its new number: views that follow
        // the rows shift with them, so no move is announced.
        emit rowsPrepended(fetched);
    }
    return fetched;
}

void Dataset::fetchAll() {
    // Earlier rows are read first, then later ones; row numbers shift while earlier rows arrive.
    while (fetchEarlier(1000) > 0) {
    }
    while (!isFullyFetched()) {
        fetchMore(1000);
    }
}

void Dataset::showWindowAt(int row) {
    // Setting -1 first makes moveTo announce the move even when the number is the same, after
    // views reload on rowsReread.
    current_ = -1;
    emit rowsReread();
    if (fetchedCount() == 0) {
        eof_ = bof_ = true;
        emit currentRowChanged(current_);
        return;
    }
    moveTo(row);
}

int Dataset::recordCount() {
    // Throws when closed; may read the whole list.
    requireActive();
    fetchAll();
    return fetchedCount();
}

bool Dataset::isEmpty() {
    // A closed dataset counts as empty.
    if (!isActive()) {
        return true;
    }
    if (fetchedCount() == 0) {
        // Reads one row only when none has been read, so emptiness is known without reading the
        // list.
        fetchMore(1);
    }
    return fetchedCount() == 0;
}

void Dataset::setCurrent(int row, bool notify) {
    current_ = row;
    if (notify) {
        emit currentRowChanged(current_);
    }
}

void Dataset::moveTo(int row) {
    requireActive();
    // Staying on the row being edited keeps the edit: a cell typed into a new row does
    // not store the row before its other cells are filled.
    if (isEditing() && row == current_) {
        return;
    }
    // Moving to another row first posts the pending edit; a failing check throws and the move does
    // not happen.
    checkBrowseMode();
    while (row >= fetchedCount() && !isFullyFetched()) {
        // With a batch of 100 and 150 rows read, moveTo(400) reads max(100, 251) = 251 rows at
        // once.
        fetchMore(std::max(batchSize_, row - fetchedCount() + 1));
    }
    if (fetchedCount() == 0) {
        eof_ = bof_ = true;
        return;
    }
    // A number past the end becomes the last row, and a negative one becomes row 0.
    const int target = std::clamp(row, 0, fetchedCount() - 1);
    eof_ = false;
    bof_ = false;
    if (target != current_) {
        setCurrent(target);
    }
}

void Dataset::first() {
    requireActive();
    checkBrowseMode();
    // A window that is not at the start reads its first block again, rather than every earlier
    // row.
    if (window_ != nullptr && !window_->atStart()) {
        window_->open();
        showWindowAt(0);
    } else {
        moveTo(0);
    }
    // Set after the move, because moveTo clears it.
    bof_ = true;
}

void Dataset::last() {
    requireActive();
    checkBrowseMode();
    if (window_ != nullptr) {
        // A window reads just the last block; the cursor has to read every row.
        if (!window_->atEnd()) {
            window_->openAtEnd();
            showWindowAt(fetchedCount() - 1);
        }
    } else {
        fetchAll();
    }
    moveTo(fetchedCount() - 1);
    // Set after the move, because moveTo clears it.
    eof_ = true;
}

void Dataset::next() {
    requireActive();
    checkBrowseMode();
    // When nothing more arrives past the last row, only eof changes and the current row stays.
    if (current_ + 1 >= fetchedCount() && fetchMore(batchSize_) == 0) {
        eof_ = true;
        return;
    }
    moveTo(current_ + 1);
}

void Dataset::prior() {
    requireActive();
    checkBrowseMode();
    // At the first row of a windowed stretch, earlier rows are read; fetchEarlier shifts current_,
    // so 100 earlier rows make it 100 and the move goes to 99.
    if (current_ == 0) {
        fetchEarlier(batchSize_);
    }
    if (current_ <= 0) {
        bof_ = true;
        return;
    }
    moveTo(current_ - 1);
}

bool Dataset::locate(ColumnName field, const QVariant& wanted) {
    requireActive();
    return locateAt(requireField(field), wanted);
}

bool Dataset::locateAt(int index, const QVariant& wanted) {
    // The dataset's key field, which need not be KOD.
    const int keyIndex = indexOf(keyField());
    if (window_ != nullptr && index == keyIndex) {
        if (const std::optional<int> row = window_->position(wanted)) {
            moveTo(*row);
            return true;
        }
        // Outside the stretch read so far: the stretch around the row is read instead.
        checkBrowseMode();
        // The pending edit is posted first, since reading another stretch replaces the rows and
        // their numbers.
        const std::optional<int> row = window_->openAround(wanted);
        if (row) {
            showWindowAt(*row);
        }
        return row.has_value();
    }
    if (window_ != nullptr && !window_->atStart()) {
        // Any other field is searched from the list's first row on.
        const QVariant back = valueOf(keyIndex);
        // After first() the window is at its start, so the recursive call scans rows in order
        // below.
        first();
        if (locateAt(index, wanted)) {
            return true;
        }
        locateAt(keyIndex, back);
        return false;
    }
    for (int row = 0;; ++row) {
        // Reads in blocks of at least 1000; at the end false is returned and the current row is
        // unchanged.
        if (row >= fetchedCount() && fetchMore(std::max(batchSize_, 1000)) == 0) {
            return false;
        }
        if (sameValue(valueAtIndex(row, index), wanted)) {
            moveTo(row);
            return true;
        }
    }
}

// --- fields ------------------------------------------------------------------------------

int Dataset::indexOf(const QString& field) const {
    // Column names are already in capitals: the exact look-up finds them without building
    // an upper-case copy.
    auto found = fieldIndexes_.constFind(field);
    // "kod" misses the first look-up, and "KOD" then finds it.
    if (found == fieldIndexes_.constEnd()) {
        found = fieldIndexes_.constFind(field.toUpper());
    }
    return found == fieldIndexes_.constEnd() ? -1 : *found;
}

int Dataset::fieldIndex(ColumnName field) const {
    return indexOf(field.toString());
}

int Dataset::requireField(ColumnName field) const {
    const int index = fieldIndex(field);
    if (index < 0) {
        throw DatasetError(
            QStringLiteral("В наборе данных %1 нет поля %2.").arg(name(), field.toString()));
    }
    return index;
}

bool Dataset::isComputed(ColumnName field) const {
    // An unknown field gives -1, which is below storedFieldCount_, so it counts as not computed.
    return fieldIndex(field) >= storedFieldCount_;
}

fb::FieldType Dataset::fieldType(ColumnName field) const {
    return fieldTypes_.at(requireField(field));
}

const Dataset::Row& Dataset::currentValues() const {
    // While editing, reads see the buffer, so typed values show before the post.
    if (isEditing()) {
        return editBuffer_;
    }
    return rowAt(current_);
}

QVariant Dataset::value(ColumnName field) const {
    // A dataset that was never opened does not know its fields yet; it has no row either.
    if (fieldNames_.isEmpty()) {
        return QVariant();
    }
    return valueOf(requireField(field));
}

QVariant Dataset::valueOf(int index) const {
    // With no current row and no edit, every field reads null.
    if (current_ < 0 && !isEditing()) {
        return QVariant();
    }
    return currentValues().at(index);
}

QVariant Dataset::valueAt(int row, ColumnName field) const {
    if (fieldNames_.isEmpty()) {
        return QVariant();
    }
    return valueAtIndex(row, requireField(field));
}

QVariant Dataset::valueAtIndex(int row, int index) const {
    // Rows out of range, including rows not yet read, read null; nothing is fetched here.
    if (row < 0 || row >= fetchedCount()) {
        return QVariant();
    }
    if (isEditing() && row == editRow_) {
        return editBuffer_.at(index);
    }
    return rowAt(row).at(index);
}

int Dataset::asInt(ColumnName field) const {
    return intValue(value(field));
}
double Dataset::asDouble(ColumnName field) const {
    return value(field).toDouble();
}
QString Dataset::asString(ColumnName field) const {
    return value(field).toString();
}

QString Dataset::displayText(int row, ColumnName field) const {
    const QVariant shown = valueAt(row, field);
    // A format set for the field wins; otherwise the general display text is used.
    const auto format = displayFormats_.find(field.toString().toUpper());
    if (format != displayFormats_.end()) {
        return format->second(shown);
    }
    return zel::displayText(shown);
}

void Dataset::setValues(const QVector<QPair<ColumnName, QVariant>>& values) {
    requireActive();
    // Every value is normalised before edit() runs, so a bad one throws while the buffer and state
    // are untouched.
    QVector<QPair<int, QVariant>> stored;
    stored.reserve(values.size());
    for (const auto& [field, newValue] : values) {
        const int index = requireField(field);
        stored.append({index, normalised(newValue, fieldTypes_.at(index), fieldNames_.at(index))});
    }
    if (!isEditing()) {
        edit();
    }
    for (const auto& [index, value] : stored) {
        editBuffer_[index] = value;
    }
    // One recompute and one rowChanged cover the whole batch.
    recompute(editBuffer_);
    emit rowChanged(editRow_);
}

void Dataset::setValue(ColumnName field, const QVariant& newValue) {
    requireActive();
    const int index = requireField(field);
    // Normalising before edit() means a bad value leaves the dataset browsing.
    const QVariant stored = normalised(newValue, fieldTypes_.at(index), fieldNames_.at(index));
    if (!isEditing()) {
        edit();
    }
    editBuffer_[index] = stored;
    // insert resets this after its defaults and handler, so only typing counts.
    modified_ = true;
    recompute(editBuffer_);
    emit rowChanged(editRow_);
}

// --- editing -----------------------------------------------------------------------------

void Dataset::requireActive() const {
    if (!isActive()) {
        throw DatasetError(QStringLiteral("Набор данных %1 закрыт.").arg(name()));
    }
}

void Dataset::requireEditable() const {
    requireActive();
    if (table_ == nullptr) {
        throw DatasetError(
            QStringLiteral("Набор данных %1 только для чтения: изменять его нельзя.").arg(name()));
    }
}

void Dataset::setState(DatasetState state) {
    if (state_ != state) {
        // stateChanged is sent only on a real change.
        state_ = state;
        emit stateChanged(state_);
    }
}

void Dataset::startEditing(DatasetState state, int row) {
    editRow_ = row;
    modified_ = false;
    setState(state);
}

void Dataset::edit() {
    requireEditable();
    if (isEditing()) {
        return;
    }
    // edit() on an empty dataset becomes append().
    if (isEmpty()) {
        append();
        return;
    }
    // The buffer is a copy; the stored row keeps its old values until the post.
    editBuffer_ = rowAt(current_);
    startEditing(DatasetState::Edit, current_);
}

void Dataset::insert() {
    requireEditable();
    checkBrowseMode();
    // Defaults come from schema columns present in the dataset; others are skipped.
    Row row(fieldNames_.size());
    for (const schema::Column& column : table_->columns) {
        const int index = indexOf(column.name);
        if (index >= 0 && column.defaultValue) {
            row[index] = *column.defaultValue;
        }
    }
    if (!generator_.isEmpty()) {
        row[indexOf(table_->key)] = fb::nextGeneratorValue(transaction_, generator_);
    }
    // The new row takes the current row's place, or row 0 in an empty list; append sets current_
    // to the count first, so the row goes after the last.
    const int position = std::max(current_, 0);
    // cancel() returns here when the insert is dropped.
    rowBeforeInsert_ = current_;
    if (window_ != nullptr) {
        window_->insert(position, row);
    } else {
        rows_.insert(position, row);
    }
    editBuffer_ = row;
    // Edit state is set before the signals, so handlers already see Insert.
    startEditing(DatasetState::Insert, position);
    emit rowInserted(position);
    setCurrent(position);
    if (newRecord_) {
        newRecord_(*this);
    }
    // The new-record handler may call setValue; clearing here keeps its values from counting as
    // typed.
    modified_ = false;
    recompute(editBuffer_);
    emit rowChanged(position);
}

void Dataset::append() {
    requireEditable();
    checkBrowseMode();
    if (window_ != nullptr) {
        last();
    } else {
        fetchAll();
    }
    current_ = fetchedCount();
    insert();
}

void Dataset::writeRow(const Row& row, bool inserting) {
    // One cached statement per kind, built on first use from the table's statement texts.
    std::unique_ptr<fb::Statement>& statement = inserting ? insert_ : modify_;
    if (statement == nullptr) {
        const schema::UpdateStatements texts = schema::updateStatements(*table_);
        statement =
            std::make_unique<fb::Statement>(transaction_, inserting ? texts.insert : texts.modify);
    }
    for (const schema::Column& column : table_->columns) {
        const int index = indexOf(column.name);
        // Every table column is bound; one the dataset lacks is bound as null.
        statement->setParameter(column.name, index >= 0 ? row.at(index) : QVariant());
    }
    if (!inserting) {
        // OLD_<key> gets the key as stored before this edit, so a row whose key was changed is
        // still found.
        statement->setParameter(QStringLiteral("OLD_") + table_->key, keyValue(rowAt(editRow_)));
    }
    statement->execute();
}

QVariant Dataset::keyValue(const Row& row) const {
    return row.at(indexOf(table_->key));
}

void Dataset::checkRow() const {
    // Checks run in the order added; the first that throws stops the rest.
    for (const RowCheck& check : rowChecks_) {
        check(*this);
    }
}

void Dataset::post() {
    if (isEditing()) {
        // A failing check throws before any write, and the row stays in edit as typed.
        checkRow();
        storeDraft();
    }
}

void Dataset::storeDraft() {
    if (!isEditing()) {
        return;
    }
    const bool inserting = state_ == DatasetState::Insert;
    // The stored row still holds the old key, and the window finds the row by it.
    const QVariant oldKey = inserting ? QVariant() : keyValue(rowAt(editRow_));
    // Written first: if execute throws, the buffer and edit state are unchanged.
    writeRow(editBuffer_, inserting);
    if (window_ != nullptr) {
        window_->replace(editRow_, editBuffer_, oldKey);
    } else {
        rows_[editRow_] = editBuffer_;
    }
    const int row = editRow_;
    editBuffer_.clear();
    editRow_ = -1;
    setState(DatasetState::Browse);
    emit rowChanged(row);
}

void Dataset::cancel() {
    if (!isEditing()) {
        return;
    }
    const int row = editRow_;
    const bool inserting = state_ == DatasetState::Insert;
    editBuffer_.clear();
    editRow_ = -1;
    setState(DatasetState::Browse);
    // A new row is taken out of the list; an edited row was never written, so its stored values
    // are redrawn.
    if (inserting) {
        if (window_ != nullptr) {
            window_->remove(row, QVariant());
        } else {
            rows_.removeAt(row);
        }
        emit rowRemoved(row);
        // With no earlier row, the first row or -1 becomes current; otherwise the earlier row,
        // clamped, so row 5 of a list now 3 long gives row 2.
        const int back = rowBeforeInsert_ < 0 ? (fetchedCount() == 0 ? -1 : 0)
                                              : std::min(rowBeforeInsert_, fetchedCount() - 1);
        setCurrent(back);
    } else {
        emit rowChanged(row);
    }
}

void Dataset::remove() {
    requireEditable();
    // A new row not yet posted is only dropped; nothing is deleted.
    if (state_ == DatasetState::Insert) {
        cancel();
        return;
    }
    // Any pending edit is dropped, not written, before the delete.
    cancel();
    if (isEmpty()) {
        throw DatasetError(
            QStringLiteral("Операция невозможна: набор данных %1 пуст.").arg(name()));
    }
    if (delete_ == nullptr) {
        delete_ =
            std::make_unique<fb::Statement>(transaction_, schema::updateStatements(*table_).remove);
    }
    // The row is deleted by its stored key.
    const QVariant key = keyValue(rowAt(current_));
    delete_->setParameter(QStringLiteral("OLD_") + table_->key, key);
    delete_->execute();
    const int row = current_;
    if (window_ != nullptr) {
        window_->remove(row, key);
    } else {
        rows_.removeAt(row);
    }
    emit rowRemoved(row);
    // When the removed row was the last one read, one more is read, so the same number can stay
    // current.
    if (row >= fetchedCount()) {
        fetchMore(1);
    }
    // Removing row 9 of 10 fully read rows makes row 8 current; an emptied list gets -1.
    setCurrent(fetchedCount() == 0 ? -1 : std::min(row, fetchedCount() - 1));
}

void Dataset::checkBrowseMode() {
    // A failing row check throws from here, and callers that move stop before moving.
    if (isEditing()) {
        post();
    }
}

}  // namespace zel
