/*
 * Wraps one prepared Firebird statement. The constructor rewrites named parameters into positional
 * places, prepares the text, and reads both message layouts into Field records and Column
 * descriptions. Before each execute or open, encodeParameters turns the stored QVariant values
 * into a fresh input message, creating blobs only after every other value has fitted. execute or
 * fetch then fill the output buffer, which decodeRow turns into row_. One Status object serves
 * every call, and execute and open first close any cursor left open.
 */
#include "core/fb/statement.h"

#include <QDateTime>
#include <cmath>
#include <cstring>
#include <limits>
#include <utility>

#include "core/codepage.h"
#include "core/fb/client.h"
#include "core/fb/connection.h"
#include "core/fb/error.h"
#include "core/fb/local_time.h"
#include "core/fb/named_parameters.h"
#include "core/fb/transaction.h"

namespace fb {
namespace {

using Firebird::IMessageMetadata;
using Firebird::ThrowStatusWrapper;

// Firebird's SQL type codes carry the "nullable" flag in bit 0.
unsigned baseType(unsigned sqlType) {
    // Clearing bit 0 makes a type's nullable and non-nullable codes equal, so every switch on the
    // type needs one case per type.
    return sqlType & ~1u;
}

FieldType fieldTypeOf(unsigned sqlType, int scale) {
    // A negative scale means the integer stores decimals, so every integer type with a negative
    // scale is shown as Double. An unknown type throws, which makes the constructor fail for such
    // a column.
    switch (baseType(sqlType)) {
        case SQL_SHORT:
            return scale < 0 ? FieldType::Double : FieldType::SmallInt;
        case SQL_LONG:
            return scale < 0 ? FieldType::Double : FieldType::Integer;
        case SQL_INT64:
            return scale < 0 ? FieldType::Double : FieldType::BigInt;
        case SQL_FLOAT:
        case SQL_DOUBLE:
        case SQL_D_FLOAT:
            return FieldType::Double;
        case SQL_TIMESTAMP:
            return FieldType::Timestamp;
        case SQL_TYPE_DATE:
            return FieldType::Date;
        case SQL_TYPE_TIME:
            return FieldType::Time;
        case SQL_TEXT:
        case SQL_VARYING:
            return FieldType::Text;
        case SQL_BLOB:
            return FieldType::Blob;
        case SQL_BOOLEAN:
            return FieldType::Boolean;
        default:
            throw Error(QStringLiteral("Неподдерживаемый тип поля (код %1).").arg(sqlType));
    }
}

double powerOfTen(int exponent) {
    return std::pow(10.0, exponent);
}

std::vector<std::uint64_t> alignedBuffer(unsigned length) {
    // Rounds the byte length up to whole 8-byte words and adds one spare word, all zeroed. The
    // uint64 elements keep the start 8-byte aligned for doubles and 64-bit integers. Example: 13
    // bytes give (13+7)/8+1 = 3 words.
    return std::vector<std::uint64_t>((length + 7) / 8 + 1, 0);
}

template <typename T>
T readAs(const unsigned char* place) {
    // memcpy reads a value at any offset of the byte buffer without alignment or aliasing trouble,
    // which a pointer cast would not.
    T value;
    std::memcpy(&value, place, sizeof value);
    return value;
}

template <typename T>
void writeAs(unsigned char* place, T value) {
    std::memcpy(place, &value, sizeof value);
}

QDateTime toDateTime(const QVariant& value, const QString& name) {
    // A QDateTime is taken as it is and a QDate as its midnight. Any other value is trimmed text,
    // tried against ISO formats and then dotted day-first formats, each with seconds, then
    // minutes, then no time; the first format that parses wins.
    if (value.typeId() == QMetaType::QDateTime) {
        return value.toDateTime();
    }
    if (value.typeId() == QMetaType::QDate) {
        return QDateTime(value.toDate(), QTime(0, 0));
    }
    const QString text = value.toString().trimmed();
    for (const char* format : {"yyyy-MM-dd HH:mm:ss", "yyyy-MM-dd HH:mm", "yyyy-MM-dd",
                               "dd.MM.yyyy HH:mm:ss", "dd.MM.yyyy HH:mm", "dd.MM.yyyy"}) {
        const QDateTime parsed = QDateTime::fromString(text, QString::fromLatin1(format));
        if (parsed.isValid()) {
            return parsed;
        }
    }
    throw Error(QStringLiteral("Значение \"%1\" параметра %2 не является датой.").arg(text, name));
}

double toNumber(const QVariant& value, const QString& name) {
    // Text is trimmed and a decimal comma becomes a point before parsing, so "12,5" gives 12.5.
    // Other types use QVariant's own conversion and throw when it fails.
    if (value.typeId() == QMetaType::QString) {
        bool ok = false;
        const double number =
            value.toString().trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
        if (!ok) {
            throw Error(QStringLiteral("Значение \"%1\" параметра %2 не является числом.")
                            .arg(value.toString(), name));
        }
        return number;
    }
    bool ok = false;
    const double number = value.toDouble(&ok);
    if (!ok) {
        throw Error(QStringLiteral("Значение параметра %1 не является числом.").arg(name));
    }
    return number;
}

QString toText(const QVariant& value) {
    // Doubles keep 17 significant digits, so the text parses back to the same double. Date-times
    // use the ISO form that toDateTime accepts first.
    if (value.typeId() == QMetaType::Double) {
        return QString::number(value.toDouble(), 'g', 17);
    }
    if (value.typeId() == QMetaType::QDateTime) {
        return value.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    }
    return value.toString();
}

// A text parameter left empty is stored as null in the numeric and date columns.
bool isEmptyText(const QVariant& value) {
    return value.typeId() == QMetaType::QString && value.toString().trimmed().isEmpty();
}

QString numberText(double number) {
    // Fifteen significant digits in messages show 0.1 as 0.1 rather than its binary tail.
    return QString::number(number, 'g', 15);
}

[[noreturn]] void refuseNonFinite(double number, const QString& name) {
    throw Error(QStringLiteral("Значение %1 не помещается в поле %2: нужно конечное число.")
                    .arg(numberText(number), name));
}

[[noreturn]] void refuseOutOfRange(double number, const QString& name, const QString& lowest,
                                   const QString& highest) {
    throw Error(QStringLiteral("Значение %1 не помещается в поле %2 (от %3 до %4).")
                    .arg(numberText(number), name, lowest, highest));
}

double finiteNumber(double number, const QString& name) {
    // Infinity and NaN are refused for every numeric column, double ones included, before any
    // range check.
    if (!std::isfinite(number)) {
        refuseNonFinite(number, name);
    }
    return number;
}

float singlePrecision(double number, const QString& name) {
    constexpr double kHighest = std::numeric_limits<float>::max();
    // Values beyond float's largest finite magnitude are refused rather than becoming infinity;
    // smaller ones are only rounded to float precision.
    if (std::fabs(finiteNumber(number, name)) > kHighest) {
        refuseOutOfRange(number, name, numberText(-kHighest), numberText(kHighest));
    }
    return static_cast<float>(number);
}

// A stored integer of a column with `scale` decimals as the user reads it.
QString scaledText(qint64 raw, int scale) {
    // Example: raw -5 with scale -2. The sign is removed ("5"), the digits are padded to
    // decimals+1 ("005") so one digit stays before the point, the point is inserted ("0.05"), and
    // the sign is restored ("-0.05").
    QString digits = QString::number(raw);
    if (scale >= 0) {
        return digits;
    }
    const bool negative = digits.startsWith(QLatin1Char('-'));
    if (negative) {
        digits.remove(0, 1);
    }
    const int decimals = -scale;
    digits = digits.rightJustified(decimals + 1, QLatin1Char('0'));
    digits.insert(digits.size() - decimals, QLatin1Char('.'));
    return negative ? QLatin1Char('-') + digits : digits;
}

// An exact number (a whole one, or one with decimals when the scale is negative) as the
// integer the column stores, rounded to the column's decimals; a value outside the
// column's range is refused instead of being wrapped round.
template <typename Int>
Int scaledInteger(double number, int scale, const QString& name) {
    // Example: 1.125 into a column of scale -2 becomes 112.5, and std::round takes it away from
    // zero to 113.
    const double scaled = std::round(finiteNumber(number, name) * powerOfTen(-scale));
    // The lowest value is minus a power of two and the highest one less than the same
    // power: both comparisons are exact in double, even for 64 bits.
    const double lowest = static_cast<double>(std::numeric_limits<Int>::min());
    // -lowest equals max+1, so the second test refuses anything above max. For int16 the stored
    // range is -32768 to 32767; the message shows the limits with the column's decimals, -327.68
    // to 327.67 at scale -2.
    if (scaled < lowest || scaled >= -lowest) {
        refuseOutOfRange(number, name, scaledText(std::numeric_limits<Int>::min(), scale),
                         scaledText(std::numeric_limits<Int>::max(), scale));
    }
    return static_cast<Int>(scaled);
}

constexpr unsigned kOctets = 1;
constexpr unsigned kUnicodeFss = 3;
constexpr unsigned kUtf8 = 4;
constexpr int kTextBlob = 1;

// Text of the Unicode character sets travels as UTF-8; every other text (the database's
// WIN1251, which is also the connection's) as Windows-1251.
bool isUnicode(unsigned charSet) {
    return charSet == kUnicodeFss || charSet == kUtf8;
}

// The most bytes one character takes in a text parameter of the character set: the
// length the server reports is in bytes, one a character in WIN1251.
unsigned bytesPerCharacter(unsigned charSet) {
    switch (charSet) {
        case kUnicodeFss:
            return 3;
        case kUtf8:
            return 4;
        default:
            return 1;
    }
}

// Text in the database's code page; a character the code page lacks is refused by name
// rather than stored as "?".
QByteArray cp1251Bytes(const QString& text, const QString& where) {
    zel::Cp1251Encoding encoded = zel::encodeCp1251Exactly(text);
    if (!encoded.ok()) {
        throw Error(QStringLiteral("Символ «%1» нельзя сохранить в базе данных (%2).")
                        .arg(encoded.refused, where));
    }
    return std::move(encoded.bytes);
}

QString fieldPlace(const QString& name) {
    return QStringLiteral("поле %1").arg(name);
}

QString decodedText(const char* bytes, qsizetype size, unsigned charSet) {
    // Unicode character sets are read as UTF-8 and every other set as Windows-1251, the same split
    // isUnicode makes when values are written.
    return isUnicode(charSet) ? QString::fromUtf8(bytes, size) : zel::decodeCp1251(bytes, size);
}

}  // namespace

// toPositional records one upper-case name per place, so a name used twice takes two value slots.
// The text is prepared inside the transaction when it is running and with no transaction
// otherwise. The server's message comes out of status_->run as an Error.
Statement::Statement(Transaction& transaction, const QString& sql)
    : transaction_(transaction), sql_(sql), status_(std::make_unique<Status>()) {
    const PositionalSql positional = toPositional(sql);
    parameterPlaces_ = positional.names;
    parameterValues_.resize(parameterPlaces_.size());
    // A character of the query text outside the code page fails here, before the server is
    // reached.
    const QByteArray text = cp1251Bytes(positional.sql, QStringLiteral("текст запроса"));
    Firebird::IAttachment* attachment = transaction.connection().handle();
    if (attachment == nullptr) {
        throw Error(QStringLiteral("Нет соединения с базой данных."));
    }
    Firebird::ITransaction* running = transaction.inTransaction() ? transaction.handle() : nullptr;
    status_->run([&](ThrowStatusWrapper& status) {
        statement_.reset(attachment->prepare(&status, running, static_cast<unsigned>(text.size()),
                                             text.constData(), kSqlDialect,
                                             Firebird::IStatement::PREPARE_PREFETCH_METADATA));
    });
    prepareMessages();
}

Statement::~Statement() {
    // The cursor is closed first and the statement freed after; no Error escapes the destructor. A
    // successful free() gives the statement back by itself. After a failed one, statement_ still
    // owns it and its deleter releases it.
    try {
        close();
    } catch (const Error&) {
        // The cursor dies with its statement.
    }
    if (statement_ != nullptr) {
        try {
            status_->run([&](ThrowStatusWrapper& status) { statement_->free(&status); });
            handedBack(statement_);
        } catch (const Error&) {
            // A statement the server could not free is released by its owner.
        }
    }
}

std::vector<Statement::Field> Statement::fieldsOf(IMessageMetadata* meta,
                                                  ThrowStatusWrapper& status) {
    const unsigned count = meta->getCount(&status);
    std::vector<Field> fields(count);
    for (unsigned i = 0; i < count; ++i) {
        Field& field = fields[i];
        field.offset = meta->getOffset(&status, i);
        field.nullOffset = meta->getNullOffset(&status, i);
        field.type = baseType(meta->getType(&status, i));
        field.length = meta->getLength(&status, i);
        field.scale = meta->getScale(&status, i);
        field.factor = powerOfTen(field.scale);
        field.charSet = meta->getCharSet(&status, i);
        field.subType = meta->getSubType(&status, i);
    }
    return fields;
}

void Statement::prepareMessages() {
    // All metadata calls share one status run. Aliases are decoded from Windows-1251, and each
    // column's FieldType comes from its type and scale, so an unsupported output type fails the
    // constructor. row_ gets one slot per column.
    status_->run([&](ThrowStatusWrapper& status) {
        hasCursor_ = (statement_->getFlags(&status) & Firebird::IStatement::FLAG_HAS_CURSOR) != 0;
        inputMeta_.reset(statement_->getInputMetadata(&status));
        outputMeta_.reset(statement_->getOutputMetadata(&status));
        inputFields_ = fieldsOf(inputMeta_.get(), status);
        outputFields_ = fieldsOf(outputMeta_.get(), status);
        columns_.reserve(static_cast<int>(outputFields_.size()));
        for (unsigned i = 0; i < outputFields_.size(); ++i) {
            const Field& field = outputFields_[i];
            const char* alias = outputMeta_->getAlias(&status, i);
            columns_.append(Column{zel::decodeCp1251(alias, qstrlen(alias)),
                                   fieldTypeOf(field.type, field.scale), field.scale});
        }
        inputBuffer_ = alignedBuffer(inputMeta_->getMessageLength(&status));
        outputBuffer_ = alignedBuffer(outputMeta_->getMessageLength(&status));
    });
    row_.resize(columns_.size());
}

QStringList Statement::parameterNames() const {
    // Keeps the first occurrence of each name, so a parameter used in two places is listed once,
    // at its first position.
    QStringList names;
    for (const QString& name : parameterPlaces_) {
        if (!names.contains(name)) {
            names.append(name);
        }
    }
    return names;
}

bool Statement::hasParameter(const QString& name) const {
    // The match ignores case only because the stored places are upper-case and the argument is
    // upper-cased here.
    return parameterPlaces_.contains(name.toUpper());
}

void Statement::setParameter(const QString& name, const QVariant& value) {
    // Every place carrying the name gets the value, so ":KOD" used twice is set by one call. An
    // unknown name changes nothing and throws.
    const QString key = name.toUpper();
    bool found = false;
    for (int i = 0; i < parameterPlaces_.size(); ++i) {
        if (parameterPlaces_.at(i) == key) {
            parameterValues_[i] = value;
            found = true;
        }
    }
    if (!found) {
        throw Error(QStringLiteral("В запросе нет параметра %1.").arg(name));
    }
}

void Statement::clearParameters() {
    // Keeps one slot per place but makes each value invalid, which encodeParameters sends as null.
    parameterValues_.fill(QVariant());
}

int Statement::columnIndex(const QString& name) const {
    // Returns the first alias that matches ignoring case, or -1. With duplicate aliases, only the
    // first column is found by name.
    for (int i = 0; i < columns_.size(); ++i) {
        if (columns_.at(i).name.compare(name, Qt::CaseInsensitive) == 0) {
            return i;
        }
    }
    return -1;
}

void Statement::encodeText(const Field& field, const QString& name, const QVariant& value,
                           unsigned char* place) const {
    // OCTETS fields take a QByteArray's bytes unchanged, Unicode sets take UTF-8, and all others
    // take Windows-1251, refusing characters the code page lacks.
    const QString text = toText(value);
    QByteArray bytes;
    if (field.charSet == kOctets && value.typeId() == QMetaType::QByteArray) {
        bytes = value.toByteArray();
    } else if (isUnicode(field.charSet)) {
        bytes = text.toUtf8();
    } else {
        bytes = cp1251Bytes(text, fieldPlace(name));
    }
    // The limit is checked in characters (the length divided by the set's widest character) and in
    // bytes. A UTF8 field of length 40 holds 10 characters, so 11 ASCII letters are refused
    // although they need only 11 bytes.
    const unsigned characters = field.length / bytesPerCharacter(field.charSet);
    // toUcs4 counts code points, so a character outside the basic plane counts once, not as two
    // UTF-16 units.
    const auto textLength = static_cast<unsigned>(text.toUcs4().size());
    if (textLength > characters || static_cast<unsigned>(bytes.size()) > field.length) {
        throw Error(QStringLiteral("Текст не помещается в поле %1 (длина %2, "
                                   "наибольшая допустимая %3).")
                        .arg(name)
                        .arg(textLength)
                        .arg(characters));
    }
    // VARYING stores a 2-byte length followed by the bytes. CHAR is padded with spaces to its full
    // length, and decodeRow strips them again.
    if (field.type == SQL_VARYING) {
        writeAs<std::uint16_t>(place, static_cast<std::uint16_t>(bytes.size()));
        std::memcpy(place + 2, bytes.constData(), bytes.size());
    } else {
        std::memset(place, ' ', field.length);
        std::memcpy(place, bytes.constData(), bytes.size());
    }
}

// A text blob travels in the connection's code page (the server converts it to the
// column's); other blobs are bytes as they are.
QByteArray Statement::blobBytes(const Field& field, const QString& name,
                                const QVariant& value) const {
    // For a text blob, a QByteArray value is first read as UTF-8. A binary blob takes a
    // QByteArray's bytes unchanged and any other value as UTF-8 text.
    if (field.subType == kTextBlob) {
        const QString text = value.typeId() == QMetaType::QByteArray
                                 ? QString::fromUtf8(value.toByteArray())
                                 : toText(value);
        return cp1251Bytes(text, fieldPlace(name));
    }
    return value.typeId() == QMetaType::QByteArray ? value.toByteArray() : toText(value).toUtf8();
}

std::vector<std::uint64_t> Statement::encodeParameters() {
    // Each run starts from a zeroed buffer the size of the input message, so nothing from an
    // earlier run remains. Fields and parameter places are matched by index; a slot that does not
    // exist reads as an invalid value and so as null.
    std::vector<std::uint64_t> buffer(inputBuffer_.size(), 0);
    auto* base = reinterpret_cast<unsigned char*>(buffer.data());
    // Blobs are created only once every other value is known to fit, so that a refused
    // value leaves nothing behind in the database.
    std::vector<std::pair<unsigned, QByteArray>> blobs;
    for (unsigned i = 0; i < inputFields_.size(); ++i) {
        const Field& field = inputFields_[i];
        const QVariant value = parameterValues_.value(static_cast<int>(i));
        const QString name = parameterPlaces_.value(static_cast<int>(i));
        unsigned char* place = base + field.offset;
        const unsigned type = field.type;
        const bool textual = type == SQL_TEXT || type == SQL_VARYING || type == SQL_BLOB;
        // Null means an invalid or null QVariant, or blank text for a non-text field. Text,
        // varying and blob parameters keep an empty string as a value.
        const bool isNull = !value.isValid() || value.isNull() || (!textual && isEmptyText(value));
        // The null indicator is -1 for null and 0 otherwise; a null field's data area stays zero.
        writeAs<short>(base + field.nullOffset, isNull ? -1 : 0);
        if (isNull) {
            continue;
        }
        switch (type) {
            case SQL_SHORT:
                writeAs(place,
                        scaledInteger<std::int16_t>(toNumber(value, name), field.scale, name));
                break;
            case SQL_LONG:
                writeAs(place,
                        scaledInteger<std::int32_t>(toNumber(value, name), field.scale, name));
                break;
            case SQL_INT64:
                writeAs(place,
                        scaledInteger<std::int64_t>(toNumber(value, name), field.scale, name));
                break;
            case SQL_FLOAT:
                writeAs(place, singlePrecision(toNumber(value, name), name));
                break;
            case SQL_DOUBLE:
            case SQL_D_FLOAT:
                writeAs(place, finiteNumber(toNumber(value, name), name));
                break;
            case SQL_BOOLEAN:
                // toBool gives false for a value it cannot convert, so a boolean parameter never
                // throws here.
                writeAs<unsigned char>(place, value.toBool() ? 1 : 0);
                break;
            case SQL_TIMESTAMP:
            case SQL_TYPE_DATE:
            case SQL_TYPE_TIME: {
                // Dates, times and timestamps all go through a full date-time first. A date column
                // then keeps only the day, and a time column only the time of day.
                const QDateTime moment = toDateTime(value, name);
                if (!moment.date().isValid() || !moment.time().isValid()) {
                    throw Error(
                        QStringLiteral("Значение параметра %1 не является датой.").arg(name));
                }
                const ISC_DATE date = iscDate(moment.date());
                const ISC_TIME time = iscTime(moment.time());
                if (type == SQL_TIMESTAMP) {
                    writeAs<ISC_TIMESTAMP>(place, ISC_TIMESTAMP{date, time});
                } else if (type == SQL_TYPE_DATE) {
                    writeAs<ISC_DATE>(place, date);
                } else {
                    writeAs<ISC_TIME>(place, time);
                }
                break;
            }
            case SQL_TEXT:
            case SQL_VARYING:
                encodeText(field, name, value, place);
                break;
            case SQL_BLOB:
                // Blob bytes are only collected here; the blob itself is written after the loop,
                // once every other value has been accepted.
                blobs.emplace_back(i, blobBytes(field, name, value));
                break;
            default:
                throw Error(QStringLiteral("Неподдерживаемый тип параметра %1.").arg(name));
        }
    }
    if (blobs.empty()) {
        return buffer;
    }
    // Each blob is created in the statement's transaction and its id is written at its field's
    // offset. Data goes in segments of at most 32768 bytes, so 70000 bytes are sent as 32768,
    // 32768 and 4464.
    status_->run([&](ThrowStatusWrapper& status) {
        for (const auto& [i, bytes] : blobs) {
            ISC_QUAD id{};
            Released<Firebird::IBlob> blob(transaction_.connection().handle()->createBlob(
                &status, transaction_.handle(), &id, 0, nullptr));
            constexpr qsizetype kSegment = 32768;
            for (qsizetype at = 0; at < bytes.size(); at += kSegment) {
                const qsizetype size = std::min(kSegment, bytes.size() - at);
                blob->putSegment(&status, static_cast<unsigned>(size), bytes.constData() + at);
            }
            // A successful close gives the blob back by itself. If any call throws, Released
            // releases the blob instead.
            blob->close(&status);
            handedBack(blob);
            writeAs<ISC_QUAD>(base + inputFields_[i].offset, id);
        }
    });
    return buffer;
}

void Statement::execute() {
    // Closes any open cursor, encodes the parameters and runs the statement once. An output
    // message is passed only when the statement has columns, and then its single row is decoded
    // into row_.
    close();
    std::vector<std::uint64_t> input = encodeParameters();
    Firebird::ITransaction* running = transaction_.handle();
    const bool returnsRow = !columns_.isEmpty();
    status_->run([&](ThrowStatusWrapper& status) {
        statement_->execute(&status, running, inputMeta_.get(), input.data(),
                            returnsRow ? outputMeta_.get() : nullptr,
                            returnsRow ? outputBuffer_.data() : nullptr);
    });
    if (returnsRow) {
        decodeRow();
    }
}

void Statement::open() {
    // Opens a cursor in the current transaction; rows arrive only through fetch, so row_ keeps its
    // earlier values until the first fetch.
    close();
    std::vector<std::uint64_t> input = encodeParameters();
    Firebird::ITransaction* running = transaction_.handle();
    status_->run([&](ThrowStatusWrapper& status) {
        cursor_.reset(statement_->openCursor(&status, running, inputMeta_.get(), input.data(),
                                             outputMeta_.get(), 0));
    });
}

bool Statement::fetch() {
    // Returns false when no cursor is open or when fetchNext reports anything but RESULT_OK, the
    // end of the rows included. The cursor stays open until close or the next open.
    if (cursor_ == nullptr) {
        return false;
    }
    const int result = status_->run([&](ThrowStatusWrapper& status) {
        return cursor_->fetchNext(&status, outputBuffer_.data());
    });
    if (result != Firebird::IStatus::RESULT_OK) {
        return false;
    }
    decodeRow();
    return true;
}

void Statement::close() {
    if (cursor_ == nullptr) {
        return;
    }
    // The cursor is moved out first, so cursor_ is null afterwards even when close fails, and a
    // repeated close does nothing.
    Released<Firebird::IResultSet> cursor = std::move(cursor_);
    try {
        status_->run([&](ThrowStatusWrapper& status) { cursor->close(&status); });
        handedBack(cursor);
    } catch (const Error&) {
        // The transaction that owned the cursor has already ended it; the cursor is
        // released with its owner.
    }
}

QVariant Statement::readBlob(const Field& field, const unsigned char* place) {
    // Reads the blob whose id lies at place, in the current transaction, in chunks of at most
    // 32768 bytes. The loop goes on while getSegment reports a full or a partial segment, so a
    // segment longer than the chunk is gathered in pieces. Text blobs are decoded by character
    // set; others return the raw bytes.
    QByteArray bytes;
    status_->run([&](ThrowStatusWrapper& status) {
        ISC_QUAD id = readAs<ISC_QUAD>(place);
        Released<Firebird::IBlob> blob(transaction_.connection().handle()->openBlob(
            &status, transaction_.handle(), &id, 0, nullptr));
        char chunk[32768];
        for (;;) {
            unsigned got = 0;
            const int result = blob->getSegment(&status, sizeof chunk, chunk, &got);
            if (result != Firebird::IStatus::RESULT_OK &&
                result != Firebird::IStatus::RESULT_SEGMENT) {
                break;
            }
            bytes.append(chunk, got);
        }
        blob->close(&status);
        handedBack(blob);
    });
    if (field.subType == kTextBlob) {
        return decodedText(bytes.constData(), bytes.size(), field.charSet);
    }
    return bytes;
}

void Statement::decodeRow() {
    // Rewrites row_ in column order from outputBuffer_, and a nonzero null indicator gives an
    // invalid QVariant. Scaled integers become doubles through factor (raw 12345 at scale -2 gives
    // 123.45); unscaled ones stay int or qlonglong.
    const auto* base = reinterpret_cast<const unsigned char*>(outputBuffer_.data());
    QVariant* values = row_.data();
    for (std::size_t i = 0; i < outputFields_.size(); ++i) {
        const Field& field = outputFields_[i];
        QVariant& value = values[i];
        if (readAs<short>(base + field.nullOffset) != 0) {
            value = QVariant();
            continue;
        }
        const unsigned char* place = base + field.offset;
        switch (field.type) {
            case SQL_SHORT: {
                const auto raw = readAs<std::int16_t>(place);
                value = field.scale < 0 ? QVariant(raw * field.factor) : QVariant(int(raw));
                break;
            }
            case SQL_LONG: {
                const auto raw = readAs<std::int32_t>(place);
                value = field.scale < 0 ? QVariant(raw * field.factor) : QVariant(int(raw));
                break;
            }
            case SQL_INT64: {
                const auto raw = readAs<std::int64_t>(place);
                value = field.scale < 0 ? QVariant(static_cast<double>(raw) * field.factor)
                                        : QVariant(qlonglong(raw));
                break;
            }
            case SQL_FLOAT:
                value = static_cast<double>(readAs<float>(place));
                break;
            case SQL_DOUBLE:
            case SQL_D_FLOAT:
                value = readAs<double>(place);
                break;
            case SQL_BOOLEAN:
                value = readAs<unsigned char>(place) != 0;
                break;
            case SQL_TIMESTAMP:
                value = dateTimeOf(readAs<ISC_TIMESTAMP>(place));
                break;
            case SQL_TYPE_DATE:
                value = dateOf(readAs<ISC_DATE>(place));
                break;
            case SQL_TYPE_TIME:
                value = timeOf(readAs<ISC_TIME>(place));
                break;
            case SQL_VARYING: {
                const auto size = readAs<std::uint16_t>(place);
                value = decodedText(reinterpret_cast<const char*>(place + 2), size, field.charSet);
                break;
            }
            case SQL_TEXT: {
                const char* text = reinterpret_cast<const char*>(place);
                qsizetype size = field.length;
                // Trailing spaces of CHAR values are dropped, so "AB" stored in CHAR(5) reads back
                // as "AB"; VARYING values keep theirs.
                while (size > 0 && text[size - 1] == ' ') {
                    --size;
                }
                value = decodedText(text, size, field.charSet);
                break;
            }
            case SQL_BLOB:
                value = readBlob(field, place);
                break;
            default:
                // Output types outside these cases have already failed in fieldTypeOf at prepare
                // time.
                value = QVariant();
        }
    }
}

qint64 nextGeneratorValue(Transaction& transaction, const QString& generator) {
    // The generator's name goes into the text as given, and gen_id advances the generator by one
    // inside the given transaction. The singleton row's first column holds the new value.
    Statement statement(transaction,
                        QStringLiteral("select gen_id(%1, 1) from rdb$database").arg(generator));
    statement.execute();
    return statement.value(0).toLongLong();
}

}  // namespace fb
