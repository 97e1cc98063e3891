#pragma once

#include <QString>
#include <QStringList>
#include <initializer_list>

#include "core/schema/column_name.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QFormLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QWidget;

namespace zel {
class Dataset;
namespace schema {
struct Column;
}
}  // namespace zel

namespace zel::ui {

class RadioGroup;

// Builds the data-aware controls of a window in one call each: the control gets its
// object name, is bound to a field of the dataset (which gives it the maximum length
// and the number validator of its column), and is as wide as its column needs — a
// text column up to `kWideColumn` characters and a number get a fixed width, a longer
// text grows with the window from that width. Given a caption, the control takes a
// row of the form with that caption; without one the window places it, usually with
// others on a row of their own (`row`).
//
// A field that is no column of the dataset's table is a mistake in the window and
// throws std::invalid_argument at once, rather than showing an empty control.
class FormBuilder {
  public:
    // Text columns wider than this many characters grow with the window.
    static constexpr int kWideColumn = 40;
    // A look-up list is at least as wide as its column, up to this many letters; a longer
    // entry widens it when it is first shown.
    static constexpr int kListLetters = 20;

    // Controls become children of `owner`; captioned rows go into `rows`.
    FormBuilder(QWidget& owner, QFormLayout& rows, Dataset& dataset);
    // For controls the window places itself, in a layout of another kind: a caption or a
    // row is a mistake here and throws std::logic_error.
    FormBuilder(QWidget& owner, Dataset& dataset);

    QFormLayout& rows() const;

    // Text and number fields alike: number fields accept numbers only.
    QLineEdit* lineEdit(const QString& name, ColumnName field, const QString& caption = {});
    // A text of several lines, `lines` high, as wide as the form allows.
    QPlainTextEdit* memo(const QString& name, ColumnName field, int lines,
                         const QString& caption = {});
    // A box with its own text, storing "1"/"0" in a text field and 1/0 in a number one.
    QCheckBox* checkBox(const QString& name, ColumnName field, const QString& text,
                        const QString& caption = {});
    // The field stores the `listField` text of the chosen row of `list`.
    QComboBox* lookupCombo(const QString& name, ColumnName field, Dataset& list,
                           ColumnName listField, const QString& caption = {});
    // Dates as dd.MM.yyyy with a calendar to pick from (see showDates); a null field shows
    // blank.
    QDateEdit* dateEdit(const QString& name, ColumnName field, const QString& caption = {});
    // A titled choice whose index is stored in the field.
    RadioGroup* radioGroup(const QString& name, ColumnName field, const QString& title,
                           const QStringList& items, int columns, const QString& caption = {});

    // A row of several widgets packed to the left, after a caption (none when empty); the
    // row fills the form's width when one of them grows, else the rest stays empty.
    // Returns the caption's label (null without a caption).
    QLabel* row(const QString& caption, std::initializer_list<QWidget*> widgets);
    // A plain text between controls of a row ("Х", "+").
    QLabel* text(const QString& text) const;

    // The width of a line edit that shows `characters` digits.
    static int lineEditWidth(const QLineEdit& edit, int characters);

  private:
    // The field's column in the dataset's table; null for a dataset without one.
    const schema::Column* column(ColumnName field) const;
    void requireField(ColumnName field) const;
    // Characters a control of the field shows without scrolling; 0 for a text that grows.
    int characters(ColumnName field) const;
    // Names the control; with a caption it takes a row of the form, and the caption
    // becomes the field's name in the database's error messages.
    template <typename Widget>
    Widget* named(Widget* widget, const QString& name, const QString& field,
                  const QString& caption);

    QWidget& owner_;
    QFormLayout* rows_;
    Dataset& dataset_;
};

// Dates as dd.MM.yyyy with a calendar to pick from, the whole date in view; also for a
// date edit a window stores by itself.
void showDates(QDateEdit& edit);

}  // namespace zel::ui
