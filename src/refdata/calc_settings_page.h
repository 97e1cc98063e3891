#pragma once

#include <QWidget>

class QLineEdit;

namespace zel::ui {
class RadioGroup;
}

namespace zelvan {

class TDM;

// The calculation settings of the OBSH row beside the general ones: how foil is counted,
// the rent of the premises per hour, how profit is reckoned, whether a proposal shows
// the production time, and what VAT is reckoned from.
class CalcSettingsPage : public QWidget {
    Q_OBJECT
  public:
    explicit CalcSettingsPage(TDM& dm, QWidget* parent = nullptr);

  private:
    zel::ui::RadioGroup* rgTipCalcFolg;
    QLineEdit* dbedCostRent;
    zel::ui::RadioGroup* rgTipRentab;
    zel::ui::RadioGroup* rgTipSrokIzg;
    zel::ui::RadioGroup* rgTipNds;
};

}  // namespace zelvan
