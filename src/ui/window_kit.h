#pragma once

#include <QSize>
#include <QString>
#include <initializer_list>

#include "core/schema/column_name.h"

class QDialog;
class QGroupBox;
class QHBoxLayout;
class QLineEdit;
class QPushButton;
class QToolBar;
class QToolButton;
class QWidget;

namespace zel {
class Dataset;
}

namespace zel::ui {

class DbGrid;
class FieldLink;

// The pieces every window is built of, each in one call with one order of arguments:
// the parent first, then the object name (what the window's code and the tests find the
// control by), then the caption. Data-bound fields come from FormBuilder; the editor
// base (editor_dialog.h) and the grid edits (grid_edits.h) complete the kit.

// A push button. In a dialog Enter presses it while it has the focus (Qt's auto-default).
QPushButton* namedButton(QWidget* parent, const QString& name, const QString& caption);
// A push button Enter never presses unless it is made the default: the commands of
// list windows and wizard steps, so that Enter in a field does not run one.
QPushButton* commandButton(QWidget* parent, const QString& name, const QString& caption);
// A tool button showing its caption, added to the end of `bar`.
QToolButton* namedToolButton(QToolBar* bar, const QString& name, const QString& caption);

// Binds a line edit FormBuilder made to another field or dataset, for a window whose row
// changes kind (a receipt or an issue, one role's users or another's): the edit's earlier
// link goes.
FieldLink* rebindLineEdit(QLineEdit& edit, Dataset& dataset, ColumnName field);

// A titled frame around one control, which fills it.
QGroupBox* framed(QWidget* parent, const QString& caption, QWidget* content);

// A read-only grid over `dataset` (none yet when null).
DbGrid* namedGrid(QWidget* parent, const QString& name, Dataset* dataset = nullptr);
// A grid whose cells the user edits in place.
DbGrid* editableGrid(QWidget* parent, const QString& name, Dataset* dataset);

// Buttons at the right end of a row, in the order given.
QHBoxLayout* buttonRow(std::initializer_list<QWidget*> buttons);

// Whether Enter in an editing window means "Принять" wherever the focus is, or presses
// the button that has the focus (the first after the field, when a field has it).
enum class EnterKey { Accepts, PressesFocused };

// The "Принять" / "Отмена" pair an editing window ends with: the accept button named
// `acceptName`, the cancel button "btnCancel", at the right end of their row.
struct AcceptCancel {
    QPushButton* accept;
    QPushButton* cancel;
    QHBoxLayout* row;
};
AcceptCancel acceptCancelRow(QWidget* parent, const QString& acceptName,
                             EnterKey enter = EnterKey::Accepts);

// Shows a dialog modally, centred on `anchor`'s window, with `size` when one is given.
int runModal(QDialog& dialog, const QWidget& anchor, const QSize& size = QSize());

// "Вы действительно хотите удалить запись?"
const QString& standardDeleteQuestion();
// The question before a row is deleted ("Да" / "Нет", with "Нет" under Enter so that a
// stray Enter deletes nothing); true on "Да".
bool askDelete(QWidget* parent, const QString& question = standardDeleteQuestion());

}  // namespace zel::ui
