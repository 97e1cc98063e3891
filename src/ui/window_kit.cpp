/*
 * Factory functions that create, name and lay out buttons, grids, frames and the accept/cancel
 * row; each widget is owned by its Qt parent.
 */
#include "ui/window_kit.h"

#include <QDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "ui/db_grid.h"
#include "ui/dialogs.h"
#include "ui/field_link.h"
#include "ui/window_placement.h"

namespace zel::ui {

const QString& standardDeleteQuestion() {
    // Built once on first call and returned by reference, so it can serve as a default argument.
    static const QString question = QStringLiteral("Вы действительно хотите удалить запись?");
    return question;
}

QPushButton* namedButton(QWidget* parent, const QString& name, const QString& caption) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    return button;
}

QPushButton* commandButton(QWidget* parent, const QString& name, const QString& caption) {
    QPushButton* button = namedButton(parent, name, caption);
    // With auto-default off, Enter in a field does not press this button.
    button->setAutoDefault(false);
    return button;
}

QToolButton* namedToolButton(QToolBar* bar, const QString& name, const QString& caption) {
    auto* button = new QToolButton(bar);
    button->setObjectName(name);
    button->setText(caption);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // addWidget places the button after every action already on the bar.
    bar->addWidget(button);
    return button;
}

FieldLink* rebindLineEdit(QLineEdit& edit, Dataset& dataset, ColumnName field) {
    // Deletes any FieldLink held as a direct child of the edit before the new binding is made.
    qDeleteAll(edit.findChildren<FieldLink*>(Qt::FindDirectChildrenOnly));
    return bindLineEdit(&edit, dataset, field);
}

QGroupBox* framed(QWidget* parent, const QString& caption, QWidget* content) {
    auto* group = new QGroupBox(caption, parent);
    auto* layout = new QVBoxLayout(group);
    layout->addWidget(content);
    return group;
}

DbGrid* namedGrid(QWidget* parent, const QString& name, Dataset* dataset) {
    auto* grid = new DbGrid(parent);
    grid->setObjectName(name);
    // A null dataset leaves the grid unbound for now.
    if (dataset != nullptr) {
        grid->setDataset(dataset);
    }
    return grid;
}

DbGrid* editableGrid(QWidget* parent, const QString& name, Dataset* dataset) {
    DbGrid* grid = namedGrid(parent, name, dataset);
    grid->setEditable(true);
    return grid;
}

QHBoxLayout* buttonRow(std::initializer_list<QWidget*> buttons) {
    auto* row = new QHBoxLayout;
    // The stretch comes before the buttons, pushing them to the right end.
    row->addStretch();
    for (QWidget* button : buttons) {
        row->addWidget(button);
    }
    return row;
}

AcceptCancel acceptCancelRow(QWidget* parent, const QString& acceptName, EnterKey enter) {
    QPushButton* accept = namedButton(parent, acceptName, QStringLiteral("Принять"));
    QPushButton* cancel =
        namedButton(parent, QStringLiteral("btnCancel"), QStringLiteral("Отмена"));
    // With PressesFocused neither button is default; both keep auto-default, so Enter presses
    // whichever has focus.
    accept->setDefault(enter == EnterKey::Accepts);
    return {accept, cancel, buttonRow({accept, cancel})};
}

int runModal(QDialog& dialog, const QWidget& anchor, const QSize& size) {
    // The default QSize() is invalid, so the dialog keeps its own size.
    if (size.isValid()) {
        dialog.resize(size);
    }
    // Centred after the resize, so the new size is the one centred.
    centreOn(dialog, anchor);
    return dialog.exec();
}

bool askDelete(QWidget* parent, const QString& question) {
    // Every answer other than Yes counts as not deleting.
    return Dialogs::askDeletion(parent, question) == Answer::Yes;
}

}  // namespace zel::ui
