#include "calculators/frm_calc_prilad.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "calculators/print_part_rules.h"
#include "core/dataset.h"
#include "core/schema/columns.h"
#include "ui/db_actions.h"
#include "ui/db_grid.h"
#include "ui/dialogs.h"
#include "ui/field_link.h"
#include "zelvan/dm.h"

namespace costwin {

namespace col = zel::col;
using zel::ui::Dialogs;

namespace {

QPushButton* button(const QString& caption, const QString& name, QWidget* parent) {
    auto* result = new QPushButton(caption, parent);
    result->setObjectName(name);
    result->setAutoDefault(false);
    return result;
}

QLineEdit* fieldEdit(const QString& name, zel::Dataset& dataset, zel::ColumnName field,
                     bool readOnly, QWidget* parent) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setReadOnly(readOnly);
    edit->setMaximumWidth(120);
    zel::ui::bindLineEdit(edit, dataset, field);
    return edit;
}

QGroupBox* framed(const QString& caption, QWidget* grid, QWidget* parent) {
    auto* group = new QGroupBox(caption, parent);
    auto* layout = new QVBoxLayout(group);
    layout->addWidget(grid);
    return group;
}

}  // namespace

TfrmCalcPrilad::TfrmCalcPrilad(zelvan::TDM& dm, QWidget* parent) : QDialog(parent), dm_(dm) {
    setObjectName(QStringLiteral("frmCalcPrilad"));
    setWindowTitle(QStringLiteral("Расчет количества листов на приладку"));
    buildControls();
}

void TfrmCalcPrilad::buildControls() {
    auto* top = new QFormLayout;
    top->addRow(QStringLiteral("ТИРАЖ:"), fieldEdit(QStringLiteral("DBEdit1"), *dm_.DSetZakaz,
                                                    col::zakaz::TIRAZ, true, this));
    top->addRow(QStringLiteral("Кол-во печатных листов:"),
                fieldEdit(QStringLiteral("DBEdit2"), *dm_.DSetZakPrint, col::zakprint::KOLLISTPECH,
                          true, this));
    btnPrilad = button(QStringLiteral("..."), QStringLiteral("btnPrilad"), this);
    btnPrilad->setToolTip(QStringLiteral("Рассчитать приладку на печать"));
    btnPrilad->setFixedWidth(30);
    auto* pressRow = new QHBoxLayout;
    pressRow->addWidget(fieldEdit(QStringLiteral("DBEdit3"), *dm_.DSetZakPrint,
                                  col::zakprint::PRILADLISTPRINT, true, this));
    pressRow->addWidget(btnPrilad);
    pressRow->addStretch();
    top->addRow(QStringLiteral("Приладка на печать:"), pressRow);

    dbgrPriladka = new zel::ui::DbGrid(this);
    dbgrPriladka->setObjectName(QStringLiteral("dbgrPriladka"));
    dbgrPriladka->setColumns({{col::priladka::NAME, QStringLiteral("Названия процессов")}});
    dbgrPriladka->setDataset(dm_.DSetPriladka);
    dbgrZakPrilad = new zel::ui::DbGrid(this);
    dbgrZakPrilad->setObjectName(QStringLiteral("dbgrZakPrilad"));
    dbgrZakPrilad->setColumns(
        {{col::zak_prilad::NAME, QStringLiteral("Процесс")},
         {col::zak_prilad::KOLVO, QStringLiteral("Листов"), QStringLiteral("00000")}});
    dbgrZakPrilad->setDataset(dm_.DSetZakPrilad);
    btnRight = button(QStringLiteral(">>"), QStringLiteral("btnRight"), this);
    btnLeft = button(QStringLiteral("<<"), QStringLiteral("btnLeft"), this);
    auto* moves = new QVBoxLayout;
    moves->addStretch();
    moves->addWidget(btnRight);
    moves->addWidget(btnLeft);
    moves->addStretch();
    auto* lists = new QHBoxLayout;
    lists->addWidget(framed(QStringLiteral("Названия процессов"), dbgrPriladka, this), 1);
    lists->addLayout(moves);
    lists->addWidget(framed(QStringLiteral("Приладка в листах"), dbgrZakPrilad, this), 1);

    lbSum = new QLabel(this);
    lbSum->setObjectName(QStringLiteral("lbSum"));
    auto* bottom = new QFormLayout;
    bottom->addRow(QStringLiteral("Итого листов на приладку п/п процессов:"), lbSum);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(lists, 1);
    layout->addLayout(bottom);

    connect(btnPrilad, &QPushButton::clicked, this, &TfrmCalcPrilad::calculatePress);
    connect(btnRight, &QPushButton::clicked, this, &TfrmCalcPrilad::addItem);
    connect(dbgrPriladka, &zel::ui::DbGrid::rowDoubleClicked, this, &TfrmCalcPrilad::addItem);
    connect(btnLeft, &QPushButton::clicked, this, &TfrmCalcPrilad::removeItem);
    for (auto signal : {&zel::Dataset::opened, &zel::Dataset::closed}) {
        connect(dm_.DSetSumPrilad, signal, this, &TfrmCalcPrilad::showSum);
    }
}

void TfrmCalcPrilad::showSum() {
    const zel::Dataset& sum = *dm_.DSetSumPrilad;
    const bool shown = sum.isActive() && sum.currentRow() >= 0;
    lbSum->setText(QString::number(shown ? sum.asDouble(zelvan::fields::KOLVO_SUM) : 0.0));
}

void TfrmCalcPrilad::calculatePress() {
    zel::ui::runOrShowError(this, [this] { calculatePressMakeReady(dm_); });
}

void TfrmCalcPrilad::addItem() {
    zel::ui::runOrShowError(this, [this] { addMakeReadyItem(dm_); });
}

void TfrmCalcPrilad::removeItem() {
    zel::Dataset& items = *dm_.DSetZakPrilad;
    if (!items.isActive() || items.isEmpty()) {
        Dialogs::inform(this, QStringLiteral("Нет записи для удаления, таблица пуста."));
    } else if (Dialogs::askDeletion(this,
                                    QStringLiteral("Вы действительно хотите удалить запись?")) ==
               zel::ui::Answer::Yes) {
        zel::ui::runOrShowError(this, [&items] { items.remove(); });
    }
    zel::ui::runOrShowError(this, [this] { dm_.DSetSumPrilad->reopen(); });
}

void TfrmCalcPrilad::showEvent(QShowEvent* event) {
    showSum();
    QDialog::showEvent(event);
    // The columns share the window's width on its first showing; the user's widths stay.
    if (!columnsFitted_) {
        layout()->activate();
        dbgrPriladka->fitColumns();
        dbgrZakPrilad->fitColumns();
        columnsFitted_ = true;
    }
}

void TfrmCalcPrilad::done(int result) {
    zel::ui::runOrShowError(this, [this] { totalMakeReady(dm_); });
    QDialog::done(result);
}

}  // namespace costwin
