#include "pickers/frm_vyb_mat.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QVBoxLayout>

#include "core/dataset.h"
#include "core/material_datasets.h"
#include "core/schema/columns.h"
#include "ui/db_actions.h"
#include "ui/db_grid.h"

namespace pickers {

namespace col = zel::col;

namespace {

const QString kTabPrefix = QStringLiteral("tb");

QPushButton* button(const QString& caption, const QString& name, QWidget* parent) {
    auto* result = new QPushButton(caption, parent);
    result->setObjectName(name);
    result->setAutoDefault(false);
    return result;
}

}  // namespace

TfrmVybMat::TfrmVybMat(zel::Dataset& types, zel::Dataset& materials, QWidget* parent)
    : QDialog(parent), types_(types), materials_(materials) {
    setObjectName(QStringLiteral("frmVybMat"));
    setWindowTitle(QStringLiteral("Выбор материала"));
    buildControls();
}

void TfrmVybMat::buildControls() {
    pgctrlTipMater = new QTabBar(this);
    pgctrlTipMater->setObjectName(QStringLiteral("pgctrlTipMater"));
    pgctrlTipMater->setExpanding(false);

    DBGrid1 = new zel::ui::DbGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    const QString number = QStringLiteral("00000,00");
    DBGrid1->setColumns(
        {{col::materials::NOMNUMBER, QStringLiteral("Ном. №")},
         {col::materials::NAME, QStringLiteral("Наименование материала"), {}, 3},
         {col::materials::EDIZM, QStringLiteral("Ед. изм."), QStringLiteral("лист")},
         {col::materials::DLINA, QStringLiteral("Длина"), number},
         {col::materials::SHIRINA, QStringLiteral("Ширина"), number},
         {col::materials::PLOTN, QStringLiteral("Доп. параметр"), number},
         {col::materials::CENA, QStringLiteral("Стоимость"), number}});
    DBGrid1->setDataset(&materials_);

    edFind = new QLineEdit(this);
    edFind->setObjectName(QStringLiteral("edFind"));
    btnOK = button(QStringLiteral("Выбрать"), QStringLiteral("btnOK"), this);
    btnCancel = button(QStringLiteral("Отмена"), QStringLiteral("btnCancel"), this);

    auto* findRow = new QFormLayout;
    findRow->addRow(QStringLiteral("Поиск товара, материала:"), edFind);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pgctrlTipMater);
    layout->addWidget(DBGrid1, 1);
    layout->addLayout(findRow);
    layout->addLayout(buttons);

    connect(pgctrlTipMater, &QTabBar::currentChanged, this, &TfrmVybMat::showTypeOfTab);
    connect(edFind, &QLineEdit::textEdited, this, &TfrmVybMat::find);
    connect(DBGrid1, &zel::ui::DbGrid::titleClicked, this, &TfrmVybMat::sortBy);
    connect(DBGrid1, &zel::ui::DbGrid::rowDoubleClicked, this, &TfrmVybMat::choose);
    connect(btnOK, &QPushButton::clicked, this, &TfrmVybMat::choose);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmVybMat::showEvent(QShowEvent* event) {
    choice_.reset();
    zel::ui::runOrShowError(this, [this] {
        typesStatement_ = types_.selectSql();
        types_.setSelectSql(zel::materialTypesSql(zel::CatalogueView::Calculation));
        types_.open();
        if (!materials_.isActive()) {
            materials_.open();
        }
        rebuildTabs();
    });
    edFind->clear();
    edFind->setFocus();
    QDialog::showEvent(event);
    // The columns share the window's width on its first showing; the user's widths stay.
    if (!columnsFitted_) {
        layout()->activate();
        DBGrid1->fitColumns();
        columnsFitted_ = true;
    }
}

void TfrmVybMat::done(int result) {
    zel::ui::runOrShowError(this, [this] {
        if (!typesStatement_.isEmpty()) {
            types_.setSelectSql(typesStatement_);
            types_.open();
            typesStatement_.clear();
        }
    });
    QDialog::done(result);
}

void TfrmVybMat::rebuildTabs() {
    rebuilding_ = true;
    while (pgctrlTipMater->count() > 0) {
        pgctrlTipMater->removeTab(0);
    }
    const QVariant current = types_.value(col::tipmaterials::KOD);
    const int rows = types_.recordCount();
    for (int row = 0; row < rows; ++row) {
        const int tab =
            pgctrlTipMater->addTab(types_.valueAt(row, col::tipmaterials::NAME).toString());
        pgctrlTipMater->setTabData(
            tab, kTabPrefix + types_.valueAt(row, col::tipmaterials::KOD).toString());
    }
    types_.locate(col::tipmaterials::KOD, current);
    pgctrlTipMater->setCurrentIndex(types_.currentRow());
    rebuilding_ = false;
}

void TfrmVybMat::showTypeOfTab(int index) {
    if (rebuilding_ || index < 0) {
        return;
    }
    const QString kod = pgctrlTipMater->tabData(index).toString().mid(kTabPrefix.size());
    zel::ui::runOrShowError(this, [&] { types_.locate(col::tipmaterials::KOD, kod.toInt()); });
    edFind->clear();
    edFind->setFocus();
}

void TfrmVybMat::find(const QString& text) {
    if (!materials_.isActive()) {
        return;
    }
    const int rows = materials_.recordCount();
    for (int row = 0; row < rows; ++row) {
        if (materials_.valueAt(row, col::materials::NAME)
                .toString()
                .startsWith(text, Qt::CaseInsensitive)) {
            materials_.moveTo(row);
            return;
        }
    }
}

void TfrmVybMat::sortBy(const QString& field) {
    zel::ui::runOrShowError(this, [&] {
        materials_.setSelectSql(zel::materialsSql(field));
        materials_.open();
    });
}

void TfrmVybMat::choose() {
    if (materials_.isActive() && !materials_.isEmpty()) {
        choice_ = currentMaterial(types_, materials_);
        accept();
    } else {
        reject();
    }
}

}  // namespace pickers
