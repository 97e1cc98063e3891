/*
 * Shows the current order's header, bound to the order dataset, and two pages. The materials page
 * has the warehouse catalogue, filtered by a type tab with search and sort, above the order's
 * materials list. The process page shows the process cards of the stage picked in a tab bar.
 * Almost every action first moves cell edits into the datasets and then stores pending edits.
 * Whatever depends on them runs only when that store reports Written. The first showing loads the
 * warehouse types, type tabs, stage and paper and disables the main window; closing enables it
 * again unless the store came back Reloaded. updateButtons runs after each action and whenever a
 * watched dataset opens, closes or gains or loses a row.
 */
#include "production/frm_sost.h"

#include <QCloseEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include "core/dataset.h"
#include "core/schema/columns.h"
#include "production/frm_plan_fact.h"
#include "production/frm_zak_mat.h"
#include "production/frm_zak_proc.h"
#include "production/job_ticket_file.h"
#include "production/materials_list.h"
#include "production/order_state.h"
#include "production/plan_fact_opening.h"
#include "production/process_list.h"
#include "reports/materials_requisition.h"
#include "reports/process_cards.h"
#include "reports/report_preview.h"
#include "ui/db_actions.h"
#include "ui/db_grid.h"
#include "ui/form_builder.h"
#include "ui/grid_edits.h"
#include "ui/window_kit.h"
#include "ui/window_placement.h"
#include "zelvan/dm.h"

namespace col = zel::col;

