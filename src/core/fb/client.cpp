#include "core/fb/client.h"

#include <ibase.h>
#include <QString>
#include <QStringDecoder>
#include <array>
#include <cstring>

#include "core/codepage.h"
#include "core/fb/engine_config.h"
#include "core/fb/error.h"
#include "core/fb/local_time.h"

namespace fb {
namespace {

// The server's messages quote names in UTF-8 and values in the connection's WIN1251.
QString messageText(const char* bytes) {
    const auto size = static_cast<qsizetype>(std::strlen(bytes));
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(QByteArrayView(bytes, size));
    return utf8.hasError() ? zel::decodeCp1251(bytes, size) : text;
}

// The codes, the quoted texts and the SQLSTATE of a status vector, which runs as pairs of
// an argument kind and its value up to isc_arg_end.
struct StatusParts {
    QVector<qint64> codes;
    QStringList quoted;
    QString sqlState;
};

StatusParts statusParts(const intptr_t* vector) {
    StatusParts parts;
    if (vector == nullptr) {
        return parts;
    }
    for (const intptr_t* item = vector; *item != isc_arg_end;) {
        const intptr_t kind = *item++;
        switch (kind) {
            case isc_arg_gds:
                parts.codes.append(static_cast<qint64>(*item++));
                break;
            case isc_arg_string:
            case isc_arg_interpreted:
                parts.quoted.append(messageText(reinterpret_cast<const char*>(*item++)));
                break;
            case isc_arg_sql_state:
                parts.sqlState = QString::fromLatin1(reinterpret_cast<const char*>(*item++));
                break;
            case isc_arg_cstring: {
                const auto length = static_cast<qsizetype>(*item++);
                const auto* text = reinterpret_cast<const char*>(*item++);
                parts.quoted.append(QString::fromUtf8(text, length));
                break;
            }
            default:
                ++item;  // a number or a warning's code: nothing to keep
                break;
        }
    }
    return parts;
}

}  // namespace

Firebird::IMaster* master() {
    // The engine reads its configuration at the first call; the shared mode is set before.
    static Firebird::IMaster* const instance = [] {
        useSharedEngineConfig();
        settleLocalTimeZone();
        return Firebird::fb_get_master_interface();
    }();
    return instance;
}

Firebird::IUtil* util() {
    return master()->getUtilInterface();
}

Firebird::IProvider* provider() {
    static Firebird::IProvider* const instance = master()->getDispatcher();
    return instance;
}

void throwError(Firebird::IStatus* failed) {
    std::array<char, 4096> text{};
    util()->formatStatus(text.data(), static_cast<unsigned>(text.size() - 1), failed);
    StatusParts parts = statusParts(failed->getErrors());
    if (parts.sqlState.isEmpty() && failed->getErrors() != nullptr) {
        std::array<char, 6> state{};
        fb_sqlstate(state.data(), failed->getErrors());
        parts.sqlState = QString::fromLatin1(state.data());
    }
    throw Error(messageText(text.data()).trimmed(), std::move(parts.codes), std::move(parts.quoted),
                std::move(parts.sqlState));
}

Status::Status() : status_(master()->getStatus()), wrapper_(status_.get()) {}

}  // namespace fb
