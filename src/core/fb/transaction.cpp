/*
 * Wraps one Firebird transaction of a connection. start opens it as a snapshot (concurrency),
 * no-wait, read-write transaction, and does nothing when one is already running. commit and
 * rollback end it and clear the handle, so calling either again, or the destructor's rollback,
 * does nothing. handle() gives statements the raw interface and throws Error when none is running.
 * Every engine call goes through call with a throwing status wrapper.
 */
#include "core/fb/transaction.h"

#include "core/fb/client.h"
#include "core/fb/connection.h"
#include "core/fb/error.h"
#include "core/fb/handles.h"

namespace fb {

using Firebird::ThrowStatusWrapper;

Transaction::~Transaction() {
    try {
        // Any transaction still open here is rolled back; an Error from that is swallowed because
        // a destructor must not throw.
        rollback();
    } catch (const Error&) {
        // Ending without commit discards the work either way.
    }
}

void Transaction::start() {
    if (transaction_ != nullptr) {
        return;
    }
    if (!connection_.isConnected()) {
        throw Error(QStringLiteral("Нет соединения с базой данных."));
    }
    call([&](ThrowStatusWrapper& status) {
        const Disposed<Firebird::IXpbBuilder> tpb(
            util()->getXpbBuilder(&status, Firebird::IXpbBuilder::TPB, nullptr, 0));
        tpb->insertTag(&status, isc_tpb_concurrency);
        tpb->insertTag(&status, isc_tpb_nowait);
        tpb->insertTag(&status, isc_tpb_write);
        transaction_ = connection_.handle()->startTransaction(
            &status, tpb->getBufferLength(&status), tpb->getBuffer(&status));
    });
}

void Transaction::commit() {
    if (transaction_ == nullptr) {
        return;
    }
    call([&](ThrowStatusWrapper& status) { transaction_->commit(&status); });
    // Cleared only after a successful commit, so a failed commit leaves the transaction in place
    // for rollback.
    transaction_ = nullptr;
}

void Transaction::rollback() {
    if (transaction_ == nullptr) {
        return;
    }
    Firebird::ITransaction* transaction = transaction_;
    // Cleared before the call, so a failed rollback is not tried again by the destructor; the
    // interface is released and the error rethrown.
    transaction_ = nullptr;
    try {
        call([&](ThrowStatusWrapper& status) { transaction->rollback(&status); });
    } catch (const Error&) {
        transaction->release();
        throw;
    }
}

Firebird::ITransaction* Transaction::handle() const {
    if (transaction_ == nullptr) {
        throw Error(QStringLiteral("Транзакция не начата."));
    }
    return transaction_;
}

}  // namespace fb
