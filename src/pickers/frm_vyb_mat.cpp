/*
 * Implements the material picker: a tab bar of material types over a grid of materials, a search
 * box, and buttons to choose or cancel. Each showing swaps the types' statement for the
 * calculation catalogue, returns to the type last used for the current field, opens the materials
 * if needed and rebuilds the tabs; done puts the saved statement back. A tab change moves the
 * current type, and typing searches the current type first, then the whole catalogue through a
 * direct query. A title click re-sorts the grid, and choose copies the current material into
 * choice_ before accepting. rebuilding_ keeps tab moves made by code from being handled as user
 * selections.
 */
#include "pickers/frm_vyb_mat.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QVBoxLayout>

#include "core/dataset.h"
#include "core/fb/statement.h"
#include "core/material_datasets.h"
#include "core/schema/columns.h"
#include "ui/db_actions.h"
#include "ui/db_grid.h"
#include "ui/window_kit.h"

namespace pickers {

namespace col = zel::col;

namespace {

// Put in front of each type's KOD in the tab data; showTypeOfTab strips exactly this many
// characters off again, so "tb12" gives 12.
const QString kTabPrefix = QStringLiteral("tb");

}  // namespace

TfrmVybMat::TfrmVybMat(zel::Dataset& types, zel::Dataset& materials, QWidget* parent)
    : GridDialog(parent), types_(types), materials_(materials) {
    setObjectName(QStringLiteral("frmVybMat"));
    setWindowTitle(QStringLiteral("Выбор материала"));
    buildControls();
}

void TfrmVybMat::buildControls() {
    pgctrlTipMater = new QTabBar(this);
    pgctrlTipMater->setObjectName(QStringLiteral("pgctrlTipMater"));
    pgctrlTipMater->setExpanding(false);

    DBGrid1 = zel::ui::namedGrid(this, QStringLiteral("DBGrid1"));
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
    btnOK = zel::ui::commandButton(this, QStringLiteral("btnOK"), QStringLiteral("Выбрать"));
    btnCancel = zel::ui::commandButton(this, QStringLiteral("btnCancel"), QStringLiteral("Отмена"));
    // Enter takes the material the search found (or the highlighted one), as "Выбрать" does:
    // a material is picked by typing part of its name and Enter.
    btnOK->setDefault(true);

    auto* findRow = new QFormLayout;
    findRow->addRow(QStringLiteral("Поиск товара, материала:"), edFind);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pgctrlTipMater);
    layout->addWidget(DBGrid1, 1);
    layout->addLayout(findRow);
    layout->addLayout(zel::ui::buttonRow({btnOK, btnCancel}));
    fitColumnsOnFirstShow({DBGrid1});

