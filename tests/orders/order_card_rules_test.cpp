/*
 * Calls carryIntoCalculation directly, without the card, to see how a stored change of order 10
 * reaches its three print parts. Each case takes calculatedHeading before editing, posts the
 * changed columns straight to DSetZakaz and queues the answers. It then passes the heading taken
 * earlier to carryIntoCalculation and compares the questions raised and the resulting parts.
 */
#include <gtest/gtest.h>

#include "core/schema/columns.h"
#include "orders/order_card_rules.h"
#include "orders_fixture.h"

namespace col = zel::col;

namespace {

using zel::ui::Answer;

const QString kFormatQuestion =
    QStringLiteral("Был изменен формат издания! Изменить ли его в калькуляции?");
const QString kColourQuestion =
    QStringLiteral("Была изменена красочность издания! Изменить ли его в калькуляции?");

// Adds nothing to OrdersTest; it only gives these tests their own suite name.
class OrderCardRulesTest : public zelvan::testing::OrdersTest {};

// Order 10 (A4, 4+4 with an inner block of 1+1) changed as the card stores it, then
// carried into its three print parts as far as the user agrees.
TEST_F(OrderCardRulesTest, TheFirstPartTakesTheMainColoursTheOthersTheInnerBlocks) {
    struct Case {
        const char* what;
        QVector<QPair<zel::ColumnName, int>> change;
        QVector<Answer> answers;
        QStringList questions;
        QVector<QVector<int>> parts;
    };
    // In "format, then colours refused" the format question comes first: Yes brings 210×148 into
    // every part, and No keeps their colours.
    const Case cases[] = {
        {"main colours",
         {{col::zakaz::PRIGHT, 0}},
         {Answer::Yes},
         {kColourQuestion},
         {{4, 0, 297, 210}, {1, 1, 297, 210}, {1, 1, 297, 210}}},
        {"inner block",
         {{col::zakaz::PLEFT2, 2}, {col::zakaz::PRIGHT2, 0}},
         {Answer::Yes},
         {kColourQuestion},
         {{4, 4, 297, 210}, {2, 0, 297, 210}, {2, 0, 297, 210}}},
        {"colours refused",
         {{col::zakaz::PLEFT, 1}},
         {Answer::No},
         {kColourQuestion},
         {{4, 4, 297, 210}, {1, 1, 297, 210}, {1, 1, 297, 210}}},
        {"format, then colours refused",
         {{col::zakaz::LEN, 210}, {col::zakaz::WID, 148}, {col::zakaz::PLEFT, 2}},
         {Answer::Yes, Answer::No},
         {kFormatQuestion, kColourQuestion},
         {{4, 4, 210, 148}, {1, 1, 210, 148}, {1, 1, 210, 148}}},
        {"nothing changed", {}, {}, {}, {{4, 4, 297, 210}, {1, 1, 297, 210}, {1, 1, 297, 210}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        addCalculatedOrder();
        openForCard(10);
        // Taken before the edit, so the carry compares the values the card showed with the values
        // posted.
        const zelvan::CalculatedHeading shown = zelvan::calculatedHeading(*dm.DSetZakaz);
        dm.DSetZakaz->edit();
        for (const auto& [column, value] : c.change) {
            dm.DSetZakaz->setValue(column, value);
        }
        dm.DSetZakaz->post();
        for (Answer answer : c.answers) {
            dialogs.answerNext(answer);
        }
        // Only the questions raised by the carry are compared, via mid from this index.
        const int asked = dialogs.texts().size();
        zelvan::carryIntoCalculation(dm, shown, nullptr);
        EXPECT_EQ(dialogs.texts().mid(asked), c.questions);
        EXPECT_EQ(printParts(), c.parts);
        EXPECT_FALSE(dm.DSetZakPrint->isActive());
        // Both tables are emptied and committed so that the next case's addCalculatedOrder can
        // insert order 10 again.
        execute("delete from ZAKPRINT");
        execute("delete from ZAKAZ");
        commit();
    }
}

}  // namespace
