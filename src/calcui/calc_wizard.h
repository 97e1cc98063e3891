#pragma once

#include <QObject>
#include <QVariant>
#include <array>
#include <functional>

#include "calcui/order_snapshot.h"
#include "calcui/wizard_pickers.h"
#include "calcui/wizard_step.h"

class QWidget;

namespace zelvan {
class TDM;
}

namespace calcui {

class TfrmDoPech;
class TfrmInput;
class TfrmPostPech;
class TfrmTip;

// The calculation wizard of the current order: the product family, the pre-press works,
// the family's input window with its print parts, the print-part calculation, the
// post-press works and the order totals. One step is shown at a time; the main window is
// disabled while a step is open, and every step's close commits through the refresh
// cycle and returns the order list to the order.
class CalcWizard : public QObject {
    Q_OBJECT
  public:
    CalcWizard(zelvan::TDM& dm, QWidget& mainWindow, QObject* parent = nullptr);
    ~CalcWizard() override;

    // What the input windows' picker buttons open.
    void setPickers(const WizardPickers& pickers);
    // The last step, shown once the order totals are stored: the family's result window
    // of the order, whose print parts and works are open.
    void setResultStep(std::function<void()> showResult) { showResult_ = std::move(showResult); }
    // "Назад" of the result window: the post-press works again.
    void backToPostPress();

    // Opens the wizard on the current order of the order list; nothing without one.
    void start();

    TfrmTip& tipWindow() const { return *tip_; }
    TfrmDoPech& doPechWindow() const { return *doPech_; }
    TfrmPostPech& postPechWindow() const { return *postPech_; }
    // The input window of a family (0-3).
    TfrmInput& inputWindow(int family) const { return *inputs_.at(family); }

  signals:
    // The wizard ended (by "Отмена", after the totals, or for a family without a window);
    // the main window is enabled again.
    void finished();

  private:
    void show(WizardStep& step);
    // Commits and reopens the order list on the order, and enables the main window.
    bool refreshAfterStep();
    void showTip();
    void showDoPech();
    void showInput();
    void showPostPech();
    void end();
    // "Отмена" in any step: the order's rows as they were when the wizard opened.
    void restoreOrder();

    void onTipLeft(WizardStep::Way way);
    void onDoPechLeft(WizardStep::Way way);
    void onInputLeft(WizardStep::Way way);
    void onPostPechLeft(WizardStep::Way way);

    zelvan::TDM& dm_;
    QWidget& main_;
    QVariant kod_;
    OrderSnapshot snapshot_;
    TfrmTip* tip_;
    TfrmDoPech* doPech_;
    TfrmPostPech* postPech_;
    std::array<TfrmInput*, 4> inputs_;
    std::function<void()> showResult_;
};

}  // namespace calcui
