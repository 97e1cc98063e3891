#pragma once

#include "ui/editor_dialog.h"

class QLabel;
class QPushButton;

namespace zel::ui {
class DbGrid;
}
namespace zelvan {
class TDM;
}

namespace costwin {

// "Расчет количества листов на приладку": the make-ready sheets of the current print part,
// the press's own from its waste bands and plates, and one item per post-press process
// from the make-ready norms. Closing stores the items and the total ITOGOLISTPRILAD.
class TfrmCalcPrilad : public zel::ui::GridDialog {
    Q_OBJECT
  public:
    explicit TfrmCalcPrilad(zelvan::TDM& dm, QWidget* parent = nullptr);

    // The small button beside "Приладка на печать:".
    void calculatePress();
    // btnRight and a double click on the norms: an item of the highlighted norm.
    void addItem();
    // btnLeft: asks, then removes the highlighted item.
    void removeItem();

  protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

  private:
    void buildControls();
    void showSum();

    zelvan::TDM& dm_;
    QPushButton* btnPrilad;
    zel::ui::DbGrid* dbgrPriladka;
    zel::ui::DbGrid* dbgrZakPrilad;
    QPushButton* btnRight;
    QPushButton* btnLeft;
    QLabel* lbSum;
    QPushButton* btnOk;
};

}  // namespace costwin
