#pragma once

#include <QWidget>

class QLineEdit;
class QPushButton;
class QTabBar;
class QTabWidget;

namespace zel::ui {
class DbGrid;
}

namespace zelvan {
class TDM;
struct Session;
}  // namespace zelvan

namespace production {

class TfrmZakMat;
class TfrmZakProc;

// "Состояние заказа": the production documents of the current order — its header, the
// materials list filled from the warehouse catalogue, by hand or from the calculation,
// and the process cards of the eight stages — and their printouts. A new window is made
// for each opening and deletes itself when closed; while it is open the main window is
// disabled.
class TfrmSost : public QWidget {
    Q_OBJECT
  public:
    // The datasets of the window must be open on the order (see orderStateDatasets).
    TfrmSost(zelvan::TDM& dm, zelvan::Session& session, QWidget& mainWindow);

    // The stage whose cards are shown, 1 to 8.
    int currentStage() const;
    void selectStage(int stage);
    void selectPage(int page);

    // The buttons of the window, as their handlers.
    void copyFromCatalogue();
    void addMaterial();
    void editMaterial();
    void addCard();
    void editCard();
    void print();
    // Saves the order's job ticket (XJDF) to a file the user chooses.
    void saveTicket();
    // "План и факт" of the order, as the user's role allows.
    void showPlanFact();

    TfrmZakMat& materialEditor() const { return *frmZakMat; }
    TfrmZakProc& cardEditor() const { return *frmZakProc; }

  protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void buildControls();
    QWidget* buildHeader();
    QWidget* buildMaterialsPage();
    QWidget* buildProcessesPage();
    // One tab per warehouse material type, "tb" + KOD in the tab's data, the first one
    // selected; the search is cleared.
    void rebuildTypeTabs();
    void showTypeOfTab(int index);
    void editMaterialRow(bool adding);
    void editCardRow(bool adding);
    void updateButtons();

    zelvan::TDM& dm_;
    const zelvan::Session& session_;
    QWidget& mainWindow_;
    bool rebuilding_ = false;
    bool opened_ = false;

    TfrmZakMat* frmZakMat;
    TfrmZakProc* frmZakProc;
    QTabWidget* PageControl1;
    QTabBar* pgctrlTipMater;
    zel::ui::DbGrid* DBGrid1;
    QLineEdit* edFind;
    QPushButton* btnRight;
    QPushButton* BitBtn2;
    zel::ui::DbGrid* DBGrid2;
    QPushButton* btnAdd;
    QPushButton* btnEdit;
    QPushButton* btnDel;
    QPushButton* AddProc;
    QPushButton* EditProc;
    QPushButton* DelProc;
    QPushButton* BitBtn3;
    QTabBar* PageControl2;
    zel::ui::DbGrid* dbgrProc;
    QPushButton* BitBtn1;
    QPushButton* btnXjdf;
    QPushButton* btnPlanFact;
    QPushButton* btnOK;
};

}  // namespace production
