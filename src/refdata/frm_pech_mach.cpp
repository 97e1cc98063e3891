/*
 * Builds and runs the printing-press editor. The name, size, speed, cost and other fields, plus
 * the overhead radio group, are bound through FormBuilder to columns of dm_.DSetMach. Three
 * editable grids show the press's detail lists: DSetTipPech, DSetNakl and DSetPrilad. buildList
 * frames each grid in a group box with its own add and delete buttons, and one addRow/deleteRow
 * pair serves all three through the dataset the button was wired to. details() hands the same
 * three lists to MachineEditor. addRow first posts those lists and then the press itself, and only
 * after that appends.
 */
#include "refdata/frm_pech_mach.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/schema/columns.h"
#include "ui/db_actions.h"
#include "ui/db_grid.h"
#include "ui/dialogs.h"
#include "ui/form_builder.h"
#include "ui/grid_edits.h"
#include "ui/radio_group.h"
#include "ui/row_reread.h"
#include "ui/window_kit.h"
#include "zelvan/dm.h"

namespace col = zel::col;

namespace zelvan {

using zel::ui::appendRow;
using zel::ui::DbGrid;
using zel::ui::Dialogs;
using zel::ui::hasRows;
using zel::ui::runOrShowError;
using zel::ui::takeCellEdits;

TfrmPechMach::TfrmPechMach(TDM& dm, Session& session, QWidget* parent)
    : MachineEditor(dm, session, parent) {
    setObjectName(QStringLiteral("frmPechMach"));
    setWindowTitle(QStringLiteral("Добавление, изменение печатных машин"));
    buildControls();
}

void TfrmPechMach::buildControls() {
    auto* fields = new QFormLayout;
    // Every control made by this builder is bound to a column of the press dataset DSetMach. The
    // third argument becomes its caption in the form layout.
    zel::ui::FormBuilder form(*this, *fields, *dm_.DSetMach);
    dbedName = form.lineEdit(QStringLiteral("dbedName"), col::machine::NAME,
                             QStringLiteral("Наименование машины:"));
    // Length and width get no caption of their own. The row below places them side by side with an
    // "Х" text between them, under one caption.
    dbedLen = form.lineEdit(QStringLiteral("dbedLen"), col::machine::LEN);
    dbedWid = form.lineEdit(QStringLiteral("dbedWid"), col::machine::WID);
    form.row(QStringLiteral("Максимальный формат печати:"),
             {dbedLen, form.text(QStringLiteral("Х")), dbedWid});
    dbedPower = form.lineEdit(QStringLiteral("dbedPower"), col::machine::POWER,
                              QStringLiteral("Мощность(кВт):"));
    dbedPaint = form.lineEdit(QStringLiteral("dbedPaint"), col::machine::PAINT,
                              QStringLiteral("Красочность:"));
    dbedMaxSpeed = form.lineEdit(QStringLiteral("dbedMaxSpeed"), col::machine::MAXSPEED,
                                 QStringLiteral("Максимальная скорость(л/ч):"));
    dbedPrilad1 = form.lineEdit(QStringLiteral("dbedPrilad1"), col::machine::PRILAD1,
                                QStringLiteral("Время приладки (ч):"));
    dbedPrilad2 = form.lineEdit(QStringLiteral("dbedPrilad2"), col::machine::PRILAD2,
                                QStringLiteral("Время смывки (ч):"));
    dbedAmort = form.lineEdit(QStringLiteral("dbedAmort"), col::machine::AMORT,
                              QStringLiteral("Ежемесячная амортизация:"));
    dbedTrudVspom = form.lineEdit(QStringLiteral("dbedTrudVspom"), col::machine::TRUDVSPOM,
                                  QStringLiteral("Труд вспом. рабочих(%):"));
    dbedChimVChas = form.lineEdit(QStringLiteral("dbedChimVChas"), col::machine::CHIMVCHAS,
                                  QStringLiteral("Химические реактивы за 1 час:"));
    dbedPrilad1Plast = form.lineEdit(QStringLiteral("dbedPrilad1Plast"), col::machine::PRILAD1PLAST,
                                     QStringLiteral("Приладка на 1 пластину (лист):"));
    dbedCost = form.lineEdit(QStringLiteral("dbedCost"), col::machine::COST,
                             QStringLiteral("Стоимость(маш/час):"));
    // The three choices are stored in the TIPNAKL column of the press.
    DBRadioGroup1 = form.radioGroup(QStringLiteral("DBRadioGroup1"), col::machine::TIPNAKL,
                                    QStringLiteral("Просчет накл.расх"),
                                    {QStringLiteral("В % от работы"),
                                     QStringLiteral("В цене за час"), QStringLiteral("+ сумма")},
                                    1);

    // Each grid and its buttons are first parented to the form. buildList moves them into their
    // group box later.
    dbgrTipPech = zel::ui::editableGrid(this, QStringLiteral("dbgrTipPech"), dm_.DSetTipPech);
    dbgrTipPech->setColumns({{col::tippech::NAME, QStringLiteral("Название")},
                             {col::tippech::SPEED, QStringLiteral("Скорость")},
                             {col::tippech::KOEF, QStringLiteral("Коэф.стоимости")}});
    dbgrNakl = zel::ui::editableGrid(this, QStringLiteral("dbgrNakl"), dm_.DSetNakl);
    dbgrNakl->setColumns({{col::naklrasx::OTLIST, QStringLiteral("От листпр.")},
                          {col::naklrasx::DOLIST, QStringLiteral("До листпр.")},
                          {col::naklrasx::COST, QStringLiteral("Накл.расх.")}});
    dbgrPrilad = zel::ui::editableGrid(this, QStringLiteral("dbgrPrilad"), dm_.DSetPrilad);
    dbgrPrilad->setColumns({{col::prilad::OTLIST, QStringLiteral("От лист")},
                            {col::prilad::DOLIST, QStringLiteral("До лист")},
                            {col::prilad::PROCENT, QStringLiteral("% от кол. листов")}});
    // The add and delete buttons look the same in every list and are told apart only by their
    // object names.
    btnAddPech =
        zel::ui::namedButton(this, QStringLiteral("btnAddPech"), QStringLiteral("Добавить"));
    btnDelPech =
        zel::ui::namedButton(this, QStringLiteral("btnDelPech"), QStringLiteral("Удалить"));
    btnAddNakl =
        zel::ui::namedButton(this, QStringLiteral("btnAddNakl"), QStringLiteral("Добавить"));
    btnDelNakl =
        zel::ui::namedButton(this, QStringLiteral("btnDelNakl"), QStringLiteral("Удалить"));
    btnAddPrilad =
        zel::ui::namedButton(this, QStringLiteral("btnAddPrilad"), QStringLiteral("Добавить"));
    btnDelPrilad =
        zel::ui::namedButton(this, QStringLiteral("btnDelPrilad"), QStringLiteral("Удалить"));
    // acceptCancelRow returns the two buttons together with the row layout that holds them. The
    // row is added at the bottom of the window below.
    const zel::ui::AcceptCancel buttons = zel::ui::acceptCancelRow(this, QStringLiteral("btnOK"));
    btnOK = buttons.accept;
    btnCancel = buttons.cancel;

    auto* right = new QVBoxLayout;
    right->addWidget(DBRadioGroup1);
    // The printing-mode list gets stretch 1, so it takes all spare height under the radio group in
    // the right column.
    right->addWidget(
        buildList(QStringLiteral("Режимы печати"), dbgrTipPech, btnAddPech, btnDelPech), 1);
    auto* top = new QHBoxLayout;
    top->addLayout(fields);
    top->addLayout(right, 1);

    // The overhead bands and the make-ready bands sit side by side. This band row gets the
    // window's spare height.
    auto* bands = new QHBoxLayout;
    bands->addWidget(
        buildList(QStringLiteral("Накладные расходы"), dbgrNakl, btnAddNakl, btnDelNakl));
    bands->addWidget(buildList(QStringLiteral("Таблица приладочных листов"), dbgrPrilad,
                               btnAddPrilad, btnDelPrilad));

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(bands, 1);
    layout->addLayout(buttons.row);
    resize(980, 640);

    // Each connection captures the dataset pointer that dm_ holds at build time. A button
    // therefore keeps acting on that dataset object for the life of the form.
    const auto wire = [this](QPushButton* add, QPushButton* remove, zel::Dataset* list) {
        connect(add, &QPushButton::clicked, this, [this, list] { addRow(*list); });
        connect(remove, &QPushButton::clicked, this, [this, list] { deleteRow(*list); });
    };
    wire(btnAddPech, btnDelPech, dm_.DSetTipPech);
    wire(btnAddNakl, btnDelNakl, dm_.DSetNakl);
    wire(btnAddPrilad, btnDelPrilad, dm_.DSetPrilad);
    connect(btnOK, &QPushButton::clicked, this, &TfrmPechMach::accept);
    connect(btnCancel, &QPushButton::clicked, this, &TfrmPechMach::reject);
}

// Moves the grid and both buttons into a new group box. All grid columns stretch, and the buttons
// stack to the right of the grid, held at the top by the trailing stretch.
QWidget* TfrmPechMach::buildList(const QString& caption, DbGrid* grid, QPushButton* add,
                                 QPushButton* remove) {
    auto* group = new QGroupBox(caption, this);
    grid->setParent(group);
    grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    add->setParent(group);
    remove->setParent(group);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(add);
    buttons->addWidget(remove);
    buttons->addStretch();
    auto* layout = new QHBoxLayout(group);
    layout->addWidget(grid, 1);
    layout->addLayout(buttons);
    return group;
}

// addRow copies this list and appends the press dataset after the three details, so the press is
// posted last.
QVector<zel::Dataset*> TfrmPechMach::details() const {
    return {dm_.DSetTipPech, dm_.DSetNakl, dm_.DSetPrilad};
}

void TfrmPechMach::addRow(zel::Dataset& list) {
    // Cell edits are taken before posting, so the post below works on what the user has typed.
    takeCellEdits(*this);
    // The press is saved before the new row that belongs to it; a row another seat
    // changed meanwhile is read afresh for the change to be made again.
    QVector<zel::Dataset*> pending = details();
    pending.append(dm_.DSetMach);
    // A row is appended only when every list, the press included, comes back Written. Any other
    // outcome leaves all lists without a new row.
    if (zel::ui::postPendingOrReread(this, dm_, pending) == zel::ui::WriteOutcome::Written) {
        runOrShowError(this, [&list] { appendRow(list); });
    }
}

// Unlike addRow, nothing is posted before deleting. Only cell edits are taken, and only the given
// list is touched.
void TfrmPechMach::deleteRow(zel::Dataset& list) {
    takeCellEdits(*this);
    // An empty list shows a message and returns before any question is asked.
    if (!hasRows(list)) {
        Dialogs::inform(this, QStringLiteral("Нет записи для удаления!"));
        return;
    }
    if (zel::ui::askDelete(this)) {
        // Removes the highlighted row of this one list. The press and the other two lists are not
        // posted here.
        zel::ui::removeOrReread(this, dm_, list);
    }
}

}  // namespace zelvan
