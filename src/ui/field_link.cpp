/*
 * Keeps one widget and one dataset field in step in both directions. Dataset signals lead to
 * refresh, which raises showing_ and hands the field's value to the subclass's show. Widget
 * signals lead to write, which does nothing while showing_ is up, so displaying a value never
 * stores it. writing_ marks a write in progress so that its own echoes are not shown back. Each
 * private subclass converts between its widget's state and the field's QVariant.
 */
#include "ui/field_link.h"

#include "core/values.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QTextCursor>

#include "ui/db_actions.h"
#include "ui/field_limits.h"
#include "ui/field_text.h"
#include "ui/radio_group.h"

namespace zel::ui {

FieldLink::FieldLink(QWidget* widget, Dataset& dataset, ColumnName field)
    : QObject(widget), dataset_(&dataset), field_(field) {
    connect(&dataset, &Dataset::opened, this, &FieldLink::refresh);
    connect(&dataset, &Dataset::closed, this, &FieldLink::refresh);
    connect(&dataset, &Dataset::currentRowChanged, this, &FieldLink::refresh);
    // Row and state changes can be echoes of this link's own write, so they are ignored while that
    // write runs; a refresh then would replace the text being typed.
    connect(&dataset, &Dataset::rowChanged, this, &FieldLink::refreshUnlessWriting);
    connect(&dataset, &Dataset::stateChanged, this, &FieldLink::refreshUnlessWriting);
    connect(&dataset, &QObject::destroyed, this, &FieldLink::refresh);
}

QWidget* FieldLink::widget() const {
    return static_cast<QWidget*>(parent());
}

fb::FieldType FieldLink::fieldType() const {
    if (dataset_ == nullptr || !dataset_->isActive() || !dataset_->hasField(field_)) {
        return fb::FieldType::Text;
    }
    return dataset_->fieldType(field_);
}

int FieldLink::textLimit() const {
    return dataset_ == nullptr ? 0 : zel::ui::textLimit(*dataset_, field_);
}

void FieldLink::refresh() {
    // Set for the whole show, so widget signals fired by putting the value in reach write and are
    // dropped there.
    const QScopedValueRollback<bool> guard(showing_, true);
    // A row exists when the cursor is on one or the dataset is editing; a closed dataset, an
    // unknown field or no row gives the widget an invalid value.
    const bool hasRow = dataset_ != nullptr && dataset_->isActive() && dataset_->hasField(field_) &&
                        (dataset_->currentRow() >= 0 || dataset_->isEditing());
    show(hasRow ? dataset_->value(field_) : QVariant());
}

void FieldLink::refreshUnlessWriting() {
    if (!writing_) {
        refresh();
    }
}

void FieldLink::write(const QVariant& value) {
    if (showing_) {
        return;
    }
    // A change in a closed or destroyed dataset is not stored; the refresh returns the widget to
    // empty.
    if (dataset_ == nullptr || !dataset_->isActive()) {
        refresh();
        return;
    }
    Dataset& target = *dataset_;
    ColumnName field = field_;
    // Keeps the dataset's rowChanged and stateChanged signals caused by setValue from refreshing
    // this widget.
    const QScopedValueRollback<bool> guard(writing_, true);
    // After a refused write the widget shows again what the field still holds, so the rejected
    // input does not stay on screen.
    if (!runOrShowError(widget(), [&target, &field, &value] { target.setValue(field, value); })) {
        writing_ = false;
        refresh();
    }
}

namespace {

class LineEditLink : public FieldLink {
  public:
    LineEditLink(QLineEdit* edit, Dataset& dataset, ColumnName field)
        : FieldLink(edit, dataset, field), edit_(edit) {
        connect(edit, &QLineEdit::textChanged, this, [this](const QString& text) {
            // Text that is no value of the field's type stores null, as does empty text in a
            // number field: "12a" in an integer field fails toLongLong and is written as an
            // invalid QVariant.
            const std::optional<QVariant> value = parseEditText(text, fieldType());
            write(value ? *value : QVariant());
        });
        refresh();
    }

  private:
    void show(const QVariant& value) override {
        if (dataset() != nullptr) {
            // Limits are applied again at each show, because the field's type and column are known
            // only once the dataset is open.
            limitToField(*edit_, *dataset(), field());
        }
        const QString text = editText(value);
        if (edit_->text() != text) {
            edit_->setText(text);
            // A name longer than a narrow edit shows its beginning, not its end.
            if (!edit_->hasFocus()) {
                edit_->setCursorPosition(0);
            }
        }
    }

