#pragma once

#include "ui/editor_dialog.h"

#include "core/schema/column_name.h"

class QCheckBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace zelvan {
class TDM;
class TfrmMachine;
struct Session;
}  // namespace zelvan

namespace production {

// "Технологичекий процесс": one process card of the shown stage, with the fields of that
// stage (cutting with the layout picture, printing with its sides and colours, the sides
// of lamination and varnishing, the page count of collating).
class TfrmZakProc : public zel::ui::EditorDialog {
    Q_OBJECT
  public:
    TfrmZakProc(zelvan::TDM& dm, zelvan::Session& session, QWidget* parent = nullptr);

    // A new card of `stage` (`adding`) or the current card, in edit state, with the
    // window laid out for the stage. Throws zel::DatasetError or fb::Error.
    void prepare(bool adding, int stage);

    // "..." of the machine: the machines window chooses the machine for the card.
    void chooseMachine();
    // The layout picture: load a file's bytes, or clear it after a confirmation.
    void loadPicture();
    void clearPicture();

    // "Принять": stores the dates and the flags and saves the card, then closes.
    void accept() override;

  private:
    // "Отмена" and the close box drop the card's changes (a new card is discarded).
    QVector<zel::Dataset*> edited() const override;
    void buildControls();
    QGroupBox* buildCutting();
    QGroupBox* buildPrinting();
    QGroupBox* buildSides();
    QCheckBox* flagBox(QWidget* parent, zel::ColumnName field, const QString& text);
    void showPicture();

    zelvan::TDM& dm_;
    zelvan::Session& session_;
    zelvan::TfrmMachine* machines_ = nullptr;
    int stage_ = 1;

    QLineEdit* edMachine;
    QPushButton* BitBtn4;
    QDateEdit* Date1;
    QDateEdit* Date2;
    QGroupBox* grRezka;
    QGroupBox* grPrint;
    QGroupBox* grPripr;
    QLabel* imgPict;
    QPushButton* bntLoad;
    QPushButton* btnClear;
    QCheckBox* cbOneSide;
    QCheckBox* cbTwoSides;
    QWidget* pagesRow;
    QPushButton* btnOK;
    QPushButton* btnCancel;
};

}  // namespace production
