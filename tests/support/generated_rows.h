#pragma once

#include <QString>

namespace fb {
class Transaction;
}

namespace zel::testing {

// A derived table of one column K holding 1, 2, … `count` (up to 100 000), made in the
// database from five crossed lists of digits, so that a long list is filled by one
// statement: "insert into … select k, … from " + numbersUpTo(n).
QString numbersUpTo(int count);

// `count` current orders, one a second from 2026-01-01 08:00, keys and numbers 1…count,
// of 500 clients, all of the manager with code 2.
void insertOrders(fb::Transaction& transaction, int count);

// `count` receipts of one piece each, a minute apart from 2020-01-01 08:00, of material 1
// of type 1 (the material and its type are the caller's), keys 1…count, the key generator
// set past them.
void insertReceipts(fb::Transaction& transaction, int count);

}  // namespace zel::testing
