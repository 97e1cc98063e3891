#pragma once

#include <QVector>
#include <functional>

#include "calcui/wizard_pickers.h"
#include "calcui/wizard_step.h"
#include "core/schema/column_name.h"
#include "costing/family.h"

class QBoxLayout;
class QComboBox;
class QDialog;
class QFormLayout;
class QGroupBox;
class QPushButton;
class QTabBar;

namespace zel::ui {
class FormBuilder;
}

namespace zelvan {
class TDM;
}

namespace calcui {

class TfrmTipPr;

// The input window of a product family: every control of the current print part
// (DSetZakPrint) under its name, the operation switches with the controls they enable,
// the format and finishing machine look-ups, the buttons that open the pickers, and, for
// book and label orders, one tab per print part. The four families' windows differ only
// in which controls they have.
class TfrmInput : public WizardStep {
    Q_OBJECT
  public:
    // Shows a modal dialog (the print-part name) and returns its result; tests answer it
    // without a real modal loop.
    using ModalRunner = std::function<int(QDialog& dialog)>;

    costing::ProductFamily family() const { return family_; }
    void setPickers(WizardPickers pickers) { pickers_ = std::move(pickers); }
    void setModalRunner(ModalRunner runner) { runModal_ = std::move(runner); }

    // The set-up on opening: the print parts the family needs, the tabs, the first print
    // part current, every switch as the print part has it. The caller has opened the
    // order, its print parts, the formats and the finishing machines.
    void setUp();

    // The tab routines ("+", "Изменить", "-", a tab chosen).
    void addOrRenameTab(bool adding);
    void deleteTab();
    void chooseTab(int index);

  protected:
    TfrmInput(zelvan::TDM& dm, costing::ProductFamily family, const QString& caption,
              QWidget* parent);
    // "Далее": what the order lacks is listed first (confirmCalculation).
    void next() override;

  private:
    void rebuildTabs(int selectTip);
    void buildTabs(QBoxLayout& layout);
    QGroupBox* buildPrintGroup();
    QGroupBox* buildFinishingGroup();
    QGroupBox* buildEmbossingGroup();
    QPushButton* pickerButton(const char* name, const QString& hint);
    QComboBox* machineLookup(zel::ui::FormBuilder& form, const char* name);
    QWidget* switchBox(zel::ui::FormBuilder& form, const char* name, zel::ColumnName field,
                       const QString& text);
    void wireSwitches();
    void narrowGrowingEdits();
    void fitToScreen();
    void chooseFormat(const QString& lookupName);
    void openPicker(const std::function<void()>& open);
    // Before "Далее" prices the order: lists what the order lacks and asks whether to go
    // on ("Нет" by default). True when there is nothing to ask or the user agrees.
    bool confirmCalculation();
    // The "Оборот" choice follows the colours of the print part on screen.
    void followColours();

    zelvan::TDM& dm_;
    costing::ProductFamily family_;
    WizardPickers pickers_;
    ModalRunner runModal_;
    TfrmTipPr* frmTipPr;
    QTabBar* tbTip = nullptr;
    bool rebuildingTabs_ = false;
};

class TfrmIfJorn : public TfrmInput {
    Q_OBJECT
  public:
    explicit TfrmIfJorn(zelvan::TDM& dm, QWidget* parent = nullptr);
};

class TfrmIfList : public TfrmInput {
    Q_OBJECT
  public:
    explicit TfrmIfList(zelvan::TDM& dm, QWidget* parent = nullptr);
};

class TfrmIfEtik : public TfrmInput {
    Q_OBJECT
  public:
    explicit TfrmIfEtik(zelvan::TDM& dm, QWidget* parent = nullptr);
};

class TfrmIfKorob : public TfrmInput {
    Q_OBJECT
  public:
    explicit TfrmIfKorob(zelvan::TDM& dm, QWidget* parent = nullptr);
};

}  // namespace calcui
