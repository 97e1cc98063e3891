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

    // "Добавить": a new row of the list's kind for the user to fill in; stored once its
    // name is given and the user leaves it (a row with a blank name is refused).
    void addWork(zel::Dataset& works);
    // "Удалить": asks, then removes the highlighted work.
    void deleteWork(zel::Dataset& works);
    // Enables each "Удалить" by whether its list has works.
    void updateButtons();

    // "Закрыть" stores the works being typed or, when one cannot be stored, shows why and
    // stays on it; Escape and the close box drop a work that cannot be stored.
    void done(int result) override;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    // Stores the works being typed; false (the message shown) when one cannot be stored.
    bool savePending();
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
