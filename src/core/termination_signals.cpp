#include "core/termination_signals.h"

#include <fcntl.h>
#include <ibase.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <mutex>

namespace zel {
namespace {

std::atomic<int> received{0};
std::array<int, 2> wakePipe{-1, -1};

// Only async-signal-safe work here: remember the signal and write one byte.
void wake() {
    const int savedErrno = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(wakePipe[1], &byte, 1);
    errno = savedErrno;
}

void onSignal(int signal) {
    received.store(signal);
    wake();
}

// The client library turns SIGINT and SIGTERM into a shutdown of every attachment and
// asks its callbacks first; refusing it leaves the ending to the program. Where the
// library's handler took the signal in place of ours, the refusal still wakes the
// program (this runs on the library's own thread, not in a signal handler).
int declineShutdownOnSignal(const int reason, const int /*mask*/, void* /*arg*/) {
    if (reason != fb_shutrsn_signal) {
        return 0;
    }
    int expected = 0;
    received.compare_exchange_strong(expected, SIGTERM);
    wake();
    return 1;
}

void install() {
    if (::pipe2(wakePipe.data(), O_CLOEXEC | O_NONBLOCK) != 0) {
        return;
    }
    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        ::sigaction(signal, &action, nullptr);
    }
    ISC_STATUS_ARRAY status{};
    fb_shutdown_callback(status, declineShutdownOnSignal, fb_shut_confirmation, nullptr);
}

}  // namespace

void catchTerminationSignals() {
    static std::once_flag once;
    std::call_once(once, install);
}

int terminationSignal() {
    return received.load();
}

int terminationWakeDescriptor() {
    return wakePipe[0];
}

void drainTerminationWake() {
    std::array<char, 64> bytes{};
    while (::read(wakePipe[0], bytes.data(), bytes.size()) > 0) {
    }
}

}  // namespace zel
