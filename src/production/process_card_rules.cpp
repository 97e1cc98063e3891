/*
 * Holds the rules of the process card editor: the layout for each stage, the fourteen flag fields
 * with their marks, and the steps that open and close a card. startCard and completeCard work as a
 * pair. A printing card's empty flags hold kUnticked while it is edited, and accepting the card
 * turns every kUnticked flag back into null, so an untouched flag stays null in the database.
 */
#include "production/process_card_rules.h"

#include "core/dataset.h"
#include "core/schema/columns.h"
#include "production/production_text.h"

namespace card = zel::col::zakproc;

namespace production {

// Only stages 2 to 6 have their own layout; stages 4 and 5 show the side boxes and stage 6 the
// page count.
StageLayout stageLayout(int stage) {
    switch (stage) {
        case 2:
            return {510, StageGroup::Cutting, QStringLiteral("Резка")};
        case 3:
            return {430, StageGroup::Printing, QStringLiteral("Печать")};
        case 4:
            return {370, StageGroup::Sides, QStringLiteral("Припресс"), true, false};
        case 5:
            return {370, StageGroup::Sides, QStringLiteral("Лакирование"), true, false};
        case 6:
            return {370, StageGroup::Sides, QStringLiteral("Листоподборка"), false, true};
        default:
            // Any other stage code, such as 1, 7 or 8, gets the defaults: height 330, no group and
            // no caption.
            return {};
    }
}

QVector<zel::ColumnName> cardFlagFields() {
    return {card::LICO, card::OBOROT, card::C1,      card::M1,     card::Y1,
            card::K1,   card::C2,     card::M2,      card::Y2,     card::K2,
            card::SVOI, card::CHUJOI, card::ONESTOR, card::TWOSTOR};
}

QString flagMark(zel::ColumnName field) {
    // ONESTOR and TWOSTOR take the side mark and the other twelve flags the print mark, the same
    // marks the generated cards store.
    return field == card::ONESTOR || field == card::TWOSTOR ? kSideMark : kPrintMark;
}

QStringList cardStates() {
    return {QStringLiteral("Неактивно"), QStringLiteral("Активно"), QStringLiteral("Окончено")};
}

void startCard(zel::Dataset& cards, bool adding, int stage) {
    if (adding) {
        cards.append();
        // The first state in the list is the one a new card starts in.
        cards.setValue(card::SOST, cardStates().first());
    } else {
        cards.edit();
    }
    cards.setValue(card::TIP, stage);
    // Only printing cards get the unticked fill; a flag of any other stage keeps its stored value.
    if (stageLayout(stage).group == StageGroup::Printing) {
        for (zel::ColumnName field : cardFlagFields()) {
            if (cards.asString(field).isEmpty()) {
                cards.setValue(field, kUnticked);
            }
        }
    }
}

QDate shownDate(const zel::Dataset& cards, zel::ColumnName field, const QDate& today) {
    // A null date converts to an invalid QDate, which is shown as `today`.
    const QDate stored = cards.value(field).toDate();
    return stored.isValid() ? stored : today;
}

void completeCard(zel::Dataset& cards, const QDate& due, const QDate& done) {
    cards.setValue(card::DATA1, due);
    cards.setValue(card::DATA2, done);
    for (zel::ColumnName field : cardFlagFields()) {
        // Only flags holding exactly kUnticked are cleared; a stored mark is kept as it is.
        if (cards.asString(field) == kUnticked) {
            cards.setValue(field, QVariant());
        }
    }
}

}  // namespace production
