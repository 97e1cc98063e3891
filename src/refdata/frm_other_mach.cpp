/*
 * Edits a non-press machine on the current row of dm.DSetMach: its name, cost, speed and the two
 * PRILAD fields, with a radio group for the calculation type. The unit labels beside the fields
 * and the hour-or-sheet choice come from unitLabels. They are recomputed from the calculation type
 * and from whether the session's machine page is the embossing one, at each change of type and
 * each time the window shows. OK and Cancel go through accept and reject.
 */
#include "refdata/frm_other_mach.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/schema/columns.h"
#include "ui/form_builder.h"
#include "ui/radio_group.h"
#include "ui/window_kit.h"
#include "zelvan/dm.h"
#include "zelvan/session.h"

namespace col = zel::col;

namespace zelvan {

namespace {

// Every unit label gets the same minimum width, the width of "цена приладки", so the labels line
// up in one column.
QLabel* unitLabel(const QString& name, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setMinimumWidth(label->fontMetrics().horizontalAdvance(QStringLiteral("цена приладки")));
    return label;
}

}  // namespace

TfrmOtherMach::TfrmOtherMach(TDM& dm, Session& session, QWidget* parent)
    : MachineEditor(dm, session, parent) {
    setObjectName(QStringLiteral("frmOtherMach"));
    setWindowTitle(QStringLiteral("Добавление и изменение машин"));
    buildControls();
}

void TfrmOtherMach::buildControls() {
    auto* fields = new QFormLayout;
    zel::ui::FormBuilder form(*this, *fields, *dm_.DSetMach);
    dbedName = form.lineEdit(QStringLiteral("dbedName"), col::machine::NAME,
                             QStringLiteral("Наименование машины:"));
    dbedCost = form.lineEdit(QStringLiteral("dbedCost"), col::machine::COST);
    lbCost = unitLabel(QStringLiteral("lbCost"), this);
    dbrgrListChas =
        form.radioGroup(QStringLiteral("dbrgrListChas"), col::machine::TIPLISTCHAS, QString(),
                        {QStringLiteral("За час"), QStringLiteral("В листах")}, 2);
    // The cost edit, its unit label and the hour-or-sheet group share one row.
    form.row(QStringLiteral("Стоимость:"), {dbedCost, lbCost, dbrgrListChas});
    dbedMaxSpeed = form.lineEdit(QStringLiteral("dbedMaxSpeed"), col::machine::MAXSPEED);
    lbSpeed = unitLabel(QStringLiteral("lbSpeed"), this);
    form.row(QStringLiteral("Скорость:"), {dbedMaxSpeed, lbSpeed});
    dbedPrilad1 = form.lineEdit(QStringLiteral("dbedPrilad1"), col::machine::PRILAD1);
    lbNakl = unitLabel(QStringLiteral("lbNakl"), this);
    form.row(QStringLiteral("Накл.расх.:"), {dbedPrilad1, lbNakl});
    dbedPrilad2 = form.lineEdit(QStringLiteral("dbedPrilad2"), col::machine::PRILAD2);
    lbPrilad = unitLabel(QStringLiteral("lbPrilad"), this);
    form.row(QStringLiteral("Приладка:"), {dbedPrilad2, lbPrilad});
    DBRgrTipCalc = form.radioGroup(QStringLiteral("DBRgrTipCalc"), col::machine::TIPNAKL,
                                   QStringLiteral("Тип просчета:"),
                                   {QStringLiteral("По времени"), QStringLiteral("По листам"),
                                    QStringLiteral("По экземплярам")},
                                   3);
    fields->addRow(DBRgrTipCalc);

    const zel::ui::AcceptCancel buttons = zel::ui::acceptCancelRow(this, QStringLiteral("btnOK"));
    btnOK = buttons.accept;
    btnCancel = buttons.cancel;

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addStretch();
    layout->addLayout(buttons.row);
    // With a fixed size constraint the dialog takes its layout's size again whenever a label or
    // the radio group is hidden or shown.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Each change of the calculation type recomputes the units.
    connect(DBRgrTipCalc, &zel::ui::RadioGroup::itemIndexChanged, this,
            &TfrmOtherMach::updateUnits);
    connect(btnOK, &QPushButton::clicked, this, &TfrmOtherMach::accept);
    connect(btnCancel, &QPushButton::clicked, this, &TfrmOtherMach::reject);
}

// Recomputed on each showing, since the row being edited and the session's machine page may differ
// from the last time.
void TfrmOtherMach::showEvent(QShowEvent* event) {
    MachineEditor::showEvent(event);
    updateUnits();
}

void TfrmOtherMach::updateUnits() {
    // The labels depend on nothing but the type index and the embossing flag.
    const UnitLabels units =
        unitLabels(DBRgrTipCalc->itemIndex(), session_.machinePageIndex == kEmbossingTip);
    lbCost->setText(units.cost);
    // The cost label and the hour-or-sheet group can be hidden, and the fixed-size layout then
    // shrinks the dialog.
    lbCost->setVisible(units.costShown);
    lbSpeed->setText(units.speed);
    lbNakl->setText(units.nakl);
    lbPrilad->setText(units.prilad);
    dbrgrListChas->setVisible(units.listChasShown);
}

}  // namespace zelvan
