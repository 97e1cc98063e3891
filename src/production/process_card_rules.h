#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVector>

#include "core/schema/column_name.h"

namespace zel {
class Dataset;
}

namespace production {

// Which group of stage fields a process card shows below its common fields.
enum class StageGroup { None, Cutting, Printing, Sides };

// The card editor's height and group for a stage: the cutting fields with the layout
// picture, the printing fields, or the side boxes (lamination, varnishing) or the page
// count (collating) under the stage's caption.
struct StageLayout {
    int height = 330;
    StageGroup group = StageGroup::None;
    QString caption;
    bool sides = false;
    bool pages = false;
};
StageLayout stageLayout(int stage);

// The flag fields of a card: the fourteen boxes, each storing its mark when ticked.
QVector<zel::ColumnName> cardFlagFields();
// The mark a ticked box of `field` stores.
QString flagMark(zel::ColumnName field);
// What an unticked box shows while the card is edited.
inline const QString kUnticked = QStringLiteral("0");

// The states a card may be in; a new card is inactive.
QStringList cardStates();

// Readies the current card of `cards` for the editor: a new card (`adding`) is inserted
// as inactive, an existing one put into edit state; either way it takes the stage. A
// printing card shows its empty flags unticked. Throws zel::DatasetError on a closed list.
void startCard(zel::Dataset& cards, bool adding, int stage);

// The date a date picker of the card shows: the stored one, or `today` for none.
QDate shownDate(const zel::Dataset& cards, zel::ColumnName field, const QDate& today);

// What "Принять" puts into the card before the window saves it: both dates, and null for
// the unticked flags. Throws zel::DatasetError.
void completeCard(zel::Dataset& cards, const QDate& due, const QDate& done);

}  // namespace production
