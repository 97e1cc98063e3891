// What "Далее" of an input window lists before it prices the order.
#include <gtest/gtest.h>

#include <vector>

#include "calcui/calculation_check.h"
#include "costing/print_part.h"

namespace calcui {
namespace {

using costing::PrintPart;
using costing::ProductFamily;

// A print part with everything the price needs: both sheets, paper and a press.
PrintPart completePart(const char* name) {
    // Starts from newPrintPart and fills every field the gap check reads: both sheet sizes, the
    // paper, the press name and a nonzero press speed.
    PrintPart part = costing::newPrintPart();
    part.NAMETIP = name;
    part.LENPREDREZ = 450;
    part.WIDPREDREZ = 320;
    part.LENLIST = 900;
    part.WIDLIST = 640;
    part.NAMELIST = "Бумага офсетная 80";
    part.NAMEPRINT = "Офсет 4";
    part.SPEEDPRINT = 8000;
    return part;
}

// Only the run length is set; every other header field keeps its default.
costing::OrderHeader orderOf(double copies) {
    costing::OrderHeader order;
    order.TIRAZ = copies;
    return order;
}

TEST(CalculationGaps, ACompleteOrderHasNone) {
    const std::vector<PrintPart> parts{completePart("Обложка"), completePart("Тетрадь")};
    // Two complete parts and a run length of 1000 give an empty list.
    EXPECT_TRUE(calculationGaps(orderOf(1000), parts, ProductFamily::Book).isEmpty());
}

TEST(CalculationGaps, EachPartNamesWhatItLacks) {
    PrintPart cover = completePart("Обложка");
    // A zero width and a name of only spaces both count as missing; the untouched "Форзац" gives
    // no line, so only parts with gaps are listed, each on one line in part order.
    cover.WIDPREDREZ = 0;
    cover.NAMELIST = "  ";
    PrintPart block = completePart("Тетрадь");
    // A null size and a reset name count as missing too; the part's gaps are joined by commas in a
    // fixed order, sheet before press.
    block.LENLIST.setNull();
    block.NAMEPRINT.reset();
    PrintPart insert = completePart("Вкладыш");
    insert.SPEEDPRINT = 0;  // a press whose mode gives no speed prints nothing
    const std::vector<PrintPart> parts{cover, completePart("Форзац"), block, insert};
    EXPECT_EQ(calculationGaps(orderOf(1000), parts, ProductFamily::Book),
              QStringList({"«Обложка»: не указан печатный лист, не выбрана бумага",
                           "«Тетрадь»: не указан большой лист, не выбрана печатная машина",
                           "«Вкладыш»: не выбрана печатная машина"}));
}

// Every operation switched on without its machine is listed; collating only in the book
// window, which alone has it.
TEST(CalculationGaps, OperationsSwitchedOnWithoutAMachine) {
    PrintPart part = completePart("Этикетка");
    part.LAKIR = 1;
    part.TIPFALTS = 1;
    part.NAMEFALTS = "Фальцовка ФМ";
    part.TIPVYS = 1;
    part.TIPLISTPOD = 1;
    part.TIPTISN = 1;
    part.NAMETISN = "";
    part.PRIPR = 0;  // off: its missing machine does not matter
    const std::vector<PrintPart> parts{part};
    // The label family leaves collating out, while the book family puts it between die cutting and
    // embossing; folding, switched on with its machine named, gives no gap.
    EXPECT_EQ(calculationGaps(orderOf(500), parts, ProductFamily::Label),
              QStringList({"«Этикетка»: «Лакирование» включено без машины, «Высечка» включено "
                           "без машины, «Тиснение» включено без машины"}));
    EXPECT_EQ(calculationGaps(orderOf(500), parts, ProductFamily::Book),
              QStringList({"«Этикетка»: «Лакирование» включено без машины, «Высечка» включено "
                           "без машины, «Листоподборка» включено без машины, «Тиснение» "
                           "включено без машины"}));
}

TEST(CalculationGaps, AnOrderWithoutRunLengthOrPartsIsListed) {
    // A zero run length and no parts give two order lines, run length first.
    EXPECT_EQ(calculationGaps(orderOf(0), {}, ProductFamily::Sheet),
              QStringList({"Заказ: не указан тираж", "Заказ: нет ни одной части"}));
    const std::vector<PrintPart> parts{completePart("Листовка")};
    // A default header also lacks the run length, while one complete part stops the "no parts"
    // line.
    EXPECT_EQ(calculationGaps(costing::OrderHeader{}, parts, ProductFamily::Sheet),
              QStringList({"Заказ: не указан тираж"}));
}

TEST(CalculationGaps, TheQuestionListsTheGapsAndAsksToGoOn) {
    // The gaps are joined by newlines between the heading and the question, which follows a blank
    // line.
    EXPECT_EQ(calculationQuestion({"Заказ: не указан тираж", "«Листовка»: не выбрана бумага"}),
              "Для расчета не хватает данных:\nЗаказ: не указан тираж\n«Листовка»: не выбрана "
              "бумага\n\nПродолжить расчет?");
}

}  // namespace
}  // namespace calcui
