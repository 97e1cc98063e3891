/*
 * Creates the controls of a data-entry form for one dataset. Each control is sized from its column
 * in the dataset's update table and bound to its field through the field_link functions. When
 * given a caption, it is added as a row of the form layout, and the caption is registered as the
 * field's name for the table. Built without a form layout, the builder can still create
 * uncaptioned controls and texts, but row and any captioned control throw logic_error. A field the
 * update table lacks throws invalid_argument; a dataset without an update table skips both the
 * check and the sizing.
 */
#include "ui/form_builder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextDocument>
#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "core/database_error.h"
#include "core/dataset.h"
#include "core/schema/schema.h"
#include "ui/field_link.h"
#include "ui/radio_group.h"

namespace zel::ui {

namespace {

// Characters a number column shows: its whole range with the sign, or a money sum
// with its fraction.
constexpr int kSmallIntDigits = 6;
// The integer widths are the longest values with their sign: -32768 has 6 characters, -2147483648
// has 11.
constexpr int kIntegerDigits = 11;
constexpr int kFractionDigits = 12;
// 16 is the length of a date shown as dd.MM.yyyy HH:mm.
constexpr int kMomentDigits = 16;
// The narrowest edit still shows a character with room for the cursor.
constexpr int kFewestDigits = 3;

// A widget can take a line's spare width only if its horizontal policy expands and no maximum
// width caps it; a fixed width fails the second test.
bool grows(const QWidget& widget) {
    return (widget.sizePolicy().horizontalPolicy() & QSizePolicy::ExpandFlag) != 0 &&
           widget.maximumWidth() == QWIDGETSIZE_MAX;
}

}  // namespace

FormBuilder::FormBuilder(QWidget& owner, QFormLayout& rows, Dataset& dataset)
    : owner_(owner), rows_(&rows), dataset_(dataset) {}

FormBuilder::FormBuilder(QWidget& owner, Dataset& dataset)
    : owner_(owner), rows_(nullptr), dataset_(dataset) {}

QFormLayout& FormBuilder::rows() const {
    if (rows_ == nullptr) {
        throw std::logic_error("FormBuilder without form rows: the window places its controls");
    }
    return *rows_;
}

void FormBuilder::requireField(ColumnName field) const {
    // Called for the check alone: column throws when the update table lacks the field.
    column(field);
}

const schema::Column* FormBuilder::column(ColumnName field) const {
    const schema::Table* table = dataset_.updateTable();
    // Without an update table there is nothing to check or size by; callers then treat the field
    // as having no width of its own.
    if (table == nullptr) {
        return nullptr;
    }
    const schema::Column* described = table->column(field);
    if (described == nullptr) {
        throw std::invalid_argument(QStringLiteral("%1 has no field %2 (table %3)")
                                        .arg(dataset_.name(), field.toString(), table->name)
                                        .toStdString());
    }
    return described;
}

int FormBuilder::characters(ColumnName field) const {
    const schema::Column* described = column(field);
    if (described == nullptr) {
        return 0;
    }
    switch (described->type) {
        case schema::ColumnType::SmallInt:
            return kSmallIntDigits;
        case schema::ColumnType::Integer:
            return kIntegerDigits;
        case schema::ColumnType::Double:
            return kFractionDigits;
        case schema::ColumnType::Date:
            return kMomentDigits;
        case schema::ColumnType::Varchar:
            // A text column longer than kWideColumn gets no width of its own (0); shorter ones get
            // at least kFewestDigits, so varchar(1) gives 3.
            return described->length > kWideColumn ? 0 : std::max(described->length, kFewestDigits);
        // Blob gives 0, the same as an unknown width.
        case schema::ColumnType::Blob:
            break;
    }
    return 0;
}

int FormBuilder::lineEditWidth(const QLineEdit& edit, int characters) {
    // What QLineEdit adds around its text: the text margins, its own two-pixel margins
    // and the style's frame.
    constexpr int kInnerMargin = 2;
    const QMargins margins = edit.textMargins();
    // Digit width times the character count, plus the edit's inner and text margins; the style
    // then adds its frame, e.g. around the 11 digits of an integer column.
    const QSize text(edit.fontMetrics().horizontalAdvance(QLatin1Char('0')) * characters +
                         2 * kInnerMargin + margins.left() + margins.right(),
                     edit.fontMetrics().height());
    QStyleOptionFrame option;
    option.initFrom(&edit);
    option.lineWidth = edit.hasFrame()
                           ? edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &edit)
                           : 0;
    option.state |= QStyle::State_Sunken;
    return edit.style()->sizeFromContents(QStyle::CT_LineEdit, &option, text, &edit).width();
}

