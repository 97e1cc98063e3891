#pragma once

#include <QString>
#include <QStringView>

namespace zel {

// The name of a column or computed field as a compile-time constant. It reads as a QString
// without copying the text, so a dataset finds the field by one hash look-up.
class ColumnName {
  public:
    template <qsizetype size>
    constexpr explicit ColumnName(const char16_t (&text)[size]) : text_(text), size_(size - 1) {}

    constexpr QStringView view() const { return QStringView(text_, size_); }
    QString toString() const {
        return QString::fromRawData(reinterpret_cast<const QChar*>(text_), size_);
    }
    operator QString() const { return toString(); }

    friend bool operator==(ColumnName a, ColumnName b) { return a.view() == b.view(); }

  private:
    const char16_t* text_;
    qsizetype size_;
};

}  // namespace zel
