/*
 * Shows the result of a select that ends in a plain ORDER BY as a list read in blocks, from either
 * end or around a key, without reading it all. Each read wraps the text before that ORDER BY as a
 * derived table. It orders it by the kept columns with the key last and continues beyond a
 * boundary row (order values, then key) through a keyset condition and a ROWS limit. Blocks keep
 * their keys and boundaries; only the most recently used keep rows, and the rest are reread from
 * their first boundary. Local writes edit a pinned block and leave the changed keys out of later
 * reads.
 */
#include "core/row_window.h"

#include <QRegularExpression>
#include <algorithm>

#include "core/fb/statement.h"
#include "core/values.h"

namespace zel {
namespace {

// Parameter names of the window's own conditions, chosen apart from names the caller's binder
// sets.
const QString kRows = QStringLiteral("WINDOW_ROWS");
const QString kKey = QStringLiteral("WINDOW_KEY");

// One parameter per order column, numbered by its place in order_: column 0 gives WINDOW_V0.
QString orderValueParameter(int item) {
    return QStringLiteral("WINDOW_V%1").arg(item);
}

// An invalid variant and a null variant both count as an SQL null.
bool isNullValue(const QVariant& value) {
    return !value.isValid() || value.isNull();
}

}  // namespace

// Returns nullptr for any statement it cannot window. Those are: a key not among columns, no
// positive block size, any whole word listed below, or no trailing ORDER BY of plain columns.
// columns are compared with upper-cased names, so they are expected in upper case. For "select *
// from T order by DATA desc, KOD" with key KOD, the inner text is "select * from T " and order_ is
// DATA desc.
std::unique_ptr<RowWindow> RowWindow::create(fb::Transaction& transaction, const QString& sql,
                                             const QStringList& columns, const QString& keyField,
                                             int blockRows, RowReader reader,
                                             ParameterBinder binder, StatementCache& statements) {
    // Statements that limit, unite or name their rows beforehand are read as they stand.
    static const QRegularExpression unsupported(
        QStringLiteral(R"(\b(first|skip|rows|union|with|plan)\b)"),
        QRegularExpression::CaseInsensitiveOption);
    // The last ORDER BY of the text, when it is a plain list of columns.
    static const QRegularExpression ordered(
        QStringLiteral(R"(^(.*)\border\s+by\s+((?:\w+(?:\s+(?:asc|desc))?\s*,\s*)*)"
                       R"(\w+(?:\s+(?:asc|desc))?)\s*;?\s*$)"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    const int keyColumn = static_cast<int>(columns.indexOf(keyField.toUpper()));
    if (keyColumn < 0 || blockRows <= 0 || unsupported.match(sql).hasMatch()) {
        return nullptr;
    }
    const QRegularExpressionMatch match = ordered.match(sql);
    if (!match.hasMatch()) {
        return nullptr;
    }
    QVector<OrderItem> order;
    // Each comma-separated item is a column optionally followed by asc or desc, as the pattern
    // allows.
    for (const QString& item : match.captured(2).split(QLatin1Char(','))) {
        const QStringList words = item.simplified().split(QLatin1Char(' '));
        const QString column = words.first().toUpper();
        const int field = static_cast<int>(columns.indexOf(column));
        if (field < 0) {
            return nullptr;  // the list is ordered by a column it does not show
        }
        const bool descending = words.size() > 1 && words.at(1).compare(QLatin1String("desc"),
                                                                        Qt::CaseInsensitive) == 0;
        // The key is unique and ends every read's order anyway: named in ascending order
        // after other columns, it ends the list there, so that the reads are ordered as
        // the list's index runs ("DATA, KOD", not "DATA, KOD, KOD", which the engine
        // would sort instead of walking the index).
        if (field == keyColumn && !descending && !order.isEmpty()) {
            // Ordered by the key alone ("order by KOD"), the key is kept as the only item, since
            // order_ is then empty.
            break;
        }
        order.append({column, field, descending});
    }
    std::unique_ptr<RowWindow> window(
        new RowWindow(transaction, match.captured(1), order, keyField.toUpper(), keyColumn,
                      blockRows, std::move(reader), std::move(binder), statements));
    return window;
}

RowWindow::RowWindow(fb::Transaction& transaction, QString inner, QVector<OrderItem> order,
                     QString keyField, int keyColumn, int blockRows, RowReader reader,
                     ParameterBinder binder, StatementCache& statements)
    : transaction_(transaction),
      inner_(std::move(inner)),
      order_(std::move(order)),
      keyField_(std::move(keyField)),
      keyColumn_(keyColumn),
      blockRows_(blockRows),
      reader_(std::move(reader)),
      binder_(std::move(binder)),
      statements_(statements) {}

RowWindow::~RowWindow() = default;

// --- reading ---------------------------------------------------------------------------------

fb::Statement& RowWindow::statement(const QString& sql) {
    // The cache is shared and keyed by the full SQL text, so one Statement per distinct text and
    // transaction is made and reused.
    auto found = statements_.find(sql);
    if (found == statements_.end()) {
        found = statements_.insert(sql, std::make_shared<fb::Statement>(transaction_, sql));
    }
    return **found;
}

// Builds the ORDER BY of a read. Earlier reverses every item, so the nearest earlier rows come
// first under the ROWS limit. With DATA desc and key KOD, Later gives "DATA desc nulls last, KOD
// asc"; Earlier gives "DATA asc nulls first, KOD desc".
QString RowWindow::orderText(Direction direction) const {
    // Null places are stated, so that every read places them alike: first in ascending
    // order, last in descending order, as the indexes keep them.
    const bool reversed = direction == Direction::Earlier;
    QStringList items;
    for (const OrderItem& item : order_) {
        items.append(item.column + (item.descending != reversed
                                        ? QStringLiteral(" desc nulls last")
                                        : QStringLiteral(" asc nulls first")));
    }
    items.append(keyField_ + (reversed ? QStringLiteral(" desc") : QStringLiteral(" asc")));
    return items.join(QStringLiteral(", "));
}

// from is a boundary row: the order values in order_ sequence, then the key. inclusive affects
// only the key comparison. With DATA asc, Later and DATA non-null the result is "((DATA >
// :WINDOW_V0) or (DATA = :WINDOW_V0 and KOD > :WINDOW_KEY))". Parameters are appended to values
// only for non-null order values.
QString RowWindow::condition(Direction direction, const Row& from, bool inclusive,
                             QVector<std::pair<QString, QVariant>>& values) const {
    // Rows beyond `from`: equal in the first columns and beyond in the next one, or equal
    // in every column with the key beyond. In both orders a null stands below every value:
    // first in ascending order, last in descending order.
    QStringList alternatives;
    QString equalSoFar;
    for (int i = 0; i < order_.size(); ++i) {
        const OrderItem& item = order_.at(i);
        const bool greater = (direction == Direction::Later) != item.descending;
        const QVariant& value = from.at(i);
        const QString name = orderValueParameter(i);
        QString beyond;
        QString equal;
        // A null boundary value has nothing below it. Going up, every non-null is beyond; going
        // down, that column adds no alternative.
        if (isNullValue(value)) {
            beyond = greater ? QStringLiteral("%1 is not null").arg(item.column) : QString();
            equal = QStringLiteral("%1 is null and ").arg(item.column);
        } else {
            values.append({name, value});
            beyond = greater ? QStringLiteral("%1 > :%2").arg(item.column, name)
                             : QStringLiteral("(%1 < :%2 or %1 is null)").arg(item.column, name);
            equal = QStringLiteral("%1 = :%2 and ").arg(item.column, name);
        }
        if (!beyond.isEmpty()) {
            alternatives.append(equalSoFar + beyond);
        }
        equalSoFar += equal;
    }
    const QString keyComparison = direction == Direction::Later
                                      ? (inclusive ? QStringLiteral(">=") : QStringLiteral(">"))
                                      : (inclusive ? QStringLiteral("<=") : QStringLiteral("<"));
    alternatives.append(equalSoFar +
                        QStringLiteral("%1 %2 :%3").arg(keyField_, keyComparison, kKey));
    values.append({kKey, from.last()});
    return QStringLiteral("((%1))").arg(alternatives.join(QStringLiteral(") or (")));
}

// Binds each left-out key as WINDOW_OUT0, WINDOW_OUT1, …, so the text changes whenever the list
// grows; leaveOut relies on this.
QString RowWindow::leftOutFilter(QVector<std::pair<QString, QVariant>>& values) const {
    QStringList keys;
    for (const qlonglong key : leftOut_) {
        const QString name = QStringLiteral("WINDOW_OUT") + QString::number(keys.size());
        values.append({name, key});
        keys.append(QLatin1Char(':') + name);
    }
    return keyField_ + QStringLiteral(" not in (") + keys.join(QStringLiteral(", ")) +
           QLatin1Char(')');
}

// The where text and the left-out filter are joined with "and". The caller's binder sets its own
// parameters (such as a master's) before the window's, and rows caps the result through ROWS.
// reader_ turns each fetched row into a Row in the caller's column layout.
QVector<RowWindow::Row> RowWindow::runRead(const QString& where,
                                           const QVector<std::pair<QString, QVariant>>& values,
                                           Direction direction, int rows) {
    QStringList conditions;
    if (!where.isEmpty()) {
        conditions.append(where);
    }
    QVector<std::pair<QString, QVariant>> bound = values;
    if (!leftOut_.isEmpty()) {
        conditions.append(leftOutFilter(bound));
    }
    const QString filter =
        conditions.isEmpty() ? QString()
                             : QStringLiteral(" where ") + conditions.join(QStringLiteral(" and "));
    fb::Statement& reader = statement(QStringLiteral("select * from (%1) W%2 order by %3 rows :%4")
                                          .arg(inner_, filter, orderText(direction), kRows));
    binder_(reader);
    for (const auto& [name, value] : bound) {
        reader.setParameter(name, value);
    }
    reader.setParameter(kRows, rows);
    QVector<Row> found;
    found.reserve(rows);
    reader.open();
    while (reader.fetch()) {
        found.append(reader_(reader.row()));
    }
    reader.close();
    return found;
}

QVector<RowWindow::Row> RowWindow::read(Direction direction, const Row* from, bool inclusive,
                                        int rows) {
    QVector<Row> found;
    // No boundary: the read starts at the list's first row, or its last when reading Earlier.
    if (from == nullptr) {
        found = runRead(QString(), {}, direction, rows);
    } else {
        QVector<std::pair<QString, QVariant>> values;
        const QString beyond = condition(direction, *from, inclusive, values);
        const OrderItem& first = order_.first();
        if (isNullValue(from->first())) {
            found = runRead(beyond, values, direction, rows);
        } else {
            // The first column bounds the read, so that the index is entered at `from`
            // instead of walked from its end. Nulls lie outside the bound: when they come
            // beyond `from` in this direction, they are read after the bounded rows.
            const bool greater = (direction == Direction::Later) != first.descending;
            // With DATA asc, Later, from D0 this gives "DATA >= :WINDOW_V0 and ((…))". Nulls sort
            // first in ascending order, so they lie before D0 and are not wanted.
            found = runRead(
                QStringLiteral("%1 %2 :%3 and %4")
                    .arg(first.column, greater ? QStringLiteral(">=") : QStringLiteral("<="),
                         orderValueParameter(0), beyond),
                values, direction, rows);
            if (!greater && found.size() < rows) {
                // Only the rows still missing are asked for; the left-out filter still applies
                // through runRead.
                found += runRead(QStringLiteral("%1 is null").arg(first.column), {}, direction,
                                 rows - static_cast<int>(found.size()));
            }
        }
    }
    if (direction == Direction::Earlier) {
        // Earlier reads arrive nearest-first; reversing puts every result in list order.
        std::reverse(found.begin(), found.end());
    }
    return found;
}

// With blockRows_ 50, up to 51 rows are read; 51 means more exist. The extra row is the farthest
// one: last when Later, first after read's reversal when Earlier.
QVector<RowWindow::Row> RowWindow::readBlock(Direction direction, const Row* from, bool inclusive,
                                             bool& more) {
    // One row beyond the block tells whether the list goes on, without a read that
    // would find nothing.
    QVector<Row> found = read(direction, from, inclusive, blockRows_ + 1);
    more = found.size() > blockRows_;
    if (more) {
        found.erase(direction == Direction::Later ? found.end() - 1 : found.begin());
    }
    return found;
}

// Picks the order values by their column index, then the key, giving the shape that condition and
// read expect.
RowWindow::Row RowWindow::boundary(const Row& row) const {
    Row values;
    values.reserve(order_.size() + 1);
    for (const OrderItem& item : order_) {
        values.append(row.value(item.field));
    }
    values.append(row.value(keyColumn_));
    return values;
}

// Fetches the order values and key of one row straight from the statement in boundary shape,
// bypassing reader_. Returns nullopt for a null key or when no row has it.
std::optional<RowWindow::Row> RowWindow::orderValues(const QVariant& key) {
    if (isNullValue(key)) {
        return std::nullopt;
    }
    QStringList columns;
    for (const OrderItem& item : order_) {
        columns.append(item.column);
    }
    columns.append(keyField_);
    fb::Statement& keyRow =
        statement(QStringLiteral("select %1 from (%2) W where %3 = :%4")
                      .arg(columns.join(QStringLiteral(", ")), inner_, keyField_, kKey));
    binder_(keyRow);
    keyRow.setParameter(kKey, key);
    keyRow.open();
    std::optional<Row> values;
    if (keyRow.fetch()) {
        values = keyRow.row();
    }
    keyRow.close();
    return values;
}

// --- the stretch -----------------------------------------------------------------------------

void RowWindow::clear() {
    // An empty window counts as complete at both ends; callers that want rows reset atStart_ or
    // atEnd_ before reading.
    blocks_.clear();
    starts_.clear();
    count_ = 0;
    atStart_ = true;
    atEnd_ = true;
    leftOut_.clear();
}

// Returns the list index of the row with key. When the key is absent, opens at the top with one
// block and returns nullopt.
std::optional<int> RowWindow::open(const QVariant& key) {
    const std::optional<int> found = openAround(key);
    if (!found) {
        clear();
        atEnd_ = false;
        readLater(blockRows_);
    }
    return found;
}

std::optional<int> RowWindow::openAround(const QVariant& key) {
    const std::optional<Row> values = orderValues(key);
    if (!values) {
        return std::nullopt;
    }
    bool earlierRows = false;
    bool laterRows = false;
    // Both reads happen before clear, so a read that throws leaves the current window intact.
    QVector<Row> before = readBlock(Direction::Earlier, &*values, false, earlierRows);
    QVector<Row> from = readBlock(Direction::Later, &*values, true, laterRows);
    clear();
    atStart_ = !earlierRows;
    atEnd_ = !laterRows;
    // The later block starts with the key row itself (inclusive read), so the key's index equals
    // the count of earlier rows.
    const int position = static_cast<int>(before.size());
    if (!before.isEmpty()) {
        addBlock(makeBlock(std::move(before)), false);
    }
    if (!from.isEmpty()) {
        addBlock(makeBlock(std::move(from)), false);
    }
    return position;
}

void RowWindow::openAtEnd() {
    clear();
    atStart_ = false;
    // clear leaves atEnd_ true, and an Earlier read with no boundary starts from the list's last
    // row.
    readEarlier(blockRows_);
}

int RowWindow::readLater(int rows) {
    return readOn(Direction::Later, rows);
}

int RowWindow::readEarlier(int rows) {
    return readOn(Direction::Earlier, rows);
}

// Reads whole blocks, each beyond the outermost boundary on that side, until at least rows arrive
// or the end is reached. It returns the count added, which may exceed rows by up to a block.
int RowWindow::readOn(Direction direction, int rows) {
    const bool later = direction == Direction::Later;
    bool& reached = later ? atEnd_ : atStart_;
    int arrived = 0;
    while (arrived < rows && !reached) {
        const Row* from =
            blocks_.isEmpty() ? nullptr : (later ? &blocks_.last().last : &blocks_.first().first);
        if (from != nullptr && from->isEmpty()) {
            reached = true;  // a list that began empty has nothing beyond its new rows
            break;
        }
        bool more = false;
        QVector<Row> found = readBlock(direction, from, false, more);
        reached = !more;
        arrived += static_cast<int>(found.size());
        if (!found.isEmpty()) {
            addBlock(makeBlock(std::move(found)), !later);
        }
    }
    return arrived;
}

// Keys are kept for every row even after the rows are dropped, so positions and lookups never need
// a reread. first and last allow the block to be reread and extended.
RowWindow::Block RowWindow::makeBlock(QVector<Row> rows) const {
    Block block;
    block.keys.reserve(rows.size());
    for (const Row& row : rows) {
        block.keys.append(row.value(keyColumn_));
    }
    if (!rows.isEmpty()) {
        block.first = boundary(rows.first());
        block.last = boundary(rows.last());
    }
    block.rows = std::move(rows);
    return block;
}

void RowWindow::addBlock(Block block, bool atFront) {
    // A rising counter stamps use; letGoOfOldBlocks drops the lowest.
    block.used = ++uses_;
    count_ += static_cast<int>(block.keys.size());
    if (atFront) {
        blocks_.prepend(std::move(block));
    } else {
        blocks_.append(std::move(block));
    }
    reindex();
    letGoOfOldBlocks();
}

// starts_[i] is the list index of block i's first row: block sizes 50, 50 and 20 give 0, 50 and
// 100.
void RowWindow::reindex() {
    starts_.resize(blocks_.size());
    int start = 0;
    for (int i = 0; i < blocks_.size(); ++i) {
        starts_[i] = start;
        start += static_cast<int>(blocks_.at(i).keys.size());
    }
}

void RowWindow::letGoOfOldBlocks() {
    // The rows of blocks written locally stay; of the others, the recently used ones.
    for (;;) {
        int held = 0;
        int oldest = -1;
        for (int i = 0; i < blocks_.size(); ++i) {
            const Block& block = blocks_.at(i);
            // Pinned blocks hold local changes that a reread could not restore, so they are never
            // dropped.
            if (!block.loaded || block.pinned) {
                continue;
            }
            ++held;
            if (oldest < 0 || block.used < blocks_.at(oldest).used) {
                oldest = i;
            }
        }
        if (held <= kCachedBlocks) {
            return;
        }
        Block& block = blocks_[oldest];
        // Only the rows go; keys and boundaries stay, and ensureLoaded rereads from them.
        block.rows = QVector<Row>();
        block.loaded = false;
    }
}

void RowWindow::ensureLoaded(int index) {
    Block& block = blocks_[index];
    block.used = ++uses_;
    if (block.loaded) {
        return;
    }
    const int rows = static_cast<int>(block.keys.size());
    // Rereads exactly as many rows as the block has keys, starting inclusively at its first
    // boundary.
    QVector<Row> found = read(Direction::Later, &block.first, true, rows);
    // The snapshot keeps the rows as they were read; an empty row keeps a reader safe
    // should the list have changed under a transaction that was ended meanwhile.
    found.resize(rows);
    block.rows = std::move(found);
    block.loaded = true;
    letGoOfOldBlocks();
}

// Precondition: 0 <= index < count_. With starts 0, 50 and 100, index 73 gives block 1, offset 23.
// Among blocks with equal starts the last is taken, so an emptied block before a non-empty one is
// skipped.
std::pair<int, int> RowWindow::find(int index) const {
    const auto after = std::upper_bound(starts_.begin(), starts_.end(), index);
    const int block = static_cast<int>(after - starts_.begin()) - 1;
    return {block, index - starts_.at(block)};
}

// The reference points into block storage and may be invalidated by any later read, load or write.
const RowWindow::Row& RowWindow::row(int index) {
    const auto [block, offset] = find(index);
    ensureLoaded(block);
    return blocks_.at(block).rows.at(offset);
}

// A linear scan over the keys of all blocks, loaded or not, compared with sameValue.
std::optional<int> RowWindow::position(const QVariant& key) const {
    if (isNullValue(key)) {
        return std::nullopt;
    }
    for (int i = 0; i < blocks_.size(); ++i) {
        const QVector<QVariant>& keys = blocks_.at(i).keys;
        for (int offset = 0; offset < keys.size(); ++offset) {
            if (sameValue(keys.at(offset), key)) {
                return starts_.at(i) + offset;
            }
        }
    }
    return std::nullopt;
}

// --- local writes ----------------------------------------------------------------------------

std::pair<int, int> RowWindow::blockForWrite(int index) {
    if (blocks_.isEmpty()) {
        Block block;
        block.used = ++uses_;
        blocks_.append(block);
        reindex();
    }
    const std::pair<int, int> place =
        index >= count_ ? std::pair<int, int>(static_cast<int>(blocks_.size()) - 1,
                                              static_cast<int>(blocks_.last().keys.size()))
                        : find(index);
    ensureLoaded(place.first);
    blocks_[place.first].pinned = true;
    return place;
}

void RowWindow::insert(int index, const Row& row) {
    const auto [block, offset] = blockForWrite(index);
    blocks_[block].rows.insert(offset, row);
    blocks_[block].keys.insert(offset, row.value(keyColumn_));
    ++count_;
    // Later blocks start one row further on.
    reindex();
}

void RowWindow::replace(int index, const Row& row, const QVariant& oldKey) {
    const auto [block, offset] = blockForWrite(index);
    blocks_[block].rows[offset] = row;
    blocks_[block].keys[offset] = row.value(keyColumn_);
    // Both the old and the new key are left out, so no later read brings back the database's
    // version; the row lives only in this pinned block.
    leaveOut(oldKey);
    leaveOut(row.value(keyColumn_));
}

void RowWindow::remove(int index, const QVariant& key) {
    const auto [block, offset] = blockForWrite(index);
    blocks_[block].rows.removeAt(offset);
    blocks_[block].keys.removeAt(offset);
    --count_;
    reindex();
    // Left out so that rereads of neighbouring blocks do not bring the removed row back.
    leaveOut(key);
}

void RowWindow::leaveOut(const QVariant& key) {
    bool whole = false;
    // Only keys convertible to an integer are recorded; any other key is not left out.
    const qlonglong number = key.toLongLong(&whole);
    if (whole && !leftOut_.contains(number)) {
        leftOut_.append(number);
        // Reads that left out fewer rows are not run again.
        statements_.removeIf([](const auto& entry) { return entry.key().contains(" not in ("); });
    }
}

// Counts rows held in memory, which is not count_, since dropped blocks keep only their keys.
int RowWindow::heldRows() const {
    int rows = 0;
    for (const Block& block : blocks_) {
        rows += static_cast<int>(block.rows.size());
    }
    return rows;
}

}  // namespace zel
