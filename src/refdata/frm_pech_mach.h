#pragma once

#include "refdata/machine_editor.h"

class QLineEdit;
class QPushButton;

namespace zel::ui {
class DbGrid;
class RadioGroup;
}  // namespace zel::ui

namespace zelvan {

// The editor of a printing press: its columns, how its overhead is reckoned, and its
// three lists (printing modes, overhead bands, make-ready waste bands), each edited in
// its grid.
class TfrmPechMach : public MachineEditor {
    Q_OBJECT
  public:
    TfrmPechMach(TDM& dm, Session& session, QWidget* parent = nullptr);

    // A grid's add button: a new row of the press, saved at once.
    void addRow(zel::Dataset& list);
    // A grid's delete button: refuses on an empty list, else asks and removes the
    // highlighted row.
    void deleteRow(zel::Dataset& list);

  protected:
    QVector<zel::Dataset*> details() const override;
    bool isPress() const override { return true; }

  private:
    void buildControls();
    QWidget* buildList(const QString& caption, zel::ui::DbGrid* grid, QPushButton* add,
                       QPushButton* remove);

    QLineEdit* dbedName;
    QLineEdit* dbedLen;
    QLineEdit* dbedWid;
    QLineEdit* dbedPower;
    QLineEdit* dbedPaint;
    QLineEdit* dbedMaxSpeed;
    QLineEdit* dbedPrilad1;
    QLineEdit* dbedPrilad2;
    QLineEdit* dbedAmort;
    QLineEdit* dbedTrudVspom;
    QLineEdit* dbedChimVChas;
    QLineEdit* dbedPrilad1Plast;
    QLineEdit* dbedCost;
    zel::ui::RadioGroup* DBRadioGroup1;
    zel::ui::DbGrid* dbgrTipPech;
    zel::ui::DbGrid* dbgrNakl;
    zel::ui::DbGrid* dbgrPrilad;
    QPushButton* btnAddPech;
    QPushButton* btnDelPech;
    QPushButton* btnAddNakl;
    QPushButton* btnDelNakl;
    QPushButton* btnAddPrilad;
    QPushButton* btnDelPrilad;
    QPushButton* btnOK;
    QPushButton* btnCancel;
};

}  // namespace zelvan
