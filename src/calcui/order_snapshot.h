#pragma once

#include <QString>
#include <QVariant>
#include <QVector>

namespace fb {
class Transaction;
}

namespace calcui {

// The stored rows of one order that the calculation wizard changes: the order row (its
// family and totals), its print parts with their make-ready items and its pre-press and
// post-press works. Taken when the wizard opens, put back when it is left by "Отмена",
// because each step commits what it posted when it closes.
class OrderSnapshot {
  public:
    // Reads the rows of order `kod` in the running transaction.
    static OrderSnapshot take(fb::Transaction& transaction, const QVariant& kod);

    bool isEmpty() const { return !kod_.isValid(); }

    // Writes the rows back as they were read: the order row's columns, and the print
    // parts, make-ready items and works under their own keys, after deleting what the
    // order holds now. Run it as one write, so that a failure leaves nothing half done.
    void restore(fb::Transaction& transaction) const;

  private:
    struct Rows {
        QString table;
        QVector<QVector<QVariant>> rows;  // every column of the table, in schema order
    };

    QVariant kod_;
    QVector<QVariant> order_;
    Rows printParts_;
    Rows makeReadyItems_;
    Rows works_;
};

}  // namespace calcui
