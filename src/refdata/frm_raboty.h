#pragma once

#include <QDialog>

class QPushButton;
class QTabWidget;

namespace zel {
class Dataset;
}

namespace zel::ui {
class DbGrid;
}

namespace zelvan {

class TDM;

// The works the shop does before printing and after it, with their time and price per
// copy, each list on its tab.
class TfrmRaboty : public QDialog {
    Q_OBJECT
  public:
    explicit TfrmRaboty(TDM& dm, QWidget* parent = nullptr);

    // "Добавить": a work of the list's kind, saved at once.
    void addWork(zel::Dataset& works);
    // "Удалить": asks, then removes the highlighted work.
    void deleteWork(zel::Dataset& works);
    // Saves a work being edited and enables each "Удалить" by whether its list has works.
    void updateButtons();

    void done(int result) override;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    QWidget* buildPage(zel::ui::DbGrid* grid, QPushButton* add, QPushButton* remove);

    TDM& dm_;
    QTabWidget* pgCtrl;
    zel::ui::DbGrid* dbgrDoPech;
    zel::ui::DbGrid* dbgrPosPech;
    QPushButton* btnAdd1;
    QPushButton* btnDel1;
    QPushButton* btnAdd2;
    QPushButton* btnDel2;
    QPushButton* btnClose;
};

}  // namespace zelvan
