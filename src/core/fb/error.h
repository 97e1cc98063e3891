#pragma once

#include <QString>
#include <QStringList>
#include <QVector>
#include <stdexcept>

namespace fb {

// Every failure of the database client: the server's full message text, line by line as
// the server formats it (for a lock conflict: "deadlock", "-update conflicts with
// concurrent update", ...). A failure the server reported also carries its error codes
// (the GDS numbers of the status vector, in order), the texts quoted in it (a column's
// name, a value) and its SQLSTATE; a failure found by this layer itself carries none.
class Error : public std::runtime_error {
  public:
    explicit Error(const QString& text) : std::runtime_error(text.toStdString()) {}
    Error(const QString& text, QVector<qint64> codes, QStringList quoted, QString sqlState)
        : std::runtime_error(text.toStdString()),
          codes_(std::move(codes)),
          quoted_(std::move(quoted)),
          sqlState_(std::move(sqlState)) {}

    QString text() const { return QString::fromStdString(what()); }
    const QVector<qint64>& codes() const { return codes_; }
    bool hasCode(qint64 code) const { return codes_.contains(code); }
    // The texts the server put into its message, in order.
    const QStringList& quoted() const { return quoted_; }
    QString sqlState() const { return sqlState_; }

  private:
    QVector<qint64> codes_;
    QStringList quoted_;
    QString sqlState_;
};

// The database was reached but the programs cannot work with it (another SQL dialect,
// none of the system's tables): the text says why in the users' words.
class UnusableDatabase : public Error {
  public:
    using Error::Error;
};

}  // namespace fb