namespace production {

namespace {

// The tab data is this prefix plus the type's KOD; showTypeOfTab strips it before converting to a
// number. KOD 7 is stored as "tb7", read back as "7", then located as 7.
const QString kTabPrefix = QStringLiteral("tb");
// Must match the position of the materials tab added in buildControls.
constexpr int kMaterialsPage = 0;

}  // namespace

// Both editors are children of this window, so they are destroyed along with it when the window
// deletes itself on close.
TfrmSost::TfrmSost(zelvan::TDM& dm, zelvan::Session& session, QWidget& mainWindow)
    : QWidget(nullptr, Qt::Window),
      dm_(dm),
      session_(session),
      mainWindow_(mainWindow),
      frmZakMat(new TfrmZakMat(dm, this)),
      frmZakProc(new TfrmZakProc(dm, session, this)) {
    setObjectName(QStringLiteral("frmSost"));
    setWindowTitle(QStringLiteral("Состояние заказа"));
    setAttribute(Qt::WA_DeleteOnClose);
    buildControls();
    zel::ui::resizeWithinScreen(*this, QSize(980, 760));
}

void TfrmSost::buildControls() {
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->addTab(buildMaterialsPage(), QStringLiteral("Материалы"));
    PageControl1->addTab(buildProcessesPage(), QStringLiteral("Процессы"));

    BitBtn1 = zel::ui::namedButton(this, QStringLiteral("BitBtn1"), QStringLiteral("Печать"));
    btnXjdf = zel::ui::namedButton(this, QStringLiteral("btnXjdf"), QStringLiteral("XJDF…"));
    btnXjdf->setToolTip(QStringLiteral("Сохранить задание заказа в формате XJDF"));
    btnPlanFact =
        zel::ui::namedButton(this, QStringLiteral("btnPlanFact"), QStringLiteral("План и факт"));
    btnPlanFact->setToolTip(
        QStringLiteral("Материалы и сроки заказа: по калькуляции и по выдаче со склада"));
    btnOK = zel::ui::namedButton(this, QStringLiteral("btnOK"), QStringLiteral("Закрыть"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(buildHeader());
    layout->addWidget(PageControl1, 1);
    layout->addLayout(zel::ui::buttonRow({BitBtn1, btnXjdf, btnPlanFact, btnOK}));

    // Coming back to the materials page rebuilds the type tabs, but only after the first showing.
    // Before that, showEvent loads the types and builds the tabs itself.
    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int page) {
        if (page == kMaterialsPage && opened_) {
            rebuildTypeTabs();
        }
        updateButtons();
    });
    // The edit and delete buttons follow the lists, however their rows come and go.
    for (zel::Dataset* list : {dm_.DSetZakMat, dm_.DSetZakProcAll, dm_.DSetMaterials}) {
        for (const auto change : {&zel::Dataset::opened, &zel::Dataset::closed}) {
            connect(list, change, this, &TfrmSost::updateButtons);
        }
        connect(list, &zel::Dataset::rowInserted, this, &TfrmSost::updateButtons);
        connect(list, &zel::Dataset::rowRemoved, this, &TfrmSost::updateButtons);
    }
    connect(BitBtn1, &QPushButton::clicked, this, &TfrmSost::print);
    connect(btnXjdf, &QPushButton::clicked, this, &TfrmSost::saveTicket);
    connect(btnPlanFact, &QPushButton::clicked, this, &TfrmSost::showPlanFact);
    connect(btnOK, &QPushButton::clicked, this, &QWidget::close);
}

// Two form columns bound to the order dataset. Colours and finished format are each one row of two
// fields with a separator text between them.
QWidget* TfrmSost::buildHeader() {
    auto* header = new QGroupBox(this);
    auto* left = new QFormLayout;
    auto* right = new QFormLayout;
    zel::Dataset& order = *dm_.DSetZakaz;
    zel::ui::FormBuilder leftForm(*header, *left, order);
    leftForm.lineEdit(QStringLiteral("edNum"), col::zakaz::NUM, QStringLiteral("Номер заказа:"));
    leftForm.lineEdit(QStringLiteral("edOrg"), col::zakaz::NAMEORG, QStringLiteral("Организация:"));
    leftForm.lineEdit(QStringLiteral("edFio"), col::zakaz::FIO, QStringLiteral("Контактное лицо:"));
    leftForm.lineEdit(QStringLiteral("edTel"), col::zakaz::TEL, QStringLiteral("Телефоны:"));
    leftForm.lineEdit(QStringLiteral("edIzd"), col::zakaz::NAMEIZD,
                      QStringLiteral("Название издания:"));
    zel::ui::FormBuilder rightForm(*header, *right, order);
    QWidget* face = rightForm.lineEdit(QStringLiteral("edFace"), col::zakaz::PSTRLEFT);
    QWidget* plus = rightForm.text(QStringLiteral("+"));
    QWidget* back = rightForm.lineEdit(QStringLiteral("edBack"), col::zakaz::PSTRRIGHT);
    rightForm.row(QStringLiteral("Красочность:"), {face, plus, back});
    QWidget* length = rightForm.lineEdit(QStringLiteral("edLen"), col::zakaz::LEN);
    QWidget* by = rightForm.text(QStringLiteral("Х"));
    QWidget* width = rightForm.lineEdit(QStringLiteral("edWid"), col::zakaz::WID);
    rightForm.row(QStringLiteral("Формат гот. издания:"), {length, by, width});
    rightForm.lineEdit(QStringLiteral("edTiraz"), col::zakaz::TIRAZ, QStringLiteral("Тираж:"));
    rightForm.memo(QStringLiteral("memPaper"), col::zakaz::PAPER, 2, QStringLiteral("Бумага:"));
    auto* layout = new QHBoxLayout(header);
    layout->addLayout(left, 1);
    layout->addLayout(right, 1);
    return header;
}

QWidget* TfrmSost::buildMaterialsPage() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("TabSheet1"));

    auto* catalogue = new QGroupBox(QStringLiteral("Материалы на складе"), page);
    pgctrlTipMater = new QTabBar(catalogue);
    pgctrlTipMater->setObjectName(QStringLiteral("pgctrlTipMater"));
    pgctrlTipMater->setExpanding(false);
    DBGrid1 = zel::ui::namedGrid(catalogue, QStringLiteral("DBGrid1"), dm_.DSetMaterials);
    DBGrid1->setColumns({{col::materials::NAME, QStringLiteral("Наименование"), {}, 3},
                         {col::materials::PLOTN, QStringLiteral("Доп. параметр")},
                         {col::materials::DLINA, QStringLiteral("Длина")},
                         {col::materials::SHIRINA, QStringLiteral("Ширина")},
                         {col::materials::EDIZM, QStringLiteral("Ед. изм.")},
                         {col::materials::OSTATOK, QStringLiteral("Остаток")}});
    edFind = new QLineEdit(catalogue);
    edFind->setObjectName(QStringLiteral("edFind"));
    auto* find = new QFormLayout;
    find->addRow(QStringLiteral("Поиск товара, материала:"), edFind);
    auto* catalogueLayout = new QVBoxLayout(catalogue);
    catalogueLayout->addWidget(pgctrlTipMater);
    catalogueLayout->addWidget(DBGrid1, 1);
    catalogueLayout->addLayout(find);

    btnRight = zel::ui::namedButton(page, QStringLiteral("btnRight"),
                                    QStringLiteral("Копировать в список ↓"));
    BitBtn2 = zel::ui::namedButton(page, QStringLiteral("BitBtn2"),
                                   QStringLiteral("Копировать из калькуляции"));
    auto* copyRow = new QHBoxLayout;
    copyRow->addWidget(btnRight);
    copyRow->addWidget(BitBtn2);
    copyRow->addStretch();

    auto* ordered = new QGroupBox(QStringLiteral("Материалы на заказ"), page);
    DBGrid2 = zel::ui::editableGrid(ordered, QStringLiteral("DBGrid2"), dm_.DSetZakMat);
    DBGrid2->setColumns({{col::zakmat::NAME, QStringLiteral("Наименование"), {}, 3},
                         {col::zakmat::FORMAT, QStringLiteral("Формат")},
                         {col::zakmat::EDIZM, QStringLiteral("Ед.изм.")},
                         {col::zakmat::POSTAV, QStringLiteral("Поставщик"), {}, 2},
                         {col::zakmat::VYDAT, QStringLiteral("Выдать")},
                         {col::zakmat::DOP, QStringLiteral("Дополнительно")},
                         {col::zakmat::NOTE, QStringLiteral("Примечание"), {}, 2}});
    btnAdd = zel::ui::namedButton(ordered, QStringLiteral("btnAdd"), QStringLiteral("Добавить"));
    btnEdit = zel::ui::namedButton(ordered, QStringLiteral("btnEdit"), QStringLiteral("Изменить"));
    btnDel = zel::ui::namedButton(ordered, QStringLiteral("btnDel"), QStringLiteral("Удалить"));
    auto* rowButtons = new QHBoxLayout;
    rowButtons->addWidget(btnAdd);
    rowButtons->addWidget(btnEdit);
    rowButtons->addWidget(btnDel);
    rowButtons->addStretch();
    auto* orderedLayout = new QVBoxLayout(ordered);
    orderedLayout->addWidget(DBGrid2, 1);
    orderedLayout->addLayout(rowButtons);

    auto* layout = new QVBoxLayout(page);
    layout->addWidget(catalogue, 1);
    layout->addLayout(copyRow);
    layout->addWidget(ordered, 1);

    // Switching the type tab locates that type and clears the search.
    connect(pgctrlTipMater, &QTabBar::currentChanged, this, &TfrmSost::showTypeOfTab);
    connect(edFind, &QLineEdit::textChanged, this,
            [this](const QString& text) { findMaterial(*dm_.DSetMaterials, text); });
    // Sorting first reapplies the current type tab and then sorts, both inside one runOrShowError.
    // Since showTypeOfTab clears the search field, a title click also drops the current search
    // text.
    connect(DBGrid1, &zel::ui::DbGrid::titleClicked, this, [this](const QString& field) {
        zel::ui::runOrShowError(this, [this, &field] {
            showTypeOfTab(pgctrlTipMater->currentIndex());
            sortMaterials(*dm_.DSetMaterials, field);
        });
    });
    connect(DBGrid1, &zel::ui::DbGrid::rowDoubleClicked, this, &TfrmSost::copyFromCatalogue);
    connect(btnRight, &QPushButton::clicked, this, &TfrmSost::copyFromCatalogue);
    // Copies from the calculation only after the pending edits were written.
    connect(BitBtn2, &QPushButton::clicked, this, [this] {
        zel::ui::takeCellEdits(*this);
        if (storePendingEdits(dm_, this) == zel::ui::WriteOutcome::Written) {
            copyMaterialsFromCalculation(dm_, this);
        }
        updateButtons();
    });
    connect(btnAdd, &QPushButton::clicked, this, &TfrmSost::addMaterial);
    connect(btnEdit, &QPushButton::clicked, this, &TfrmSost::editMaterial);
    connect(DBGrid2, &zel::ui::DbGrid::rowDoubleClicked, this, &TfrmSost::editMaterial);
    // Cell edits are taken first so the row being deleted carries no half-typed value.
    connect(btnDel, &QPushButton::clicked, this, [this] {
        zel::ui::takeCellEdits(*this);
        deleteMaterialRow(dm_, this);
        updateButtons();
    });
    return page;
}

