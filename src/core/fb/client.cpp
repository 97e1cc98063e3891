#include "core/fb/client.h"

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
    throw Error(messageText(text.data()).trimmed());
}

Status::Status() : status_(master()->getStatus()), wrapper_(status_.get()) {}

}  // namespace fb
