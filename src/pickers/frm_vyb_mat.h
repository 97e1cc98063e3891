#pragma once

#include <QHash>
#include <QVariant>
#include <optional>

#include "pickers/material_choice.h"
#include "ui/editor_dialog.h"

class QLineEdit;
class QPushButton;
class QTabBar;

namespace zel {
class Dataset;
}
namespace zel::ui {
class DbGrid;
}

namespace pickers {

// "Выбор материала": the warehouse catalogue of the types used in calculations, one tab
// per type, for choosing one material. Works on the material types and the materials of
// the data module; while it is shown the types are those used in calculations, afterwards
// the types' statement is put back. The last choice stays available until the next one.
class TfrmVybMat : public zel::ui::GridDialog {
    Q_OBJECT
  public:
    TfrmVybMat(zel::Dataset& types, zel::Dataset& materials, QWidget* parent = nullptr);

    // The material handed back by "Выбрать", or none after "Отмена" (or when the chosen
    // type had no materials).
    const std::optional<MaterialChoice>& choice() const { return choice_; }

    // "Выбрать" (also a double click on the grid): hands back the highlighted material
    // when the type has any, and closes.
    void choose();
    // The field the picker is opened for (the input window's button, btnPaper …): it opens
    // on the material type last chosen from for that field.
    void openFor(const QString& field) { field_ = field; }
    // Moves to the first material whose name begins with `text`, else contains it, ignoring
    // case: on the current type first, then on every type, moving to that type's tab.
    void find(const QString& text);
    // Sorts the materials by a column (a title click); the order stays for the list.
    void sortBy(const QString& field);

  protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

  private:
    void buildControls();
    // One tab per type, "tb" + KOD in the tab's data, the current type's tab selected.
    void rebuildTabs();
    void showTypeOfTab(int index);

    // Finds the material among the current type's rows; false when none matches.
    bool findOnCurrentType(const QString& text);
    // Moves to the type's tab and the material, keeping what was typed into the search.
    void showMaterial(const QVariant& type, const QVariant& material);

    zel::Dataset& types_;
    zel::Dataset& materials_;
    QString field_;
    QHash<QString, QVariant> lastTypeOfField_;
    QString typesStatement_;
    std::optional<MaterialChoice> choice_;
    bool rebuilding_ = false;

    QTabBar* pgctrlTipMater;
    zel::ui::DbGrid* DBGrid1;
    QLineEdit* edFind;
    QPushButton* btnOK;
    QPushButton* btnCancel;
};

}  // namespace pickers
