#pragma once

#include <QSize>
#include <QString>

#include "warehouse/dm.h"

class QDialog;
class QHBoxLayout;
class QPushButton;
class QWidget;

namespace warehouse {

// A named push button of a window.
QPushButton* namedButton(QWidget* parent, const char* name, const QString& text);

// The "Принять" / "Отмена" row every editing window ends with.
QHBoxLayout* acceptCancelRow(QPushButton* accept, QPushButton* cancel);

// Shows a dialog modally, centred on `anchor`'s window, with `size` when given.
int runModal(QDialog& dialog, const QWidget& anchor, const QSize& size = QSize());

// The warehouse refresh cycle returning to `rows`; a database error is shown over
// `parent` and the answer is false.
bool refreshShowingErrors(TDM& dm, QWidget* parent, const CurrentRows& rows);
inline bool refreshShowingErrors(TDM& dm, QWidget* parent) {
    return refreshShowingErrors(dm, parent, dm.currentRows());
}

// The cycle before an action on the current material: true when the material is still
// current afterwards. When another seat deleted it (or took it to another type) the
// user is told so and the answer is false, so that the action never falls on the
// material the list shows in its place. With no material chosen the cycle alone runs.
bool refreshOnChosenMaterial(TDM& dm, QWidget* parent);
// "Материал «…» удален другим пользователем."
QString materialGoneText(const QString& name);

// The key of the row after the current one, or of the one before it at the end of the
// list; invalid when the row is alone.
QVariant neighbourKey(Dataset& dataset);

// Asks "delete?" (Yes/No) and, on Yes, warns with `warning` (OK/Cancel); true when both
// were agreed to.
bool confirmDeletion(QWidget* parent, const QString& warning);

// Deleting the current supplier as both the main window and the picker do: the
// questions, then the deletion. Returns the supplier to show afterwards: its neighbour
// when it went, itself when the user declined. Throws fb::Error.
QVariant deleteSupplierAsked(TDM& dm, QWidget* parent);

// Whether the current material type keeps use-by dates for its materials.
bool typeHasUseByDate(const TDM& dm);

}  // namespace warehouse
