#pragma once

#include <QString>
#include <QStringView>

namespace zel {

namespace schema {
struct Table;
}

// The name of a field of a dataset: a column of a table, or a field a statement or a
// dataset makes beside the columns. Dataset field access, the form builder, the field
// links and the grid columns take nothing else, so a misspelt field does not compile.
// Each name is declared once as a compile-time constant: zel::col::<table>::<COLUMN> from
// columns.def, or a module's own constants for the fields its statements name. Code that
// walks a table's columns at run time takes them from the schema (fromSchema). A name
// reads as a QString without copying the text, so a dataset finds the field by one hash
// look-up.
class ColumnName {
  public:
    template <qsizetype size>
    consteval explicit ColumnName(const char16_t (&text)[size]) : text_(text), size_(size - 1) {}

    // The column `column` of `table`, one of the schema's tables (schema::tables()). Throws
    // std::invalid_argument for any other table and for a name the table has no column of.
    // The name lives as long as the schema.
    static ColumnName fromSchema(const schema::Table& table, QStringView column);

    constexpr QStringView view() const { return QStringView(text_, size_); }
    QString toString() const {
        return QString::fromRawData(reinterpret_cast<const QChar*>(text_), size_);
    }
    operator QString() const { return toString(); }

    friend bool operator==(ColumnName a, ColumnName b) { return a.view() == b.view(); }

  private:
    // A dataset names the fields of its open statement for code that walks them at run time.
    friend class Dataset;

    constexpr ColumnName(const char16_t* text, qsizetype size) : text_(text), size_(size) {}

    const char16_t* text_;
    qsizetype size_;
};

}  // namespace zel
