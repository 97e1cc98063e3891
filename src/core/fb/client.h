#pragma once

#include <firebird/Interface.h>

#include <utility>

#include "core/fb/handles.h"

namespace fb {

// The process-wide entry points of the Firebird client library.
Firebird::IMaster* master();
Firebird::IUtil* util();
Firebird::IProvider* provider();

// Throws fb::Error carrying the server's formatted text of a failed call.
[[noreturn]] void throwError(Firebird::IStatus* failed);

// A throwing status of the client library, made once and used for many calls (a statement
// keeps one for all its rows).
class Status {
  public:
    Status();
    Status(const Status&) = delete;
    Status& operator=(const Status&) = delete;

    // Runs calls into the client library and turns any failure into fb::Error.
    template <typename Body>
    decltype(auto) run(Body&& body) {
        try {
            return std::forward<Body>(body)(wrapper_);
        } catch (const Firebird::FbException& e) {
            throwError(e.getStatus());
        }
    }

  private:
    Disposed<Firebird::IStatus> status_;
    Firebird::ThrowStatusWrapper wrapper_;
};

// Runs a call into the client library with a fresh throwing status.
template <typename Body>
void call(Body&& body) {
    Status status;
    status.run(std::forward<Body>(body));
}

}  // namespace fb
