#pragma once

#include <QString>

namespace fb {
class Error;
}

namespace zel {

// What went wrong in a database call, in the terms a user can act on.
enum class DatabaseFailure {
    Unknown,          // nothing to add to the server's own text
    UpdateConflict,   // another seat changed or deleted the row since this one read it
    LockConflict,     // another seat holds the row (or the table) and does not let go
    RequiredValue,    // a column that must have a value was left empty
    ValueTooLong,     // a text longer than its column
    OutOfRange,       // a number outside what its column holds, or a value its domain refuses
    StillReferenced,  // a row other rows point to cannot be deleted
    MissingParent,    // a row points to one that is not there (deleted by another seat)
    Duplicate,        // a key or a unique value that another row has already
    ConnectionLost,   // the server stopped or the network went down
    DatabaseGone,     // the database file cannot be opened or read
};

// Reads the failure from the server's error codes, and from the SQLSTATE where the codes
// say nothing known. Failures this program found itself (their texts are already the
// users' words) are Unknown.
DatabaseFailure classifyDatabaseError(const fb::Error& error);

// The failures after which the user may simply repeat the change on fresh data.
bool isWriteConflict(const fb::Error& error);

// The Russian line saying what happened and what to do; empty for an Unknown failure.
QString databaseErrorHeadline(const fb::Error& error);

// The message of the standard error box: the headline, then a blank line and the
// server's own text for the administrator; for an Unknown failure the server's text
// alone.
QString databaseErrorMessage(const fb::Error& error);

// The message after a write conflict in an editing window that then reads its row
// afresh: the window shows what the other seat stored and the change can be made again;
// the server's text follows.
QString conflictReloadedMessage(const fb::Error& error);
// The message when the other seat still holds the row and has stored nothing: the
// user's values stay in the window, to be saved once it lets go.
QString rowHeldMessage(const fb::Error& error);
// The message when a deletion was refused because another seat changed the row (the list
// now shows its values) or, when `held`, still holds it; the server's text follows.
QString deleteRefusedMessage(const fb::Error& error, bool held);

// The caption a window shows for a column ("Наименование" for TIPMATERIALS.NAME), so that
// a missing value is named as the user knows it. Windows record their captions here as
// they build their forms; a later caption of the same column replaces an earlier one.
// Names are compared without regard to case; an empty caption removes the entry.
void setFieldCaption(const QString& table, const QString& column, const QString& caption);
// The recorded caption, or an empty string.
QString fieldCaption(const QString& table, const QString& column);

}  // namespace zel
