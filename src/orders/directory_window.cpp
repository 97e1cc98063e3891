#include "orders/directory_window.h"

#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "ui/db_actions.h"
#include "ui/db_grid.h"
#include "ui/dialogs.h"
#include "ui/field_limits.h"
#include "ui/row_reread.h"
#include "ui/window_kit.h"
#include "ui/window_placement.h"
#include "zelvan/dm.h"

namespace zelvan {

using zel::ui::Dialogs;

DirectoryWindow::DirectoryWindow(zel::DataModule& dm, Dataset& list, const QString& table,
                                 const QString& gridName, QSize openedSize, QWidget* parent)
    : QDialog(parent), dm_(dm), list_(list), table_(table), openedSize_(openedSize) {
    auto* tools = new QToolBar(this);
    btnAdd = zel::ui::namedToolButton(tools, QStringLiteral("btnAdd"), QStringLiteral("Добавить"));
    btnAdd->setToolTip(QStringLiteral("Добавить запись"));
    btnDel = zel::ui::namedToolButton(tools, QStringLiteral("btnDel"), QStringLiteral("Удалить"));
    btnDel->setToolTip(QStringLiteral("Удалить текущую запись"));

    grid_ = zel::ui::editableGrid(this, gridName, &list);
    grid_->horizontalHeader()->setStretchLastSection(true);

    btnOK = zel::ui::namedButton(this, QStringLiteral("btnOK"), QStringLiteral("Выбрать"));
    btnOK->setDefault(true);
    btnCancel = zel::ui::namedButton(this, QStringLiteral("btnCancel"), QStringLiteral("Закрыть"));

    searches_ = new QHBoxLayout;
    auto* buttons = new QVBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    auto* bottom = new QHBoxLayout;
    bottom->addLayout(searches_);
    bottom->addStretch();
    bottom->addLayout(buttons);

    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(tools);
    layout->addWidget(grid_, 1);
    layout->addLayout(bottom);

    connect(btnAdd, &QToolButton::clicked, this, &DirectoryWindow::addRow);
    connect(btnDel, &QToolButton::clicked, this, &DirectoryWindow::deleteRow);
    connect(btnOK, &QPushButton::clicked, this, &DirectoryWindow::chooseRow);
    // "Закрыть" of the list kept from the settings menu stores the row being typed or
    // stays on it with the message; "Отмена" of a pick drops it.
    connect(btnCancel, &QPushButton::clicked, this, [this] {
        if (opener_ && *opener_ == Opener::MainWindow && !postPendingEdit()) {
            return;
        }
        reject();
    });
    connect(grid_, &zel::ui::DbGrid::rowDoubleClicked, this, &DirectoryWindow::chooseRow);
    connect(grid_, &zel::ui::DbGrid::titleClicked, this, &DirectoryWindow::sortBy);
}

void DirectoryWindow::setColumns(const QVector<zel::ui::GridColumn>& columns) {
    grid_->setColumns(columns);
}

void DirectoryWindow::addSearch(const QString& caption, const QString& editName,
                                const QString& buttonName, zel::ColumnName field, QLineEdit*& edit,
                                QPushButton*& button) {
    auto* group = new QGroupBox(caption, this);
    edit = new QLineEdit(group);
    edit->setObjectName(editName);
    edit->setMinimumWidth(220);
    // A text longer than the column is found nowhere.
    zel::ui::limitToField(*edit, list_, field);
    button = zel::ui::commandButton(group, buttonName, QStringLiteral("Найти"));
    button->setToolTip(QStringLiteral("Найти следующую запись, начинающуюся с этого текста"));
    auto* row = new QHBoxLayout(group);
    row->addWidget(edit, 1);
    row->addWidget(button);
    searches_->addWidget(group);

    QLineEdit* source = edit;
    connect(button, &QPushButton::clicked, this,
            [this, source, field] { searchForward(field, source->text()); });
    edit->installEventFilter(this);
    searchButtons_.append({edit, button});
}

bool DirectoryWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
        for (const auto& [edit, button] : searchButtons_) {
            if (edit == watched) {
                (event->type() == QEvent::FocusIn ? button : btnOK)->setDefault(true);
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

void DirectoryWindow::prepare(Opener opener) {
    opener_ = opener;
    const bool maintaining = opener == Opener::MainWindow;
    btnOK->setVisible(!maintaining);
    btnCancel->setText(maintaining ? QStringLiteral("Закрыть") : QStringLiteral("Отмена"));
    btnOK->setDefault(true);
    // While picking, a double click chooses the row; while maintaining it edits the cell.
    grid_->setEditTriggers(
        maintaining ? QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                          QAbstractItemView::AnyKeyPressed
                    : QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    setWindowState(Qt::WindowNoState);
    resize(openedSize_);
    // The columns share the window's width on its first showing; the user's widths stay.
    if (!columnsFitted_) {
        layout()->activate();
        grid_->fitColumns();
        columnsFitted_ = true;
    }
    if (QWidget* owner = parentWidget(); owner != nullptr && owner->isVisible()) {
        zel::ui::centreOn(*this, *owner);
    }
}

// A new row nobody typed into is dropped; a row that cannot be stored (a blank name)
// shows its message and stays; a row another seat changed meanwhile is read afresh, for
// the change to be made again.
bool DirectoryWindow::postPendingEdit() {
    if (list_.state() == zel::DatasetState::Insert && !list_.isModified()) {
        list_.cancel();
        return true;
    }
    return !list_.isEditing() ||
           zel::ui::postOrReread(this, dm_, list_) == zel::ui::WriteOutcome::Written;
}

// The new row is stored once the user has filled it in and leaves it.
void DirectoryWindow::addRow() {
    if (postPendingEdit()) {
        zel::ui::runOrShowError(this, [this] { list_.append(); });
    }
    grid_->setFocus();
}

void DirectoryWindow::deleteRow() {
    if (list_.isEmpty()) {
        Dialogs::warn(this, QStringLiteral("Нет записи для удаления, таблица пуста!"));
        return;
    }
    if (!zel::ui::askDelete(this,
                            QStringLiteral("Вы действительно хотите удалить выделенную запись?"))) {
        return;
    }
    zel::ui::runOrShowError(this, [this] { list_.remove(); });
}

void DirectoryWindow::chooseRow() {
    if (!opener_ || *opener_ == Opener::MainWindow || !postPendingEdit() ||
        list_.currentRow() < 0) {
        return;
    }
    if (handOver(*opener_)) {
        accept();
    }
}

void DirectoryWindow::sortBy(const QString& field) {
    if (!postPendingEdit()) {
        return;
    }
    const QVariant key = list_.value(Dataset::kKey);
    zel::ui::runOrShowError(this, [this, &field, &key] {
        list_.setSelectSql(QStringLiteral("select * from %1 order by %2").arg(table_, field));
        list_.open();
        if (key.isValid()) {
            list_.locate(Dataset::kKey, key);
        }
    });
}

void DirectoryWindow::searchForward(zel::ColumnName field, const QString& text) {
    zel::ui::runOrShowError(this, [this, field, &text] {
        if (!list_.isActive()) {
            return;
        }
        for (int row = list_.currentRow() + 1;; ++row) {
            if (row >= list_.fetchedCount() && list_.fetchMore(Dataset::kDefaultBatch) == 0) {
                return;
            }
            if (list_.valueAt(row, field).toString().startsWith(text, Qt::CaseInsensitive)) {
                list_.moveTo(row);
                return;
            }
        }
    });
    grid_->setFocus();
}

// "Выбрать" and "Закрыть" keep the user on a row that cannot be stored; Escape, the close
// box and the program's ending drop it whole.
void DirectoryWindow::done(int result) {
    if (result == Accepted && !postPendingEdit()) {
        return;
    }
    try {
        list_.checkBrowseMode();
    } catch (const std::exception&) {
        list_.cancel();
    }
    opener_.reset();
    QDialog::done(result);
}

}  // namespace zelvan
