#pragma once

#include <QMainWindow>
#include <QMap>
#include <QVariant>

#include "core/root_cfg.h"
#include "zelvan/chosen_order.h"
#include "zelvan/session.h"

class QAction;
class QGroupBox;
class QMenu;

namespace zel::ui {
class DbGrid;
class RadioGroup;
}  // namespace zel::ui

namespace zelvan {

class TDM;

// The hub of zelvan61: the list of current orders or estimates, and every action.
class TfrmMain : public QMainWindow {
    Q_OBJECT
  public:
    TfrmMain(TDM& dm, Session& session, const zel::DatabaseLocation& location,
             QWidget* parent = nullptr);

    // After a successful login: shown maximized and enabled, role rules, the list, the
    // action state, and the order handed over by another window if one is pending.
    void showAfterLogin();

    // Rebuilds the order list of the chosen list and the user's manager condition,
    // committing what was posted and returning to the current order.
    void rebuildList();
    void sortBy(const QString& field);
    void updateActionState();
    void applyRoleRules();

    void printList();
    void startWarehouse();

    // The orders selected in the grid, in list order; the current order when none is
    // selected; none when the list is empty.
    QVector<ChosenOrder> selectedOrders() const;
    // Shows the list `index` (0 current orders, 1 estimates) rebuilt, on the order `kod`
    // (the current one when `kod` is not given), and updates the action state.
    void showList(int index, const QVariant& kod = QVariant());

    // "В Текущие", "В Расчеты", "В Архив": the selected orders to the list `target`.
    void moveSelected(int target);
    // "Удалить": the selected orders with all they hold.
    void deleteSelected();
    // "Копировать": the current order as a new estimate.
    void copyCurrent();

    QAction* action(const QString& name) const { return actions_.value(name); }
    QMenu* settingsMenu() const { return mnuSettings_; }

  signals:
    // "Добавить", "Изменить" or a double click on an order: the order card is wanted.
    void orderCardRequested(bool adding);
    // Orders were sent to the archive: the archive window is to show them
    // (session.orderToShow is the order to select there).
    void archiveRequested();

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    QAction* addAction(const QString& name, const QString& caption, const QKeySequence& shortcut,
                       const QString& hint);
    void buildActions();
    void buildMenus();
    void buildToolBar();
    void buildList();
    void wireActions();
    void fitColumns();

    TDM& dm_;
    Session& session_;
    zel::DatabaseLocation location_;
    QMap<QString, QAction*> actions_;
    QMenu* mnuSettings_ = nullptr;
    zel::ui::RadioGroup* RadioGroup1 = nullptr;
    QGroupBox* gbZakaz_ = nullptr;
    zel::ui::DbGrid* dbgrZakaz = nullptr;
    bool columnsFitted_ = false;
};

}  // namespace zelvan