    connect(pgctrlTipMater, &QTabBar::currentChanged, this, &TfrmVybMat::showTypeOfTab);
    connect(edFind, &QLineEdit::textEdited, this, &TfrmVybMat::find);
    connect(DBGrid1, &zel::ui::DbGrid::titleClicked, this, &TfrmVybMat::sortBy);
    connect(DBGrid1, &zel::ui::DbGrid::rowDoubleClicked, this, &TfrmVybMat::choose);
    connect(btnOK, &QPushButton::clicked, this, &TfrmVybMat::choose);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmVybMat::showEvent(QShowEvent* event) {
    // Cleared first, so a choice from an earlier opening cannot be read after this one ends with
    // "Отмена".
    choice_.reset();
    zel::ui::runOrShowError(this, [this] {
        // Saved so that done can give the types their statement back; done clears it again after
        // restoring.
        typesStatement_ = types_.selectSql();
        types_.setSelectSql(zel::materialTypesSql(zel::CatalogueView::Calculation));
        types_.open();
        // The type chosen from last time for this field, recorded by choose; for a field not seen
        // yet, the type row is not moved.
        if (const auto last = lastTypeOfField_.constFind(field_);
            last != lastTypeOfField_.constEnd()) {
            types_.locate(col::tipmaterials::KOD, *last);
        }
        // Not reopened when already active, so an order chosen with sortBy stays in place between
        // openings.
        if (!materials_.isActive()) {
            materials_.open();
        }
        // Rebuilt on each showing because the type list has just been reopened with another
        // statement.
        rebuildTabs();
    });
    // The search starts empty and focused each time, so typing goes straight into it.
    edFind->clear();
    edFind->setFocus();
    GridDialog::showEvent(event);
}

void TfrmVybMat::done(int result) {
    zel::ui::runOrShowError(this, [this] {
        if (!typesStatement_.isEmpty()) {
            types_.setSelectSql(typesStatement_);
            types_.open();
            typesStatement_.clear();
        }
    });
    // The statement is restored before QDialog::done, so this runs for accept, reject and a closed
    // window alike.
    QDialog::done(result);
}

void TfrmVybMat::rebuildTabs() {
    // Set while tabs are removed and added, because QTabBar emits currentChanged for those
    // changes, and showTypeOfTab would otherwise move the types row during the loop.
    rebuilding_ = true;
    while (pgctrlTipMater->count() > 0) {
        pgctrlTipMater->removeTab(0);
    }
    // Read before the loop and located again after it, so the type that showEvent positioned on
    // stays current.
    const QVariant current = types_.value(col::tipmaterials::KOD);
    const int rows = types_.recordCount();
    for (int row = 0; row < rows; ++row) {
        const int tab =
            pgctrlTipMater->addTab(types_.valueAt(row, col::tipmaterials::NAME).toString());
        pgctrlTipMater->setTabData(
            tab, kTabPrefix + types_.valueAt(row, col::tipmaterials::KOD).toString());
    }
    types_.locate(col::tipmaterials::KOD, current);
    // The tab index equals the type's row because tabs are added in row order starting from 0.
    pgctrlTipMater->setCurrentIndex(types_.currentRow());
    rebuilding_ = false;
}

void TfrmVybMat::showTypeOfTab(int index) {
    // index is -1 once the last tab is removed; rebuilding_ skips the calls that come from
    // rebuildTabs and showMaterial.
    if (rebuilding_ || index < 0) {
        return;
    }
    const QString kod = pgctrlTipMater->tabData(index).toString().mid(kTabPrefix.size());
    zel::ui::runOrShowError(this, [&] { types_.locate(col::tipmaterials::KOD, kod.toInt()); });
    // A manual tab change clears the search, since its text belonged to the previous type's list.
    edFind->clear();
    edFind->setFocus();
}

void TfrmVybMat::find(const QString& text) {
    // Nothing is searched while the materials are closed; a match among the loaded rows ends the
    // search before any query runs.
    if (!materials_.isActive() || findOnCurrentType(text)) {
        return;
    }
    // Compared here rather than by the server, so that Cyrillic ignores case as on screen.
    zel::ui::runOrShowError(this, [&] {
        // Uses the types' transaction and walks the materials of the types the query selects,
        // ordered by type name and then material name, so the first hit lies in the earliest type
        // alphabetically.
        fb::Statement select(
            types_.transaction(),
            QStringLiteral("select m.KOD_TIP, m.KOD, m.NAME from Materials m join TipMaterials t "
                           "on t.KOD = m.KOD_TIP where t.tipvisible=0 or t.tipvisible=2 "
                           "order by t.NAME, m.NAME"));
        select.open();
        while (select.fetch()) {
            // Only containment is tested here; there is no prefix pass first, unlike the search on
            // the current type.
            if (select.value(2).toString().contains(text, Qt::CaseInsensitive)) {
                // showMaterial moves the tab without clearing edFind, so the user can keep typing;
                // return leaves the lambda after the first hit, and with no hit nothing moves.
                showMaterial(select.value(0), select.value(1));
                return;
            }
        }
    });
}

bool TfrmVybMat::findOnCurrentType(const QString& text) {
    const int rows = materials_.recordCount();
    // Two passes: first every row is tested by prefix, then every row by containment. For "бум", a
    // name starting "Бумага" wins over a row "Картон бум." even when that row is listed first.
    for (const bool fromStart : {true, false}) {
        for (int row = 0; row < rows; ++row) {
            const QString name = materials_.valueAt(row, col::materials::NAME).toString();
            if (fromStart ? name.startsWith(text, Qt::CaseInsensitive)
                          : name.contains(text, Qt::CaseInsensitive)) {
                materials_.moveTo(row);
                return true;
            }
        }
    }
    return false;
}

void TfrmVybMat::showMaterial(const QVariant& type, const QVariant& material) {
    // When the type is not among the loaded types, neither the tab nor the material moves.
    if (!types_.locate(col::tipmaterials::KOD, type)) {
        return;
    }
    // Guarded so that this tab change does not run showTypeOfTab, which would locate by tab again
    // and clear the search.
    rebuilding_ = true;
    pgctrlTipMater->setCurrentIndex(types_.currentRow());
    rebuilding_ = false;
    materials_.locate(col::materials::KOD, material);
}

void TfrmVybMat::sortBy(const QString& field) {
    zel::ui::runOrShowError(this, [&] {
        // The clicked title's field becomes the sort column; the materials are reopened with the
        // new statement, and showEvent keeps that order while the list stays open.
        materials_.setSelectSql(zel::materialsSql(field));
        materials_.open();
    });
}

void TfrmVybMat::choose() {
    // A closed or empty list rejects instead, so choice() stays empty, as after "Отмена".
    if (materials_.isActive() && !materials_.isEmpty()) {
        choice_ = currentMaterial(types_, materials_);
        // Keyed by the field set with openFor, so the next opening for that button starts on this
        // type.
        lastTypeOfField_.insert(field_, types_.value(col::tipmaterials::KOD));
        accept();
    } else {
        reject();
    }
}

}  // namespace pickers
