/*
 * Tests for the zel::ui bind functions, which tie a Qt widget to one column of a Dataset. Each
 * test binds widgets to the fixture's two ZAKPROC cards. It then either drives the dataset (open,
 * next, close) and checks what the widgets show, or drives the widgets (typing, clicks, setDate)
 * and checks the dataset's values and what post() writes to the table. The fixture's
 * ScriptedDialogs collects any dialog request a binding makes, so a test can prove that no error
 * reached the user, or exactly one. Every widget is a child of the fixture's window and is deleted
 * with it.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>

#include "core/schema/columns.h"
#include "core/values.h"
#include "support/typing.h"
#include "ui/field_link.h"
#include "ui/radio_group.h"
#include "ui/scripted_dialogs.h"
#include "ui_database.h"

namespace col = zel::col;

namespace {

using zel::Dataset;
using zel::DatasetState;
using zel::ui::RadioGroup;

// Two process cards with different values in every bound column.
class FieldLinkTest : public zel::testing::UiDatabaseTest {
  protected:
    // Row 1 holds a value in every bound column, while row 2 holds null or the unticked value.
    // That way each widget's shown state has to change when the cursor moves from one row to the
    // other. The select orders by KOD, so open() lands on row 1 and next() moves to row 2.
    void SetUp() override {
        UiDatabaseTest::SetUp();
        execute(
            "insert into ZAKPROC (KOD, KOD_ZAKAZ, TIP, NAME, NOTE, ONESTOR, C1, DOLYA, "
            "KOLTIRAZ, KOLSTR, DATA1) values (1, 7, 2, 'Резка листов', 'строка 1', '1', 'Х', "
            "1, 1500.5, 4, '15.03.2024')");
        execute(
            "insert into ZAKPROC (KOD, KOD_ZAKAZ, TIP, NAME, NOTE, ONESTOR, C1, DOLYA, "
            "KOLTIRAZ, KOLSTR, DATA1) values (2, 7, 0, 'Печать', null, '0', null, 0, "
            "null, null, null)");
        cards = tableDataset("ZAKPROC", "select * from ZAKPROC order by KOD");
    }

    // Reads a column straight from the table rather than from the dataset, so a check sees only
    // what post() wrote. The column name and the key are spliced into the SQL text, so only fixed
    // names from these tests should be passed.
    QVariant stored(const char* column, int kod) {
        return selectValue(QStringLiteral("select %1 from ZAKPROC where KOD = %2")
                               .arg(QLatin1String(column))
                               .arg(kod));
    }

    // Declared before window, so it is destroyed after window: the bound widgets, which are
    // children of window, go first while the dataset they link to still exists. SetUp leaves it
    // closed, so each test chooses whether to bind before or after opening it.
    std::unique_ptr<Dataset> cards;
    QWidget window;
    // Collects the dialog requests made during a test. Tests read requests() to tell whether a
    // binding raised an error.
    zel::ui::ScriptedDialogs dialogs;
};

// Every binding is made while cards is still closed, so the first values the widgets show must
// come from open() itself.
TEST_F(FieldLinkTest, WidgetsShowTheCurrentRowAndFollowItsMoves) {
    auto* name = new QLineEdit(&window);
    auto* note = new QPlainTextEdit(&window);
    auto* oneSide = new QCheckBox(&window);
    auto* share = new QCheckBox(&window);
    auto* cyan = new QCheckBox(&window);
    auto* stage = new RadioGroup("Этап", {"0", "1", "2", "3"}, 2, &window);
    auto* start = new QDateEdit(&window);
    zel::ui::bindLineEdit(name, *cards, col::zakproc::NAME);
    zel::ui::bindPlainText(note, *cards, col::zakproc::NOTE);
    zel::ui::bindCheckBox(oneSide, *cards, col::zakproc::ONESTOR);
    zel::ui::bindCheckBox(share, *cards, col::zakproc::DOLYA);
    // The ticked value is the text stored in row 1 and the unticked value is null. So row 2's null
    // C1 shows unticked, and unticking row 1 stores null.
    zel::ui::bindCheckBox(cyan, *cards, col::zakproc::C1, QString::fromUtf8("Х"), QVariant());
    // TIP picks the radio item by its position: TIP 2 in row 1 gives item 2, and TIP 0 in row 2
    // gives item 0.
    zel::ui::bindRadioGroup(stage, *cards, col::zakproc::TIP);
    zel::ui::bindDateEdit(start, *cards, col::zakproc::DATA1);

    cards->open();
    EXPECT_EQ(name->text(), QString::fromUtf8("Резка листов"));
    EXPECT_EQ(note->toPlainText(), QString::fromUtf8("строка 1"));
    EXPECT_TRUE(oneSide->isChecked());
    EXPECT_TRUE(share->isChecked());
    EXPECT_TRUE(cyan->isChecked());
    EXPECT_EQ(stage->itemIndex(), 2);
    EXPECT_EQ(start->date(), QDate(2024, 3, 15));

    EXPECT_EQ(name->cursorPosition(), 0);  // a long name in a narrow edit shows its start

    cards->next();
    EXPECT_EQ(name->text(), QString::fromUtf8("Печать"));
    EXPECT_TRUE(note->toPlainText().isEmpty());
    EXPECT_FALSE(oneSide->isChecked());
    EXPECT_FALSE(share->isChecked());
    EXPECT_FALSE(cyan->isChecked());
    EXPECT_EQ(stage->itemIndex(), 0);
    EXPECT_EQ(start->dateTime(), start->minimumDateTime());  // null shows blank
    EXPECT_EQ(start->text().trimmed(), QString());

    // Closing the dataset blanks the widgets, and the radio group shows no choice at all (-1)
    // rather than item 0.
    cards->close();
    EXPECT_TRUE(name->text().isEmpty());
    EXPECT_EQ(stage->itemIndex(), -1);
    EXPECT_EQ(cards->state(), DatasetState::Inactive);

    // Showing never writes: the dataset stays in browse state throughout.
    cards->open();
    EXPECT_EQ(name->text(), QString::fromUtf8("Резка листов"));
    EXPECT_EQ(cards->state(), DatasetState::Browse);
    EXPECT_TRUE(dialogs.requests().isEmpty());
}

// Here the bindings are made after open(), so each one must take the current row at once. The
// window is shown so that typed keys reach the widgets.
TEST_F(FieldLinkTest, UserInputEditsTheRowAndIsPosted) {
    auto* name = new QLineEdit(&window);
    auto* note = new QPlainTextEdit(&window);
    auto* oneSide = new QCheckBox(&window);
    auto* share = new QCheckBox(&window);
    auto* cyan = new QCheckBox(&window);
    auto* stage = new RadioGroup("Этап", {"0", "1", "2", "3"}, 2, &window);
    auto* start = new QDateEdit(&window);
    cards->open();
    zel::ui::bindLineEdit(name, *cards, col::zakproc::NAME);
    zel::ui::bindPlainText(note, *cards, col::zakproc::NOTE);
    zel::ui::bindCheckBox(oneSide, *cards, col::zakproc::ONESTOR);
    zel::ui::bindCheckBox(share, *cards, col::zakproc::DOLYA);
    zel::ui::bindCheckBox(cyan, *cards, col::zakproc::C1, QString::fromUtf8("Х"), QVariant());
    zel::ui::bindRadioGroup(stage, *cards, col::zakproc::TIP);
    zel::ui::bindDateEdit(start, *cards, col::zakproc::DATA1);
    window.show();

    // Selecting everything first makes the typed text replace the whole name. The first keystroke
    // is what moves the dataset from Browse into Edit.
    name->selectAll();
    zel::testing::typeText(name, QString::fromUtf8("Фальцовка"));
    EXPECT_EQ(cards->state(), DatasetState::Edit);
    EXPECT_EQ(cards->asString(col::zakproc::NAME), QString::fromUtf8("Фальцовка"));
    EXPECT_EQ(name->text(), QString::fromUtf8("Фальцовка"));

    note->moveCursor(QTextCursor::End);
    zel::testing::typeText(note, QString::fromUtf8(" и ещё"));
    oneSide->click();
    share->click();
    cyan->click();
    // Clicking the fourth radio button writes its position, 3, into TIP.
    stage->findChildren<QRadioButton*>().at(3)->click();
    start->setDate(QDate(2024, 4, 1));
    // Unticking stores each box's own unticked value: ONESTOR the text "0", DOLYA the integer 0,
    // and C1 null.
    EXPECT_EQ(cards->asString(col::zakproc::ONESTOR), "0");
    EXPECT_EQ(cards->value(col::zakproc::DOLYA), QVariant(0));
    EXPECT_FALSE(cards->value(col::zakproc::C1).isValid());
    EXPECT_EQ(cards->asInt(col::zakproc::TIP), 3);

    // One post writes every change made to row 1, and stored() then reads each change back from
    // the table.
    cards->post();
    EXPECT_EQ(stored("NAME", 1).toString(), QString::fromUtf8("Фальцовка"));
    EXPECT_EQ(stored("NOTE", 1).toString(), QString::fromUtf8("строка 1 и ещё"));
    EXPECT_EQ(stored("ONESTOR", 1).toString(), "0");
    EXPECT_EQ(stored("DOLYA", 1).toInt(), 0);
    EXPECT_FALSE(stored("C1", 1).isValid());
    EXPECT_EQ(stored("TIP", 1).toInt(), 3);
    // A date from the date edit is stored with a midnight time.
    EXPECT_EQ(stored("DATA1", 1).toDateTime(), QDateTime(QDate(2024, 4, 1), QTime(0, 0)));

    // Ticking again stores the ticked values; clearing the date stores null.
    cards->next();
    // Row 2 held the unticked values, so one click on each box ticks it and stores its ticked
    // value.
    oneSide->click();
    share->click();
    cyan->click();
    // Row 2's DATA1 is null, so the edit already shows the minimum date-time. Setting a real date
    // first makes the following return to the minimum a real change, and that change stores null.
    start->setDate(QDate(2024, 5, 2));
    start->setDateTime(start->minimumDateTime());
    cards->post();
    EXPECT_EQ(stored("ONESTOR", 2).toString(), "1");
    EXPECT_EQ(stored("DOLYA", 2).toInt(), 1);
    EXPECT_EQ(stored("C1", 2).toString(), QString::fromUtf8("Х"));
    EXPECT_FALSE(stored("DATA1", 2).isValid());
    EXPECT_TRUE(dialogs.requests().isEmpty());
}

// The two number columns differ in kind, so the same keys give different results: a fractional
// column takes one decimal separator, while a whole-number column takes none.
TEST_F(FieldLinkTest, NumberEditsRefuseLettersAndTakeACommaOrAPoint) {
    auto* run = new QLineEdit(&window);    // KOLTIRAZ, fractional
    auto* pages = new QLineEdit(&window);  // KOLSTR, whole
    auto* name = new QLineEdit(&window);
    zel::ui::bindLineEdit(run, *cards,
                          col::zakproc::KOLTIRAZ);  // bound while closed: the type comes
    zel::ui::bindLineEdit(pages, *cards, col::zakproc::KOLSTR);  // with opening
    zel::ui::bindLineEdit(name, *cards, col::zakproc::NAME);
    cards->open();
    window.show();
    // A stored 1500.5 is shown with a comma as its decimal separator.
    EXPECT_EQ(run->text(), "1500,5");

    run->selectAll();
    // The letters are refused and the digits and the comma are kept, so "2x5,7a5" becomes "25,75",
    // which is 25.75 in the dataset.
    zel::testing::typeText(run, "2x5,7a5");
    EXPECT_EQ(run->text(), "25,75");
    EXPECT_DOUBLE_EQ(cards->asDouble(col::zakproc::KOLTIRAZ), 25.75);

    run->selectAll();
    // A point also works as a separator, but only one separator is let in: the second point is
    // refused, so "-3.5.1" becomes "-3.51".
    zel::testing::typeText(run, "-3.5.1");
    EXPECT_EQ(run->text(), "-3.51");
    EXPECT_DOUBLE_EQ(cards->asDouble(col::zakproc::KOLTIRAZ), -3.51);

    pages->selectAll();
    // In a whole-number column both the comma and the letter are refused, so "1,2b3" becomes 123.
    zel::testing::typeText(pages, "1,2b3");
    EXPECT_EQ(pages->text(), "123");
    EXPECT_EQ(cards->value(col::zakproc::KOLSTR), QVariant(123));

    // An empty number edit stores null, not zero.
    pages->clear();
    EXPECT_FALSE(cards->value(col::zakproc::KOLSTR).isValid());

    // Text fields take anything.
    name->selectAll();
    zel::testing::typeText(name, "A-1,5");
    EXPECT_EQ(cards->asString(col::zakproc::NAME), "A-1,5");

    // Only the last values typed reach the table: -3.51 for KOLTIRAZ and null for KOLSTR.
    cards->post();
    EXPECT_DOUBLE_EQ(stored("KOLTIRAZ", 1).toDouble(), -3.51);
    EXPECT_FALSE(stored("KOLSTR", 1).isValid());
}

// The combo lists the NAME of each row of a second dataset. Choosing an item writes that name text
// into the card's own column.
TEST_F(FieldLinkTest, LookupShowsAndStoresTheNameOfTheChosenRow) {
    execute("insert into MACHINE (KOD, TIP, NAME) values (101, 4, 'Резак А')");
    execute("insert into MACHINE (KOD, TIP, NAME) values (102, 4, 'Резак Б')");
    execute("insert into MACHINE (KOD, TIP, NAME) values (103, 4, 'Резак В')");
    execute("update ZAKPROC set NAMEMACHTIP = 'Резак Б' where KOD = 1");
    execute("update ZAKPROC set NAMEMACHTIP = 'Списанный' where KOD = 2");
    auto machines = tableDataset("MACHINE", "select * from MACHINE where TIP = 4 order by KOD");
    machines->setBatchSize(1);  // the list is read in full all the same
    machines->open();
    cards->open();
    auto* combo = new QComboBox(&window);
    // The three TIP 4 machines become the three items, in the order of the machines dataset.
    zel::ui::bindLookupCombo(combo, *cards, col::zakproc::NAMEMACHTIP, *machines,
                             col::machine::NAME);
    QString seenByHandler;
    // Records the card's value as a later activated handler sees it, to prove the binding has
    // already written the choice by the time user handlers run.
    QObject::connect(combo, &QComboBox::activated, combo,
                     [&] { seenByHandler = cards->asString(col::zakproc::NAMEMACHTIP); });
    window.show();

    EXPECT_EQ(combo->count(), 3);
    EXPECT_EQ(combo->currentText(), QString::fromUtf8("Резак Б"));
    cards->next();
    EXPECT_EQ(combo->currentIndex(), -1);  // a name not in the list
    // Showing a name that is not in the list selects nothing and puts the dataset into no edit.
    EXPECT_EQ(cards->state(), DatasetState::Browse);

    combo->setFocus();
    // From no selection, Down moves to the first item. This is a user choice, so it edits the
    // card.
    QTest::keyClick(combo, Qt::Key_Down);
    EXPECT_EQ(combo->currentText(), QString::fromUtf8("Резак А"));
    EXPECT_EQ(cards->state(), DatasetState::Edit);
    EXPECT_EQ(cards->asString(col::zakproc::NAMEMACHTIP), QString::fromUtf8("Резак А"));
    EXPECT_EQ(seenByHandler, QString::fromUtf8("Резак А"));
    cards->post();
    EXPECT_EQ(stored("NAMEMACHTIP", 2).toString(), QString::fromUtf8("Резак А"));

    // The list follows its dataset.
    machines->append();
    // The new machine row is posted to the machines dataset alone.
    machines->setValue(col::machine::TIP, 4);
    machines->setValue(col::machine::NAME, QString::fromUtf8("Резак Г"));
    machines->post();
    // The combo reloads its items from the machines dataset but keeps the current choice.
    // Refreshing the list does not put the posted card back into Edit.
    EXPECT_EQ(combo->count(), 4);
    EXPECT_EQ(combo->itemText(3), QString::fromUtf8("Резак Г"));
    EXPECT_EQ(combo->currentText(), QString::fromUtf8("Резак А"));
    EXPECT_EQ(cards->state(), DatasetState::Browse);
}

// The dataset here has only a select and no table, so a write through it fails.
TEST_F(FieldLinkTest, WritingToAReadOnlyDatasetShowsTheErrorAndTheFieldAgain) {
    Dataset view("DSetView", transaction);
    view.setSelectSql("select KOD, NAME from ZAKPROC order by KOD");
    view.open();
    auto* name = new QLineEdit(&window);
    zel::ui::bindLineEdit(name, view, col::zakproc::NAME);
    // Setting the text by code goes through the binding like typing does. The failed write raises
    // one Error dialog, puts row 1's name back into the edit and leaves the dataset in Browse.
    name->setText(QString::fromUtf8("Другое"));
    ASSERT_EQ(dialogs.requests().size(), 1);
    EXPECT_EQ(dialogs.requests().first().kind, zel::ui::DialogKind::Error);
    EXPECT_EQ(name->text(), QString::fromUtf8("Резка листов"));
    EXPECT_EQ(view.state(), DatasetState::Browse);
}

// Keys that would make a number the column can never hold, or text longer than the
// column, are refused as they are typed. A whole number with no more digits than the
// column's bound (70000 in a smallint) is let through unfinished: the post refuses it.
TEST_F(FieldLinkTest, EditsKeepToTheRangeAndLengthOfTheirColumn) {
    // Each case binds a new edit to row 1, types into it, checks the kept text and the dataset
    // value, then cancels. For example, "123456" in the smallint KOLSTR stops at "12345" because
    // the sixth digit would give 123456, which is above 32767. "1e309" stops at "1e30" because
    // 1e309 is beyond the range of a double.
    cards->open();
    window.show();
    // 309 nines would exceed the largest double, so only 308 of the 400 typed nines are kept.
    const QString nines(400, QLatin1Char('9'));
    const QString letters(40, QChar(0x0416));
    const struct {
        zel::ColumnName field;  // KOLSTR smallint, KOLBIGLIST integer, KOLTIRAZ double, NAME(32)
        QString typed;
        QString shown;
        QVariant stored;
    } cases[] = {
        {col::zakproc::KOLSTR, "32767", "32767", 32767},
        {col::zakproc::KOLSTR, "-32768", "-32768", -32768},
        {col::zakproc::KOLSTR, "123456", "12345", 12345},
        {col::zakproc::KOLSTR, "-400000", "-4000", -4000},
        {col::zakproc::KOLSTR, "70000", "70000", 70000},
        {col::zakproc::KOLBIGLIST, "99999999999", "9999999999", 9999999999LL},
        {col::zakproc::KOLBIGLIST, "-2147483648", "-2147483648", -2147483647 - 1},
        {col::zakproc::KOLTIRAZ, "nan", "", QVariant()},
        {col::zakproc::KOLTIRAZ, "-inf", "-", QVariant()},
        {col::zakproc::KOLTIRAZ, "1e5", "1e5", 1e5},
        {col::zakproc::KOLTIRAZ, "1e308", "1e308", 1e308},
        {col::zakproc::KOLTIRAZ, "1e309", "1e30", 1e30},
        {col::zakproc::KOLTIRAZ, "2,5E-3", "2,5E-3", 0.0025},
        {col::zakproc::KOLTIRAZ, "-1e", "-1e", QVariant()},
        {col::zakproc::KOLTIRAZ, nines, nines.left(308), nines.left(308).toDouble()},
        {col::zakproc::NAME, letters, letters.left(32), letters.left(32)},
    };
    // Each case gets a fresh edit so that earlier bindings do not interfere. cancel() drops the
    // row's edit, so the next case starts from the stored row in Browse.
    for (const auto& each : cases) {
        SCOPED_TRACE(each.field.toString().toStdString() + " <- " +
                     each.typed.left(20).toStdString());
        auto* edit = new QLineEdit(&window);
        zel::ui::bindLineEdit(edit, *cards, each.field);
        // Clearing first makes the typed text the whole content. Cases that end as an unfinished
        // number, such as "-1e", then leave null in the dataset.
        edit->clear();
        zel::testing::typeText(edit, each.typed);
        EXPECT_EQ(edit->text(), each.shown);
        // A failure prints the value the dataset actually holds.
        EXPECT_TRUE(zel::sameValue(cards->value(each.field), each.stored))
            << zel::valueText(cards->value(each.field)).toStdString();
        cards->cancel();
        delete edit;
    }
    EXPECT_TRUE(dialogs.requests().isEmpty());
}

TEST_F(FieldLinkTest, PlainTextIsCutToItsColumn) {
    cards->open();
    auto* note = new QPlainTextEdit(&window);  // NOTE: 512 characters
    zel::ui::bindPlainText(note, *cards, col::zakproc::NOTE);
    window.show();

    // Text set by code is cut to the column's 512 characters as well, both in the editor and in
    // the dataset.
    note->setPlainText(QString(600, QLatin1Char('a')));
    EXPECT_EQ(note->toPlainText(), QString(512, QLatin1Char('a')));
    EXPECT_EQ(cards->asString(col::zakproc::NOTE), QString(512, QLatin1Char('a')));

    // A full text takes no more keys, wherever the cursor stands.
    QTextCursor cursor = note->textCursor();
    // The cursor is put in the middle, to show that the limit refuses keys anywhere and not only
    // at the end, and that the cursor does not move.
    cursor.setPosition(10);
    note->setTextCursor(cursor);
    zel::testing::typeText(note, QString::fromUtf8("ЖЖ"));
    EXPECT_EQ(note->toPlainText(), QString(512, QLatin1Char('a')));
    EXPECT_EQ(note->textCursor().position(), 10);

    // A paste into a shorter text keeps what fits and drops the rest of the paste.
    cards->cancel();
    // Cancel restores the row's stored note, and then a 500-character text is set in its place.
    note->setPlainText(QString(500, QLatin1Char('a')));
    cursor.setPosition(100);
    note->setTextCursor(cursor);
    note->insertPlainText(QString(20, QLatin1Char('b')));
    // Only 512 - 500 = 12 of the 20 pasted characters fit. They go in at position 100, and the
    // last 400 characters of the old text follow them unchanged.
    const QString expected = QString(100, QLatin1Char('a')) + QString(12, QLatin1Char('b')) +
                             QString(400, QLatin1Char('a'));
    EXPECT_EQ(note->toPlainText(), expected);
    cards->post();
    EXPECT_EQ(stored("NOTE", 1).toString(), expected);
}

}  // namespace
