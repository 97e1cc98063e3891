/*
 * Turns a server error into a DatabaseFailure and a Russian headline a user can act on. Known
 * server codes are tested in a fixed priority. SQLSTATE is consulted only when the error has codes
 * but none of them is known. Headlines and messages join that wording with the server's own text.
 * A function-local hash of field captions, keyed by upper-cased TABLE.COLUMN, lets the
 * required-value headline name a column the way the window labels it.
 */
#include "core/database_error.h"

#include <ibase.h>
#include <QHash>
#include <QRegularExpression>
#include <initializer_list>

#include "core/fb/error.h"

namespace zel {
namespace {

// False for an empty list, or when the error carries none of the codes.
bool hasAny(const fb::Error& error, std::initializer_list<qint64> codes) {
    for (const qint64 code : codes) {
        if (error.hasCode(code)) {
            return true;
        }
    }
    return false;
}

// The server marks an empty value so in its validation message.
const QString kNullValue = QStringLiteral("*** null ***");

// Needs both a validation code and the server's null marker among the quoted parts. A validation
// failure on a non-empty value falls through to OutOfRange.
bool isMissingValue(const fb::Error& error) {
    return (error.hasCode(isc_not_valid) || error.hasCode(isc_not_valid_for)) &&
           error.quoted().contains(kNullValue);
}

// The first group that matches wins, so order decides ties. An error carrying a network code and a
// conflict code reads as ConnectionLost. A generic I/O error counts as DatabaseGone unless it also
// carries the create-error code.
DatabaseFailure fromCodes(const fb::Error& error) {
    if (hasAny(error, {isc_network_error, isc_net_read_err, isc_net_write_err, isc_conn_lost,
                       isc_lost_db_connection, isc_shutdown, isc_shutinprog, isc_att_shutdown,
                       isc_unavailable, isc_net_connect_err, isc_net_server_shutdown,
                       isc_bad_db_handle})) {
        return DatabaseFailure::ConnectionLost;
    }
    if (hasAny(error, {isc_io_open_err, isc_io_read_err, isc_io_access_err, isc_io_write_err}) ||
        (error.hasCode(isc_io_error) && !error.hasCode(isc_io_create_err))) {
        return DatabaseFailure::DatabaseGone;
    }
    // A conflict with a transaction that still runs reads "lock conflict" first.
    if (hasAny(error, {isc_lock_conflict, isc_lock_timeout})) {
        return DatabaseFailure::LockConflict;
    }
    // Checked after the lock codes, so an error with both reads as LockConflict.
    if (hasAny(error, {isc_update_conflict, isc_deadlock})) {
        return DatabaseFailure::UpdateConflict;
    }
    // Must come before the OutOfRange test, which shares the two validation codes.
    if (isMissingValue(error)) {
        return DatabaseFailure::RequiredValue;
    }
    if (error.hasCode(isc_string_truncation)) {
        return DatabaseFailure::ValueTooLong;
    }
    if (hasAny(error, {isc_numeric_out_of_range, isc_arith_except, isc_not_valid, isc_not_valid_for,
                       isc_check_constraint})) {
        return DatabaseFailure::OutOfRange;
    }
    if (error.hasCode(isc_foreign_key_references_present)) {
        return DatabaseFailure::StillReferenced;
    }
    if (error.hasCode(isc_foreign_key)) {
        // Without the detail line the direction is unknown; a missing parent is the
        // case a user meets when another seat deleted it.
        return DatabaseFailure::MissingParent;
    }
    if (hasAny(error, {isc_unique_key_violation, isc_no_dup})) {
        return DatabaseFailure::Duplicate;
    }
    return DatabaseFailure::Unknown;
}

// Standard SQLSTATE values: 40001 is a serialization failure, class 08 covers connection
// exceptions, 22001 is string truncation and 22003 is a numeric value out of range.
DatabaseFailure fromSqlState(const QString& state) {
    if (state == QLatin1String("40001")) {
        return DatabaseFailure::UpdateConflict;
    }
    if (state.startsWith(QLatin1String("08"))) {
        return DatabaseFailure::ConnectionLost;
    }
    if (state == QLatin1String("22001")) {
        return DatabaseFailure::ValueTooLong;
    }
    if (state == QLatin1String("22003")) {
        return DatabaseFailure::OutOfRange;
    }
    return DatabaseFailure::Unknown;
}

// The table and the column of a validation message: "TIPMATERIALS"."NAME".
std::pair<QString, QString> quotedColumn(const fb::Error& error) {
    // Compiled once and kept static. Quotes are optional, so both "TIPMATERIALS"."NAME" and
    // TIPMATERIALS.NAME give TIPMATERIALS and NAME. The first quoted part that matches is used;
    // with no match both strings are empty.
    static const QRegularExpression pattern(QStringLiteral(R"re(^"?([^".]+)"?\."?([^"]+)"?$)re"));
    for (const QString& text : error.quoted()) {
        const QRegularExpressionMatch match = pattern.match(text);
        if (match.hasMatch()) {
            return {match.captured(1), match.captured(2)};
        }
    }
    return {};
}

// Falls back step by step: the recorded caption, then the raw column and table names, then a
// headline naming no field.
QString requiredValueHeadline(const fb::Error& error) {
    const auto [table, column] = quotedColumn(error);
    const QString caption = fieldCaption(table, column);
    if (!caption.isEmpty()) {
        return QStringLiteral("Не заполнено поле «%1». Заполните его и сохраните снова.")
            .arg(caption);
    }
    if (!column.isEmpty()) {
        return QStringLiteral(
                   "Не заполнено обязательное поле %1 (таблица %2). Заполните его и сохраните "
                   "снова.")
            .arg(column, table);
    }
    return QStringLiteral("Не заполнено обязательное поле. Заполните его и сохраните снова.");
}

// Created on first use and shared by all windows of the program.
QHash<QString, QString>& captions() {
    static QHash<QString, QString> table;
    return table;
}

// Upper-casing makes lookups ignore case: ("tipmaterials", "Name") gives "TIPMATERIALS.NAME".
QString captionKey(const QString& table, const QString& column) {
    return table.toUpper() + u'.' + column.toUpper();
}

}  // namespace

DatabaseFailure classifyDatabaseError(const fb::Error& error) {
    const DatabaseFailure byCodes = fromCodes(error);
    // An error with no codes at all stays Unknown rather than being read from its SQLSTATE.
    return byCodes != DatabaseFailure::Unknown || error.codes().isEmpty()
               ? byCodes
               : fromSqlState(error.sqlState());
}

bool isWriteConflict(const fb::Error& error) {
    const DatabaseFailure failure = classifyDatabaseError(error);
    return failure == DatabaseFailure::UpdateConflict || failure == DatabaseFailure::LockConflict;
}

QString databaseErrorHeadline(const fb::Error& error) {
    switch (classifyDatabaseError(error)) {
        case DatabaseFailure::UpdateConflict:
            return QStringLiteral(
                "Запись изменена или удалена другим пользователем. Нажмите F5, чтобы увидеть "
                "его изменения, и повторите.");
        case DatabaseFailure::LockConflict:
            return QStringLiteral(
                "Запись сейчас изменяет другой пользователь, и она занята до тех пор, пока он "
                "не сохранит работу. Повторите позже: нажмите F5 и внесите изменение снова.");
        case DatabaseFailure::RequiredValue:
            return requiredValueHeadline(error);
        case DatabaseFailure::ValueTooLong:
            return QStringLiteral(
                "Текст длиннее, чем вмещает поле. Сократите его и сохраните снова.");
        case DatabaseFailure::OutOfRange:
            return QStringLiteral(
                "Значение вне допустимых пределов поля. Исправьте его и сохраните снова.");
        case DatabaseFailure::StillReferenced:
            return QStringLiteral(
                "Запись нельзя удалить: на неё ссылаются другие записи. Сначала удалите или "
                "измените их.");
        case DatabaseFailure::MissingParent:
            return QStringLiteral(
                "Запись, на которую ссылается эта, удалена другим пользователем. Нажмите F5 и "
                "выберите другую.");
        case DatabaseFailure::Duplicate:
            return QStringLiteral(
                "Такая запись уже есть: значение должно быть единственным. Измените его и "
                "сохраните снова.");
        case DatabaseFailure::ConnectionLost:
            return QStringLiteral(
                "Нет связи с базой данных: сервер остановлен или связь прервана. Изменения "
                "после последнего обновления не сохранены; перезапустите программу, когда "
                "связь восстановится.");
        case DatabaseFailure::DatabaseGone:
            return QStringLiteral(
                "Файл базы данных не открывается: его удалили, переместили или к нему нет "
                "доступа. Обратитесь к администратору.");
        case DatabaseFailure::Unknown:
            break;
    }
    // Unknown yields an empty string, which databaseErrorMessage takes as the sign to show the
    // server's text alone.
    return QString();
}

QString databaseErrorMessage(const fb::Error& error) {
    const QString headline = databaseErrorHeadline(error);
    // The headline comes first for the user; the server's text follows after a blank line.
    return headline.isEmpty() ? error.text() : headline + QStringLiteral("\n\n") + error.text();
}

QString conflictReloadedMessage(const fb::Error& error) {
    return QStringLiteral(
               "Запись изменена или удалена другим пользователем. Окно показывает то, что он "
               "сохранил: внесите свои изменения снова и сохраните.\n\n") +
           error.text();
}

QString rowHeldMessage(const fb::Error& error) {
    return QStringLiteral(
               "Запись сейчас изменяет другой пользователь: пока он не сохранит или не "
               "отменит свою работу, записать её нельзя. Ваши изменения остались в окне — "
               "сохраните их ещё раз чуть позже.\n\n") +
           error.text();
}

QString deleteRefusedMessage(const fb::Error& error, bool held) {
    const QString headline =
        held ? QStringLiteral(
                   "Запись сейчас изменяет другой пользователь: пока он не сохранит или не "
                   "отменит свою работу, удалить её нельзя. Удалите её ещё раз чуть позже.")
             : QStringLiteral(
                   "Запись изменена другим пользователем, и она не удалена. Список показывает то, "
                   "что он сохранил: если запись всё же не нужна, удалите её ещё раз.");
    return headline + QStringLiteral("\n\n") + error.text();
}

void setFieldCaption(const QString& table, const QString& column, const QString& caption) {
    const QString key = captionKey(table, column);
    // An empty caption removes the entry, so fieldCaption returns empty again.
    if (caption.isEmpty()) {
        captions().remove(key);
    } else {
        captions().insert(key, caption);
    }
}

QString fieldCaption(const QString& table, const QString& column) {
    // QHash::value gives an empty QString for a key that was never recorded.
    return captions().value(captionKey(table, column));
}

}  // namespace zel
