#pragma once

#include <QWidget>
#include <vector>

#include "costing/family.h"
#include "costing/run_lengths.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QTableWidget;
class QVBoxLayout;

namespace zelvan {
class TDM;
}

namespace calcui {

// "Тиражи" of a result window: up to eight run lengths of the current order (its own first,
// the others typed or filled by "Типовые") priced in full on copies of the order's rows,
// with the price, the price per copy, the cost price, what every further thousand copies
// adds and the sheets where they differ from the order's, the chart of the price per copy
// beside them; "Принять тираж" makes the chosen run the order's own.
class RunLengthsPanel : public QWidget {
    Q_OBJECT
  public:
    RunLengthsPanel(zelvan::TDM& dm, costing::ProductFamily family, QWidget* parent);

    // On showing the window: the current order's own run in the first row and the runs
    // stored with it in the others (a database without their table says so in the note).
    void open();
    // The current order's own run in the first row; typed runs stay, results go.
    void load();
    // The handlers of the buttons.
    void fillTypical();
    void calculate();
    void acceptRun();

    const std::vector<costing::RunPrice>& prices() const { return prices_; }

  signals:
    // "Принять тираж" stored the order at another run: the window shows it anew.
    void orderRecalculated();

  private:
    QStringList typedRuns() const;
    void clearResults();
    void showPrices();
    void drawChart();
    // The priced runs stored with the order, replacing those stored before.
    void store(const costing::OrderRecords& order);

    zelvan::TDM& dm_;
    costing::ProductFamily family_;
    std::vector<costing::RunPrice> prices_;
    QTableWidget* grRuns;
    QPushButton* btnTypical;
    QCheckBox* chbReformat;
    QPushButton* btnCalcRuns;
    QPushButton* btnAcceptRun;
    QLabel* lbRunsNote;
    QWidget* chartRuns;
};

}  // namespace calcui
