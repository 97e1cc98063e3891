#pragma once

#include <QWidget>
#include <functional>

namespace calcui {

// One window of the calculation wizard: modeless, a window of its own, left by "Далее",
// "Назад" or "Отмена" (closing it any other way counts as "Отмена"). Enter that no
// control of the window takes is "Далее", Escape is "Отмена". Whoever runs the wizard
// gives it the work to do before it is left (a calculation, storing line totals) and
// hears how it was left once it has closed, to open the next step.
class WizardStep : public QWidget {
    Q_OBJECT
  public:
    enum class Way { Next, Back, Cancel };
    using Work = std::function<void(Way way)>;

    explicit WizardStep(QWidget* parent = nullptr);

    // Runs before the window closes by one of its buttons. A database error is shown and
    // keeps the window open as it was.
    void setWorkBeforeLeaving(Work work) { beforeLeaving_ = std::move(work); }

  signals:
    void left(calcui::WizardStep::Way way);

  protected:
    // Does the work before leaving, then closes the window, reporting `way`.
    void leave(Way way);
    // "Далее": a step that asks or checks first does so here.
    virtual void next() { leave(Way::Next); }
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    Work beforeLeaving_;
    Way way_ = Way::Cancel;
};

}  // namespace calcui
