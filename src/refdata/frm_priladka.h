#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace zel::ui {
class DbGrid;
}

namespace zelvan {

class TDM;

// The make-ready waste norms: per process a fixed number of sheets up to a sheet count,
// and above it a percentage of the run by bands of the sheet count.
class TfrmPriladka : public QDialog {
    Q_OBJECT
  public:
    explicit TfrmPriladka(TDM& dm, QWidget* parent = nullptr);

    // A process, saved at once; its name is typed in the grid.
    void addProcess();
    // Refuses on an empty list, else asks and removes the process with all its bands.
    void deleteProcess();
    // A band of the highlighted process, saved at once; nothing without a process.
    void addBand();
    // Refuses when the process has no bands, else asks and removes the highlighted band.
    void deleteBand();

    // Closing saves the process and the band being edited.
    void done(int result) override;

  private:
    void buildControls();
    // Stores the pending rows; false (the message shown) when one cannot be stored.
    bool savePending();

    TDM& dm_;
    zel::ui::DbGrid* dbgrPriladka;
    QPushButton* btnAddPrilad;
    QPushButton* btnDelPrilad;
    QLineEdit* dbedDoopr;
    QLineEdit* dbedKolDoopr;
    zel::ui::DbGrid* dbgrProc;
    QPushButton* btnAddProc;
    QPushButton* btnDelProc;
};

}  // namespace zelvan
