#pragma once

#include <memory>

namespace fb {

// Owners of objects of the client library, so that a call that throws half-way cannot leak
// what was obtained before it.

// Parameter-block builders and statuses are given back with dispose().
struct DisposeObject {
    template <typename T>
    void operator()(T* object) const {
        object->dispose();
    }
};
template <typename T>
using Disposed = std::unique_ptr<T, DisposeObject>;

// Statements, their metadata, cursors, blobs and transactions are given back with
// release(). A successful close(), free(), commit(), rollback() or detach() gives the
// object back by itself: the owner then only lets go of the pointer (handedBack).
struct ReleaseObject {
    template <typename T>
    void operator()(T* object) const {
        object->release();
    }
};
template <typename T>
using Released = std::unique_ptr<T, ReleaseObject>;

// Forgets an object that has already given itself back.
template <typename T>
void handedBack(Released<T>& owner) {
    static_cast<void>(owner.release());
}

}  // namespace fb
