#pragma once

#include <QDialog>

#include "calculators/best_press_rules.h"

class QPushButton;
class QTableWidget;

namespace zelvan {
class TDM;
}

namespace costwin {

// "Подбор машины и форматов": the ten cheapest ways to print the current print part, each
// with its press, mode, formats, sheets, press hours, paper, plates, total and the
// difference to the part as it stands; the highlighted way's costs beside the current
// ones; "Применить" writes it into the part, "Закрыть" leaves the part as it was.
class TfrmBestPress : public QDialog {
    Q_OBJECT
  public:
    static constexpr int kListed = 10;

    explicit TfrmBestPress(zelvan::TDM& dm, QWidget* parent = nullptr);

    // Lists the search's cheapest ways, the first highlighted.
    void showSearch(PressSearch search);
    const PressSearch& search() const { return search_; }

    // "Применить": the highlighted way into the print part, then the window closes; with
    // nothing highlighted nothing happens.
    void apply();

  private:
    void buildControls();
    void showBreakdown();

    zelvan::TDM& dm_;
    PressSearch search_;
    QTableWidget* grdOptions;
    QTableWidget* grdBreakdown;
    QPushButton* btnApply;
    QPushButton* btnClose;
};

// "Подобрать" of an input window: searches, says so when no press can print the part,
// otherwise shows the window over the input window.
void chooseCheapestPress(zelvan::TDM& dm, TfrmBestPress& window, QWidget* inputWindow);

}  // namespace costwin