    QLineEdit* edit_;
};

class PlainTextLink : public FieldLink {
  public:
    PlainTextLink(QPlainTextEdit* edit, Dataset& dataset, ColumnName field)
        : FieldLink(edit, dataset, field), edit_(edit) {
        connect(edit, &QPlainTextEdit::textChanged, this, [this] {
            cutToLimit();
            write(edit_->toPlainText());
        });
        refresh();
    }

  private:
    // Takes back what goes beyond the column: the characters just typed or pasted before
    // the cursor, or the end of a text the program put in.
    void cutToLimit() {
        const int limit = textLimit();
        const int overflow = static_cast<int>(edit_->toPlainText().size()) - limit;
        if (limit <= 0 || overflow <= 0) {
            return;
        }
        QTextCursor cursor = edit_->textCursor();
        const int typedEnd = cursor.position();
        // Limit 10, 13 characters, cursor at 8 after a paste: overflow 3, so positions 5 to 8 just
        // before the cursor go. With the cursor at 2, fewer than 3 characters precede it, so
        // everything past position 10 goes.
        if (typedEnd >= overflow) {
            cursor.setPosition(typedEnd - overflow);
            cursor.setPosition(typedEnd, QTextCursor::KeepAnchor);
        } else {
            cursor.setPosition(limit);
            cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
        }
        // Blocked so that the removal does not fire textChanged, and with it this cut and a write,
        // a second time; the caller writes the cut text.
        const QSignalBlocker quiet(edit_);
        cursor.removeSelectedText();
    }

    void show(const QVariant& value) override {
        const QString text = value.toString();
        if (edit_->toPlainText() != text) {
            edit_->setPlainText(text);
        }
    }

    QPlainTextEdit* edit_;
};

class CheckBoxLink : public FieldLink {
  public:
    CheckBoxLink(QCheckBox* box, Dataset& dataset, ColumnName field, QVariant checked,
                 QVariant unchecked, bool byFieldType)
        : FieldLink(box, dataset, field),
          box_(box),
          checked_(std::move(checked)),
          unchecked_(std::move(unchecked)),
          byFieldType_(byFieldType) {
        connect(box, &QCheckBox::toggled, this,
                [this](bool on) { write(on ? checkedValue() : uncheckedValue()); });
        refresh();
    }

  private:
    QVariant checkedValue() const {
        if (!byFieldType_) {
            return checked_;
        }
        // The type is asked at each use, so a box bound before the dataset opens stores 1 rather
        // than "1" once the field proves numeric.
        return isNumberType(fieldType()) ? QVariant(1) : QVariant(QStringLiteral("1"));
    }
    QVariant uncheckedValue() const {
        if (!byFieldType_) {
            return unchecked_;
        }
        return isNumberType(fieldType()) ? QVariant(0) : QVariant(QStringLiteral("0"));
    }

    void show(const QVariant& value) override {
        // Null and any value other than the checked one show an unticked box; the unchecked value
        // is never compared.
        box_->setChecked(value.isValid() && sameValue(value, checkedValue()));
    }

    QCheckBox* box_;
    QVariant checked_;
    QVariant unchecked_;
    bool byFieldType_;
};

class RadioGroupLink : public FieldLink {
  public:
    RadioGroupLink(RadioGroup* group, Dataset& dataset, ColumnName field)
        : FieldLink(group, dataset, field), group_(group) {
        connect(group, &RadioGroup::itemIndexChanged, this, [this](int index) {
            if (index < 0) {
                write(QVariant());
            } else if (isNumberType(fieldType())) {
                write(index);
            } else {
                write(QString::number(index));
            }
        });
        refresh();
    }

  private:
    void show(const QVariant& value) override {
        bool ok = false;
        const int index = value.toInt(&ok);
        // Text fields hold the index as digits, so "2" selects the third item; a value that is no
        // number, or is not below count, shows no choice.
        group_->setItemIndex(ok && index < group_->count() ? index : -1);
    }

    RadioGroup* group_;
};

class LookupComboLink : public FieldLink {
  public:
    LookupComboLink(QComboBox* combo, Dataset& dataset, ColumnName field, Dataset& list,
                    ColumnName listField)
        : FieldLink(combo, dataset, field), combo_(combo), list_(&list), listField_(listField) {
        combo->setEditable(false);
        connect(&list, &Dataset::opened, this, &LookupComboLink::reloadItems);
        connect(&list, &Dataset::closed, this, &LookupComboLink::reloadItems);
        connect(&list, &Dataset::rowsFetched, this, &LookupComboLink::reloadItems);
        connect(&list, &Dataset::rowInserted, this, &LookupComboLink::reloadItems);
        connect(&list, &Dataset::rowRemoved, this, &LookupComboLink::reloadItems);
        connect(&list, &Dataset::rowChanged, this, &LookupComboLink::reloadItems);
        connect(combo, &QComboBox::currentIndexChanged, this, [this](int index) {
            // Clearing and refilling the items fires this signal; those index changes are not the
            // user's choice and must not be stored.
            if (!reloading_) {
                write(index < 0 ? QVariant() : QVariant(combo_->itemText(index)));
            }
        });
        reloadItems();
    }

