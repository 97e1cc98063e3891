#pragma once

#include "calcui/wizard_step.h"

class QPushButton;

namespace zel {
class Dataset;
}

namespace zel::ui {
class DbGrid;
}

namespace zelvan {
class TDM;
}

namespace calcui {

// The order's pre-press or post-press works, picked from the shop's works of that kind:
// the shop's list on the left, the order's on the right with quantity, time and price per
// copy editable.
class WorksWindow : public WizardStep {
    Q_OBJECT
  public:
    // Enables adding while the shop has works of the kind, removing while the order has.
    void updateButtons();

  protected:
    WorksWindow(zelvan::TDM& dm, zel::Dataset& works, zel::Dataset& orderWorks,
                const QString& caption, QWidget* parent);
    void showEvent(QShowEvent* event) override;

    zelvan::TDM& dm_;

  private:
    void addHighlighted();
    void removeHighlighted();

    zel::Dataset* works_;
    zel::Dataset* orderWorks_;
    zel::ui::DbGrid* DBGrid2;
    QPushButton* btnRight;
    QPushButton* btnLeft;
    zel::ui::DbGrid* grDoPech;
    QPushButton* btnBack;
    QPushButton* btnOK;
    QPushButton* btnCancel;
};

// "Допечатные процессы".
class TfrmDoPech : public WorksWindow {
    Q_OBJECT
  public:
    explicit TfrmDoPech(zelvan::TDM& dm, QWidget* parent = nullptr);
};

// "Послепечатные процессы".
class TfrmPostPech : public WorksWindow {
    Q_OBJECT
  public:
    explicit TfrmPostPech(zelvan::TDM& dm, QWidget* parent = nullptr);
};

}  // namespace calcui
