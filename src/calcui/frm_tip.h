#pragma once

#include "calcui/wizard_step.h"

class QPushButton;

namespace zel::ui {
class RadioGroup;
}

namespace zelvan {
class TDM;
}

namespace calcui {

// "Тип продукции": the product family of the current order (ZAKAZ.TIPPROD), the first
// step of the wizard. Stays on top of other windows.
class TfrmTip : public WizardStep {
    Q_OBJECT
  public:
    explicit TfrmTip(zelvan::TDM& dm, QWidget* parent = nullptr);

  protected:
    // Asks before a family without tabs removes print parts, then stores the family.
    void next() override;

  private:
    zelvan::TDM& dm_;
    zel::ui::RadioGroup* rgTipProd;
    QPushButton* btnOK;
    QPushButton* btnCancel;
};

}  // namespace calcui
