#pragma once

#include <QDialog>

#include "planfact/order_plan_fact.h"

class QLabel;
class QPushButton;
class QTableWidget;

namespace production {

// "План и факт": one order's plan against what the warehouse issued and the shop did, in
// three sections — the materials (an over-issue in red), the material cost with the cost
// price both ways, and the process cards stage by stage — with its printout. Created
// once and filled for each order it shows.
class TfrmPlanFact : public QDialog {
    Q_OBJECT

  public:
    explicit TfrmPlanFact(QWidget* parent = nullptr);

    // Fills the window with `figures`; `organisation` heads the printout.
    void showFigures(const planfact::OrderPlanFact& figures, const QString& organisation);
    const planfact::OrderPlanFact& figures() const { return figures_; }
    void print();

  private:
    planfact::OrderPlanFact figures_;
    QString organisation_;
    QLabel* lblOrder;
    QTableWidget* tblMaterials;
    QTableWidget* tblMoney;
    QTableWidget* tblProduction;
    QPushButton* btnPrint;
    QPushButton* btnClose;
};

}  // namespace production
