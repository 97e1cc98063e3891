#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/fb/handles.h"

namespace Firebird {
class IStatement;
class IResultSet;
class IMessageMetadata;
class ThrowStatusWrapper;
}  // namespace Firebird

namespace fb {

class Status;
class Transaction;

enum class FieldType {
    SmallInt,
    Integer,
    BigInt,
    Double,
    Timestamp,
    Date,
    Time,
    Text,
    Blob,
    Boolean
};

struct Column {
    QString name;  // the column's alias: the field name, or e.g. "SUM" for sum(KOLVO)
    FieldType type;
    int scale = 0;  // negative for exact numerics with decimals
};

// A prepared SQL statement of dialect 1 with named parameters (":KOD"). Values are
// QVariant: an invalid QVariant is null; text is QString, blobs QByteArray, dates
// QDateTime (QDate / QTime for the pure types), numbers int, qlonglong or double.
class Statement {
  public:
    // Prepares the text at once; throws fb::Error with the server's message.
    Statement(Transaction& transaction, const QString& sql);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    QString sql() const { return sql_; }
    // Distinct parameter names, upper-case, in order of first use.
    QStringList parameterNames() const;
    bool hasParameter(const QString& name) const;
    // Sets every place of the named parameter; throws fb::Error for an unknown name.
    void setParameter(const QString& name, const QVariant& value);
    void clearParameters();

    bool isSelect() const { return hasCursor_; }
    const QVector<Column>& columns() const { return columns_; }
    int columnIndex(const QString& name) const;

    // Runs a statement without a cursor; a singleton select fills the current row.
    void execute();

    // Cursor over the rows of a select: open, then fetch until it returns false.
    void open();
    bool fetch();
    void close();
    bool isOpen() const { return cursor_ != nullptr; }

    // The current row (after fetch or a singleton execute).
    QVariant value(int column) const { return row_.at(column); }
    const QVector<QVariant>& row() const { return row_; }

  private:
    // Where and how one column or parameter lies in its message, read once at prepare.
    struct Field {
        unsigned offset = 0;
        unsigned nullOffset = 0;
        unsigned type = 0;  // without the "nullable" bit
        unsigned length = 0;
        int scale = 0;
        double factor = 1;  // 10 to the power of the scale
        unsigned charSet = 0;
        int subType = 0;
    };

    void prepareMessages();
    static std::vector<Field> fieldsOf(Firebird::IMessageMetadata* meta,
                                       Firebird::ThrowStatusWrapper& status);
    std::vector<std::uint64_t> encodeParameters();
    void encodeText(const Field& field, const QString& name, const QVariant& value,
                    unsigned char* place) const;
    QByteArray blobBytes(const Field& field, const QString& name, const QVariant& value) const;
    void decodeRow();
    QVariant readBlob(const Field& field, const unsigned char* place);

    Transaction& transaction_;
    QString sql_;
    // One status for every call of the statement, its rows included.
    std::unique_ptr<Status> status_;
    QStringList parameterPlaces_;
    QVector<QVariant> parameterValues_;
    Released<Firebird::IStatement> statement_;
    Released<Firebird::IMessageMetadata> inputMeta_;
    Released<Firebird::IMessageMetadata> outputMeta_;
    Released<Firebird::IResultSet> cursor_;
    bool hasCursor_ = false;
    QVector<Column> columns_;
    std::vector<Field> inputFields_;
    std::vector<Field> outputFields_;
    std::vector<std::uint64_t> inputBuffer_;
    std::vector<std::uint64_t> outputBuffer_;
    QVector<QVariant> row_;
};

// The next value of a generator (keys are taken the moment a row is created).
qint64 nextGeneratorValue(Transaction& transaction, const QString& generator);

}  // namespace fb
