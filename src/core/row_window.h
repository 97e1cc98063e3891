#pragma once

#include <QString>
#include <QVariant>
#include <QVector>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>

namespace fb {
class Statement;
class Transaction;
}  // namespace fb

namespace zel {

// The rows of a long ordered list reached by position instead of by reading every row
// before them: the list knows its row count, finds a key's position with a count query,
// and reads blocks of rows by position (ROWS m TO n) in the same transaction, keeping a
// few recent blocks only. The list is ordered by the statement's ORDER BY with the key
// appended, so ties keep one order in every query.
//
// Rows written locally before the next reopening keep their place in the list: they are
// held here, and the server's copies are left out of every query by key, so the
// positions of all other rows stay as they were counted.
class RowWindow {
  public:
    using Row = QVector<QVariant>;
    // Turns a fetched row into the dataset's row (with its computed fields).
    using RowReader = std::function<Row(const QVector<QVariant>& fetched)>;
    // Sets the statement's own parameters on a prepared query.
    using ParameterBinder = std::function<void(fb::Statement& statement)>;

    static constexpr int kCachedBlocks = 16;

    // Null when the statement cannot be read by position (its ORDER BY is not a plain
    // column list, or it limits or unites rows): such a list is read in order instead.
    static std::unique_ptr<RowWindow> create(fb::Transaction& transaction, const QString& sql,
                                             const QString& keyField, int keyColumn, int blockRows,
                                             RowReader reader, ParameterBinder binder);
    ~RowWindow();

    // Counts the rows; the window is empty until then. Given a key, finds the position of
    // its row in the same pass (nothing when the list has no such row).
    std::optional<int> open(const QVariant& key = QVariant());
    int count() const { return count_; }
    // The row at a position; reads its block when it is not cached. The reference holds
    // until the next read.
    const Row& row(int index);
    // Position of the row with this key, or nothing when the list has no such row.
    std::optional<int> position(const QVariant& key);

    // A new row at `index` (at count() to add it at the end).
    void insert(int index, const Row& row);
    // The row at `index` as written locally; `oldKey` is its key before the write (read
    // before the write, while the server still counts the row in its old place).
    void replace(int index, const Row& row, const QVariant& oldKey);
    // Takes out the row at `index`, whose key is `key`.
    void remove(int index, const QVariant& key);

    // Rows held in memory: cached blocks and local rows.
    int heldRows() const;

  private:
    struct OrderItem {
        QString column;
        bool descending = false;
    };
    // A run of the list: server rows [first, first + count) or one local row.
    struct Span {
        int first = 0;
        int count = 0;
        int local = -1;
    };
    struct Block {
        QVector<Row> rows;
        std::uint64_t used = 0;
    };

    RowWindow(fb::Transaction& transaction, QString inner, QVector<OrderItem> order,
              QString keyField, int keyColumn, int blockRows, RowReader reader,
              ParameterBinder binder);

    QString keyFilter(const QString& joiner) const;
    // The order columns and key of the row with this key, or nothing without such a row.
    std::optional<QVector<QVariant>> orderValues(const QVariant& key);
    // Condition on the rows that come before the row with these order values; adds the
    // values it names to `parameters` (the key itself is the WINDOW_KEY parameter).
    QString rowsBefore(const QVector<QVariant>& values,
                       QVector<std::pair<QString, QVariant>>& parameters) const;
    QString orderText() const;
    void prepareBlocks();
    const Row& serverRow(int position);
    // Span holding position `index` of the list and the offset inside it.
    std::pair<int, int> find(int index) const;
    // Takes a server row out of the list and shifts the positions after it down by one.
    void dropServerRow(int spanIndex, int offset, const std::optional<Row>& replacement);
    void leaveOut(const QVariant& key);
    int indexOfServer(int position) const;

    fb::Transaction& transaction_;
    QString inner_;
    QVector<OrderItem> order_;
    QString keyField_;
    int keyColumn_;
    int blockRows_;
    RowReader reader_;
    ParameterBinder binder_;

    std::unique_ptr<fb::Statement> blocks_;
    int count_ = 0;
    QVector<Span> spans_;
    QVector<Row> localRows_;
    QVector<qlonglong> leftOut_;
    std::unordered_map<int, Block> cache_;
    std::uint64_t uses_ = 0;
};

}  // namespace zel
