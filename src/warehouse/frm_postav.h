#pragma once

#include "ui/editor_dialog.h"

class QGroupBox;
class QPushButton;

namespace warehouse {

class TDM;

// "Информация о поставщике": one supplier to add, edit or look at.
class TfrmPostav : public zel::ui::EditorDialog {
    Q_OBJECT
  public:
    enum class Mode { None = 0, New = 1, Edit = 2, View = 3 };

    explicit TfrmPostav(TDM& dm, QWidget* parent = nullptr);

    // Readies the window: a new supplier, the current one in edit state, or the current
    // one to look at (every field locked, the only button "Закрыть"). Opened from the
    // supplier picker, it saves or drops the row without a refresh cycle, so the
    // picker's movement stays as it is. False when the row could not be started (the
    // error has been shown).
    bool prepare(Mode mode, bool fromPicker = false);

    void accept() override;

  private:
    QVector<zel::Dataset*> edited() const override;
    void cancelled() override;
    void finish();
    void showViewMode(bool view);

    TDM& dm_;
    Mode mode_ = Mode::None;
    bool fromPicker_ = false;
    QGroupBox* GroupBox1;
    QPushButton* btnOk;
    QPushButton* btnCancel;
};

}  // namespace warehouse
