#pragma once

#include <QDialog>
#include <QVariant>
#include <memory>
#include <optional>

#include "costing/print_part.h"

#include "core/schema/column_name.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace zel {
class Dataset;
}
namespace zel::ui {
class RadioGroup;
}
namespace zelvan {
class TDM;
}

namespace costwin {

class SheetPreview;
class TfrmCalcPrilad;

// "Калькулятор по бумаге": the three formats of the current print part (finished product,
// press sheet, parent sheet) with their gaps and margins, the parent sheet drawn with its
// press sheets and products, the automatic
// choice of formats, the layout with its sheet counts, paper weight and cost, and the
// make-ready calculator behind its button. Every edit goes straight into the print part
// (and the run into the order); "Принять и закрыть" stores both, "Отмена" (Escape, or
// closing the window) puts back what they held when the window opened.
class TfrmCalcPaper : public QDialog {
    Q_OBJECT
  public:
    explicit TfrmCalcPaper(zelvan::TDM& dm, QWidget* parent = nullptr);
    ~TfrmCalcPaper() override;

    TfrmCalcPrilad& makeReadyWindow() const { return *frmCalcPrilad; }

    // "Форматы автоматически"; says so when no pair of formats fits.
    void chooseFormats();
    // "Рассчет".
    void calculate();
    // "Принять и закрыть".
    void acceptAndClose();
    // The small button beside "Итого листов на приладку:".
    void openMakeReady();
    // Draws the parent sheet with its press sheets and products, scaled into its box.
    void drawLayoutPreview();
    // Shows the book controls for book orders only (before showing, so that the window
    // opens at its size).
    void layOutForFamily();

    // "Отмена" (Escape): the print part and the run as the window found them.
    void reject() override;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void buildControls();
    QWidget* buildFormats();
    QWidget* buildShares();
    QWidget* buildResults();
    QWidget* buildPreview();
    // A format list: choosing a format copies its size into two columns.
    QComboBox* formatList(const QString& name, zel::ColumnName field, zel::Dataset& list,
                          zel::ColumnName lengthField, zel::ColumnName widthField);
    // The "Автоматически" / "Вручную >>" pair of one share group on `field` (0 automatic,
    // 1 manual): the count edit is open only in manual, the orientation only in automatic.
    void bindSwitches(QCheckBox* automatic, QCheckBox* manual, zel::ColumnName field);
    void updateSwitches();
    // "Требуется больших листов:" as whole sheets to take from stock.
    void showSheetsToTake();

    zelvan::TDM& dm_;
    // The print part and the run as the window found them, for "Отмена".
    std::optional<costing::PrintPart> partBefore_;
    QVariant runBefore_;
    // A window of its own rather than a child: both windows have controls of the same names.
    std::unique_ptr<TfrmCalcPrilad> frmCalcPrilad;

    QLabel* lbGot;
    QComboBox* dblkpGot;
    QLineEdit* edLen1;
    QLineEdit* edWid1;
    QLabel* lbVstr;
    QLineEdit* edVstr;
    QCheckBox* dbchkStrList;
    zel::ui::RadioGroup* rgrDbl;
    QComboBox* dblkpPech;
    QLineEdit* edLen2;
    QLineEdit* edWid2;
    QComboBox* dblkpBig;
    QLineEdit* edLen3;
    QLineEdit* edWid3;
    QLineEdit* edZazor1;
    QLineEdit* edOtst1;
    QLineEdit* edZazor2;
    QLineEdit* edOtst2;
    QCheckBox* AutoDolya1;
    QCheckBox* VruchDolya1;
    zel::ui::RadioGroup* Raspol1;
    QLineEdit* Dolya1;
    QCheckBox* AutoDolya2;
    QCheckBox* VruchDolya2;
    zel::ui::RadioGroup* Raspol2;
    QLineEdit* Dolya2;
    QLabel* lbKolPolos;
    QLineEdit* edKolPolos;
    QLineEdit* edOtxPech;
    QLineEdit* edOtxSklad;
    QLineEdit* DBEdit1;
    QLineEdit* DBEdit2;
    QLineEdit* DBEdit3;
    QLineEdit* DBEdit4;
    QLineEdit* DBEdit5;
    QLineEdit* DBEdit6;
    QLineEdit* DBEdit7;
    QLineEdit* DBEdit8;
    QLineEdit* DBEdit9;
    QPushButton* btnPrilad;
    SheetPreview* pnlPreview;
    QPushButton* btnAuto;
    QPushButton* btnCalc;
    QPushButton* btnOk;
};

// "Калькулятор" of an input window: the paper calculator over the current print part,
// centred on the input window at 810 × 700.
void calculatePaper(zelvan::TDM& dm, TfrmCalcPaper& window, QWidget* inputWindow);

}  // namespace costwin
