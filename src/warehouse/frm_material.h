#pragma once

#include <QVariant>
#include "ui/editor_dialog.h"

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;

namespace warehouse {

class TDM;

// "Информация о метериале": one material of the current type. A new material gets its
// opening movement: a receipt dated the first of the month that records its balance.
class TfrmMaterial : public zel::ui::EditorDialog {
    Q_OBJECT
  public:
    enum class Mode { None = 0, New = 1, Edit = 2 };

    explicit TfrmMaterial(TDM& dm, QWidget* parent = nullptr);

    // A new material of the current type, or the current material in edit state. False
    // when nothing could be started (no type, no material, a database error shown).
    bool prepare(Mode mode);

    void accept() override;

  private:
    QVector<zel::Dataset*> edited() const override;
    void cancelled() override;
    TDM& dm_;
    Mode mode_ = Mode::None;
    QVariant kod_;
    bool useBy_ = false;
    QLineEdit* DBEdit1;
    QComboBox* cbEdIzm;
    QLabel* lblDataGodn;
    QDateEdit* DataGodn;
    QPushButton* btnOk;
    QPushButton* btnCancel;
};

}  // namespace warehouse
