/*
 * Builds the user editor once, with its name and password fields first bound to DSetAdmin; start()
 * rebinds them to the dataset its mode picks and then appends a row or puts the current one into
 * edit mode. The confirmation field has no column: updateOk compares it with the bound password on
 * every keystroke and enables OK only when the name is not empty and both match. accept posts
 * through the editor base class, so start must have succeeded before the window is shown.
 */
#include "zelvan/frm_add_edit_user.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/schema/columns.h"
#include "ui/db_actions.h"
#include "ui/form_builder.h"
#include "ui/password_field.h"
#include "ui/window_kit.h"
#include "zelvan/dm.h"

namespace col = zel::col;

namespace zelvan {

using zel::ui::runOrShowError;

namespace {

// The three Add values append a new row, and every other mode edits the current one; start() uses
// this to choose.
bool isAdding(TfrmAddEditUser::Mode mode) {
    return mode == TfrmAddEditUser::Mode::AddAdmin || mode == TfrmAddEditUser::Mode::AddMan ||
           mode == TfrmAddEditUser::Mode::AddTechn;
}

}  // namespace

TfrmAddEditUser::TfrmAddEditUser(TDM& dm, QWidget* parent) : EditorDialog(parent), dm_(dm) {
    setObjectName(QStringLiteral("frmAddEditUser"));
    setWindowTitle(QStringLiteral("Управление пользователем"));
    buildControls();
}

void TfrmAddEditUser::buildControls() {
    // Every role's users are rows of one table; the start of a mode binds the fields to
    // the role's dataset.
    auto* fields = new QFormLayout;
    zel::ui::FormBuilder form(*this, *fields, *dm_.DSetAdmin);
    DBEdit1 =
        form.lineEdit(QStringLiteral("DBEdit1"), col::users::NAME_USER, QStringLiteral("Имя:"));
    DBEdit2 =
        form.lineEdit(QStringLiteral("DBEdit2"), col::users::PASS_USER, QStringLiteral("Пароль:"));
    zel::ui::hideAsStars(*DBEdit2);
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    zel::ui::hideAsStars(*Edit1);
    // As wide as the password it repeats.
    Edit1->setFixedWidth(DBEdit2->maximumWidth());
    fields->addRow(QStringLiteral("Подтверждение:"), Edit1);
    BitBtn1 = zel::ui::namedButton(this, QStringLiteral("BitBtn1"), QStringLiteral("ОК"));
    BitBtn1->setDefault(true);
    BitBtn2 = zel::ui::namedButton(this, QStringLiteral("BitBtn2"), QStringLiteral("Отменить"));

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addSpacing(8);
    layout->addLayout(zel::ui::buttonRow({BitBtn1, BitBtn2}));
    layout->setSizeConstraint(QLayout::SetFixedSize);

    for (QLineEdit* edit : {DBEdit1, DBEdit2, Edit1}) {
        connect(edit, &QLineEdit::textChanged, this, &TfrmAddEditUser::updateOk);
    }
    connect(BitBtn1, &QPushButton::clicked, this, &TfrmAddEditUser::accept);
    connect(BitBtn2, &QPushButton::clicked, this, &TfrmAddEditUser::reject);
}

void TfrmAddEditUser::bindTo(zel::Dataset& dataset) {
    // Repeated starts in the same role keep the existing links, so the fields are rebound only
    // when the role changes.
    if (dataset_ == &dataset) {
        return;
    }
    dataset_ = &dataset;
    // The links also keep the name and the password to the length of their columns.
    zel::ui::rebindLineEdit(*DBEdit1, dataset, col::users::NAME_USER);
    zel::ui::rebindLineEdit(*DBEdit2, dataset, col::users::PASS_USER);
}

bool TfrmAddEditUser::start(Mode mode) {
    zel::Dataset* target = nullptr;
    switch (mode) {
        case Mode::AddAdmin:
        case Mode::EditAdmin:
            target = dm_.DSetAdmin;
            break;
        case Mode::AddMan:
        case Mode::EditMan:
            target = dm_.DSetMan;
            break;
        case Mode::AddTechn:
        case Mode::EditTechn:
            target = dm_.DSetTechn;
            break;
    }
    const bool adding = isAdding(mode);
    // Editing needs a current row, so an inactive or empty dataset returns false before mode_ or
    // the bindings change. Adding skips this check because append creates the row.
    if (!adding && (!target->isActive() || target->isEmpty())) {
        return false;
    }
    mode_ = mode;
    bindTo(*target);
    if (adding) {
        // The confirmation starts empty for a new user, so OK waits until the typed password is
        // repeated.
        Edit1->clear();
        if (!runOrShowError(parentWidget(), [target] { target->append(); })) {
            return false;
        }
    } else {
        if (!runOrShowError(parentWidget(), [target] { target->edit(); })) {
            return false;
        }
        // The stored password fills the confirmation, so an unchanged password already matches and
        // OK then depends only on the name.
        Edit1->setText(target->asString(col::users::PASS_USER));
    }
    DBEdit1->setFocus();
    // The enabled state is set explicitly because clear() or setText() emits no textChanged when
    // the text is already the same.
    updateOk();
    return true;
}

// The password must be typed twice alike, letter case included; no password at all is
// allowed.
void TfrmAddEditUser::updateOk() {
    BitBtn1->setEnabled(!DBEdit1->text().isEmpty() && DBEdit2->text() == Edit1->text());
}

void TfrmAddEditUser::accept() {
    // With no dataset bound, there is nothing to post and the window just closes. A failed post
    // returns without closing and leaves the row in edit mode.
    if (dataset_ != nullptr && !postEdited(dm_)) {
        return;
    }
    QDialog::accept();
}

}  // namespace zelvan
