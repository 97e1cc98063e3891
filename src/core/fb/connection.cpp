#include "core/fb/connection.h"

#include <langinfo.h>

#include <array>
#include <clocale>
#include <cstring>

#include "core/fb/client.h"
#include "core/fb/error.h"
#include "core/fb/handles.h"

namespace fb {
namespace {

using Firebird::IXpbBuilder;
using Firebird::ThrowStatusWrapper;

// The client and the engine turn a file name into the bytes on disk through the
// character set of the process's LC_CTYPE; Qt always writes file names in UTF-8. Under a
// locale that is not UTF-8 ("C", or one not installed) a Cyrillic path could not be
// converted, or would name another file: the programs' LC_CTYPE is made UTF-8 before the
// first attachment.
void useUtf8FileNames() {
    static const bool done = [] {
        const char* codeset = nl_langinfo(CODESET);
        if (codeset == nullptr || std::strcmp(codeset, "UTF-8") != 0) {
            std::setlocale(LC_CTYPE, "C.UTF-8");
        }
        return true;
    }();
    (void)done;
}

Disposed<IXpbBuilder> newDpb(ThrowStatusWrapper& status) {
    useUtf8FileNames();
    Disposed<IXpbBuilder> dpb(util()->getXpbBuilder(&status, IXpbBuilder::DPB, nullptr, 0));
    dpb->insertString(&status, isc_dpb_user_name, kUser);
    dpb->insertString(&status, isc_dpb_password, kPassword);
    // Text travels in the database's own code page: one byte a letter and no conversion on
    // the server; the statements convert it with the programs' own table.
    dpb->insertString(&status, isc_dpb_lc_ctype, "WIN1251");
    // The file name is passed as UTF-8 and said to be so: otherwise the client converts
    // it from the process's locale, and a Cyrillic path fails under a "C" locale.
    dpb->insertTag(&status, isc_dpb_utf8_filename);
    return dpb;
}

}  // namespace

Connection::~Connection() {
    try {
        detach();
    } catch (const Error&) {
        // The attachment is gone with the process anyway; nothing to report here.
    }
}

void Connection::attach(const QString& connectionString) {
    detach();
    const QByteArray name = connectionString.toUtf8();
    call([&](ThrowStatusWrapper& status) {
        const Disposed<IXpbBuilder> dpb = newDpb(status);
        attachment_ = provider()->attachDatabase(
            &status, name.constData(), dpb->getBufferLength(&status), dpb->getBuffer(&status));
    });
    connectionString_ = connectionString;
    ensureDialectOne();
}

void Connection::create(const QString& connectionString) {
    detach();
    const QByteArray name = connectionString.toUtf8();
    call([&](ThrowStatusWrapper& status) {
        const Disposed<IXpbBuilder> dpb = newDpb(status);
        dpb->insertInt(&status, isc_dpb_sql_dialect, kSqlDialect);
        dpb->insertString(&status, isc_dpb_set_db_charset, "WIN1251");
        attachment_ = provider()->createDatabase(
            &status, name.constData(), dpb->getBufferLength(&status), dpb->getBuffer(&status));
    });
    connectionString_ = connectionString;
    ensureDialectOne();
}

void Connection::ensureDialectOne() {
    const int dialect = sqlDialect();
    if (dialect != kSqlDialect) {
        detach();
        throw UnusableDatabase(
            QStringLiteral("База данных %1 создана с диалектом SQL %2; программа "
                           "работает только с базами диалекта 1.")
                .arg(connectionString_)
                .arg(dialect));
    }
}

void Connection::detach() {
    if (attachment_ == nullptr) {
        return;
    }
    Firebird::IAttachment* attachment = attachment_;
    attachment_ = nullptr;
    try {
        call([&](ThrowStatusWrapper& status) { attachment->detach(&status); });
    } catch (const Error&) {
        attachment->release();
        throw;
    }
}

void Connection::dropDatabase() {
    if (attachment_ == nullptr) {
        return;
    }
    call([&](ThrowStatusWrapper& status) { attachment_->dropDatabase(&status); });
    attachment_ = nullptr;
}

int Connection::sqlDialect() const {
    if (attachment_ == nullptr) {
        throw Error(QStringLiteral("Нет соединения с базой данных."));
    }
    const std::array<unsigned char, 1> items = {isc_info_db_sql_dialect};
    std::array<unsigned char, 16> answer{};
    call([&](ThrowStatusWrapper& status) {
        attachment_->getInfo(&status, static_cast<unsigned>(items.size()), items.data(),
                             static_cast<unsigned>(answer.size()), answer.data());
    });
    // Answer: item code, two-byte little-endian length, value.
    if (answer[0] != isc_info_db_sql_dialect) {
        throw Error(QStringLiteral("Сервер не сообщил диалект SQL базы данных."));
    }
    const int length = answer[1] | (answer[2] << 8);
    int value = 0;
    for (int i = length - 1; i >= 0; --i) {
        value = (value << 8) | answer[3 + i];
    }
    return value;
}

}  // namespace fb
