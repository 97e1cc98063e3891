#pragma once

#include <QVariant>

#include "ui/editor_dialog.h"

class QPushButton;

namespace zel::ui {
class DbGrid;
}
namespace zelvan {
class TDM;
}

namespace pickers {

// "Выбор печатной машины и режима печати": the printing presses and the printing modes of
// the highlighted one, for the current print part. Works on the machines and modes as
// choosePress opened them.
class TfrmChMach : public zel::ui::GridDialog {
    Q_OBJECT
  public:
    explicit TfrmChMach(zelvan::TDM& dm, QWidget* parent = nullptr);

    // "Выбрать" (also a double click on the modes): the highlighted press and mode go into
    // the print part, then the window closes.
    void choose();
    // Makes the mode the list opens on current (defaultModeRow) for the highlighted press.
    void selectDefaultMode();
    // The key of the press chosen last in this window (invalid before the first choice):
    // a part without a press opens the list on it, as the next part of an order is mostly
    // printed on the same press.
    QVariant lastChosenPress() const { return lastChosen_; }

  private:
    void buildControls();

    zelvan::TDM& dm_;
    zel::ui::DbGrid* dbgrMach;
    zel::ui::DbGrid* Admin;
    QPushButton* btnOK;
    QPushButton* btnCancel;
    QVariant lastChosen_;
};

// The press button of an input window: opens the presses and their modes, shows the
// window centred on the input window at 750 × 400, and afterwards closes both lists and
// gives the machine list back the statement it had.
void choosePress(zelvan::TDM& dm, TfrmChMach& window, QWidget* inputWindow);

}  // namespace pickers
