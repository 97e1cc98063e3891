/*
 * Builds the main window's three pages: materials split by type tabs, suppliers, and material
 * types. Each button goes to a handler that usually re-reads the data module, opens one of the
 * dialogs the constructor created, then re-reads and resets the enabled buttons. The type tabs are
 * rebuilt from DSetTipMater, whose query switches between the stock, calculation and full
 * catalogue views. The type of the active tab is located in that dataset before the material list
 * is selected again. rebuildingTabs_ stops tab changes made by the code itself from re-running
 * selectType.
 */
#include "warehouse/frm_main.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCursor>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/material_datasets.h"
#include "core/schema/columns.h"
#include "core/values.h"
#include "reports/report_preview.h"
#include "reports/warehouse_lists.h"
#include "ui/db_actions.h"
#include "ui/db_grid.h"
#include "ui/dialogs.h"
#include "ui/radio_group.h"
#include "ui/window_kit.h"
#include "warehouse/catalogue_rules.h"
#include "warehouse/dm.h"
#include "warehouse/frm_edit.h"
#include "warehouse/frm_jurn.h"
#include "warehouse/frm_material.h"
#include "warehouse/frm_move.h"
#include "warehouse/frm_postav.h"
#include "warehouse/frm_tip_mater.h"
#include "warehouse/frm_vybor.h"
#include "warehouse/frm_zakaz.h"
#include "warehouse/refresh_cycle.h"
#include "warehouse/row_deletion.h"
#include "warehouse/supplier_columns.h"

namespace col = zel::col;

