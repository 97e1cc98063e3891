#pragma once

#include <QWidget>

#include "calculators/sheet_plan.h"

namespace costwin {

// The paper calculator's picture of a print part: the whole parent sheet with its press
// sheets and the products on them, scaled to fit the widget with proportions kept.
class SheetPreview : public QWidget {
    Q_OBJECT
  public:
    explicit SheetPreview(QWidget* parent = nullptr);

    void setPlan(SheetPlan plan);
    const SheetPlan& plan() const { return plan_; }
    // The plan as drawn: fitted into the widget's drawing area.
    SheetPlan drawnPlan() const;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    SheetPlan plan_;
};

}  // namespace costwin