template <typename Widget>
Widget* FormBuilder::named(Widget* widget, const QString& name, const QString& field,
                           const QString& caption) {
    widget->setObjectName(name);
    if (!caption.isEmpty()) {
        rows().addRow(caption, widget);
        // A value the database refuses is then named as the user sees it.
        if (const schema::Table* table = dataset_.updateTable()) {
            QString shown = caption;
            shown.remove(u'&');
            while (shown.endsWith(u':') || shown.endsWith(u' ')) {
                shown.chop(1);
            }
            setFieldCaption(table->name, field, shown);
        }
    }
    return widget;
}

QLineEdit* FormBuilder::lineEdit(const QString& name, ColumnName field, const QString& caption) {
    auto* edit = new QLineEdit(&owner_);
    const int shown = characters(field);
    // A sized column fixes the edit's width; an unsized one gets at least the width of kWideColumn
    // characters and may grow.
    if (shown > 0) {
        edit->setFixedWidth(lineEditWidth(*edit, shown));
    } else {
        edit->setMinimumWidth(lineEditWidth(*edit, kWideColumn));
    }
    bindLineEdit(edit, dataset_, field);
    return named(edit, name, field, caption);
}

QPlainTextEdit* FormBuilder::memo(const QString& name, ColumnName field, int lines,
                                  const QString& caption) {
    // Checked here because a memo's size ignores the column, so nothing else would look the field
    // up; the same holds for the check box, date edit and radio group below.
    requireField(field);
    auto* edit = new QPlainTextEdit(&owner_);
    edit->setTabChangesFocus(true);
    const int margin = static_cast<int>(std::ceil(edit->document()->documentMargin()));
    const QMargins around = edit->contentsMargins();
    // Exactly `lines` rows of text, plus the document margin above and below and the widget's
    // frame.
    edit->setFixedHeight(edit->fontMetrics().lineSpacing() * lines + 2 * margin + around.top() +
                         around.bottom());
    bindPlainText(edit, dataset_, field);
    return named(edit, name, field, caption);
}

QCheckBox* FormBuilder::checkBox(const QString& name, ColumnName field, const QString& text,
                                 const QString& caption) {
    requireField(field);
    auto* box = new QCheckBox(text, &owner_);
    bindCheckBox(box, dataset_, field);
    return named(box, name, field, caption);
}

QComboBox* FormBuilder::lookupCombo(const QString& name, ColumnName field, Dataset& list,
                                    ColumnName listField, const QString& caption) {
    auto* combo = new QComboBox(&owner_);
    const int shown = characters(field);
    // At least as wide as the column's characters but capped at kListLetters, which an unsized
    // column also gets.
    combo->setMinimumContentsLength(shown > 0 ? std::min(shown, kListLetters) : kListLetters);
    bindLookupCombo(combo, dataset_, field, list, listField);
    return named(combo, name, field, caption);
}

QDateEdit* FormBuilder::dateEdit(const QString& name, ColumnName field, const QString& caption) {
    requireField(field);
    auto* edit = new QDateEdit(&owner_);
    showDates(*edit);
    bindDateEdit(edit, dataset_, field);
    return named(edit, name, field, caption);
}

RadioGroup* FormBuilder::radioGroup(const QString& name, ColumnName field, const QString& title,
                                    const QStringList& items, int columns, const QString& caption) {
    requireField(field);
    auto* group = new RadioGroup(title, items, columns, &owner_);
    bindRadioGroup(group, dataset_, field);
    return named(group, name, field, caption);
}

QLabel* FormBuilder::row(const QString& caption, std::initializer_list<QWidget*> widgets) {
    auto* line = new QHBoxLayout;
    for (QWidget* widget : widgets) {
        // Controls of different heights (a memo and its button) line up at the top; the
        // plain texts between them stay centred on the line.
        line->addWidget(widget, 0,
                        qobject_cast<QLabel*>(widget) != nullptr ? Qt::Alignment() : Qt::AlignTop);
    }
    // A stretch is added only when no widget can grow, so fixed-width controls keep to the left
    // instead of spreading over the line.
    if (std::none_of(widgets.begin(), widgets.end(),
                     [](const QWidget* widget) { return grows(*widget); })) {
        line->addStretch();
    }
    QLabel* label = nullptr;
    if (!caption.isEmpty()) {
        label = new QLabel(caption, &owner_);
        // The caption's mnemonic moves focus to the first widget of the line.
        if (widgets.size() > 0) {
            label->setBuddy(*widgets.begin());
        }
    }
    rows().addRow(label, line);
    return label;
}

QLabel* FormBuilder::text(const QString& text) const {
    // The label is owned by the form's widget but is not placed; it can be passed among the
    // widgets of row.
    return new QLabel(text, &owner_);
}

void showDates(QDateEdit& edit) {
    edit.setCalendarPopup(true);
    edit.setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    // The style's own size leaves the last digit against the calendar button.
    edit.setMinimumWidth(edit.sizeHint().width() +
                         edit.fontMetrics().horizontalAdvance(QLatin1Char('0')));
}

}  // namespace zel::ui