namespace warehouse {

namespace {

// Indexes of pgctrlMain's pages, in the order the constructor adds the tabs; pageChanged switches
// on them.
enum Page { MaterialsPage = 0, SuppliersPage = 1, TypesPage = 2 };

// Every button row of the three pages uses such a fixed tool bar, owned by the page it is built
// on.
QToolBar* toolBar(QWidget* parent) {
    auto* bar = new QToolBar(parent);
    bar->setMovable(false);
    return bar;
}

// Columns of the materials grid. useBy inserts the use-by date between the extra parameter and the
// price, giving 10 columns instead of 9.
QVector<zel::ui::GridColumn> materialColumns(bool useBy) {
    QVector<zel::ui::GridColumn> columns = {
        {col::materials::NOMNUMBER, QStringLiteral("Код(Номенкл.№)"), {}, 2},
        {col::materials::NAME, QStringLiteral("Наименование материала"), {}, 5},
        {col::materials::EDIZM, QStringLiteral("Ед. изм."), QStringLiteral("рулон")},
        {col::materials::DLINA, QStringLiteral("Длина"), QStringLiteral("00000")},
        {col::materials::SHIRINA, QStringLiteral("Ширина"), QStringLiteral("00000")},
        {col::materials::PLOTN, QStringLiteral("Доп. параметр"), QStringLiteral("000")},
    };
    // sortMaterials compares this choice with whether DATAGODN is already in the grid and calls
    // this again only when the two differ.
    if (useBy) {
        columns.append(
            {col::materials::DATAGODN, QStringLiteral("Годен до"), QStringLiteral("00.00.0000")});
    }
    columns.append({col::materials::CENA, QStringLiteral("Цена"), QStringLiteral("00000,00")});
    columns.append(
        {col::materials::OSTATOK, QStringLiteral("Остаток"), QStringLiteral("000000,00"), 1, true});
    columns.append({col::materials::NOTE, QStringLiteral("Примечание"), {}, 3});
    return columns;
}

}  // namespace

TfrmMain::TfrmMain(TDM& dm, QWidget* parent) : QMainWindow(parent), dm_(dm) {
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Склад Zelvan"));
    // The program's windows, created once in this order and kept for the whole run.
    postav_ = new TfrmPostav(dm, this);
    material_ = new TfrmMaterial(dm, this);
    // A window that takes another by reference is created after it: the picker needs the supplier
    // window, the movement and edit windows need the picker, and the journal needs four of them.
    vybor_ = new TfrmVybor(dm, *postav_, this);
    move_ = new TfrmMove(dm, *vybor_, this);
    zakaz_ = new TfrmZakaz(dm, this);
    edit_ = new TfrmEdit(dm, *vybor_, this);
    jurn_ = new TfrmJurn(dm, {*move_, *edit_, *postav_, *zakaz_}, this);
    tipMater_ = new TfrmTipMater(dm, this);

    pgctrlMain = new QTabWidget(this);
    pgctrlMain->setObjectName(QStringLiteral("pgctrlMain"));
    pgctrlMain->setTabPosition(QTabWidget::West);
    TabSheet1 = new QWidget;
    TabSheet1->setObjectName(QStringLiteral("TabSheet1"));
    TabSheet2 = new QWidget;
    TabSheet2->setObjectName(QStringLiteral("TabSheet2"));
    TabSheet3 = new QWidget;
    TabSheet3->setObjectName(QStringLiteral("TabSheet3"));
    pgctrlMain->addTab(TabSheet1, QStringLiteral("Материалы"));
    pgctrlMain->addTab(TabSheet2, QStringLiteral("Поставщики"));
    pgctrlMain->addTab(TabSheet3, QStringLiteral("Типы материалов"));
    buildMaterialsPage(TabSheet1);
    buildSuppliersPage(TabSheet2);
    buildTypesPage(TabSheet3);
    setCentralWidget(pgctrlMain);
    // Connected only after the pages are built, so the currentChanged emitted when the first tab
    // was added does not reach pageChanged before start() runs.
    connect(pgctrlMain, &QTabWidget::currentChanged, this, &TfrmMain::pageChanged);
}

TfrmMain::~TfrmMain() = default;

void TfrmMain::buildMaterialsPage(QWidget* page) {
    QToolBar* typeBar = toolBar(page);
    ToolButton21 = zel::ui::namedToolButton(typeBar, QStringLiteral("ToolButton21"),
                                            QStringLiteral("Добавить тип"));
    ToolButton22 = zel::ui::namedToolButton(typeBar, QStringLiteral("ToolButton22"),
                                            QStringLiteral("Изменить тип"));
    ToolButton23 = zel::ui::namedToolButton(typeBar, QStringLiteral("ToolButton23"),
                                            QStringLiteral("Удалить тип"));
    // One tab per material type, each holding the type's KOD as tab data, which sortMaterials
    // reads to pick the type.
    pgctrlTipMater = new QTabBar(page);
    pgctrlTipMater->setObjectName(QStringLiteral("pgctrlTipMater"));
    pgctrlTipMater->setExpanding(false);
    pgctrlTipMater->setUsesScrollButtons(true);
    auto* typeRow = new QHBoxLayout;
    typeRow->addWidget(typeBar);
    typeRow->addWidget(pgctrlTipMater, 1);

    QToolBar* bar = toolBar(page);
    ToolButton6 =
        zel::ui::namedToolButton(bar, QStringLiteral("ToolButton6"), QStringLiteral("Добавить"));
    ToolButton7 =
        zel::ui::namedToolButton(bar, QStringLiteral("ToolButton7"), QStringLiteral("Изменить"));
    ToolButton8 =
        zel::ui::namedToolButton(bar, QStringLiteral("ToolButton8"), QStringLiteral("Удалить"));
    ToolButton16 = zel::ui::namedToolButton(bar, QStringLiteral("ToolButton16"),
                                            QStringLiteral("Переместить"));
    bar->addSeparator();
    ToolButton10 =
        zel::ui::namedToolButton(bar, QStringLiteral("ToolButton10"), QStringLiteral("Приход"));
    ToolButton12 =
        zel::ui::namedToolButton(bar, QStringLiteral("ToolButton12"), QStringLiteral("Расход"));
    ToolButton13 =
        zel::ui::namedToolButton(bar, QStringLiteral("ToolButton13"), QStringLiteral("Карточка"));
    bar->addSeparator();
    ToolButton5 =
        zel::ui::namedToolButton(bar, QStringLiteral("ToolButton5"), QStringLiteral("Печать"));
    chbxNull = new QCheckBox(QStringLiteral("Убрать нули"), page);
    chbxNull->setObjectName(QStringLiteral("chbxNull"));
    // The chosen index is the view, kStockView or kCalculationView, which setView stores before
    // rebuilding the page.
    rgrCalcSklad = new zel::ui::RadioGroup(
        QString(), {QStringLiteral("Склад"), QStringLiteral("Калькуляция")}, 2, page);
    rgrCalcSklad->setObjectName(QStringLiteral("rgrCalcSklad"));
    // Set before itemIndexChanged is connected below, so the initial choice does not call setView.
    rgrCalcSklad->setItemIndex(kStockView);
    auto* barRow = new QHBoxLayout;
    barRow->addWidget(bar);
    barRow->addStretch();
    barRow->addWidget(chbxNull);
    barRow->addWidget(rgrCalcSklad);

    // The grid starts without the use-by column; sortMaterials adds it when the current type needs
    // it.
    DBGrid2 = zel::ui::namedGrid(page, QStringLiteral("DBGrid2"), dm_.DSetMaterials);
    DBGrid2->setColumns(materialColumns(false));
    edFind = new QLineEdit(page);
    edFind->setObjectName(QStringLiteral("edFind"));
    auto* findRow = new QHBoxLayout;
    findRow->addWidget(new QLabel(QStringLiteral("Поиск товара, материала:"), page));
    findRow->addWidget(edFind, 1);

    auto* layout = new QVBoxLayout(page);
    layout->addLayout(typeRow);
    layout->addLayout(barRow);
    layout->addWidget(DBGrid2, 1);
    layout->addLayout(findRow);

    // These type buttons share editType and deleteType with the types page.
    connect(ToolButton21, &QToolButton::clicked, this, [this] { editType(true); });
    connect(ToolButton22, &QToolButton::clicked, this, [this] { editType(false); });
    connect(ToolButton23, &QToolButton::clicked, this, &TfrmMain::deleteType);
    connect(ToolButton6, &QToolButton::clicked, this, [this] { editMaterial(true); });
    connect(ToolButton7, &QToolButton::clicked, this, [this] { editMaterial(false); });
    connect(DBGrid2, &zel::ui::DbGrid::rowDoubleClicked, this, [this] { editMaterial(false); });
    connect(ToolButton8, &QToolButton::clicked, this, &TfrmMain::deleteMaterial);
    connect(ToolButton16, &QToolButton::clicked, this, &TfrmMain::showMoveMenu);
    connect(ToolButton10, &QToolButton::clicked, this, [this] { addMovement(true); });
    connect(ToolButton12, &QToolButton::clicked, this, [this] { addMovement(false); });
    connect(ToolButton13, &QToolButton::clicked, this, &TfrmMain::openCard);
    connect(ToolButton5, &QToolButton::clicked, this, &TfrmMain::printMaterials);
    // Toggling the checkbox selects again and resets the order to name, since materialsSql passes
    // the checkbox state into the query.
    connect(chbxNull, &QCheckBox::clicked, this, [this] { selectType(); });
    connect(rgrCalcSklad, &zel::ui::RadioGroup::itemIndexChanged, this, &TfrmMain::setView);
    // Tab changes made while the tabs are rebuilt or activated by code are ignored; those callers
    // then call selectType themselves once.
    connect(pgctrlTipMater, &QTabBar::currentChanged, this, [this] {
        if (!rebuildingTabs_) {
            selectType();
        }
    });
    // A header click orders the list by that column. Search reacts only to typing (textEdited), so
    // clearing the box in sortMaterials starts no search.
    connect(DBGrid2, &zel::ui::DbGrid::titleClicked, this, &TfrmMain::sortMaterials);
    connect(edFind, &QLineEdit::textEdited, this, &TfrmMain::findMaterial);
}

void TfrmMain::buildSuppliersPage(QWidget* page) {
    QToolBar* bar = toolBar(page);
    ToolButton1 =
        zel::ui::namedToolButton(bar, QStringLiteral("ToolButton1"), QStringLiteral("Добавить"));
    ToolButton2 =
        zel::ui::namedToolButton(bar, QStringLiteral("ToolButton2"), QStringLiteral("Изменить"));
    ToolButton3 =
        zel::ui::namedToolButton(bar, QStringLiteral("ToolButton3"), QStringLiteral("Удалить"));
    ToolButton15 =
        zel::ui::namedToolButton(bar, QStringLiteral("ToolButton15"), QStringLiteral("Печать"));
    // Bound to DSetPostav; sortSuppliers replaces its query when a header is clicked.
    DBGrid1 = zel::ui::namedGrid(page, QStringLiteral("DBGrid1"), dm_.DSetPostav);
    DBGrid1->setColumns(supplierColumns());
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(bar);
    layout->addWidget(DBGrid1, 1);
    connect(ToolButton1, &QToolButton::clicked, this, [this] { editSupplier(true); });
    connect(ToolButton2, &QToolButton::clicked, this, [this] { editSupplier(false); });
    connect(DBGrid1, &zel::ui::DbGrid::rowDoubleClicked, this, [this] { editSupplier(false); });
    connect(ToolButton3, &QToolButton::clicked, this, &TfrmMain::deleteSupplier);
    connect(ToolButton15, &QToolButton::clicked, this, &TfrmMain::printSuppliers);
    connect(DBGrid1, &zel::ui::DbGrid::titleClicked, this, &TfrmMain::sortSuppliers);
}

void TfrmMain::buildTypesPage(QWidget* page) {
    QToolBar* bar = toolBar(page);
    ToolButton18 =
        zel::ui::namedToolButton(bar, QStringLiteral("ToolButton18"), QStringLiteral("Добавить"));
    ToolButton19 =
        zel::ui::namedToolButton(bar, QStringLiteral("ToolButton19"), QStringLiteral("Изменить"));
    ToolButton20 =
        zel::ui::namedToolButton(bar, QStringLiteral("ToolButton20"), QStringLiteral("Удалить"));
    DBGrid3 = zel::ui::namedGrid(page, QStringLiteral("DBGrid3"), dm_.DSetTipMater);
    // One column, bound to DSetTipMater, which the types page switches to the full catalogue.
    DBGrid3->setColumns({{col::tipmaterials::NAME, QStringLiteral("Тип материалов")}});
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(bar);
    layout->addWidget(DBGrid3, 1);
    connect(ToolButton18, &QToolButton::clicked, this, [this] { editType(true); });
    connect(ToolButton19, &QToolButton::clicked, this, [this] { editType(false); });
    connect(DBGrid3, &zel::ui::DbGrid::rowDoubleClicked, this, [this] { editType(false); });
    connect(ToolButton20, &QToolButton::clicked, this, &TfrmMain::deleteType);
}

// Returns false when the re-read failed, and callers then abandon their action.
bool TfrmMain::refresh() {
    return refreshShowingErrors(dm_, this);
}

// At startup the first tab is already current, so setCurrentIndex emits nothing and the page is
// shown directly.
void TfrmMain::start() {
    pgctrlMain->setCurrentIndex(MaterialsPage);
    showMaterialsPage();
}

// Includes the grids on hidden pages.
void TfrmMain::fitGrids() {
    for (zel::ui::DbGrid* grid : {DBGrid1, DBGrid2, DBGrid3}) {
        grid->fitColumns();
    }
}

// Each page re-reads on entry. The same types dataset serves two pages: the materials page narrows
// it to the current view and the types page widens it to all types.
void TfrmMain::pageChanged(int index) {
    switch (index) {
        case MaterialsPage:
            showMaterialsPage();
            break;
        case SuppliersPage:
            refresh();
            DBGrid1->fitColumns();
            updateSupplierButtons();
            break;
        case TypesPage:
            dm_.DSetTipMater->setSelectSql(zel::materialTypesSql(zel::CatalogueView::All));
            refresh();
            DBGrid3->fitColumns();
            updateTypeButtons();
            break;
        default:
            break;
    }
}

// Order matters: the type query is set for the view, then re-read, then tabs are rebuilt from the
// fresh rows, then selectType locates the active tab's type and selects its materials.
void TfrmMain::showMaterialsPage() {
    dm_.DSetTipMater->setSelectSql(zel::materialTypesSql(view_ == kCalculationView
                                                             ? zel::CatalogueView::Calculation
                                                             : zel::CatalogueView::Warehouse));
    refresh();
    rebuildTypeTabs();
    selectType();
}

void TfrmMain::rebuildTypeTabs() {
    zel::Dataset& types = *dm_.DSetTipMater;
    // The active tab's type key is kept so the same type stays selected after the rebuild; with no
    // tabs it is an invalid QVariant.
    const QVariant active = pgctrlTipMater->currentIndex() >= 0
                                ? pgctrlTipMater->tabData(pgctrlTipMater->currentIndex())
                                : QVariant();
    // Removing and adding tabs moves the current index; the flag stops each of these moves from
    // selecting materials again.
    rebuildingTabs_ = true;
    while (pgctrlTipMater->count() > 0) {
        pgctrlTipMater->removeTab(0);
    }
    // An inactive types dataset leaves no tabs, and updateMaterialButtons then disables every
    // material button.
    if (types.isActive()) {
        const int count = types.recordCount();
        for (int row = 0; row < count; ++row) {
            const int tab =
                pgctrlTipMater->addTab(types.valueAt(row, col::tipmaterials::NAME).toString());
            pgctrlTipMater->setTabData(tab, types.valueAt(row, col::tipmaterials::KOD));
        }
    }
    rebuildingTabs_ = false;
    // If the kept type is gone, or none was kept, the first tab added stays current, because
    // QTabBar makes the first tab current as it is added.
    activateTypeTab(active);
}

// Makes current the tab whose data equals typeKod. An invalid or unknown key leaves the current
// tab as it is. The flag keeps the change from selecting materials, so callers follow with
// selectType.
void TfrmMain::activateTypeTab(const QVariant& typeKod) {
    rebuildingTabs_ = true;
    for (int tab = 0; tab < pgctrlTipMater->count(); ++tab) {
        if (typeKod.isValid() && zel::sameValue(pgctrlTipMater->tabData(tab), typeKod)) {
            pgctrlTipMater->setCurrentIndex(tab);
        }
    }
    rebuildingTabs_ = false;
}

// Built from the chosen order and the hide-zeros checkbox only.
QString TfrmMain::materialsSql() const {
    return zel::materialsSql(materialOrder_, chbxNull->isChecked());
}

// Picking a type, or toggling the checkbox, always goes back to ordering by name.
void TfrmMain::selectType() {
    materialOrder_ = QStringLiteral("name");
    sortMaterials(QString());
}

// An empty field keeps the stored order, which selectType has just reset to name. The type key of
// the current tab replaces the type in the current rows, and the types dataset is moved to it, so
// typeHasUseByDate and the material dialog see that type.
void TfrmMain::sortMaterials(const QString& field) {
    if (!field.isEmpty()) {
        materialOrder_ = field;
    }
    zel::Dataset& types = *dm_.DSetTipMater;
    const int tab = pgctrlTipMater->currentIndex();
    CurrentRows rows = dm_.currentRows();
    rows.type = tab >= 0 ? pgctrlTipMater->tabData(tab) : QVariant();
    if (rows.type.isValid() && types.isActive()) {
        types.locate(col::tipmaterials::KOD, rows.type);
    }
    // With no tab, which means no types, the use-by column is never shown.
    const bool useBy = tab >= 0 && typeHasUseByDate(dm_);
    // columnOf gives -1 when DATAGODN is absent. Example: moving from a type without dates (-1,
    // false) to one with dates (useBy true) installs the 10-column set.
    if (useBy != (DBGrid2->datasetModel()->columnOf(col::materials::DATAGODN) >= 0)) {
        DBGrid2->setColumns(materialColumns(useBy));
        DBGrid2->fitColumns();
    }
    dm_.DSetMaterials->setSelectSql(materialsSql());
    // The refresh is given the current rows with the chosen type in place of the previous one.
    refreshShowingErrors(dm_, this, rows);
    // Focus moves only while the materials page is visible, so a selection made from another page
    // leaves focus alone.
    if (pgctrlMain->currentIndex() == MaterialsPage) {
        edFind->clear();
        edFind->setFocus();
    }
    updateMaterialButtons();
}

void TfrmMain::setView(int view) {
    view_ = view == kCalculationView ? kCalculationView : kStockView;
    showMaterialsPage();
}

// Goes to the first row, in the current order, whose name starts with the typed text, ignoring
// case. For example "br" matches "Brass rod". With no match the row stays where it was.
void TfrmMain::findMaterial(const QString& text) {
    zel::Dataset& materials = *dm_.DSetMaterials;
    if (text.isEmpty() || !materials.isActive()) {
        return;
    }
    const int count = materials.recordCount();
    for (int row = 0; row < count; ++row) {
        if (materials.valueAt(row, col::materials::NAME)
                .toString()
                .startsWith(text, Qt::CaseInsensitive)) {
            materials.moveTo(row);
            return;
        }
    }
}

void TfrmMain::updateMaterialButtons() {
    const zel::Dataset& types = *dm_.DSetTipMater;
    // A type counts as chosen only with tabs present and a current type row; a material also needs
    // a current material row.
    const bool hasType = pgctrlTipMater->count() > 0 && types.isActive() && types.currentRow() >= 0;
    const bool hasMaterial =
        hasType && dm_.DSetMaterials->isActive() && dm_.DSetMaterials->currentRow() >= 0;
    ToolButton6->setEnabled(hasType);
    // Every button acting on one material, printing included, needs a material row.
    for (QToolButton* button : {ToolButton7, ToolButton8, ToolButton10, ToolButton12, ToolButton13,
                                ToolButton16, ToolButton5}) {
        button->setEnabled(hasMaterial);
    }
    // Changing a type needs only a chosen type; the delete buttons are decided in
    // updateTypeButtons.
    ToolButton22->setEnabled(hasType);
    updateTypeButtons();
}

void TfrmMain::updateSupplierButtons() {
    const bool any = dm_.DSetPostav->isActive() && dm_.DSetPostav->currentRow() >= 0;
    for (QToolButton* button : {ToolButton2, ToolButton3, ToolButton15}) {
        button->setEnabled(any);
    }
}

// Deleting a type needs another to remain. If severalTypesExist fails, the error is shown, several
// stays false and both delete buttons are disabled.
void TfrmMain::updateTypeButtons() {
    bool several = false;
    zel::ui::runOrShowError(this, [this, &several] { several = severalTypesExist(dm_); });
    const bool current = dm_.DSetTipMater->isActive() && dm_.DSetTipMater->currentRow() >= 0;
    ToolButton19->setEnabled(current);
    ToolButton20->setEnabled(current && several);
    // The delete button of the materials page also needs at least one tab.
    ToolButton23->setEnabled(current && several && pgctrlTipMater->count() > 0);
}

void TfrmMain::editMaterial(bool adding) {
    // Adding only re-reads the data; editing re-reads the chosen material and stops if that fails,
    // for example when another seat deleted it.
    if (!(adding ? refresh() : refreshOnChosenMaterial(dm_, this))) {
        updateMaterialButtons();
        return;
    }
    // An edit needs a row after the re-read; an add goes on even with an empty list.
    if (!adding && (!dm_.DSetMaterials->isActive() || dm_.DSetMaterials->isEmpty())) {
        return;
    }
    // prepare refuses when no type is chosen or editing could not start. The dialog is then not
    // shown, but the list is still re-read.
    if (material_->prepare(adding ? TfrmMaterial::Mode::New : TfrmMaterial::Mode::Edit)) {
        zel::ui::runModal(*material_, *this);
    }
    refresh();
    updateMaterialButtons();
}

void TfrmMain::deleteMaterial() {
    zel::Dataset& materials = *dm_.DSetMaterials;
    if (!refreshOnChosenMaterial(dm_, this) || !materials.isActive() || materials.isEmpty()) {
        updateMaterialButtons();
        return;
    }
    // neighbourKey is read before the delete, while the row still exists. show takes it only if
    // the user confirmed and remove succeeded; otherwise the refresh keeps the same material.
    CurrentRows show = dm_.currentRows();
    const QVariant next = neighbourKey(materials);
    if (confirmDeletion(this,
                        QStringLiteral("При этом будет удален журнал движения этого товара?")) &&
        zel::ui::runOrShowError(this, [&materials] { materials.remove(); })) {
        show.material = next;
    }
    refreshShowingErrors(dm_, this, show);
    updateMaterialButtons();
}

// Builds a menu from every row of DSetTipMater, each item bound to its type's KOD; choosing one
// calls moveMaterialTo.
void TfrmMain::showMoveMenu() {
    zel::Dataset& types = *dm_.DSetTipMater;
    if (!dm_.DSetMaterials->isActive() || dm_.DSetMaterials->isEmpty() || !types.isActive()) {
        return;
    }
    QMenu menu(this);
    const int count = types.recordCount();
    for (int row = 0; row < count; ++row) {
        const QVariant kod = types.valueAt(row, col::tipmaterials::KOD);
        QAction* item = menu.addAction(types.valueAt(row, col::tipmaterials::NAME).toString());
        // Item names follow the type key, so key 7 gives "N7".
        item->setObjectName(QStringLiteral("N") + kod.toString());
        connect(item, &QAction::triggered, this, [this, kod] { moveMaterialTo(kod); });
    }
    // exec blocks until an item is chosen or the menu closes; the local menu and its actions go
    // away on return.
    menu.exec(QCursor::pos());
}

void TfrmMain::moveMaterialTo(const QVariant& typeKod) {
    zel::Dataset& materials = *dm_.DSetMaterials;
    if (!materials.isActive() || materials.isEmpty()) {
        return;
    }
    // Moved as another seat may have left it: changed (the move keeps its values) or
    // deleted (nothing is moved, least of all the material the list shows in its place).
    if (!refreshOnChosenMaterial(dm_, this)) {
        updateMaterialButtons();
        return;
    }
    // Taken before the move, so a failed move re-reads back onto the same material and type.
    CurrentRows rows = dm_.currentRows();
    const bool moved = zel::ui::runOrShowError(this, [&materials, &typeKod] {
        materials.edit();
        materials.setValue(col::materials::KOD_TIP, typeKod);
        materials.post();
    });
    if (!moved) {
        // A failure after edit() leaves the dataset editing, so the change is cancelled before the
        // re-read.
        if (materials.isEditing()) {
            materials.cancel();
        }
        refreshShowingErrors(dm_, this, rows);
        updateMaterialButtons();
        return;
    }
    // On success the refresh targets the new type. That type's tab is made active, and selectType
    // selects its materials. The final refresh is given rows again, with the moved material's key.
    rows.type = typeKod;
    refreshShowingErrors(dm_, this, rows);
    activateTypeTab(typeKod);
    selectType();
    refreshShowingErrors(dm_, this, rows);
    updateMaterialButtons();
}

void TfrmMain::addMovement(bool receipt) {
    // The movement window gets the kind and this window as parent; afterwards only the buttons are
    // updated here.
    move_->run(receipt ? MoveKind::Receipt : MoveKind::Issue, *this);
    updateMaterialButtons();
}

void TfrmMain::openCard() {
    if (!dm_.DSetMaterials->isActive() || dm_.DSetMaterials->isEmpty()) {
        return;
    }
    // The card shows the movements of the material the user chose, read afresh.
    if (!refreshOnChosenMaterial(dm_, this)) {
        updateMaterialButtons();
        return;
    }
    jurn_->prepare();
    // The journal opens modal at 900 by 600.
    zel::ui::runModal(*jurn_, *this, QSize(900, 600));
    refresh();
    updateMaterialButtons();
}

void TfrmMain::printMaterials() {
    const zel::Dataset& types = *dm_.DSetTipMater;
    // The report gets the type name only when a type row is current, and an empty name otherwise.
    const QString typeName = types.isActive() && types.currentRow() >= 0
                                 ? types.asString(col::tipmaterials::NAME)
                                 : QString();
    zel::reports::showPreview(zel::reports::buildMaterialList(*dm_.DSetMaterials, typeName), this);
}

void TfrmMain::editSupplier(bool adding) {
    // Only the whole list is re-read before the dialog; after it only the buttons are updated.
    if (!refresh()) {
        return;
    }
    if (postav_->prepare(adding ? TfrmPostav::Mode::New : TfrmPostav::Mode::Edit)) {
        zel::ui::runModal(*postav_, *this);
    }
    updateSupplierButtons();
}

void TfrmMain::deleteSupplier() {
    zel::Dataset& suppliers = *dm_.DSetPostav;
    if (!refresh() || !suppliers.isActive() || suppliers.isEmpty()) {
        return;
    }
    CurrentRows show = dm_.currentRows();
    // deleteSupplierAsked returns the key to show next. If it fails, the assignment is skipped and
    // show keeps the current supplier.
    zel::ui::runOrShowError(this, [&] { show.supplier = deleteSupplierAsked(dm_, this); });
    refreshShowingErrors(dm_, this, show);
    updateSupplierButtons();
}

void TfrmMain::sortSuppliers(const QString& field) {
    // The new order takes effect on the re-read that follows.
    dm_.DSetPostav->setSelectSql(supplierListSql(field));
    refresh();
}

void TfrmMain::printSuppliers() {
    zel::reports::showPreview(zel::reports::buildSupplierList(*dm_.DSetPostav), this);
}

void TfrmMain::editType(bool adding) {
    if (!refresh()) {
        return;
    }
    // Falls back to the current type; only an accepted dialog replaces it with the type the dialog
    // saved, so a new type becomes the one shown.
    QVariant kod = dm_.currentRows().type;
    if (tipMater_->prepare(adding ? TfrmTipMater::Mode::New : TfrmTipMater::Mode::Edit) &&
        zel::ui::runModal(*tipMater_, *this) == QDialog::Accepted) {
        kod = tipMater_->typeKod();
    }
    if (pgctrlMain->currentIndex() == MaterialsPage) {
        // The grid follows the active tab: a type the view hides gets no tab, and the tab
        // that stays active keeps its materials.
        rebuildTypeTabs();
        activateTypeTab(kod);
        selectType();
    } else {
        // The types page has no tabs to rebuild; the refresh is just given the type to show.
        CurrentRows rows = dm_.currentRows();
        rows.type = kod;
        refreshShowingErrors(dm_, this, rows);
    }
    updateMaterialButtons();
}

void TfrmMain::deleteType() {
    zel::Dataset& types = *dm_.DSetTipMater;
    if (!refresh() || !types.isActive() || types.isEmpty()) {
        return;
    }
    CurrentRows show = dm_.currentRows();
    // next is read before the delete. deleteMaterialType returns false when the type is still in
    // use; a warning is then shown and show keeps the type.
    const QVariant next = neighbourKey(types);
    if (zel::ui::askDelete(this)) {
        zel::ui::runOrShowError(this, [&] {
            if (deleteMaterialType(dm_)) {
                show.type = next;
            } else {
                zel::ui::Dialogs::warn(this, typeInUseText());
            }
        });
    }
    refreshShowingErrors(dm_, this, show);
    // The deleted type's tab must go: the tabs are rebuilt and the neighbour's tab made active, or
    // the first tab stays current if it has none.
    if (pgctrlMain->currentIndex() == MaterialsPage) {
        rebuildTypeTabs();
        activateTypeTab(show.type);
        selectType();
    }
    updateMaterialButtons();
}

// Closing commits what was posted; the program then ends.
void TfrmMain::closeEvent(QCloseEvent* event) {
    // The close is accepted even if committing fails; the error is only shown.
    zel::ui::runOrShowError(this, [this] { dm_.commitAndRestart(); });
    event->accept();
}

}  // namespace warehouse
