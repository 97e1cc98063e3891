#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <utility>

#include "core/schema/column_name.h"

class QWidget;

namespace zel {
class Dataset;
}

namespace zelvan {
class TDM;
}

namespace production {

// The eight process stages, codes 1 to 8, by their tab captions.
QStringList stageCaptions();

// The fields of one card generated from the calculation, in the order they are set.
using CardFields = QVector<std::pair<zel::ColumnName, QVariant>>;

// The cards the calculation yields for `stage` (1 to 8): from the print parts for the
// stages 2 to 7, from the pre-press (1) or post-press (8) works; each without TIP and NUM.
QVector<CardFields> cardsFromCalculation(int stage, zel::Dataset& printParts,
                                         zel::Dataset& prePress, zel::Dataset& postPress);

// Shows the cards of `stage` in the data module's card list.
void showStage(zelvan::TDM& dm, int stage);

// "Копировать из калькуляции" of the processes, for the stage the card list shows: asks
// whether to add or replace when it has cards, then saves the generated cards one by one,
// numbered on from the largest number left. A failure stops the generation with the
// error shown; the cards saved before it remain.
void copyProcessesFromCalculation(zelvan::TDM& dm, int stage, QWidget* parent);

// "Удалить" of the cards: a stage without cards does nothing; otherwise asks, then
// deletes the current card.
void deleteCard(zelvan::TDM& dm, QWidget* parent);

}  // namespace production
