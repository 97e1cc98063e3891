#pragma once

#include <QMainWindow>
#include <QVariant>

class QCheckBox;
class QLineEdit;
class QTabBar;
class QTabWidget;
class QToolBar;
class QToolButton;

namespace zel::ui {
class DbGrid;
class RadioGroup;
}  // namespace zel::ui

namespace warehouse {

class TDM;
class TfrmEdit;
class TfrmJurn;
class TfrmMaterial;
class TfrmMove;
class TfrmPostav;
class TfrmTipMater;
class TfrmVybor;
class TfrmZakaz;

// "Склад Zelvan": the materials of each type with their balances, the suppliers and the
// material types, on three pages. It creates the program's other windows once and
// opens them from its buttons.
class TfrmMain : public QMainWindow {
    Q_OBJECT
  public:
    static constexpr int kStockView = 0;        // "Склад": types with visibility 0 or 1
    static constexpr int kCalculationView = 1;  // "Калькуляция": types with visibility 0 or 2

    explicit TfrmMain(TDM& dm, QWidget* parent = nullptr);
    ~TfrmMain() override;

    // The materials page as it opens: the type tabs built and the first type selected.
    void start();
    // Shares the width of each list among its columns (once the window has its size).
    void fitGrids();

    // Materials page.
    void showMaterialsPage();
    void selectType();
    void setView(int view);
    void findMaterial(const QString& text);
    void sortMaterials(const QString& field);
    void editMaterial(bool adding);
    void deleteMaterial();
    void moveMaterialTo(const QVariant& typeKod);
    void addMovement(bool receipt);
    void openCard();
    void printMaterials();
    // Suppliers page.
    void editSupplier(bool adding);
    void deleteSupplier();
    void sortSuppliers(const QString& field);
    void printSuppliers();
    // Material types (both the types page and the small bar of the materials page).
    void editType(bool adding);
    void deleteType();

    TfrmJurn& jurn() const { return *jurn_; }
    TfrmMove& moveWindow() const { return *move_; }
    TfrmMaterial& materialWindow() const { return *material_; }
    TfrmTipMater& typeWindow() const { return *tipMater_; }
    TfrmPostav& supplierWindow() const { return *postav_; }
    TfrmVybor& picker() const { return *vybor_; }
    TfrmEdit& editWindow() const { return *edit_; }
    TfrmZakaz& orderWindow() const { return *zakaz_; }

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void buildMaterialsPage(QWidget* page);
    void buildSuppliersPage(QWidget* page);
    void buildTypesPage(QWidget* page);
    void pageChanged(int index);
    void rebuildTypeTabs();
    void activateTypeTab(const QVariant& typeKod);
    QString materialsSql() const;
    void updateMaterialButtons();
    void updateSupplierButtons();
    void updateTypeButtons();
    void showMoveMenu();
    bool refresh();

    TDM& dm_;
    int view_ = kStockView;
    QString materialOrder_ = QStringLiteral("name");
    bool rebuildingTabs_ = false;

    TfrmPostav* postav_;
    TfrmMaterial* material_;
    TfrmVybor* vybor_;
    TfrmMove* move_;
    TfrmZakaz* zakaz_;
    TfrmEdit* edit_;
    TfrmJurn* jurn_;
    TfrmTipMater* tipMater_;

    QTabWidget* pgctrlMain;
    QWidget* TabSheet1;
    QWidget* TabSheet2;
    QWidget* TabSheet3;
    QTabBar* pgctrlTipMater;
    QToolButton* ToolButton21;
    QToolButton* ToolButton22;
    QToolButton* ToolButton23;
    QToolButton* ToolButton6;
    QToolButton* ToolButton7;
    QToolButton* ToolButton8;
    QToolButton* ToolButton16;
    QToolButton* ToolButton10;
    QToolButton* ToolButton12;
    QToolButton* ToolButton13;
    QToolButton* ToolButton5;
    QCheckBox* chbxNull;
    zel::ui::RadioGroup* rgrCalcSklad;
    zel::ui::DbGrid* DBGrid2;
    QLineEdit* edFind;
    QToolButton* ToolButton1;
    QToolButton* ToolButton2;
    QToolButton* ToolButton3;
    QToolButton* ToolButton15;
    zel::ui::DbGrid* DBGrid1;
    QToolButton* ToolButton18;
    QToolButton* ToolButton19;
    QToolButton* ToolButton20;
    zel::ui::DbGrid* DBGrid3;
};

}  // namespace warehouse
