#pragma once

#include <QDateTime>
#include <QString>
#include <QVariant>
#include <QVector>
#include <stdexcept>

namespace fb {
class Transaction;
}

// The run lengths an order was priced at side by side, stored with the order (ZAKTIRAZ)
// so that a quote can be printed again as it was given.
namespace zel::records {

// One stored run length, as it was calculated.
struct StoredRun {
    int runLength = 0;        // copies (TIRAZ)
    double price = 0;         // price of the run with VAT, as the order's price (STOIM)
    double pricePerCopy = 0;  // EXEMP
    double costPrice = 0;     // SEBES
    // The press sheet and parent sheet of this run where they differ from the order's
    // ("310х470 из 620х940"); empty where the run is printed as the order is.
    QString sheet;
    QDateTime calculatedAt;  // DATA: date and time of the calculation

    bool operator==(const StoredRun&) const = default;
};

// Thrown when the database lacks the run-length table (made by an earlier version):
// what() is the notice naming the command that brings the database up to date.
class RunLengthsMissing : public std::runtime_error {
  public:
    explicit RunLengthsMissing(const QString& notice);
    QString notice() const { return QString::fromUtf8(what()); }
};

// Whether the database of `transaction` has the run-length table. Throws fb::Error.
bool runLengthsAvailable(fb::Transaction& transaction);

// The notice shown when the table is missing (the same text RunLengthsMissing carries).
QString runLengthsMissingNotice(fb::Transaction& transaction);

// The stored run lengths of the order `orderKod`, in their list order. Throws
// RunLengthsMissing or fb::Error.
QVector<StoredRun> loadRunLengths(fb::Transaction& transaction, const QVariant& orderKod);

// Replaces every stored run length of the order `orderKod` by `runs` (in this order,
// positions 1, 2, …): all of them or, when a statement fails, none, the stored ones
// kept (the write runs under its own savepoint in the running transaction; committing is
// the refresh cycle's). Values are bound as parameters, the sheet text cut to its
// column. Throws RunLengthsMissing or fb::Error.
void replaceRunLengths(fb::Transaction& transaction, const QVariant& orderKod,
                       const QVector<StoredRun>& runs);

}  // namespace zel::records
