#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace fb {
class Statement;
class Transaction;
}  // namespace fb

namespace zel {

// A stretch of a long ordered list, read by key instead of by reading every row before it:
// the stretch starts at the list's start, at its end or around one row, and grows a block
// at a time at either end, each block read as "the next rows after (or before) this row"
// in the list's order. With an index on the order columns such a read costs the same
// wherever the stretch lies, so reaching the newest of a hundred thousand orders costs what
// it costs among a thousand, and the list is never counted. Positions count from the
// stretch's first row; rows read earlier move them on. Only a few blocks keep their rows
// in memory; the others keep their keys and are read again by key when shown.
//
// The list is ordered by the statement's ORDER BY with the key appended, so ties keep one
// order in every read. Rows written locally keep their place in the stretch until it is
// read anew; their server copies are left out of every later read by key.
class RowWindow {
  public:
    using Row = QVector<QVariant>;
    // Turns a fetched row into the dataset's row (with its computed fields).
    using RowReader = std::function<Row(const QVector<QVariant>& fetched)>;
    // Sets the statement's own parameters on a prepared query.
    using ParameterBinder = std::function<void(fb::Statement& statement)>;

    static constexpr int kCachedBlocks = 16;
    // The window's prepared reads by their text: kept by the dataset from one opening to
    // the next while its statement stays the same.
    using StatementCache = QHash<QString, std::shared_ptr<fb::Statement>>;

    // Null when the statement cannot be read by key (its ORDER BY is not a plain list of
    // columns it selects, or it limits or unites rows): such a list is read in order.
    // `columns` are the statement's columns in order, in capitals.
    static std::unique_ptr<RowWindow> create(fb::Transaction& transaction, const QString& sql,
                                             const QStringList& columns, const QString& keyField,
                                             int blockRows, RowReader reader,
                                             ParameterBinder binder, StatementCache& statements);
    ~RowWindow();

    // Reads the stretch around the row with this key and returns its position; without a
    // key, or when the list has no such row, reads the list's first block instead.
    std::optional<int> open(const QVariant& key = QVariant());
    // Reads the stretch around the row with this key anew and returns its position; when
    // the list has no such row, nothing, and the stretch stays as it was.
    std::optional<int> openAround(const QVariant& key);
    // Reads the list's last block.
    void openAtEnd();

    // Rows of the stretch.
    int count() const { return count_; }
    bool atStart() const { return atStart_; }
    bool atEnd() const { return atEnd_; }
    // Reads up to `rows` rows after the stretch (before it); returns how many arrived.
    int readLater(int rows);
    int readEarlier(int rows);

    // The row at a position of the stretch; reads its block again when its rows were let
    // go. The reference holds until the next read.
    const Row& row(int index);
    // Position of the row with this key in the stretch, or nothing.
    std::optional<int> position(const QVariant& key) const;

    // A new row at `index` (at count() to add it at the end).
    void insert(int index, const Row& row);
    // The row at `index` as written locally; `oldKey` is its key before the write.
    void replace(int index, const Row& row, const QVariant& oldKey);
    // Takes out the row at `index`, whose key is `key`.
    void remove(int index, const QVariant& key);

    // Rows held in memory.
    int heldRows() const;

  private:
    struct OrderItem {
        QString column;
        int field = -1;
        bool descending = false;
    };
    enum class Direction { Later, Earlier };
    // A run of rows read together. Its boundaries are the order values and key of its
    // first and last rows as read, so that the reads beyond it stay where they were even
    // when those rows change or go.
    struct Block {
        QVector<Row> rows;  // empty while let go
        QVector<QVariant> keys;
        Row first;
        Row last;
        bool loaded = true;
        bool pinned = false;  // holds rows written locally: never let go
        std::uint64_t used = 0;
    };

    RowWindow(fb::Transaction& transaction, QString inner, QVector<OrderItem> order,
              QString keyField, int keyColumn, int blockRows, RowReader reader,
              ParameterBinder binder, StatementCache& statements);

    // Up to `rows` rows beyond `from` (the order values and key of a row) in a direction,
    // that row too when `inclusive`; from the list's start (end) without `from`. Returned
    // in the list's order.
    QVector<Row> read(Direction direction, const Row* from, bool inclusive, int rows);
    // A block's rows beyond `from`; `more` tells whether the list goes on beyond them.
    QVector<Row> readBlock(Direction direction, const Row* from, bool inclusive, bool& more);
    QVector<Row> runRead(const QString& where, const QVector<std::pair<QString, QVariant>>& values,
                         Direction direction, int rows);
    QString orderText(Direction direction) const;
    QString condition(Direction direction, const Row& from, bool inclusive,
                      QVector<std::pair<QString, QVariant>>& values) const;
    // The condition that leaves out the rows written locally, their keys added to `values`.
    QString leftOutFilter(QVector<std::pair<QString, QVariant>>& values) const;
    Row boundary(const Row& row) const;
    std::optional<Row> orderValues(const QVariant& key);
    fb::Statement& statement(const QString& sql);

    // Reads whole blocks beyond the stretch until `rows` have come or the list ends.
    int readOn(Direction direction, int rows);
    void clear();
    Block makeBlock(QVector<Row> rows) const;
    void addBlock(Block block, bool atFront);
    void ensureLoaded(int block);
    void letGoOfOldBlocks();
    void reindex();
    // Block holding position `index` and the offset inside it.
    std::pair<int, int> find(int index) const;
    // Block for a row written at `index`, loaded.
    std::pair<int, int> blockForWrite(int index);
    void leaveOut(const QVariant& key);

    fb::Transaction& transaction_;
    QString inner_;
    QVector<OrderItem> order_;
    QString keyField_;
    int keyColumn_;
    int blockRows_;
    RowReader reader_;
    ParameterBinder binder_;

    QVector<Block> blocks_;
    QVector<int> starts_;  // position of each block's first row
    int count_ = 0;
    bool atStart_ = true;
    bool atEnd_ = true;
    std::uint64_t uses_ = 0;
    QVector<qlonglong> leftOut_;
    StatementCache& statements_;
};

}  // namespace zel
