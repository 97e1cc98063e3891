#pragma once

#include "refdata/machine_editor.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace zel::ui {
class RadioGroup;
}

namespace zelvan {

// The editor of a finishing machine: its name, price, speed, overhead and make-ready,
// whose units follow how the machine is reckoned; an embossing machine reckoned by time
// also says whether its price is per hour or in sheets.
class TfrmOtherMach : public MachineEditor {
    Q_OBJECT
  public:
    TfrmOtherMach(TDM& dm, Session& session, QWidget* parent = nullptr);

    // Shows the units of the chosen calculation type.
    void updateUnits();

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void buildControls();

    QLineEdit* dbedName;
    QLineEdit* dbedCost;
    QLineEdit* dbedMaxSpeed;
    QLineEdit* dbedPrilad1;
    QLineEdit* dbedPrilad2;
    QLabel* lbCost;
    QLabel* lbSpeed;
    QLabel* lbNakl;
    QLabel* lbPrilad;
    zel::ui::RadioGroup* DBRgrTipCalc;
    zel::ui::RadioGroup* dbrgrListChas;
    QPushButton* btnOK;
    QPushButton* btnCancel;
};

}  // namespace zelvan
