/*
 * Runs the main order-list window. The constructor creates named actions (stored in actions_ under
 * their object names), the menus, a tool bar holding the current/estimates radio group, and the
 * grid bound to dm_.DSetZakaz, and then disables the window. showAfterLogin must follow: it
 * enables the window, applies the user's role, loads the list and fits the columns. Handlers
 * either emit signals for other windows (order card, archive) or run list work through
 * runOrShowError, and after changing the list they usually call updateActionState. Closing commits
 * the database work and rewrites root.cfg with its clean-shutdown marker.
 */
#include "main/frm_main.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGroupBox>
#include <QIcon>
#include <QMenuBar>
#include <QProcess>
#include <QScreen>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QToolBar>
#include <QVBoxLayout>

#include "core/fb/error.h"
#include "core/schema/columns.h"
#include "orders/order_copy.h"
#include "orders/order_deletion.h"
#include "orders/order_grid_columns.h"
#include "orders/order_lists.h"
#include "orders/order_moves.h"
#include "reports/order_list.h"
#include "reports/report_preview.h"
#include "ui/db_actions.h"
#include "ui/db_grid.h"
#include "ui/dialogs.h"
#include "ui/menu_clicks.h"
#include "ui/radio_group.h"
#include "ui/tool_bar.h"
#include "ui/window_kit.h"
#include "ui/window_placement.h"
#include "zelvan/chosen_order.h"
#include "zelvan/dialog_cycle.h"
#include "zelvan/dm.h"
#include "zelvan/working_list.h"

namespace col = zel::col;

