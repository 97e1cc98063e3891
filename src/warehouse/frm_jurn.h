#pragma once

#include <QDialog>

class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;

namespace zel::ui {
class DbGrid;
}

namespace warehouse {

class TDM;
class TfrmEdit;
class TfrmMove;
class TfrmPostav;
class TfrmZakaz;

// The windows the stock card opens.
struct JurnWindows {
    TfrmMove& move;
    TfrmEdit& edit;
    TfrmPostav& postav;
    TfrmZakaz& zakaz;
};

// "Карточка складского учета": the movements of the current material, with filters by
// date and counterparty, receipts and issues, edits, deletions, the counterparty's
// details and the printout.
class TfrmJurn : public QDialog {
    Q_OBJECT
  public:
    TfrmJurn(TDM& dm, const JurnWindows& windows, QWidget* parent = nullptr);

    // Readies the card for the current material: the date range of its movements.
    void prepare();

    void query(const QString& orderBy = QString());
    void showAll();
    void addMovement(bool receipt);
    void editMovement();
    void deleteMovement();
    void showDetails();
    void print();

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void showDateRange();
    // Says above the grid whether a query narrows or reorders the movements.
    void showNotice();
    QWidget& anchor();

    TDM& dm_;
    JurnWindows windows_;
    QDateEdit* date1;
    QDateEdit* date2;
    QLineEdit* edNameOrg;
    zel::ui::DbGrid* DBGrid2;
    QLabel* lblFilter;
};

}  // namespace warehouse
