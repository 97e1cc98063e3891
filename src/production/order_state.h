#pragma once

#include <QString>
#include <QVariant>
#include <QVector>
#include <functional>

#include "ui/db_actions.h"

class QWidget;

namespace zel {
class Dataset;
}

namespace zelvan {
class TDM;
}

namespace production {

// The datasets the order state window works on, in the order they are reopened: the
// order list and the settings, the catalogue, the materials list, the works, the print
// parts and the cards of the shown stage.
QVector<zel::Dataset*> orderStateDatasets(zelvan::TDM& dm);

// The catalogue of the warehouse as the order state window shows it: the material types
// kept in the warehouse (visibility 0 or 1), then the full list of types again.
void showWarehouseTypes(zelvan::TDM& dm);
void showAllTypes(zelvan::TDM& dm);

// Moves the materials to the first one whose name begins with `text`, ignoring case;
// stays when none does.
void findMaterial(zel::Dataset& materials, const QString& text);

// Reopens the materials of the current type sorted by `field`.
void sortMaterials(zel::Dataset& materials, const QString& field);

// Stores what the user typed and did not confirm: the order's header fields, a row of
// the materials list or a card. When another seat changed or holds one of those rows
// meanwhile, the user is told, the window's data is read afresh and the answer is
// Reloaded: the user makes the change again. Errors are shown to the user.
zel::ui::WriteOutcome storePendingEdits(zelvan::TDM& dm, QWidget* parent);

// How an editor of one row of `list` (a material row or a process card) is run: the row
// being edited (none for a new one) is found again after the refresh cycle, the editor
// shows, and after another cycle the list, the order and the material type stand where
// they stood. `runEditor` readies and shows the editor modally.
struct RowEditorRun {
    zel::Dataset* list = nullptr;
    bool adding = false;
    std::function<void()> runEditor;
};
// Runs the editor inside the refresh cycles; errors are shown to the user. False when
// the pending edits could not be posted or the cycle failed before the editor showed.
bool runRowEditor(zelvan::TDM& dm, QWidget* owner, const RowEditorRun& run);

}  // namespace production