namespace zelvan {
namespace {

// Actions that stand for the whole order list and need at least one order in it.
const QStringList kOrderActions = {"EditZakaz", "DelZakaz", "Calc",    "See",     "Sost",
                                   "Xjdf",      "PlanFact", "vArchiv", "VTekush", "VRaschet"};
// What a technologist does not do.
const QStringList kManagerActions = {"AddZakaz", "EditZakaz", "DelZakaz", "Calc", "vArchiv"};

// The desktop's own picture for an action, or ours when its icon theme has none.
QIcon toolBarIcon(const QString& themeName, const QString& ownName) {
    // QIcon::fromTheme returns the fallback when the theme lacks that name. The fallback is the
    // SVG resource :/icons/<ownName>.svg.
    return QIcon::fromTheme(themeName, QIcon(QStringLiteral(":/icons/%1.svg").arg(ownName)));
}

}  // namespace

TfrmMain::TfrmMain(TDM& dm, Session& session, const zel::DatabaseLocation& location,
                   QWidget* parent)
    : QMainWindow(parent), dm_(dm), session_(session), location_(location) {
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Zelvan 6.1"));
    buildActions();
    buildMenus();
    buildToolBar();
    buildList();
    wireActions();
    // statusBar() creates the status bar on its first call, and that bar is where the actions'
    // status tips appear.
    statusBar();
    // The window stays disabled until showAfterLogin enables it.
    setEnabled(false);
}

QAction* TfrmMain::addAction(const QString& name, const QString& caption,
                             const QKeySequence& shortcut, const QString& hint) {
    auto* action = new QAction(caption, this);
    action->setObjectName(name);
    action->setShortcut(shortcut);
    // With ApplicationShortcut the key works while any window of the program is active, not only
    // this one. For example, Ctrl+N also works from another open window.
    action->setShortcutContext(Qt::ApplicationShortcut);
    if (!hint.isEmpty()) {
        action->setStatusTip(hint);
        action->setToolTip(hint);
    }
    // Every later lookup by name depends on the names given here: menus, tool bar, wiring and
    // action state.
    actions_.insert(name, action);
    return action;
}

void TfrmMain::buildActions() {
    addAction("AddZakaz", "&Добавить", QKeySequence("Ctrl+N"), "Создать новый заказ")
        ->setIcon(toolBarIcon("document-new", "order-new"));
    addAction("EditZakaz", "&Изменить", QKeySequence("Ctrl+E"), "Изменить выделенный заказ")
        ->setIcon(toolBarIcon("document-edit", "order-edit"));
    addAction("DelZakaz", "&Удалить", QKeySequence("Ctrl+D"), "Удалить выделенный заказ")
        ->setIcon(toolBarIcon("edit-delete", "order-delete"));
    addAction("Calc", "&Вычислить", QKeySequence("Ctrl+V"), "Просчет стоимости заказа")
        ->setIcon(toolBarIcon("accessories-calculator", "calculate"));
    addAction("See", "&Посмотреть", QKeySequence("Ctrl+S"), "Просмотр данных о заказе")
        ->setIcon(toolBarIcon("edit-find", "order-view"));
    addAction("Sost", "&Тех.карта", QKeySequence("Ctrl+T"),
              "Просмотр и составление технологической карты заказа")
        ->setIcon(toolBarIcon("document-properties", "process-card"));
    addAction("Xjdf", "XJDF…", QKeySequence(), "Сохранить задание заказа в формате XJDF");
    addAction("PlanFact", "План и факт", QKeySequence(),
              "Материалы, стоимость и сроки заказа: по калькуляции и по факту");
    addAction("PlanFactPeriod", "План и факт за период", QKeySequence(),
              "Материалы заказов за период: по калькуляции и по выдаче со склада");
    addAction("vArchiv", "В &Архив", QKeySequence("Ctrl+A"), "Отправить запись в архив")
        ->setIcon(toolBarIcon("archive-insert", "to-archive"));
    addAction("Print", "&Печать", QKeySequence("Ctrl+P"), "печать текущих заказов")
        ->setIcon(toolBarIcon("document-print", "print"));
    addAction("Refresh", "&Обновить", QKeySequence("F5"), QString())
        ->setIcon(toolBarIcon("view-refresh", "refresh"));
    addAction("CopyZakaz", "Копировать", QKeySequence("Ctrl+C"), "Копировать выделенный заказ")
        ->setIcon(toolBarIcon("edit-copy", "order-copy"));
    addAction("VRaschet", "В Расчеты", QKeySequence("Alt+R"),
              "Отправить выделенный заказ в список Расчетных заказов")
        ->setIcon(toolBarIcon("go-next", "to-estimates"));
    addAction("VTekush", "В Текущие", QKeySequence("Alt+T"),
              "Отправить выделенный заказ в список Текущих заказов")
        ->setIcon(toolBarIcon("go-previous", "to-current"));
    addAction("ChUser", "Смена пользователя", QKeySequence("Ctrl+H"),
              "Смена текущего пользователя");
    addAction("Exit", "Вы&ход", QKeySequence("Alt+X"), "Выход из приложения");
    addAction("Archiv", "&Архив заказов", QKeySequence("Ctrl+Alt+A"),
              "Просмотр записей отправленных в архив");
    addAction("ComPredl", "&Предложение", QKeySequence("Ctrl+Alt+P"),
              "Составление коммерческого предложения");
    addAction("Zapros", "Запросы по заказам", QKeySequence("Ctrl+Alt+Z"),
              "Запросы по текущим и архивным заказам");
    addAction("Paper", "&Материалы", QKeySequence("Ctrl+B"),
              "Просмотр и изменение данных по бумаге");
    addAction("Users", "&Пользователи", QKeySequence("Ctrl+U"), "Управление пользователями");
    addAction("Obsh", "&Общие", QKeySequence("Ctrl+O"), "Общие настройки");
    addAction("Machine", "&Машины", QKeySequence("Ctrl+M"),
              "Просмотр и изменение информации о машинах");
    addAction("Razn", "Про&чее", QKeySequence("Ctrl+R"), "Различные постоянные");
    addAction("Raboty", "&Работы", QKeySequence("Ctrl+W"), "Производимые организацией работы");
    addAction("Priladka", "Приладка", QKeySequence("Ctrl+F"), QString());
    addAction("Clients", "Клиенты", QKeySequence("Ctrl+K"), QString());
    addAction("Izdanie", "Виды изданий", QKeySequence("Ctrl+I"), QString());
}

void TfrmMain::buildMenus() {
    QMenu* orders = menuBar()->addMenu(QStringLiteral("&Работа с заказами"));
    orders->setObjectName(QStringLiteral("mnuZakaz"));
    orders->menuAction()->setStatusTip(QStringLiteral("Команды по работе с заказами"));
    // Empty strings mark separators, in this list and in the tool bar's.
    const QStringList orderItems = {
        "AddZakaz", "EditZakaz", "DelZakaz",       "",        "Calc",    "See",    "Sost",
        "Xjdf",     "PlanFact",  "PlanFactPeriod", "",        "vArchiv", "Print",  "Refresh",
        "",         "CopyZakaz", "VRaschet",       "VTekush", "",        "ChUser", "Exit"};
    for (const QString& item : orderItems) {
        if (item.isEmpty()) {
            orders->addSeparator();
        } else {
            orders->addAction(actions_.value(item));
        }
    }
    QMenu* service = menuBar()->addMenu(QStringLiteral("Се&рвис"));
    service->setObjectName(QStringLiteral("mnuService"));
    for (const char* item : {"Archiv", "ComPredl", "Zapros"}) {
        service->addAction(actions_.value(item));
    }
    mnuSettings_ = menuBar()->addMenu(QStringLiteral("&Настройка"));
    mnuSettings_->setObjectName(QStringLiteral("mnuSettings"));
    for (const char* item : {"Paper", "Users", "Obsh", "Machine", "Razn", "Raboty", "Priladka",
                             "Clients", "Izdanie"}) {
        mnuSettings_->addAction(actions_.value(item));
    }
    zel::ui::keepOpeningClicksFromChoosing(*menuBar());
}

void TfrmMain::buildToolBar() {
    QToolBar* bar = addToolBar(QStringLiteral("Заказы"));
    bar->setObjectName(QStringLiteral("ToolBar1"));
    bar->setMovable(false);
    bar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    bar->setIconSize(QSize(24, 24));
    const QStringList items = {"AddZakaz", "EditZakaz", "DelZakaz", "",          "Calc",
                               "See",      "Sost",      "",         "CopyZakaz", "VRaschet",
                               "VTekush",  "",          "vArchiv",  "Print",     "Refresh"};
    for (const QString& item : items) {
        if (item.isEmpty()) {
            bar->addSeparator();
        } else {
            bar->addAction(actions_.value(item));
        }
    }
    RadioGroup1 =
        new zel::ui::RadioGroup(QStringLiteral("Заказы"),
                                {QStringLiteral("Текущие"), QStringLiteral("Расчетные")}, 2, this);
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    // Index 0 is the current-orders list and index 1 is estimates. updateActionState and printList
    // test session_.listIndex against these values.
    RadioGroup1->setItemIndex(0);
    bar->addSeparator();
    bar->addWidget(RadioGroup1);
    zel::ui::keepSeparatorsTidy(*bar);
}

void TfrmMain::buildList() {
    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    dbgrZakaz = zel::ui::namedGrid(central, QStringLiteral("dbgrZakaz"));
    // Multi-selection lets move and delete act on several orders at once through selectedOrders.
    dbgrZakaz->setMultiSelect(true);
    dbgrZakaz->setDataset(dm_.DSetZakaz);
    dbgrZakaz->setColumns(orderGridColumns(true));
    dbgrZakaz->rememberColumnWidths(QStringLiteral("orders"));
    gbZakaz_ = zel::ui::framed(central, QStringLiteral("Текущие заказы"), dbgrZakaz);
    layout->addWidget(gbZakaz_);
    setCentralWidget(central);
}

void TfrmMain::wireActions() {
    // Each handler is connected with this as the context, so the connection ends when the window
    // is destroyed.
    const auto on = [this](const char* name, auto handler) {
        connect(actions_.value(name), &QAction::triggered, this, handler);
    };
    on("AddZakaz", [this] { emit orderCardRequested(true); });
    on("EditZakaz", [this] { emit orderCardRequested(false); });
    on("Print", [this] { printList(); });
    // Refresh runs through runOrShowError, so a database error is shown instead of escaping the
    // slot.
    on("Refresh", [this] { zel::ui::runOrShowError(this, [this] { rebuildList(); }); });
    on("Exit", [this] { close(); });
    on("Paper", [this] { startWarehouse(); });
    on("DelZakaz", [this] { deleteSelected(); });
    on("CopyZakaz", [this] { copyCurrent(); });
    on("VTekush", [this] { moveSelected(kCurrentOrders); });
    on("VRaschet", [this] { moveSelected(kEstimates); });
    on("vArchiv", [this] { moveSelected(kArchive); });
    connect(RadioGroup1, &zel::ui::RadioGroup::itemIndexChanged, this, [this](int index) {
        // The session is updated before the rebuild, because the rebuild is handed the session.
        // Action visibility then follows the new list.
        session_.listIndex = index;
        zel::ui::runOrShowError(this, [this] { rebuildList(); });
        updateActionState();
    });
    connect(dbgrZakaz, &zel::ui::DbGrid::titleClicked, this, [this](const QString& field) {
        zel::ui::runOrShowError(this, [this, field] { sortBy(field); });
    });
    connect(dbgrZakaz, &zel::ui::DbGrid::rowDoubleClicked, this,
            [this] { emit orderCardRequested(false); });
}

void TfrmMain::rebuildList() {
    rebuildWorkingList(dm_, session_);
    // After a rebuild the sort mark goes back to the date column.
    dbgrZakaz->showSortColumn(col::zakaz::DATA);
}

void TfrmMain::sortBy(const QString& field) {
    sortWorkingList(dm_, session_, field);
    dbgrZakaz->showSortColumn(field);
}

void TfrmMain::updateActionState() {
    // Order actions need an open, non-empty list.
    const bool hasOrders = dm_.DSetZakaz->isActive() && !dm_.DSetZakaz->isEmpty();
    for (const QString& name : kOrderActions) {
        actions_.value(name)->setEnabled(hasOrders);
    }
    // AddZakaz is not in kOrderActions, and it stays enabled even on an empty list.
    actions_.value("AddZakaz")->setEnabled(true);
    // On the estimates list (index 1) an order can be copied or sent to current orders. On the
    // other list it can be sent to estimates instead.
    const bool estimates = session_.listIndex == 1;
    actions_.value("CopyZakaz")->setVisible(estimates);
    actions_.value("VTekush")->setVisible(estimates);
    actions_.value("VRaschet")->setVisible(!estimates);
}

void TfrmMain::applyRoleRules() {
    // Only administrators see the settings menu, and technologists lose the kManagerActions. None
    // of these names is among those whose visibility updateActionState sets, so the two methods do
    // not override each other.
    const int role = session_.user.role;
    mnuSettings_->menuAction()->setVisible(role == kAdministrator);
    for (const QString& name : kManagerActions) {
        actions_.value(name)->setVisible(role != kTechnologist);
    }
}

void TfrmMain::showAfterLogin() {
    setEnabled(true);
    if (QScreen* display = screen()) {
        setGeometry(display->availableGeometry());
    }
    showMaximized();
    applyRoleRules();
    zel::ui::runOrShowError(this, [this] { rebuildList(); });
    // columnsFitted_ limits fitting to the first call, so later calls keep the widths the grid
    // already has.
    if (!columnsFitted_) {
        fitColumns();
        columnsFitted_ = true;
    }
    updateActionState();
    // orderToShow is set, for example, by moveSelected when orders go to the archive. The list is
    // positioned on it once and then cleared, so a later call does not jump to it again.
    if (session_.orderToShow.isValid()) {
        dm_.DSetZakaz->locate(col::zakaz::KOD, session_.orderToShow);
        session_.orderToShow = QVariant();
    }
}

// The widths a user gave the columns in an earlier run come back; otherwise the columns
// share the width of the screen.
void TfrmMain::fitColumns() {
    if (!dbgrZakaz->restoreColumnWidths()) {
        dbgrZakaz->fitColumns();
    }
}

void TfrmMain::printList() {
    // The current key is taken before the refresh, so the cursor can return to that order after
    // the report has been built from the same dataset.
    const QVariant kod = currentOrderKod(dm_);
    const bool ready = zel::ui::runOrShowError(this, [this, &kod] { dm_.refresh(kod); });
    if (!ready) {
        return;
    }
    const zel::reports::ReportDocument document =
        zel::reports::buildOrderList(*dm_.DSetZakaz, *dm_.DSetObsh, session_.listIndex == 1);
    zel::reports::showPreview(document, this);
    dm_.DSetZakaz->locate(col::zakaz::KOD, kod);
}

QVector<ChosenOrder> TfrmMain::selectedOrders() const {
    QVector<ChosenOrder> orders;
    const Dataset& list = *dm_.DSetZakaz;
    // A closed dataset gives an empty selection, and move and delete then return at once.
    if (!list.isActive()) {
        return orders;
    }
    for (const int row : dbgrZakaz->selectedRows()) {
        const ChosenOrder order = orderOnRow(list, row);
        // Rows whose key is not valid are skipped.
        if (order.kod.isValid()) {
            orders.append(order);
        }
    }
    return orders;
}

namespace {

QVector<QVariant> keysOf(const QVector<ChosenOrder>& orders) {
    QVector<QVariant> kods;
    for (const ChosenOrder& order : orders) {
        kods.append(order.kod);
    }
    return kods;
}

}  // namespace

void TfrmMain::showList(int index, const QVariant& kod) {
    {
        // The signal is blocked so that setting the radio button does not start the rebuild wired
        // in wireActions. This method loads the list itself.
        const QSignalBlocker quiet(RadioGroup1);
        RadioGroup1->setItemIndex(index);
    }
    session_.listIndex = index;
    // With no key given, the list stays on the order that is currently selected.
    const QVariant returnTo = kod.isValid() ? kod : currentOrderKod(dm_);
    zel::ui::runOrShowError(this, [this, &returnTo] {
        setWorkingList(*dm_.DSetZakaz, session_, QStringLiteral("data"));
        dm_.refresh(returnTo);
    });
    dbgrZakaz->showSortColumn(col::zakaz::DATA);
    updateActionState();
}

// The keys are taken before the first refresh cycle of the move, which reopens the list;
// orders another seat deleted or moved meanwhile are left out and named.
void TfrmMain::moveSelected(int target) {
    const QVector<ChosenOrder> chosen = selectedOrders();
    const QVector<QVariant> kods = keysOf(chosen);
    if (kods.isEmpty()) {
        return;
    }
    // A declined question leaves the list alone but still refreshes the action state.
    if (zel::ui::Dialogs::askYesNo(this, moveQuestion(target)) != zel::ui::Answer::Yes) {
        updateActionState();
        return;
    }
    const QVariant current = currentOrderKod(dm_);
    QVariant returnTo;
    QVector<QVariant> present;
    const bool moved = zel::ui::runOrShowError(
        this, [&] { returnTo = moveOrders(dm_, *dm_.DSetZakaz, kods, current, target, &present); });
    if (!moved) {
        updateActionState();
        return;
    }
    reportGone(chosen, present, this);
    // When none of the chosen orders remained, there is nothing to switch to, so the current list
    // stays.
    if (present.isEmpty()) {
        updateActionState();
        return;
    }
    // The archive is shown by another window. The key travels through session_.orderToShow, and
    // archiveRequested hands over to that window.
    if (target == kArchive) {
        session_.orderToShow = returnTo;
        emit archiveRequested();
        return;
    }
    // kCurrentOrders and kEstimates are used here as radio indices. The window switches to the
    // target list and lands on returnTo.
    showList(target, returnTo);
}

void TfrmMain::deleteSelected() {
    const QVector<ChosenOrder> chosen = selectedOrders();
    const QVector<QVariant> kods = keysOf(chosen);
    if (kods.isEmpty()) {
        return;
    }
    // deleted collects the keys that were removed. reportGone names the chosen orders that are not
    // among them.
    if (zel::ui::askDelete(this, deleteQuestion())) {
        const QVariant current = currentOrderKod(dm_);
        QVector<QVariant> deleted;
        if (zel::ui::runOrShowError(this, [&] { deleteOrders(dm_, kods, current, &deleted); })) {
            reportGone(chosen, deleted, this);
        }
    }
    updateActionState();
}

// The copy is made of the order the user chose, never of another that the cycle found
// in its place.
void TfrmMain::copyCurrent() {
    const ChosenOrder chosen = chosenOrder(dm_);
    // The list is rebuilt first so the check below sees the database as it is now. A failed
    // rebuild stops the copy.
    if (!chosen.kod.isValid() || !zel::ui::runOrShowError(this, [this] { rebuildList(); })) {
        return;
    }
    // stillChosen must confirm the chosen order before the copy question is asked.
    if (!stillChosen(dm_, chosen, this)) {
        updateActionState();
        return;
    }
    if (zel::ui::Dialogs::askYesNo(this, copyQuestion()) == zel::ui::Answer::Yes) {
        zel::ui::runOrShowError(this, [this] { copyOrder(dm_, *dm_.DSetZakaz); });
    }
    updateActionState();
}

// The warehouse program lies beside this one and works from the same folder, so it
// reads the same root.cfg. A missing program passes silently.
void TfrmMain::startWarehouse() {
    const QString program = QCoreApplication::applicationDirPath() + QStringLiteral("/zelstock");
    // The child is started detached, so it keeps running after this program ends.
    QProcess::startDetached(program, {}, session_.startFolder);
}

// Closing commits the work, leaves the clean-shutdown marker and ends the program.
// When the final commit fails (the server stopped, the connection was cut) the work
// posted since the last cycle is lost: the user is told so, the marker stays away so
// that the next login warns of the broken-off run, and the program still ends, with a
// failure status. Keeping the window open would not help: the connection is never
// made again during a run.
void TfrmMain::closeEvent(QCloseEvent* event) {
    // The event is accepted at once because every path below ends the program, so the close is
    // never refused.
    event->accept();
    try {
        dm_.commitAndRestart();
    } catch (const fb::Error& error) {
        zel::ui::Dialogs::showError(
            this, QStringLiteral("Изменения, внесённые после последнего обновления, не "
                                 "сохранены: база данных не приняла их при выходе из "
                                 "программы.\n\n%1")
                      .arg(error.text()));
        // exit(1) makes app.exec() return 1. The marker is not written on this path.
        QCoreApplication::exit(1);
        return;
    }
    // root.cfg is read again rather than written straight from location_, so changes made to it
    // while the program ran are kept.
    zel::RootCfg cfg(session_.startFolder);
    zel::DatabaseLocation location = location_;
    try {
        location = cfg.readLocation();
    } catch (const zel::RootCfgError&) {
        // The file went away while the program ran: it is written anew from the location
        // the program started with.
    }
    try {
        cfg.writeWithMarker(location);
    } catch (const zel::RootCfgError& error) {
        // A write failure is reported, but the program still quits.
        zel::ui::Dialogs::showError(this, error.message());
    }
    QCoreApplication::quit();
}

}  // namespace zelvan