QWidget* TfrmSost::buildProcessesPage() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("TabSheet2"));
    AddProc = zel::ui::namedButton(page, QStringLiteral("AddProc"), QStringLiteral("Добавить"));
    EditProc = zel::ui::namedButton(page, QStringLiteral("EditProc"), QStringLiteral("Изменить"));
    DelProc = zel::ui::namedButton(page, QStringLiteral("DelProc"), QStringLiteral("Удалить"));
    BitBtn3 = zel::ui::namedButton(page, QStringLiteral("BitBtn3"),
                                   QStringLiteral("Копировать из калькуляции"));
    auto* tools = new QHBoxLayout;
    for (QPushButton* button : {AddProc, EditProc, DelProc, BitBtn3}) {
        tools->addWidget(button);
    }
    tools->addStretch();

    PageControl2 = new QTabBar(page);
    PageControl2->setObjectName(QStringLiteral("PageControl2"));
    PageControl2->setExpanding(false);
    // Tab index i stands for stage i + 1; currentStage and selectStage keep that mapping.
    for (const QString& caption : stageCaptions()) {
        PageControl2->addTab(caption);
    }
    dbgrProc = zel::ui::namedGrid(page, QStringLiteral("dbgrProc"), dm_.DSetZakProcAll);
    dbgrProc->setColumns({{col::zakproc::NUM, QStringLiteral("№")},
                          {col::zakproc::NAME, QStringLiteral("Название"), {}, 2},
                          {col::zakproc::NAMEMACHTIP, QStringLiteral("Машина (Тип)"), {}, 2},
                          {col::zakproc::FORMAT, QStringLiteral("Формат")},
                          {col::zakproc::KOLTIRAZ, QStringLiteral("Тираж")},
                          {col::zakproc::DATA1, QStringLiteral("Дата сдачи")},
                          {col::zakproc::DATA2, QStringLiteral("Факт. дата")},
                          {col::zakproc::OPERATORS, QStringLiteral("Операторы")},
                          {col::zakproc::SOST, QStringLiteral("Состояние")},
                          {col::zakproc::NOTE, QStringLiteral("Примечание"), {}, 2}});

    auto* layout = new QVBoxLayout(page);
    layout->addLayout(tools);
    layout->addWidget(PageControl2);
    layout->addWidget(dbgrProc, 1);

    // Loads the cards of the newly chosen stage, converting the 0-based tab index to the stage
    // number.
    connect(PageControl2, &QTabBar::currentChanged, this, [this](int index) {
        zel::ui::runOrShowError(this, [this, index] { showStage(dm_, index + 1); });
        updateButtons();
    });
    connect(AddProc, &QPushButton::clicked, this, &TfrmSost::addCard);
    connect(EditProc, &QPushButton::clicked, this, &TfrmSost::editCard);
    connect(dbgrProc, &zel::ui::DbGrid::rowDoubleClicked, this, &TfrmSost::editCard);
    connect(DelProc, &QPushButton::clicked, this, [this] {
        deleteCard(dm_, this);
        updateButtons();
    });
    // Copies the calculation's processes into the stage shown now, again only when the pending
    // edits were written.
    connect(BitBtn3, &QPushButton::clicked, this, [this] {
        zel::ui::takeCellEdits(*this);
        if (storePendingEdits(dm_, this) == zel::ui::WriteOutcome::Written) {
            copyProcessesFromCalculation(dm_, currentStage(), this);
        }
        updateButtons();
    });
    return page;
}

