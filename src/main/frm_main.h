#pragma once

#include <QMainWindow>
#include <QMap>
#include <QVariant>

#include "core/root_cfg.h"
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

    QAction* action(const QString& name) const { return actions_.value(name); }
    QMenu* settingsMenu() const { return mnuSettings_; }

  signals:
    // "Добавить", "Изменить" or a double click on an order: the order card is wanted.
    void orderCardRequested(bool adding);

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
