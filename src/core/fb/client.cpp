#include "core/fb/client.h"

#include <QString>
#include <array>

#include "core/fb/engine_config.h"
#include "core/fb/error.h"
#include "core/fb/handles.h"

namespace fb {

Firebird::IMaster* master() {
    // The engine reads its configuration at the first call; the shared mode is set before.
    static Firebird::IMaster* const instance = [] {
        useSharedEngineConfig();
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

void call(const std::function<void(Firebird::ThrowStatusWrapper&)>& body) {
    const Disposed<Firebird::IStatus> rawStatus(master()->getStatus());
    Firebird::ThrowStatusWrapper status(rawStatus.get());
    try {
        body(status);
    } catch (const Firebird::FbException& e) {
        std::array<char, 4096> text{};
        util()->formatStatus(text.data(), static_cast<unsigned>(text.size()), e.getStatus());
        throw Error(QString::fromUtf8(text.data()).trimmed());
    }
}

}  // namespace fb
