/*
 * Builds the administrator's user window: three role groups side by side, each a grid over its
 * role's dataset with add, edit and delete buttons, above a single close button. Add, edit and a
 * grid double click all go through openEditor, which shows the one shared add/edit editor only
 * when its start accepts the mode. Delete asks first and leaves any failure to runOrShowError.
 * updateButtons runs on every show, after every delete attempt and whenever the editor finishes,
 * so the enabled state always follows the current row counts.
 */
#include "zelvan/frm_users.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/schema/columns.h"
#include "ui/db_actions.h"
#include "ui/db_grid.h"
#include "ui/window_kit.h"
#include "zelvan/dm.h"

namespace col = zel::col;

namespace zelvan {

using Mode = TfrmAddEditUser::Mode;
using zel::ui::DbGrid;

namespace {

// A closed dataset counts as zero users, so its role's controls are disabled instead of reading
// the count of a dataset that is not open.
int usersIn(zel::Dataset& dataset) {
    return dataset.isActive() ? dataset.recordCount() : 0;
}

}  // namespace

// The session is not used; the editor is created once, parented to this window, and reused for
// every add and edit of all three roles.
TfrmUsers::TfrmUsers(TDM& dm, Session& /*session*/, QWidget* parent)
    : QDialog(parent), dm_(dm), frmAddEditUser(new TfrmAddEditUser(dm, this)) {
    setObjectName(QStringLiteral("frmUsers"));
    setWindowTitle(QStringLiteral("Управление пользователями"));
    buildControls();
    // Recounting when the editor finishes, whether it posted or was cancelled, keeps the buttons
    // right after an add.
    connect(frmAddEditUser, &QDialog::finished, this, &TfrmUsers::updateButtons);
}

void TfrmUsers::buildControls() {
    // Each widget is first parented to the window; buildGroup later moves every grid and its three
    // buttons into its role's group box.
    dbgrAdm = zel::ui::namedGrid(this, QStringLiteral("dbgrAdm"));
    btnAddAdmin =
        zel::ui::namedButton(this, QStringLiteral("btnAddAdmin"), QStringLiteral("Добавить"));
    btnEditAdmin =
        zel::ui::namedButton(this, QStringLiteral("btnEditAdmin"), QStringLiteral("Изменить"));
    btnDelAdmin =
        zel::ui::namedButton(this, QStringLiteral("btnDelAdmin"), QStringLiteral("Удалить"));
    dbgrMan = zel::ui::namedGrid(this, QStringLiteral("dbgrMan"));
    btnAddMan = zel::ui::namedButton(this, QStringLiteral("btnAddMan"), QStringLiteral("Добавить"));
    btnEditMan =
        zel::ui::namedButton(this, QStringLiteral("btnEditMan"), QStringLiteral("Изменить"));
    btnDelMan = zel::ui::namedButton(this, QStringLiteral("btnDelMan"), QStringLiteral("Удалить"));
    dbgrTechn = zel::ui::namedGrid(this, QStringLiteral("dbgrTechn"));
    btnAddTechn =
        zel::ui::namedButton(this, QStringLiteral("btnAddTechn"), QStringLiteral("Добавить"));
    btnEditTechn =
        zel::ui::namedButton(this, QStringLiteral("btnEditTechn"), QStringLiteral("Изменить"));
    btnDelTechn =
        zel::ui::namedButton(this, QStringLiteral("btnDelTechn"), QStringLiteral("Удалить"));
    btnClose = zel::ui::namedButton(this, QStringLiteral("btnClose"), QStringLiteral("Закрыть"));

    // The three lists side by side, each tall enough for a good number of users.
    auto* lists = new QHBoxLayout;
    // The order of these calls is the left-to-right order of the groups; each gets its own
    // dataset, grid, buttons and the pair of editor modes its add and edit buttons pass on.
    lists->addWidget(buildGroup(QStringLiteral("Администраторы"), dm_.DSetAdmin, dbgrAdm,
                                btnAddAdmin, btnEditAdmin, btnDelAdmin, Mode::AddAdmin,
                                Mode::EditAdmin));
    lists->addWidget(buildGroup(QStringLiteral("Менеджеры"), dm_.DSetMan, dbgrMan, btnAddMan,
                                btnEditMan, btnDelMan, Mode::AddMan, Mode::EditMan));
    lists->addWidget(buildGroup(QStringLiteral("Технологи"), dm_.DSetTechn, dbgrTechn, btnAddTechn,
                                btnEditTechn, btnDelTechn, Mode::AddTechn, Mode::EditTechn));
    auto* layout = new QVBoxLayout(this);
    // Stretch 1 gives the lists all the extra height, so the close row keeps its natural size.
    layout->addLayout(lists, 1);
    layout->addLayout(zel::ui::buttonRow({btnClose}));

    // Close only accepts the dialog; nothing is committed here.
    connect(btnClose, &QPushButton::clicked, this, &QDialog::accept);
}

QGroupBox* TfrmUsers::buildGroup(const QString& caption, zel::Dataset* dataset, DbGrid* grid,
                                 QPushButton* add, QPushButton* edit, QPushButton* remove,
                                 Mode addMode, Mode editMode) {
    auto* group = new QGroupBox(caption, this);
    grid->setParent(group);
    grid->setDataset(dataset);
    // One column only, the user name, stretched to the grid's full width by the next line.
    grid->setColumns({{col::users::NAME_USER, QStringLiteral("Имя пользователя")}});
    grid->horizontalHeader()->setStretchLastSection(true);

    auto* buttons = new QHBoxLayout;
    for (QPushButton* each : {add, edit, remove}) {
        each->setParent(group);
        buttons->addWidget(each);
    }

    auto* layout = new QVBoxLayout(group);
    layout->addWidget(grid, 1);
    layout->addLayout(buttons);

    // Each lambda captures its mode or its dataset pointer by value, so every group's buttons act
    // only on their own role; the datasets must outlive this window.
    connect(add, &QPushButton::clicked, this, [this, addMode] { openEditor(addMode); });
    connect(edit, &QPushButton::clicked, this, [this, editMode] { openEditor(editMode); });
    // A double click on a row does the same as that role's edit button.
    connect(grid, &DbGrid::rowDoubleClicked, this, [this, editMode] { openEditor(editMode); });
    connect(remove, &QPushButton::clicked, this, [this, dataset] { deleteUser(*dataset); });
    return group;
}

void TfrmUsers::showEvent(QShowEvent* event) {
    // The base handler runs first; the counts are then read afresh, since the datasets may have
    // changed while the window was hidden.
    QDialog::showEvent(event);
    updateButtons();
}

void TfrmUsers::openEditor(Mode mode) {
    // When start refuses the mode, nothing is shown; open() shows the editor without blocking, and
    // its finished signal later refreshes the buttons.
    if (frmAddEditUser->start(mode)) {
        frmAddEditUser->open();
    }
}

void TfrmUsers::deleteUser(zel::Dataset& dataset) {
    // A closed or empty dataset returns at once, without asking and without recounting.
    if (!dataset.isActive() || dataset.isEmpty()) {
        return;
    }
    if (zel::ui::askDelete(this)) {
        // The buttons are recounted below whether the user declined, the remove succeeded or it
        // failed.
        zel::ui::runOrShowError(this, [&dataset] { dataset.remove(); });
    }
    updateButtons();
}

// The last administrator cannot be deleted; a role without users offers nothing to
// edit or delete.
void TfrmUsers::updateButtons() {
    const auto enable = [](std::initializer_list<QWidget*> controls, bool enabled) {
        for (QWidget* control : controls) {
            control->setEnabled(enabled);
        }
    };
    // Only the administrators' delete depends on the count: with 1 administrator it is disabled,
    // with 2 enabled; their grid and edit button stay enabled.
    btnDelAdmin->setEnabled(usersIn(*dm_.DSetAdmin) > 1);
    // For managers and technologists the grid, edit and delete go together: all enabled from one
    // user, all disabled at zero; the add buttons are never touched.
    enable({dbgrMan, btnEditMan, btnDelMan}, usersIn(*dm_.DSetMan) > 0);
    enable({dbgrTechn, btnEditTechn, btnDelTechn}, usersIn(*dm_.DSetTechn) > 0);
}

}  // namespace zelvan