// One more than the tab index. With no tab selected, the index is -1 and this gives 0.
int TfrmSost::currentStage() const {
    return PageControl2->currentIndex() + 1;
}

// The inverse of currentStage: stage 1 selects tab 0.
void TfrmSost::selectStage(int stage) {
    PageControl2->setCurrentIndex(stage - 1);
}

void TfrmSost::selectPage(int page) {
    PageControl1->setCurrentIndex(page);
}

// The loading runs on the first showing only. opened_ is set before it, so a failed load is not
// repeated on later showings.
void TfrmSost::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (opened_) {
        return;
    }
    opened_ = true;
    zel::ui::runOrShowError(this, [this] {
        // Warehouse types are loaded before the tabs are rebuilt, because rebuildTypeTabs reads
        // DSetTipMater.
        showWarehouseTypes(dm_);
        rebuildTypeTabs();
        showStage(dm_, currentStage());
        fillPaperIfEmpty(dm_);
    });
    mainWindow_.setEnabled(false);
    updateButtons();
    // The layout is activated before fitColumns so the grids already have their real widths.
    layout()->activate();
    for (zel::ui::DbGrid* grid : {DBGrid1, DBGrid2, dbgrProc}) {
        grid->fitColumns();
    }
}

// Only a Reloaded outcome keeps the window open. Written, and any other outcome, let it close.
void TfrmSost::closeEvent(QCloseEvent* event) {
    zel::ui::takeCellEdits(*this);
    // A change another seat's change refused stays on screen to be made again.
    if (storePendingEdits(dm_, this) == zel::ui::WriteOutcome::Reloaded) {
        event->ignore();
        return;
    }
    // Runs before the main window is enabled again.
    zel::ui::runOrShowError(this, [this] { showAllTypes(dm_); });
    mainWindow_.setEnabled(true);
    QWidget::closeEvent(event);
}

