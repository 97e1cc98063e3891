#pragma once

#include "ui/editor_dialog.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace zelvan {

class TDM;

// The general settings: the single OBSH row as DSetObsh holds it (the caller opens it
// and puts it into edit mode, and commits by its refresh cycle after the window closes).
class TfrmObsh : public zel::ui::EditorDialog {
    Q_OBJECT
  public:
    explicit TfrmObsh(TDM& dm, QWidget* parent = nullptr);

    // "Загрузить", a click on the picture: store the chosen file's bytes as the emblem.
    void loadEmblem();
    // "Очистить": after a confirmation, remove the emblem.
    void clearEmblem();
    // "Закрыть": post the row and close; a failed post keeps the window open.
    void accept() override;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // "Отмена" and Escape drop the changes.
    QVector<zel::Dataset*> edited() const override;
    void buildControls();
    // Draws the emblem from the field; bytes Qt cannot decode show an empty picture.
    void showEmblem();

    TDM& dm_;
    QLineEdit* DBEdit1;
    QLineEdit* DBEdit4;
    QLineEdit* DBEdit3;
    QLineEdit* DBEdit2;
    QLineEdit* DBEdit5;
    QLineEdit* DBEdit6;
    QLineEdit* edNameOrg;
    QLineEdit* edINN;
    QGroupBox* grEmblem;
    QLabel* imgEmblem;
    QPushButton* bntLoad;
    QPushButton* btnClear;
    QPushButton* btnOk;
    QPushButton* btnCancel;
};

}  // namespace zelvan