  private:
    // The whole list is read, so that every stored name can be shown.
    void reloadItems() {
        // A list signal fired during the fetch below would otherwise rebuild the items again from
        // inside this call.
        if (reloading_) {
            return;
        }
        const QScopedValueRollback<bool> guard(reloading_, true);
        QStringList names;
        Dataset* list = list_;
        if (list != nullptr && list->isActive() &&
            runOrShowError(widget(), [list] { list->fetchAll(); })) {
            if (list_->hasField(listField_)) {
                for (int row = 0; row < list_->fetchedCount(); ++row) {
                    names.append(list_->valueAt(row, listField_).toString());
                }
            }
        }
        // The items are rebuilt even when the list is closed or its fetch failed, which leaves the
        // combo empty; refresh then selects the stored text among the new items.
        combo_->clear();
        combo_->addItems(names);
        refresh();
    }

    void show(const QVariant& value) override {
        combo_->setCurrentIndex(value.isValid() ? combo_->findText(value.toString()) : -1);
    }

    QComboBox* combo_;
    QPointer<Dataset> list_;
    ColumnName listField_;
    bool reloading_ = false;
};

class DateEditLink : public FieldLink {
  public:
    DateEditLink(QDateTimeEdit* edit, Dataset& dataset, ColumnName field)
        : FieldLink(edit, dataset, field), edit_(edit) {
        // The edit's minimum stands for null; a special value text makes that minimum display as a
        // blank, unless the form has set its own text.
        if (edit->specialValueText().isEmpty()) {
            edit->setSpecialValueText(QStringLiteral(" "));
        }
        connect(edit, &QDateTimeEdit::dateTimeChanged, this, [this](const QDateTime& moment) {
            // The minimum, whether picked by the user or set by show, stores null; while showing,
            // write drops it anyway.
            if (moment == edit_->minimumDateTime()) {
                write(QVariant());
            } else if (fieldType() == fb::FieldType::Date) {
                write(moment.date());
            } else {
                write(moment);
            }
        });
        refresh();
    }

  private:
    void show(const QVariant& value) override {
        QDateTime moment;
        // A date is shown at midnight; null or a value of any other type becomes the minimum and
        // so shows blank.
        if (value.typeId() == QMetaType::QDate) {
            moment = QDateTime(value.toDate(), QTime(0, 0));
        } else if (value.typeId() == QMetaType::QDateTime) {
            moment = value.toDateTime();
        }
        edit_->setDateTime(moment.isValid() ? moment : edit_->minimumDateTime());
    }

    QDateTimeEdit* edit_;
};

}  // namespace

// Each link is a child of its widget and is deleted with it; callers need not keep or delete the
// returned pointer.
FieldLink* bindLineEdit(QLineEdit* edit, Dataset& dataset, ColumnName field) {
    return new LineEditLink(edit, dataset, field);
}

FieldLink* bindPlainText(QPlainTextEdit* edit, Dataset& dataset, ColumnName field) {
    return new PlainTextLink(edit, dataset, field);
}

FieldLink* bindCheckBox(QCheckBox* box, Dataset& dataset, ColumnName field) {
    return new CheckBoxLink(box, dataset, field, QVariant(), QVariant(), true);
}

FieldLink* bindCheckBox(QCheckBox* box, Dataset& dataset, ColumnName field,
                        const QVariant& checkedValue, const QVariant& uncheckedValue) {
    return new CheckBoxLink(box, dataset, field, checkedValue, uncheckedValue, false);
}

FieldLink* bindRadioGroup(RadioGroup* group, Dataset& dataset, ColumnName field) {
    return new RadioGroupLink(group, dataset, field);
}

FieldLink* bindLookupCombo(QComboBox* combo, Dataset& dataset, ColumnName field, Dataset& list,
                           ColumnName listField) {
    return new LookupComboLink(combo, dataset, field, list, listField);
}

FieldLink* bindDateEdit(QDateTimeEdit* edit, Dataset& dataset, ColumnName field) {
    return new DateEditLink(edit, dataset, field);
}

}  // namespace zel::ui