// Removing and adding tabs makes the bar emit currentChanged. rebuilding_ makes showTypeOfTab
// ignore those signals. The first tab added already became current, so setCurrentIndex(0) emits
// nothing. showTypeOfTab is therefore called explicitly at the end. An inactive type dataset
// leaves the bar with no tabs and index -1.
void TfrmSost::rebuildTypeTabs() {
    rebuilding_ = true;
    while (pgctrlTipMater->count() > 0) {
        pgctrlTipMater->removeTab(0);
    }
    zel::Dataset& types = *dm_.DSetTipMater;
    const int rows = types.isActive() ? types.recordCount() : 0;
    for (int row = 0; row < rows; ++row) {
        const int tab =
            pgctrlTipMater->addTab(types.valueAt(row, col::tipmaterials::NAME).toString());
        pgctrlTipMater->setTabData(
            tab, kTabPrefix + types.valueAt(row, col::tipmaterials::KOD).toString());
    }
    rebuilding_ = false;
    pgctrlTipMater->setCurrentIndex(rows > 0 ? 0 : -1);
    showTypeOfTab(pgctrlTipMater->currentIndex());
}

// With index -1 no type is located, but the search is still cleared and focused.
void TfrmSost::showTypeOfTab(int index) {
    if (rebuilding_) {
        return;
    }
    if (index >= 0) {
        const QString kod = pgctrlTipMater->tabData(index).toString().mid(kTabPrefix.size());
        zel::ui::runOrShowError(
            this, [&] { dm_.DSetTipMater->locate(col::tipmaterials::KOD, kod.toInt()); });
    }
    edFind->clear();
    edFind->setFocus();
}

void TfrmSost::copyFromCatalogue() {
    zel::ui::takeCellEdits(*this);
    if (storePendingEdits(dm_, this) == zel::ui::WriteOutcome::Written) {
        zel::ui::runOrShowError(this, [this] { copyCatalogueMaterial(dm_); });
    }
    updateButtons();
}

void TfrmSost::addMaterial() {
    editMaterialRow(true);
}

void TfrmSost::editMaterial() {
    editMaterialRow(false);
}

