#pragma once

#include <QDialog>

class QPushButton;
class QTabBar;

namespace zel::ui {
class DbGrid;
}

namespace zelvan {

class CalcSettingsPage;
class TDM;
struct Session;

// The standard formats, one kind per tab (finished products, press sheets, parent
// sheets), and the calculation settings on "Прочее".
class TfrmRazn : public QDialog {
    Q_OBJECT
  public:
    // The format kinds (GOTIZD.KOD_TIP) are the first tabs; the settings come last.
    static constexpr int kSettingsTab = 3;

    TfrmRazn(TDM& dm, Session& session, QWidget* parent = nullptr);

    void selectTab(int index);
    int currentTab() const;

    // Saves what is pending and shows the selected tab: its formats in their order, or
    // the settings.
    void showTab();
    // `btnAddGotIzd`: a format of the selected kind, saved at once.
    void addFormat();
    // `btnDelGotIzd`: asks, then removes the highlighted format.
    void deleteFormat();

    // Closing leaves the formats on the finished products by name, the list the input
    // windows expect.
    void done(int result) override;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void buildControls();
    // Stores the pending rows; false (the message shown) when one cannot be stored.
    bool savePending();
    void updateButtons();

    TDM& dm_;
    Session& session_;
    int shownTab_ = 0;
    QTabBar* pgCtrlFormat;
    QWidget* formatPanel;
    zel::ui::DbGrid* dbgrGotIzd;
    QPushButton* btnAddGotIzd;
    QPushButton* btnDelGotIzd;
    CalcSettingsPage* settingsPage;
    QPushButton* btnClose;
};

}  // namespace zelvan
