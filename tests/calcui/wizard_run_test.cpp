// The wizard from the family choice to the stored order totals, its ways out, the works
// lists, and the input windows' room on a small screen.
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <vector>

#include "core/schema/columns.h"
#include "core/schema/schema.h"
#include "costing/order_totals.h"
#include "costing/print_part_run.h"
#include "costing/record_columns.h"
#include "records/record_bridge.h"
#include "support/deletion_questions.h"
#include "ui/radio_group.h"
#include "wizard_fixture.h"
#include "zelvan/dm.h"

namespace col = zel::col;

namespace calcui::testing {
namespace {

using zel::testing::child;
using zel::testing::click;

struct Given {
    zel::ColumnName column;
    QVariant value;
};

// A cover and a block of a booklet as the user fills them in.
const Given kPart[] = {
    {col::zakprint::LENLIST, 1000},       {col::zakprint::WIDLIST, 700},
    {col::zakprint::OTSTPECH, 10},        {col::zakprint::ZAZORPECH, 5},
    {col::zakprint::LENPREDREZ, 450},     {col::zakprint::WIDPREDREZ, 320},
    {col::zakprint::OTSTIZD, 5},          {col::zakprint::ZAZOR, 2},
    {col::zakprint::ITOGOLISTPRILAD, 20}, {col::zakprint::CENALIST, 100},
    {col::zakprint::EDIZMLIST, 0},        {col::zakprint::OBOROT, 1},
    {col::zakprint::PAINTPRINT, 4},       {col::zakprint::SPEEDPRINT, 5000},
    {col::zakprint::PRILAD1PRINT, 0.5},   {col::zakprint::PRILAD2PRINT, 0.25},
    {col::zakprint::KOEFPRINT, 1},        {col::zakprint::COSTHOURPRINT, 1000},
    {col::zakprint::TIPNAKL, 2},          {col::zakprint::NAKLRASX, 100},
    {col::zakprint::TIPFALTS, 1},         {col::zakprint::TIPCALCFALTS, 0},
    {col::zakprint::SPEEDFALTS, 2000},    {col::zakprint::PRILADFALTS, 0.25},
    {col::zakprint::CENAFALTS, 200},      {col::zakprint::NAKLFALTS, 20},
};
const Given kCover[] = {{col::zakprint::PLOTNLIST, 250}};
const Given kBlock[] = {
    {col::zakprint::PLOTNLIST, 80}, {col::zakprint::VSTR, 16}, {col::zakprint::PAINTRIGHT, 4}};

template <std::size_t size>
void fill(zel::Dataset& part, const Given (&values)[size]) {
    for (const Given& each : values) {
        part.setValue(each.column, each.value);
    }
}

QVariant fromNumber(const costing::Number& number) {
    return number.isNull() ? QVariant() : QVariant(double(number));
}

// Every column of the stored row equals the record's.
void expectPrintPart(const zel::Dataset& row, const costing::PrintPart& expected) {
    const auto columns = costing::printPartColumns();
    const auto members = costing::printPartMembers();
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const QString name = QString::fromLatin1(columns[i].name.data(),
                                                 static_cast<qsizetype>(columns[i].name.size()));
        if (name == "KOD") {
            continue;
        }
        const QVariant stored = row.value(zel::ColumnName::fromSchema(*row.updateTable(), name));
        if (const auto* number = std::get_if<costing::Number costing::PrintPart::*>(&members[i])) {
            const QVariant want = fromNumber(expected.**number);
            EXPECT_EQ(stored.isValid(), want.isValid()) << name.toStdString();
            EXPECT_DOUBLE_EQ(stored.toDouble(), want.toDouble()) << name.toStdString();
        } else {
            const auto& text = expected.*std::get<costing::Text costing::PrintPart::*>(members[i]);
            EXPECT_EQ(stored.toString().toStdString(), text.value_or("")) << name.toStdString();
        }
    }
}

class WizardRunTest : public WizardTest {
  protected:
    // Every stored column of the order's rows, to compare before and after a way out.
    QStringList storedRows() {
        QStringList rows;
        for (const char* table : {"ZAKAZ", "ZAKPRINT", "DOPOSTPECH", "ZAK_PRILAD"}) {
            fb::Statement select(dm.transaction(),
                                 QStringLiteral("select * from %1 order by KOD").arg(table));
            select.open();
            while (select.fetch()) {
                QStringList values;
                for (const QVariant& value : select.row()) {
                    values.append(value.toString());
                }
                rows.append(QString::fromLatin1(table) + ":" + values.join('|'));
            }
        }
        return rows;
    }
};

// A booklet calculated through the windows stores what the engine computes for the same
// rows: every print-part column and the order totals.
TEST_F(WizardRunTest, ABookOrderCalculatedThroughTheWindowsStoresTheEnginesTotals) {
    wizard.start();
    EXPECT_FALSE(mainWindow.isEnabled());
    click(wizard.tipWindow(), "btnOK");
    click(wizard.doPechWindow(), "btnRight");
    click(wizard.doPechWindow(), "btnOK");
    TfrmInput& input = wizard.inputWindow(0);
    ASSERT_TRUE(input.isVisible());
    EXPECT_FALSE(mainWindow.isEnabled());

    zel::Dataset& part = *dm.DSetZakPrint;
    fill(part, kPart);
    fill(part, kCover);
    child<QTabBar>(input, "tbTip")->setCurrentIndex(1);
    fill(part, kPart);
    fill(part, kBlock);
    part.post();

    // The engine's answer for the same rows.
    std::vector<costing::PrintPart> parts;
    for (int row = 0; row < 2; ++row) {
        part.moveTo(row);
        parts.push_back(zel::records::readPrintPart(part));
    }
    part.moveTo(1);
    costing::OrderHeader order = zel::records::readOrder(*dm.DSetZakaz);
    const costing::Settings settings = zel::records::readSettings(*dm.DSetObsh);
    costing::Work prepress{3000, 0.5, 300, {}, {}};
    costing::CalcWorkLineTotals(prepress);
    // The first post-press work of the shop's list by name.
    std::vector<costing::Work> postpress{{3000, 0.001, 0.1, {}, {}}};
    costing::CalcPrintParts(parts, order, settings, costing::ProductFamily::Book);
    const std::vector<costing::Work> prepressLines{prepress};
    costing::CalcOrderTotals(order, parts, 1, prepressLines, postpress, settings,
                             costing::ProductFamily::Book);

    nextDespiteGaps(input);
    ASSERT_TRUE(wizard.postPechWindow().isVisible());
    click(wizard.postPechWindow(), "btnRight");
    click(wizard.postPechWindow(), "btnOK");
    EXPECT_FALSE(wizard.postPechWindow().isVisible());
    EXPECT_TRUE(mainWindow.isEnabled());

    // Committed: a second attachment sees the totals.
    dm.refresh(kOrder, {dm.DSetZakPrint, dm.DSetZakPos});
    for (int row = 0; row < 2; ++row) {
        SCOPED_TRACE(row);
        dm.DSetZakPrint->moveTo(row);
        expectPrintPart(*dm.DSetZakPrint, parts[static_cast<std::size_t>(row)]);
    }
    for (const auto& column : costing::orderColumns()) {
        const QString name =
            QString::fromLatin1(column.name.data(), static_cast<qsizetype>(column.name.size()));
        const zel::ColumnName field =
            zel::ColumnName::fromSchema(*dm.DSetZakaz->updateTable(), name);
        EXPECT_DOUBLE_EQ(dm.DSetZakaz->asDouble(field), double(order.*column.member))
            << name.toStdString();
    }
    EXPECT_GT(dm.DSetZakaz->asDouble(col::zakaz::STOIM), 0);
    EXPECT_DOUBLE_EQ(storedInt("select ALLTIME*100 from DOPOSTPECH where TIP=0"), 150000);
    EXPECT_DOUBLE_EQ(selectValue("select ALLTIME from DOPOSTPECH where TIP=1").toDouble(), 3);
}

// Leaving by "Отмена" at any step after changes in it leaves the stored rows as they were.
TEST_F(WizardRunTest, CancelAtEachStepLeavesTheStoredRowsUnchanged) {
    addPrintParts({"Обложка", "Тетрадь"});
    const QStringList before = storedRows();

    wizard.start();
    wizard.tipWindow().findChild<zel::ui::RadioGroup*>("rgTipProd")->setItemIndex(2);
    click(wizard.tipWindow(), "btnCancel");
    EXPECT_TRUE(mainWindow.isEnabled());
    EXPECT_EQ(storedRows(), before);

    wizard.start();
    click(wizard.tipWindow(), "btnOK");
    click(wizard.doPechWindow(), "btnCancel");
    EXPECT_TRUE(mainWindow.isEnabled());
    EXPECT_EQ(storedRows(), before);

    TfrmInput& input = openInputWindow();
    zel::testing::retype(input, "DBEdit1", "7777");
    zel::testing::retype(input, "DBEdit2", "48");
    click(input, "btnCancel");
    EXPECT_FALSE(input.isVisible());
    EXPECT_TRUE(mainWindow.isEnabled());
    EXPECT_EQ(storedRows(), before);

    // Print parts calculated and committed, then "Отмена" in the post-press works: the
    // order is as it was before the wizard opened, its parts and price included.
    openInputWindow();
    nextDespiteGaps(input);
    EXPECT_NE(storedRows(), before);
    click(wizard.postPechWindow(), "btnCancel");
    EXPECT_TRUE(mainWindow.isEnabled());
    EXPECT_EQ(storedRows(), before);
}

// Switching a two-part label order to boxes would remove its second part: the user is
// asked first, naming it; "Нет" keeps the family step open and nothing changes; after
// "Да", "Отмена" in any later step brings back the parts, the family and the price.
TEST_F(WizardRunTest, AFamilyChangeAsksBeforeRemovingPartsAndCancelBringsThemBack) {
    setFamily(2);
    addPrintParts({"Этикетка", "Кольеретка"});
    execute("update ZAKAZ set STOIM=1234.5, SEBES=1000 where KOD=10");
    execute("insert into ZAK_PRILAD (KOD, KOD_ZAKPRINT, NAME, KOLVO) values (1, 102, 'Резка', 10)");
    execute(
        "insert into DOPOSTPECH (KOD, KOD_ZAKAZ, TIP, NUM, NAME, KOLVO) values (1, 10, 0, 1, "
        "'Верстка', 1)");
    commit();
    dm.refresh(kOrder);
    const QStringList before = storedRows();
    auto* families = wizard.tipWindow().findChild<zel::ui::RadioGroup*>("rgTipProd");
    const QString question =
        "При смене типа продукции будут удалены части: «Кольеретка».\nПродолжить?";

    wizard.start();
    families->setItemIndex(3);
    dialogs.answerNext(zel::ui::Answer::No);
    click(wizard.tipWindow(), "btnOK");
    ASSERT_EQ(dialogs.texts(), QStringList({question}));
    EXPECT_EQ(dialogs.requests().last().defaultAnswer, zel::ui::Answer::No);
    EXPECT_TRUE(wizard.tipWindow().isVisible());
    EXPECT_FALSE(wizard.doPechWindow().isVisible());
    click(wizard.tipWindow(), "btnCancel");
    EXPECT_EQ(storedRows(), before);

    // Each way out after "Да": the pre-press works, the box's input window, the post-press
    // works.
    for (int cancelAt = 0; cancelAt < 3; ++cancelAt) {
        SCOPED_TRACE(cancelAt);
        wizard.start();
        families->setItemIndex(3);
        dialogs.answerNext(zel::ui::Answer::Yes);
        click(wizard.tipWindow(), "btnOK");
        click(wizard.doPechWindow(), cancelAt == 0 ? "btnCancel" : "btnOK");
        if (cancelAt > 0) {
            TfrmInput& box = wizard.inputWindow(3);
            ASSERT_TRUE(box.isVisible());
            EXPECT_EQ(storedTabs(), QStringList({"0:Коробка"}));
            dialogs.answerNext(zel::ui::Answer::Yes);
            click(box, cancelAt == 1 ? "btnCancel" : "btnOK");
        }
        if (cancelAt == 2) {
            ASSERT_TRUE(wizard.postPechWindow().isVisible());
            click(wizard.postPechWindow(), "btnCancel");
        }
        EXPECT_TRUE(mainWindow.isEnabled());
        EXPECT_EQ(storedRows(), before);
        EXPECT_DOUBLE_EQ(dm.DSetZakaz->asDouble(col::zakaz::STOIM), 1234.5)
            << "the list shows the old price";
    }
}

// "Далее" on print parts without sheets, paper or press lists them per part and asks;
// "Нет" (also Enter's answer) keeps the input window open and prices nothing.
TEST_F(WizardRunTest, NextListsWhatThePartsLackAndNoKeepsTheWindow) {
    TfrmInput& input = openInputWindow();
    dialogs.answerNext(zel::ui::Answer::No);
    click(input, "btnOK");
    ASSERT_FALSE(dialogs.requests().isEmpty());
    const zel::ui::DialogRequest& question = dialogs.requests().last();
    EXPECT_EQ(question.text,
              "Для расчета не хватает данных:\n«Обложка»: не указан печатный лист, не указан "
              "большой лист, не выбрана бумага, не выбрана печатная машина\n«Тетрадь»: не указан "
              "печатный лист, не указан большой лист, не выбрана бумага, не выбрана печатная "
              "машина\n\nПродолжить расчет?");
    EXPECT_EQ(question.defaultAnswer, zel::ui::Answer::No);
    EXPECT_TRUE(input.isVisible());
    EXPECT_FALSE(wizard.postPechWindow().isVisible());
    EXPECT_EQ(storedInt("select count(*) from ZAKPRINT where KOLLISTPECH is not null"), 0);
}

// Enter that no control takes is "Далее" and Escape is "Отмена" in every step: typed
// into an edit of the input window, they reach the window.
TEST_F(WizardRunTest, EnterGoesOnAndEscapeCancelsInEveryStep) {
    addPrintParts({"Обложка", "Тетрадь"});
    const QStringList before = storedRows();
    wizard.start();
    QTest::keyClick(&wizard.tipWindow(), Qt::Key_Escape);
    EXPECT_FALSE(wizard.tipWindow().isVisible());
    EXPECT_TRUE(mainWindow.isEnabled());

    wizard.start();
    QTest::keyClick(&wizard.tipWindow(), Qt::Key_Return);
    ASSERT_TRUE(wizard.doPechWindow().isVisible());
    QTest::keyClick(&wizard.doPechWindow(), Qt::Key_Escape);
    EXPECT_TRUE(mainWindow.isEnabled());

    wizard.start();
    QTest::keyClick(&wizard.tipWindow(), Qt::Key_Return);
    QTest::keyClick(&wizard.doPechWindow(), Qt::Key_Enter, Qt::KeypadModifier);
    TfrmInput& input = wizard.inputWindow(0);
    ASSERT_TRUE(input.isVisible());
    auto* speed = child<QLineEdit>(input, "DBEdit1");
    QTest::keyClick(speed, Qt::Key_Escape);
    EXPECT_FALSE(input.isVisible());
    EXPECT_EQ(storedRows(), before);

    wizard.start();
    QTest::keyClick(&wizard.tipWindow(), Qt::Key_Return);
    QTest::keyClick(&wizard.doPechWindow(), Qt::Key_Return);
    dialogs.answerNext(zel::ui::Answer::Yes);
    QTest::keyClick(speed, Qt::Key_Return);
    EXPECT_TRUE(dialogs.texts().last().endsWith("Продолжить расчет?"));
    ASSERT_TRUE(wizard.postPechWindow().isVisible());
    QTest::keyClick(&wizard.postPechWindow(), Qt::Key_Escape);
    EXPECT_FALSE(wizard.postPechWindow().isVisible());
    EXPECT_TRUE(mainWindow.isEnabled());
    EXPECT_EQ(storedRows(), before);
}

TEST_F(WizardRunTest, BackReturnsToThePreviousStep) {
    wizard.start();
    click(wizard.tipWindow(), "btnOK");
    click(wizard.doPechWindow(), "btnBack");
    EXPECT_TRUE(wizard.tipWindow().isVisible());
    EXPECT_FALSE(mainWindow.isEnabled());
    click(wizard.tipWindow(), "btnOK");
    click(wizard.doPechWindow(), "btnOK");
    TfrmInput& input = wizard.inputWindow(0);
    click(input, "btnBack");
    EXPECT_TRUE(wizard.doPechWindow().isVisible());
    click(wizard.doPechWindow(), "btnOK");
    nextDespiteGaps(input);
    click(wizard.postPechWindow(), "btnBack");
    EXPECT_TRUE(input.isVisible());
    click(input, "btnCancel");
    EXPECT_TRUE(mainWindow.isEnabled());
}

// The family chosen in the first step decides the input window; the choice is stored.
TEST_F(WizardRunTest, TheChosenFamilyOpensItsInputWindow) {
    const char* const windows[] = {"frmIfJorn", "frmIfList", "frmIfEtik", "frmIfKorob"};
    for (int family = 3; family >= 0; --family) {
        SCOPED_TRACE(family);
        wizard.start();
        wizard.tipWindow().findChild<zel::ui::RadioGroup*>("rgTipProd")->setItemIndex(family);
        click(wizard.tipWindow(), "btnOK");
        click(wizard.doPechWindow(), "btnOK");
        TfrmInput& input = wizard.inputWindow(family);
        EXPECT_TRUE(input.isVisible());
        EXPECT_EQ(input.objectName(), windows[family]);
        EXPECT_EQ(storedInt("select TIPPROD from ZAKAZ where KOD=10"), family);
        click(input, "btnCancel");
    }
}

TEST_F(WizardRunTest, AFamilyWithoutAWindowEndsTheWizardAfterThePrePressWorks) {
    setFamily(7);
    wizard.start();
    click(wizard.tipWindow(), "btnOK");
    click(wizard.doPechWindow(), "btnOK");
    for (int family = 0; family < 4; ++family) {
        EXPECT_FALSE(wizard.inputWindow(family).isVisible());
    }
    EXPECT_TRUE(mainWindow.isEnabled());
}

// Works are numbered in order: an added one comes last, removing one numbers the rest
// again; line totals come with "Далее".
TEST_F(WizardRunTest, WorksAreNumberedInOrderAndTotalledWhenLeftByNext) {
    wizard.start();
    click(wizard.tipWindow(), "btnOK");
    click(wizard.doPechWindow(), "btnOK");
    nextDespiteGaps(wizard.inputWindow(0));
    TfrmPostPech& works = wizard.postPechWindow();
    zel::Dataset& shop = *dm.DSetPosPech;
    for (int i = 0; i < 3; ++i) {
        shop.moveTo(i % 2);
        click(works, "btnRight");
    }
    dm.DSetZakPos->moveTo(1);
    dialogs.answerNext(zel::ui::Answer::Yes);
    click(works, "btnLeft");
    EXPECT_EQ(dialogs.texts().last(), "Вы действительно хотите удалить запись?");
    zel::testing::expectDeletionQuestionsDefaultToNo(dialogs);
    shop.moveTo(1);
    click(works, "btnRight");
    click(works, "btnBack");
    EXPECT_EQ(storedInt("select count(*) from DOPOSTPECH where TIP=1"), 3);
    fb::Statement select(dm.transaction(),
                         "select NUM, NAME, KOLVO, ALLTIME, ALLCENA from DOPOSTPECH where "
                         "TIP=1 order by KOD");
    select.open();
    QStringList lines;
    while (select.fetch()) {
        lines.append(QStringLiteral("%1 %2 %3 %4 %5")
                         .arg(select.value(0).toInt())
                         .arg(select.value(1).toString())
                         .arg(select.value(2).toInt())
                         .arg(select.value(3).toDouble())
                         .arg(select.value(4).toDouble()));
    }
    // 3000 copies: "Доставка" 0.001 h and 0.1 a copy, "Упаковка" 0.0012 h and 0.2.
    // The second of three removed: the third becomes 2, and the added one is 3.
    EXPECT_EQ(lines, QStringList({"1 Доставка 3000 3 300", "2 Доставка 3000 3 300",
                                  "3 Упаковка 3000 3.6 600"}));
}

TEST_F(WizardRunTest, WithNoWorksOfAKindTheAddButtonIsDisabled) {
    execute("delete from RABOTY where TIP=0");
    commit();
    wizard.start();
    click(wizard.tipWindow(), "btnOK");
    EXPECT_FALSE(child<QPushButton>(wizard.doPechWindow(), "btnRight")->isEnabled());
    EXPECT_FALSE(child<QPushButton>(wizard.doPechWindow(), "btnLeft")->isEnabled());
    click(wizard.doPechWindow(), "btnOK");
    EXPECT_TRUE(wizard.inputWindow(0).isVisible());
}

// Nothing of an input window is cut off on a 1366 × 768 screen.
TEST_F(WizardRunTest, EveryInputWindowFitsASmallScreen) {
    for (int family = 0; family < 4; ++family) {
        SCOPED_TRACE(family);
        setFamily(family);
        TfrmInput& input = openInputWindow();
        const QSize needed = input.minimumSizeHint();
        EXPECT_LE(needed.width(), 1366);
        // The desktop's panel and the window's title bar take about 80 pixels.
        EXPECT_LE(needed.height(), 768 - 80);
        click(input, "btnCancel");
    }
}

}  // namespace
}  // namespace calcui::testing