// Editing needs a current row, but adding does not. runRowEditor gets the dataset, the flag, and a
// callback that opens the editor modally only if preparing it succeeded.
void TfrmSost::editMaterialRow(bool adding) {
    zel::ui::takeCellEdits(*this);
    if (!adding && !zel::ui::hasRows(*dm_.DSetZakMat)) {
        return;
    }
    runRowEditor(dm_, this, {dm_.DSetZakMat, adding, [this, adding] {
                                 if (zel::ui::runOrShowError(frmZakMat, [this, adding] {
                                         frmZakMat->prepare(adding);
                                     })) {
                                     zel::ui::centreOn(*frmZakMat, *this);
                                     frmZakMat->exec();
                                 }
                             }});
    updateButtons();
}

void TfrmSost::addCard() {
    editCardRow(true);
}

void TfrmSost::editCard() {
    editCardRow(false);
}

// The stage is read before runRowEditor, so the card gets the stage shown when the button was
// pressed.
void TfrmSost::editCardRow(bool adding) {
    zel::ui::takeCellEdits(*this);
    if (!adding && !zel::ui::hasRows(*dm_.DSetZakProcAll)) {
        return;
    }
    const int stage = currentStage();
    runRowEditor(dm_, this, {dm_.DSetZakProcAll, adding, [this, adding, stage] {
                                 if (zel::ui::runOrShowError(frmZakProc, [this, adding, stage] {
                                         frmZakProc->prepare(adding, stage);
                                     })) {
                                     zel::ui::centreOn(*frmZakProc, *this);
                                     frmZakProc->exec();
                                 }
                             }});
    updateButtons();
}

// The ticket holds what was typed into the header and the lists too.
void TfrmSost::saveTicket() {
    zel::ui::takeCellEdits(*this);
    if (storePendingEdits(dm_, this) == zel::ui::WriteOutcome::Written) {
        // Passes the current order's key as an integer.
        saveJobTicket(dm_, this, dm_.DSetZakaz->asInt(zel::Dataset::kKey));
    }
}

// Nothing is read unless the pending edits were written. The window lives on the stack and is
// shown modally only if preparePlanFact succeeded.
void TfrmSost::showPlanFact() {
    zel::ui::takeCellEdits(*this);
    if (storePendingEdits(dm_, this) != zel::ui::WriteOutcome::Written) {
        return;
    }
    // Read in this window's transaction, so rows posted here are counted.
    TfrmPlanFact window(this);
    if (preparePlanFact(window, dm_, session_, dm_.DSetZakaz->value(zel::Dataset::kKey), this)) {
        zel::ui::runModal(window, *this);
    }
}

void TfrmSost::print() {
    zel::ui::takeCellEdits(*this);
    if (storePendingEdits(dm_, this) != zel::ui::WriteOutcome::Written) {
        return;
    }
    // On the materials page the printout is the requisition from the order, the shared data and
    // the materials list.
    if (PageControl1->currentIndex() == kMaterialsPage) {
        zel::reports::showPreview(
            zel::reports::buildMaterialsRequisition(*dm_.DSetZakaz, *dm_.DSetObsh, *dm_.DSetZakMat),
            this);
        return;
    }
    // Every stage dataset is closed and reopened before the process cards are built, so they print
    // freshly read rows. If reopening fails, no preview is shown.
    if (zel::ui::runOrShowError(this, [this] {
            for (zel::Dataset* stage : dm_.DSetZakProc) {
                stage->close();
                stage->open();
            }
        })) {
        zel::reports::showPreview(
            zel::reports::buildProcessCards(*dm_.DSetZakaz, *dm_.DSetObsh, dm_.DSetZakProc), this);
    }
}

// The add buttons are never disabled. Edit and delete need rows in their list, and copying needs a
// catalogue row.
void TfrmSost::updateButtons() {
    const bool materials = zel::ui::hasRows(*dm_.DSetZakMat);
    btnEdit->setEnabled(materials);
    btnDel->setEnabled(materials);
    const bool cards = zel::ui::hasRows(*dm_.DSetZakProcAll);
    EditProc->setEnabled(cards);
    DelProc->setEnabled(cards);
    btnRight->setEnabled(zel::ui::hasRows(*dm_.DSetMaterials));
}

}  // namespace production
