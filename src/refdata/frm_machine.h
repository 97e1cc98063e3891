#pragma once

#include <QDialog>

#include "refdata/machine_rules.h"

class QPushButton;
class QTabBar;

namespace zel {
class Dataset;
}

namespace zel::ui {
class DbGrid;
}

namespace zelvan {

class TDM;
class TfrmOtherMach;
class TfrmPechMach;
struct Session;

// The shop's machines, one kind per tab, with the editors of presses and of finishing
// machines. In the choosing mode (the process card's machine button) it only chooses: the
// add button reads "Выбрать" and writes the machine's name into the card.
class TfrmMachine : public QDialog {
    Q_OBJECT
  public:
    TfrmMachine(TDM& dm, Session& session, QWidget* parent = nullptr);

    // The choosing mode until the window closes: a choice is written into the
    // NAMEMACHTIP field of `card`'s current row.
    void startChoosing(zel::Dataset& card);
    bool isChoosing() const { return card_ != nullptr; }

    // Selects the tab of a machine kind (the list follows).
    void selectTab(int tip);
    int currentTab() const;

    // Rereads the selected tab's machines, keeps the current machine and enables the
    // buttons by whether there are machines.
    void refreshList();
    // "Добавить"/"Изменить" and a double click (as "Изменить"); in the choosing mode
    // both choose.
    void openEditor(EditorMode mode);
    // "Удалить": asks, then removes the machine (a press with all its rows).
    void deleteMachine();

    TfrmPechMach* pressEditor() const { return frmPechMach; }
    TfrmOtherMach* otherEditor() const { return frmOtherMach; }

    // Closing saves a machine still being edited and leaves the list on the presses, the
    // list the press choice of the calculation reads.
    void done(int result) override;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void buildControls();
    void choose();

    TDM& dm_;
    Session& session_;
    zel::Dataset* card_ = nullptr;
    TfrmPechMach* frmPechMach;
    TfrmOtherMach* frmOtherMach;
    QTabBar* pgCtrl;
    zel::ui::DbGrid* grMach;
    QPushButton* btnAdd1;
    QPushButton* btnEdit1;
    QPushButton* btnDel1;
};

}  // namespace zelvan
