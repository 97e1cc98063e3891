#pragma once

#include <QDate>
#include <QDialog>
#include <functional>

#include "planfact/period_report.h"

class QDateEdit;
class QLabel;
class QPushButton;
class QTableWidget;

class QChartView;

namespace production {

// "План и факт за период": the orders of a date range with their planned and issued
// material value, the difference and the days late of the card due last, the totals, and
// a bar chart of the difference per order (per month when there are more than 40
// orders); with its printout. `read` reads the report of a range (the composition reads
// it in the data module's transaction, as the user's role allows).
class TfrmPlanFactPeriod : public QDialog {
    Q_OBJECT

  public:
    using Reader = std::function<planfact::PeriodReport(const QDate& from, const QDate& to)>;

    TfrmPlanFactPeriod(Reader read, QWidget* parent = nullptr);

    // Before each showing: the first one shows the range `from`..`to`, later ones the
    // range the user left; the report is read at once.
    void prepare(const QDate& from, const QDate& to, const QString& organisation);
    // "Показать": the report of the range in the date fields.
    void query();
    void print();
    const planfact::PeriodReport& report() const { return report_; }
    // The bars the chart shows, as drawn.
    const QVector<planfact::DifferenceBar>& bars() const { return bars_; }

  private:
    void drawChart();

    Reader read_;
    planfact::PeriodReport report_;
    QVector<planfact::DifferenceBar> bars_;
    QString organisation_;
    bool shownBefore_ = false;
    QDateEdit* date1;
    QDateEdit* date2;
    QPushButton* btnZapros;
    QTableWidget* tblOrders;
    QLabel* lblTotals;
    QChartView* chartView;
    QPushButton* btnPrint;
    QPushButton* btnClose;
};

}  // namespace production
