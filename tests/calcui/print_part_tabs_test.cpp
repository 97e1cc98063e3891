// The print-part tabs of the input windows: the set-up per family, adding, renaming and
// deleting tabs, and choosing a tab.
#include <QLineEdit>
#include <QTabBar>

#include "core/schema/columns.h"
#include "support/deletion_questions.h"
#include "ui/form_builder.h"
#include "wizard_fixture.h"
#include "zelvan/dm.h"

namespace col = zel::col;

namespace calcui::testing {
namespace {

using zel::testing::child;
using zel::testing::click;

// Reads the captions of the input window's "tbTip" bar in tab order, so a test checks what the
// user sees rather than what is stored.
QStringList shownTabs(const TfrmInput& input) {
    QStringList captions;
    auto* tabs = child<QTabBar>(input, "tbTip");
    for (int index = 0; index < tabs->count(); ++index) {
        captions.append(tabs->tabText(index));
    }
    return captions;
}

TEST_F(WizardTest, ANewBookOrderGetsACoverAndABlockWithTheOrdersValues) {
    TfrmInput& input = openInputWindow();
    // The default order is a book order, so the window opens with the two book parts, cover first
    // and block second.
    EXPECT_EQ(shownTabs(input), QStringList({"Обложка", "Тетрадь"}));
    // Filled while the window was hidden, the tab bar still takes the room of its tabs.
    EXPECT_GE(child<QTabBar>(input, "tbTip")->height(),
              child<QTabBar>(input, "tbTip")->tabRect(0).height());
    // Each entry of storedTabs is a stored position and its name, so "0:Обложка" is the cover at
    // position 0.
    EXPECT_EQ(storedTabs(), QStringList({"0:Обложка", "1:Тетрадь"}));
    // Cover in the order's colours, block in the inner block's; both in the order's format.
    EXPECT_EQ(storedInt("select PAINTLEFT*10+PAINTRIGHT from ZAKPRINT where TIP=0"), 40);
    // PAINTLEFT*10+PAINTRIGHT packs both colour counts into one number: 40 is four colours on the
    // left side and none on the right, and 11 is one on each side.
    EXPECT_EQ(storedInt("select PAINTLEFT*10+PAINTRIGHT from ZAKPRINT where TIP=1"), 11);
    // Both parts, not just the first, must carry the A5 format of 148 × 105.
    EXPECT_EQ(storedInt("select count(*) from ZAKPRINT where FORMATIZD='A5' and "
                        "LENIZD=148 and WIDIZD=105"),
              2);
    // The first tab's field shows the cover's left-side count of 4.
    EXPECT_EQ(child<QLineEdit>(input, "PaintLeft1")->text(), "4");
}

TEST_F(WizardTest, ALabelOrderGetsOneTabAndTheWindowShowsOnlyItsOwnTabs) {
    // Family 2 gets a single "Этикетка" part.
    setFamily(2);
    TfrmInput& input = openInputWindow();
    EXPECT_EQ(shownTabs(input), QStringList({"Этикетка"}));
    click(input, "btnCancel");

    // Another label order with three parts, then the first order again.
    execute(
        "insert into ZAKAZ (KOD, KOD_ARCHIV, DATA, TIPPROD) values (11, 0, "
        "'2026-11-03 10:00:00', 2)");
    // Three parts of order 11 with codes 201 to 203 and positions 0 to 2; the position is also
    // repeated in the name.
    for (int tip = 0; tip < 3; ++tip) {
        execute(QStringLiteral("insert into ZAKPRINT (KOD, KOD_ZAKAZ, TIP, NAMETIP) values "
                               "(%1, 11, %2, 'Часть %2')")
                    .arg(201 + tip)
                    .arg(tip));
    }
    commit();
    // The data module moves to order 11, and the same window object, opened again, has to rebuild
    // its tabs from that order's parts.
    dm.refresh(11);
    openInputWindow();
    EXPECT_EQ(shownTabs(input), QStringList({"Часть 0", "Часть 1", "Часть 2"}));
    click(input, "btnCancel");
    // Back on the first order, none of order 11's three parts may remain in the tab bar.
    dm.refresh(kOrder);
    openInputWindow();
    EXPECT_EQ(shownTabs(input), QStringList({"Этикетка"}));
}

// A book order with three parts (the second with make-ready items) switched to another
// family: the user agrees to lose the parts, and "Отмена" brings them back.
TEST_F(WizardTest, TheFamilySwitchKeepsOnlyTheFirstPrintPartUnderTheFamilysName) {
    // For families 1 and 3 only the first part survives, under the family's name; for family 2 all
    // three parts stay as they were.
    const struct {
        int family;
        QStringList tabs;
    } cases[] = {
        {1, {"0:Листовка"}},
        {3, {"0:Коробка"}},
        {2, {"0:Обложка", "1:Тетрадь", "2:Вкладыш"}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.family);
        // Both tables are emptied on every round, so each case starts from the same three parts
        // and two items.
        execute("delete from ZAKPRINT");
        execute("delete from ZAK_PRILAD");
        addPrintParts({"Обложка", "Тетрадь", "Вкладыш"});
        execute(
            "insert into ZAK_PRILAD (KOD, KOD_ZAKPRINT, NAME, KOLVO) values (1, 102, "
            "'Фальцовка', 30)");
        execute(
            "insert into ZAK_PRILAD (KOD, KOD_ZAKPRINT, NAME, KOLVO) values (2, 101, "
            "'Резка', 10)");
        setFamily(each.family);
        // The Yes answers the question about losing parts, which is asked when the window opens.
        dialogs.answerNext(zel::ui::Answer::Yes);
        TfrmInput& input = openInputWindow();
        EXPECT_EQ(storedTabs(), each.tabs);
        // With one part kept, only the item of part 101 (the first part) remains; with three parts
        // kept, both items remain, so the count is 1 or 2.
        const int expectedItems = each.tabs.size() == 1 ? 1 : 2;
        EXPECT_EQ(storedInt("select count(*) from ZAK_PRILAD"), expectedItems);
        EXPECT_EQ(storedInt("select count(*) from ZAK_PRILAD where KOD_ZAKPRINT=101"), 1);
        // Cancelling the wizard has to bring back all three parts and both items that opening the
        // window removed.
        click(input, "btnCancel");
        EXPECT_EQ(storedTabs(), QStringList({"0:Обложка", "1:Тетрадь", "2:Вкладыш"}));
        EXPECT_EQ(storedInt("select count(*) from ZAK_PRILAD"), 2);
    }
}

TEST_F(WizardTest, ASheetOrderSwitchedToTheBookFamilyKeepsItsOnePart) {
    // A single stored part under the book family is kept with its own name; no cover or block is
    // added.
    addPrintParts({"Листовка"});
    TfrmInput& input = openInputWindow();
    EXPECT_EQ(shownTabs(input), QStringList({"Листовка"}));
    EXPECT_EQ(storedTabs(), QStringList({"0:Листовка"}));
}

TEST_F(WizardTest, AnAddedTabComesLastWithTheOrdersValuesSelectedAndCurrent) {
    TfrmInput& input = openInputWindow();
    // The name dialog shows a whole name of its column (32 letters).
    auto* name = child<QLineEdit>(*input.findChild<TfrmTipPr*>(), "Edit1");
    // The name editor of the TfrmTipPr dialog must be at least as wide as the form builder's width
    // for 32 characters.
    EXPECT_GE(name->minimumWidth(), zel::ui::FormBuilder::lineEditWidth(*name, 32));
    // Queues the name and the accepting answer for the dialog that btnAdd opens.
    answerNameDialog(input, "Вкладыш", true);
    click(input, "btnAdd");
    EXPECT_EQ(shownTabs(input), QStringList({"Обложка", "Тетрадь", "Вкладыш"}));
    // The new tab becomes the current one, and the dataset sits on its record.
    EXPECT_EQ(child<QTabBar>(input, "tbTip")->currentIndex(), 2);
    EXPECT_EQ(dm.DSetZakPrint->asString(col::zakprint::NAMETIP), "Вкладыш");
    // Going on stores the new part; its colours (40) and length (148) are the order's, the same as
    // the cover's.
    nextDespiteGaps(input);
    EXPECT_EQ(storedTabs(), QStringList({"0:Обложка", "1:Тетрадь", "2:Вкладыш"}));
    EXPECT_EQ(storedInt("select PAINTLEFT*10+PAINTRIGHT from ZAKPRINT where TIP=2"), 40);
    EXPECT_EQ(storedInt("select LENIZD from ZAKPRINT where TIP=2"), 148);
}

// "Отмена" in the name dialog: neither a new part nor a changed name is kept.
TEST_F(WizardTest, CancellingTheNameDialogKeepsThePrintPartsAsTheyWere) {
    TfrmInput& input = openInputWindow();
    // false makes the queued dialog answer with a cancel.
    answerNameDialog(input, "Вкладыш", false);
    click(input, "btnAdd");
    EXPECT_EQ(shownTabs(input), QStringList({"Обложка", "Тетрадь"}));

    child<QTabBar>(input, "tbTip")->setCurrentIndex(1);
    answerNameDialog(input, "Блок", false);
    click(input, "btnEdit");
    EXPECT_EQ(shownTabs(input), QStringList({"Обложка", "Тетрадь"}));
    // The cancelled rename leaves the second tab current.
    EXPECT_EQ(child<QTabBar>(input, "tbTip")->currentIndex(), 1);

    answerNameDialog(input, "Блок", true);
    click(input, "btnEdit");
    EXPECT_EQ(shownTabs(input), QStringList({"Обложка", "Блок"}));
    nextDespiteGaps(input);
    EXPECT_EQ(storedTabs(), QStringList({"0:Обложка", "1:Блок"}));
    // The renamed part keeps the block's colours of one and one.
    EXPECT_EQ(storedInt("select PAINTLEFT*10+PAINTRIGHT from ZAKPRINT where TIP=1"), 11);
}

TEST_F(WizardTest, DeletingATabRenumbersThePartsAndRemovesItsMakeReadyItems) {
    // Codes 101 to 103 follow tab order; item 1 belongs to the block (102) and item 2 to the
    // insert (103).
    addPrintParts({"Обложка", "Тетрадь", "Вкладыш"});
    execute(
        "insert into ZAK_PRILAD (KOD, KOD_ZAKPRINT, NAME, KOLVO) values (1, 102, "
        "'Фальцовка', 30)");
    execute(
        "insert into ZAK_PRILAD (KOD, KOD_ZAKPRINT, NAME, KOLVO) values (2, 103, "
        "'Резка', 10)");
    commit();
    TfrmInput& input = openInputWindow();
    child<QTabBar>(input, "tbTip")->setCurrentIndex(1);
    // Answers the confirmation that btnDel asks.
    dialogs.answerNext(zel::ui::Answer::Yes);
    click(input, "btnDel");
    EXPECT_EQ(shownTabs(input), QStringList({"Обложка", "Вкладыш"}));
    // After the deletion the first tab becomes current, and the dataset moves to the cover.
    EXPECT_EQ(child<QTabBar>(input, "tbTip")->currentIndex(), 0);
    EXPECT_EQ(dm.DSetZakPrint->asString(col::zakprint::NAMETIP), "Обложка");
    // The insert moves up from position 2 to position 1.
    EXPECT_EQ(storedTabs(), QStringList({"0:Обложка", "1:Вкладыш"}));
    EXPECT_EQ(storedInt("select count(*) from ZAK_PRILAD where KOD_ZAKPRINT=102"), 0);
    EXPECT_EQ(storedInt("select count(*) from ZAK_PRILAD where KOD_ZAKPRINT=103"), 1);
    // "Отмена" of the wizard brings the deleted part back with its item.
    click(input, "btnCancel");
    EXPECT_EQ(storedTabs(), QStringList({"0:Обложка", "1:Тетрадь", "2:Вкладыш"}));
    EXPECT_EQ(storedInt("select count(*) from ZAK_PRILAD where KOD_ZAKPRINT=102"), 1);
}

TEST_F(WizardTest, TheLastTabCannotBeDeletedAndANoKeepsTheTab) {
    setFamily(2);
    TfrmInput& input = openInputWindow();
    // With one tab left, only a message is shown and the part stays.
    click(input, "btnDel");
    EXPECT_EQ(dialogs.texts().last(), "Для расчета должна остаться хотя бы одна вкладка!");
    EXPECT_EQ(storedTabs(), QStringList({"0:Этикетка"}));

    answerNameDialog(input, "Этикетка 2", true);
    click(input, "btnAdd");
    // A No to the deletion confirmation must keep both tabs.
    dialogs.answerNext(zel::ui::Answer::No);
    click(input, "btnDel");
    EXPECT_EQ(dialogs.texts().last(), "Вы действительно хотите удалить текущую вкладку?");
    zel::testing::expectDeletionQuestionsDefaultToNo(dialogs);
    EXPECT_EQ(shownTabs(input), QStringList({"Этикетка", "Этикетка 2"}));
}

// Of two tabs with one caption, each tab edits its own print part.
TEST_F(WizardTest, TwoTabsWithOneNameAreEachEditable) {
    // Two parts share a name; they have codes 102 and 103 and sit at tabs 1 and 2.
    addPrintParts({"Обложка", "Тетрадь", "Тетрадь"});
    TfrmInput& input = openInputWindow();
    auto* tabs = child<QTabBar>(input, "tbTip");
    for (int index : {1, 2}) {
        tabs->setCurrentIndex(index);
        // Tab 1 gets 16 and tab 2 gets 32, so a mix-up of the two records would swap or overwrite
        // the values.
        zel::testing::retype(input, "DBEdit2", QString::number(index * 16));
    }
    // Choosing another tab comes before the stored values are read.
    tabs->setCurrentIndex(0);
    EXPECT_EQ(storedInt("select VSTR from ZAKPRINT where KOD=102"), 16);
    EXPECT_EQ(storedInt("select VSTR from ZAKPRINT where KOD=103"), 32);
}

}  // namespace
}  // namespace calcui::testing
