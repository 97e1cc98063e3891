/*
 * Drives the order card TfrmZakaz through its widgets in Add and Edit modes, then checks what
 * reaches the ZAKAZ and ZAKPRINT tables and which dialogs were raised. Each test opens a card
 * through openCard and fills it with the support helpers. It leaves by btnOK, btnCancel or another
 * route, and calls closeCycle before reading rows back with orderValue, printParts or selectValue.
 * Answers are queued with dialogs.answerNext before the click that asks, and the recorded requests
 * and texts are compared afterwards. FrmZakazPickTest seeds clients and editions so that the pick
 * windows have rows to choose from.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "core/entry_rules.h"
#include "core/fb/connection.h"
#include "core/fb/transaction.h"
#include "core/schema/columns.h"
#include "orders/frm_client.h"
#include "orders/frm_izd.h"
#include "orders/frm_zakaz.h"
#include "orders_fixture.h"
#include "support/another_seat.h"
#include "support/typing.h"
#include "support/widget_driver.h"

namespace col = zel::col;

namespace {

using zel::testing::child;
using zel::testing::click;
using zel::testing::retype;
using zel::ui::Answer;
using zel::ui::DialogKind;
using zelvan::TfrmZakaz;
using Mode = zelvan::TfrmZakaz::Mode;

// Exact wording of the question raised after a format change; tests compare it with the last
// recorded dialog text, so changing the wording breaks them.
const QString kFormatQuestion =
    QStringLiteral("Был изменен формат издания! Изменить ли его в калькуляции?");
// Exact wording of the question raised after a colour change, compared the same way as
// kFormatQuestion.
const QString kColourQuestion =
    QStringLiteral("Была изменена красочность издания! Изменить ли его в калькуляции?");

// Adds card-opening and lookup helpers to OrdersTest; gtest builds a fresh fixture for each test,
// so rows inserted in one test are not seen by another.
class FrmZakazTest : public zelvan::testing::OrdersTest {
  protected:
    // Positions through openForCard on kod (an empty QVariant when no order is meant), builds the
    // card on dm and session, and calls prepare(mode) before open(). It then processes pending
    // events so widgets are settled before the test reads them. The returned unique_ptr owns the
    // card, so assigning a new card destroys the old one.
    std::unique_ptr<TfrmZakaz> openCard(Mode mode, const QVariant& kod = QVariant()) {
        openForCard(kod);
        auto card = std::make_unique<TfrmZakaz>(dm, session);
        card->prepare(mode);
        card->open();
        QApplication::processEvents();
        return card;
    }

    // Picks an item by its visible text and emits activated by hand, because setCurrentIndex only
    // emits currentIndexChanged while the card reacts to activated. On a missing item, ASSERT_GE
    // only returns from this helper: the test is marked failed but the caller keeps running.
    static void choose(const QWidget& window, const char* name, const QString& item) {
        auto* combo = child<QComboBox>(window, name);
        const int index = combo->findText(item);
        ASSERT_GE(index, 0) << item.toStdString();
        combo->setCurrentIndex(index);
        emit combo->activated(index);
    }

    // Reads one column of one ZAKAZ row straight from the database rather than from the card's
    // dataset. The column name is spliced into the SQL as Latin-1 text, so it must be a bare
    // column name.
    QVariant orderValue(int kod, const char* column) {
        return selectValue(QStringLiteral("select %1 from ZAKAZ where KOD=%2")
                               .arg(QString::fromLatin1(column))
                               .arg(kod));
    }

    // Counts rows across every KOD_ARCHIV list, so any stray insert shows up whatever list it went
    // to.
    int orderCount() { return selectValue("select count(*) from ZAKAZ").toInt(); }
};

// Logged in as a manager, one order is added to list 0 and one to list 1; each row must carry that
// list, the manager's code and name, and the picked date.
TEST_F(FrmZakazTest, ANewOrderGoesIntoTheListShownWithTheCurrentUserAsManager) {
    logIn(zelvan::kManager, kManagerKod, QStringLiteral("Иванова"));
    for (const int list : {0, 1}) {
        SCOPED_TRACE(list);
        // Set before openCard, because the value is expected back as the new row's KOD_ARCHIV.
        session.listIndex = list;
        auto card = openCard(Mode::Add);
        child<QDateEdit>(*card, "DateZakaz")->setDate(QDate(2026, 3, 5));
        retype(*card, "DBEdit4", QStringLiteral("ООО Ромашка"));
        retype(*card, "DBEdit8", QStringLiteral("5000"));
        click(*card, "btnOK");
        // Accepting hides the card; closeCycle runs before any row is read back, as in every test
        // here.
        EXPECT_FALSE(card->isVisible());
        closeCycle(*card);

        // reportedKod is the key of the row the card stored; it is the only way this test finds
        // the new order.
        const int kod = card->reportedKod().toInt();
        EXPECT_EQ(orderValue(kod, "NAMEORG").toString(), QStringLiteral("ООО Ромашка"));
        EXPECT_EQ(orderValue(kod, "TIRAZ").toInt(), 5000);
        EXPECT_EQ(orderValue(kod, "KOD_ARCHIV").toInt(), list);
        EXPECT_EQ(orderValue(kod, "KODMANAGER").toInt(), kManagerKod);
        EXPECT_EQ(orderValue(kod, "NAMEMANAGER").toString(), QStringLiteral("Иванова"));
        EXPECT_EQ(orderValue(kod, "DATA").toDateTime().date(), QDate(2026, 3, 5));
        // After saving, the dataset is left positioned on the new row.
        EXPECT_EQ(dm.DSetZakaz->value(col::zakaz::KOD).toInt(), kod);
    }
    // One row for each pass of the loop: lists 0 and 1 give 2.
    EXPECT_EQ(orderCount(), 2);
    // A plain add asks no question at all.
    EXPECT_TRUE(dialogs.requests().isEmpty());
}

// In Add mode the ZakManager choice is ignored and the row takes the logged-in user, here
// kAdminKod named "admin". In Edit mode of order 10 the chosen "Петров" and his code
// (kTechnologistKod) are stored.
TEST_F(FrmZakazTest, TheManagerChosenByAnAdministratorCountsOnlyWhenEditing) {
    addCalculatedOrder();
    auto card = openCard(Mode::Add);
    choose(*card, "ZakManager", QStringLiteral("Петров"));
    click(*card, "btnOK");
    closeCycle(*card);
    const int added = card->reportedKod().toInt();
    EXPECT_EQ(orderValue(added, "KODMANAGER").toInt(), kAdminKod);
    EXPECT_EQ(orderValue(added, "NAMEMANAGER").toString(), QStringLiteral("admin"));

    // Reassigning destroys the first card before the second one opens.
    card = openCard(Mode::Edit, 10);
    choose(*card, "ZakManager", QStringLiteral("Петров"));
    click(*card, "btnOK");
    closeCycle(*card);
    EXPECT_EQ(orderValue(10, "KODMANAGER").toInt(), kTechnologistKod);
    EXPECT_EQ(orderValue(10, "NAMEMANAGER").toString(), QStringLiteral("Петров"));
}

// NUM values seeded across lists 0, 1 and 2 are '7', 'abc', '15' and a null. Only whole numbers
// count and lists are ignored, so 15 is the largest and the next number is 16.
TEST_F(FrmZakazTest, TheNextNumberIsTheLargestWholeNumberOfAllListsPlusOne) {
    execute("insert into ZAKAZ (KOD, KOD_ARCHIV, NUM, KODMANAGER) values (1, 0, '7', 1)");
    execute("insert into ZAKAZ (KOD, KOD_ARCHIV, NUM, KODMANAGER) values (2, 1, 'abc', 1)");
    execute("insert into ZAKAZ (KOD, KOD_ARCHIV, NUM, KODMANAGER) values (3, 2, '15', 1)");
    execute("insert into ZAKAZ (KOD, KOD_ARCHIV, KODMANAGER) values (4, 0, 1)");
    commit();
    auto card = openCard(Mode::Add);
    // The number field is empty here, so it is filled without a question.
    click(*card, "btnNumZak");
    EXPECT_EQ(child<QLineEdit>(*card, "DBEdit1")->text(), "16");
    EXPECT_TRUE(dialogs.requests().isEmpty());

    // A number is there now: replacing it is asked, and No keeps it.
    retype(*card, "DBEdit1", QStringLiteral("3"));
    // The reply is queued before the click that raises the question.
    dialogs.answerNext(Answer::No);
    click(*card, "btnNumZak");
    EXPECT_EQ(child<QLineEdit>(*card, "DBEdit1")->text(), "3");
    dialogs.answerNext(Answer::Yes);
    click(*card, "btnNumZak");
    EXPECT_EQ(child<QLineEdit>(*card, "DBEdit1")->text(), "16");
    // Each of the two clicks asked once, so the same text is recorded twice.
    EXPECT_EQ(dialogs.texts(),
              QStringList(2, QStringLiteral("У заказа уже есть номер. Заменить на новый?")));

    click(*card, "btnOK");
    closeCycle(*card);
    // The generated number is stored as the text "16".
    EXPECT_EQ(orderValue(card->reportedKod().toInt(), "NUM").toString(), "16");
}

// With ZAKAZ empty there is no largest number, and the first one given is 1.
TEST_F(FrmZakazTest, TheFirstOrderNumberIsOne) {
    auto card = openCard(Mode::Add);
    click(*card, "btnNumZak");
    EXPECT_EQ(child<QLineEdit>(*card, "DBEdit1")->text(), "1");
}

// Each case lists the texts typed into the four colour edits, the integers expected in
// PLEFT..PRIGHT2, PAINT and PAINT2 as "front+back", and the PAINTPREDL summary. In these cases a
// non-number ("x") or an empty field is stored as 0. The inner pair is added after "; " only when
// one of its numbers is not 0: {4,0,0,0} gives "4+0" and {0,1,0,2} gives "0+1; 0+2".
TEST_F(FrmZakazTest, TypedColoursAreStoredAsNumbersTextsAndSummary) {
    struct Case {
        const char* typed[4];  // main front, main back, inner front, inner back
        int numbers[4];        // PLEFT, PRIGHT, PLEFT2, PRIGHT2
        const char* paint;
        const char* paint2;
        const char* summary;
    };
    const Case cases[] = {
        {{"4", "", "", ""}, {4, 0, 0, 0}, "4+0", "0+0", "4+0"},
        {{"4", "4", "1", "1"}, {4, 4, 1, 1}, "4+4", "1+1", "4+4; 1+1"},
        {{"x", "1", "0", "2"}, {0, 1, 0, 2}, "0+1", "0+2", "0+1; 0+2"},
        {{"0", "0", "0", "0"}, {0, 0, 0, 0}, "0+0", "0+0", "0+0"},
    };
    // Index i pairs an edit with its number column and its text column, in the order of
    // Case::typed.
    const char* edits[4] = {"DBEdit11", "DBEdit12", "DBEdit5", "DBEdit13"};
    const char* numberColumns[4] = {"PLEFT", "PRIGHT", "PLEFT2", "PRIGHT2"};
    const char* textColumns[4] = {"PSTRLEFT", "PSTRRIGHT", "PSTRLEFT2", "PSTRRIGHT2"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.summary);
        auto card = openCard(Mode::Add);
        for (int i = 0; i < 4; ++i) {
            retype(*card, edits[i], QString::fromUtf8(c.typed[i]));
        }
        click(*card, "btnOK");
        closeCycle(*card);
        const int kod = card->reportedKod().toInt();
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(orderValue(kod, numberColumns[i]).toInt(), c.numbers[i]) << numberColumns[i];
            // Text columns hold the parsed number rather than what was typed, so "x" is stored as
            // "0".
            EXPECT_EQ(orderValue(kod, textColumns[i]).toString(), QString::number(c.numbers[i]))
                << textColumns[i];
        }
        EXPECT_EQ(orderValue(kod, "PAINT").toString(), c.paint);
        EXPECT_EQ(orderValue(kod, "PAINT2").toString(), c.paint2);
        EXPECT_EQ(orderValue(kod, "PAINTPREDL").toString(), c.summary);
    }
}

// The name is typed in three lines ending with a space; it is stored with the line breaks turned
// into spaces and the trailing space dropped.
TEST_F(FrmZakazTest, ANameTypedOnThreeLinesIsStoredOnOneLine) {
    auto card = openCard(Mode::Add);
    auto* memo = child<QPlainTextEdit>(*card, "DBMemo2");
    zel::testing::typeText(memo, QStringLiteral("Книга"));
    QTest::keyClick(memo, Qt::Key_Return);
    zel::testing::typeText(memo, QStringLiteral("о вкусной"));
    QTest::keyClick(memo, Qt::Key_Return);
    zel::testing::typeText(memo, QStringLiteral("пище "));
    click(*card, "btnOK");
    closeCycle(*card);
    EXPECT_EQ(orderValue(card->reportedKod().toInt(), "NAMEIZD").toString(),
              QStringLiteral("Книга о вкусной пище"));
}

// Order 10 starts at 4+4 with a 1+1 inner block, over three print parts read as {front, back,
// length, width}. Changing the inner block to 2+0 reaches parts two and three only on Yes, and the
// first part keeps 4+4. PAINTPREDL becomes "4+4; 2+0" whatever the answer.
TEST_F(FrmZakazTest, AColourChangeReachesThePrintPartsOnlyWhenTheUserSaysYes) {
    struct Case {
        Answer answer;
        QVector<QVector<int>> parts;
    };
    const Case cases[] = {
        {Answer::No, {{4, 4, 297, 210}, {1, 1, 297, 210}, {1, 1, 297, 210}}},
        {Answer::Yes, {{4, 4, 297, 210}, {2, 0, 297, 210}, {2, 0, 297, 210}}},
    };
    addCalculatedOrder();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer == Answer::Yes ? "Yes" : "No");
        auto card = openCard(Mode::Edit, 10);
        retype(*card, "DBEdit5", QStringLiteral("2"));
        retype(*card, "DBEdit13", QStringLiteral("0"));
        dialogs.answerNext(c.answer);
        click(*card, "btnOK");
        EXPECT_FALSE(card->isVisible());
        closeCycle(*card);
        ASSERT_FALSE(dialogs.requests().isEmpty());
        EXPECT_EQ(dialogs.texts().last(), kColourQuestion);
        EXPECT_EQ(printParts(), c.parts);
        EXPECT_EQ(orderValue(10, "PAINTPREDL").toString(), "4+4; 2+0");
        // The print-part dataset is closed again once the card has finished with it.
        EXPECT_FALSE(dm.DSetZakPrint->isActive());
        // Back to 1+1 for the next case, without carrying it over.
        card = openCard(Mode::Edit, 10);
        retype(*card, "DBEdit5", QStringLiteral("1"));
        retype(*card, "DBEdit13", QStringLiteral("1"));
        // Reverting is itself a colour change, so it asks too; No leaves the parts as they are,
        // which only matters after the Yes case, and that case is last.
        dialogs.answerNext(Answer::No);
        click(*card, "btnOK");
        closeCycle(*card);
    }
    // Two questions for each case, one for the change and one for the revert: four in all.
    EXPECT_EQ(dialogs.texts(), QStringList(4, kColourQuestion));
}

// Picking A5 fills the length and width edits with 210 and 148. FORMAT and LEN are stored whatever
// the answer, but the print parts take 210×148 only on Yes; their colours are never touched.
TEST_F(FrmZakazTest, AFormatChangeReachesThePrintPartsOnlyWhenTheUserSaysYes) {
    struct Case {
        Answer answer;
        int len;
        int wid;
    };
    addCalculatedOrder();
    for (const Case& c : {Case{Answer::No, 297, 210}, Case{Answer::Yes, 210, 148}}) {
        SCOPED_TRACE(c.answer == Answer::Yes ? "Yes" : "No");
        auto card = openCard(Mode::Edit, 10);
        choose(*card, "FormatIzd", QStringLiteral("A5"));
        EXPECT_EQ(child<QLineEdit>(*card, "DBEdit9")->text(), "210");
        EXPECT_EQ(child<QLineEdit>(*card, "DBEdit10")->text(), "148");
        dialogs.answerNext(c.answer);
        click(*card, "btnOK");
        closeCycle(*card);
        EXPECT_EQ(dialogs.texts().last(), kFormatQuestion);
        EXPECT_EQ(orderValue(10, "FORMAT").toString(), "A5");
        EXPECT_EQ(orderValue(10, "LEN").toInt(), 210);
        for (const QVector<int>& part : printParts()) {
            EXPECT_EQ(part[2], c.len);
            EXPECT_EQ(part[3], c.wid);
        }
        EXPECT_EQ(printParts()[1][0], 1) << "colours untouched";
        // Back to A4 for the next case, without carrying it over.
        card = openCard(Mode::Edit, 10);
        choose(*card, "FormatIzd", QStringLiteral("A4"));
        click(*card, "btnOK");
        closeCycle(*card);
    }
}

// Changing only NOTE asks nothing, both for order 10 and for order 11, whose colour columns were
// never filled. Order 11's part keeps PAINTLEFT 4 even though the order's own colours count as 0.
// Saving stores "0+0" as its summary without treating that as a colour change.
TEST_F(FrmZakazTest, EditingWithoutChangingFormatOrColoursAsksNothing) {
    addCalculatedOrder();
    // An older order whose colour columns were never filled.
    execute(
        "insert into ZAKAZ (KOD, KOD_ARCHIV, DATA, KODMANAGER) values (11, 0, "
        "'2026-02-11 09:00:00', 1)");
    execute(
        "insert into ZAKPRINT (KOD, KOD_ZAKAZ, TIP, PAINTLEFT, PAINTRIGHT, LENIZD, WIDIZD) "
        "values (111, 11, 0, 4, 4, 100, 100)");
    commit();
    // Snapshot of every print part, compared after both saves to show that none was rewritten.
    const auto partsBefore = printParts();
    for (const int kod : {10, 11}) {
        SCOPED_TRACE(kod);
        auto card = openCard(Mode::Edit, kod);
        retype(*card, "DBEdit14", QStringLiteral("срочно"));
        click(*card, "btnOK");
        EXPECT_FALSE(card->isVisible());
        closeCycle(*card);
        EXPECT_EQ(orderValue(kod, "NOTE").toString(), QStringLiteral("срочно"));
    }
    EXPECT_TRUE(dialogs.requests().isEmpty()) << dialogs.texts().join('\n').toStdString();
    EXPECT_EQ(printParts(), partsBefore);
    EXPECT_EQ(selectValue("select PAINTLEFT from ZAKPRINT where KOD=111").toInt(), 4);
    EXPECT_EQ(orderValue(11, "PAINTPREDL").toString(), "0+0");
}

// Another seat changed the order while the card was open: "Принять" is refused with a
// Russian line, the card then shows what the other seat stored, and the change made
// again is stored over it. When the other seat deleted the order, the card says so and
// closes.
TEST_F(FrmZakazTest, AChangeRefusedByAnotherSeatsChangeCanBeMadeAgain) {
    addCalculatedOrder();
    // Commits the SQL through a separate connection to the same database file while the card holds
    // its own.
    const auto otherSeat = [this](const char* sql) {
        zel::testing::commitOnAnotherSeat(database.path(), sql);
    };
    auto card = openCard(Mode::Edit, 10);
    otherSeat("update ZAKAZ set FIO = 'Другая станция' where KOD = 10");
    retype(*card, "DBEdit14", QStringLiteral("срочно"));
    click(*card, "btnOK");

    // Exactly one Error dialog; its text is a fixed Russian sentence, a blank line, then the
    // server's own message.
    ASSERT_EQ(dialogs.requests().size(), 1);
    EXPECT_EQ(dialogs.requests().front().kind, DialogKind::Error);
    EXPECT_TRUE(dialogs.texts().front().startsWith(
        "Запись изменена или удалена другим пользователем. Окно показывает то, что он сохранил: "
        "внесите свои изменения снова и сохраните.\n\n"))
        << dialogs.texts().front().toStdString();
    EXPECT_TRUE(dialogs.texts().front().contains("update conflicts with concurrent update"));
    EXPECT_TRUE(card->isVisible());
    // After the refusal the card shows the other seat's FIO, and the NOTE typed here is gone, so
    // it has to be typed again.
    EXPECT_EQ(child<QLineEdit>(*card, "DBEdit3")->text(), "Другая станция");
    EXPECT_TRUE(child<QLineEdit>(*card, "DBEdit14")->text().isEmpty());

    retype(*card, "DBEdit14", QStringLiteral("срочно"));
    click(*card, "btnOK");
    // The second save raises no new dialog: the count is still the single refusal.
    EXPECT_EQ(dialogs.requests().size(), 1) << dialogs.texts().join('\n').toStdString();
    EXPECT_FALSE(card->isVisible());
    closeCycle(*card);
    EXPECT_EQ(orderValue(10, "NOTE").toString(), "срочно");
    // The retyped NOTE and the other seat's FIO are both kept in the row.
    EXPECT_EQ(orderValue(10, "FIO").toString(), "Другая станция");

    card = openCard(Mode::Edit, 10);
    // The order is deleted before the save; the message names it by its number, 5, and the card
    // closes with no row left.
    otherSeat("delete from ZAKAZ where KOD = 10");
    retype(*card, "DBEdit14", QStringLiteral("поздно"));
    click(*card, "btnOK");
    ASSERT_EQ(dialogs.requests().size(), 2) << dialogs.texts().join('\n').toStdString();
    EXPECT_EQ(dialogs.texts().last(), "Заказ № 5 удален другим пользователем.");
    EXPECT_FALSE(card->isVisible());
    closeCycle(*card);
    EXPECT_EQ(orderCount(), 0);
}

// Order 10 is stored at 14:30 on 10 February. Picking the 12th replaces only the day, and in Edit
// mode reportedKod is the edited order's own KOD.
TEST_F(FrmZakazTest, EditingTakesThePickedDateAndKeepsTheTimeOfDay) {
    addCalculatedOrder();
    auto card = openCard(Mode::Edit, 10);
    EXPECT_EQ(child<QDateEdit>(*card, "DateZakaz")->date(), QDate(2026, 2, 10));
    child<QDateEdit>(*card, "DateZakaz")->setDate(QDate(2026, 2, 12));
    click(*card, "btnOK");
    closeCycle(*card);
    EXPECT_EQ(orderValue(10, "DATA").toDateTime(), QDateTime(QDate(2026, 2, 12), QTime(14, 30)));
    EXPECT_EQ(card->reportedKod().toInt(), 10);
}

// An Add card opened from order 10 and cancelled after typing and taking a number stores nothing.
// The dataset goes back to Browse on order 10, which reportedKod also gives back.
TEST_F(FrmZakazTest, CancelLeavesNothingBehind) {
    addCalculatedOrder();
    auto card = openCard(Mode::Add, 10);
    retype(*card, "DBEdit4", QStringLiteral("Не нужен"));
    click(*card, "btnNumZak");
    click(*card, "btnCancel");
    EXPECT_FALSE(card->isVisible());
    EXPECT_EQ(dm.DSetZakaz->state(), zel::DatasetState::Browse);
    EXPECT_EQ(card->reportedKod().toInt(), 10);
    closeCycle(*card);
    EXPECT_EQ(orderCount(), 1);
    EXPECT_EQ(dm.DSetZakaz->value(col::zakaz::KOD).toInt(), 10);

    card = openCard(Mode::Edit, 10);
    retype(*card, "DBEdit4", QStringLiteral("Другая"));
    retype(*card, "DBEdit11", QStringLiteral("1"));
    // Escape in Edit mode drops both typed changes, so the values stored by addCalculatedOrder
    // remain and no colour question is asked.
    QTest::keyClick(card.get(), Qt::Key_Escape);
    EXPECT_FALSE(card->isVisible());
    closeCycle(*card);
    EXPECT_EQ(orderValue(10, "NAMEORG").toString(), QStringLiteral("Вручную"));
    EXPECT_EQ(orderValue(10, "PLEFT").toInt(), 4);
    EXPECT_TRUE(dialogs.requests().isEmpty());
}

// A new order's card that goes away by any route but "Принять" leaves no row behind:
// Escape, the close box, the program's ending (which rejects the modal card, as "Отмена"
// does) and a card hidden without its cancel path.
TEST_F(FrmZakazTest, ANewOrderClosedAnyWayButAcceptLeavesNoRow) {
    addCalculatedOrder();
    // Each entry pairs a trace label with a lambda that removes the card by one route.
    const std::vector<std::pair<const char*, std::function<void(TfrmZakaz&)>>> routes{
        {"Escape", [](TfrmZakaz& card) { QTest::keyClick(&card, Qt::Key_Escape); }},
        {"close box", [](TfrmZakaz& card) { card.close(); }},
        {"program ending", [](TfrmZakaz& card) { card.reject(); }},
        {"hidden", [](TfrmZakaz& card) { card.hide(); }},
    };
    // Each route gets a fresh Add card over order 10, and each must leave the dataset in Browse on
    // order 10 with still one row.
    for (const auto& [route, close] : routes) {
        SCOPED_TRACE(route);
        auto card = openCard(Mode::Add, 10);
        retype(*card, "DBEdit4", QStringLiteral("Не нужен"));
        retype(*card, "DBEdit8", QStringLiteral("100"));
        close(*card);
        EXPECT_FALSE(card->isVisible());
        EXPECT_EQ(dm.DSetZakaz->state(), zel::DatasetState::Browse);
        closeCycle(*card);
        EXPECT_EQ(orderCount(), 1);
        EXPECT_EQ(dm.DSetZakaz->value(col::zakaz::KOD).toInt(), 10);
    }
}

// A profit rate no shop means is refused with the range, and the card stays as typed.
TEST_F(FrmZakazTest, AProfitRateOutOfRangeIsRefusedWithItsRange) {
    addCalculatedOrder();
    auto card = openCard(Mode::Edit, 10);
    // -99999999999999 is below the allowed -100, so the save is refused and the card stays open.
    retype(*card, "DBEdit7", QStringLiteral("-99999999999999"));
    click(*card, "btnOK");
    EXPECT_TRUE(card->isVisible());
    ASSERT_FALSE(dialogs.texts().isEmpty());
    // The expected text is built with zel::outOfRangeMessage, so it follows that helper's wording;
    // the allowed range is -100 to 1000.
    EXPECT_EQ(dialogs.texts().last(), zel::outOfRangeMessage("Рентабельность", -100, 1000));
    // A value inside the range then saves normally and RENT holds 25.
    retype(*card, "DBEdit7", QStringLiteral("25"));
    click(*card, "btnOK");
    EXPECT_FALSE(card->isVisible());
    closeCycle(*card);
    EXPECT_DOUBLE_EQ(orderValue(10, "RENT").toDouble(), 25.0);
}

// Only the administrator's card shows ZakManager and its label, and it is taller than the others;
// the manager's and technologist's cards are the same height. Each role logs in with the same code
// and name.
TEST_F(FrmZakazTest, OnlyTheAdministratorsCardHasTheManagerRowAndIsTaller) {
    struct Case {
        int role;
        bool managerRow;
    };
    QMap<int, int> heights;
    for (const Case& c : {Case{zelvan::kAdministrator, true}, Case{zelvan::kManager, false},
                          Case{zelvan::kTechnologist, false}}) {
        SCOPED_TRACE(c.role);
        logIn(c.role, kManagerKod, QStringLiteral("Иванова"));
        auto card = openCard(Mode::Add);
        EXPECT_EQ(child<QComboBox>(*card, "ZakManager")->isVisible(), c.managerRow);
        EXPECT_EQ(child<QLabel>(*card, "lbManager")->isVisible(), c.managerRow);
        heights[c.role] = card->height();
        // Every control of the card fits inside it; the technologist's read-only card has
        // "Закрыть" alone.
        const auto* last =
            child<QPushButton>(*card, c.role == zelvan::kTechnologist ? "btnCancel" : "btnOK");
        // bottom() is in the card's own coordinates, so it is compared with the card's height.
        EXPECT_LE(last->geometry().bottom(), card->height());
        // Each card is closed before the next login.
        click(*card, "btnCancel");
    }
    EXPECT_GT(heights[zelvan::kAdministrator], heights[zelvan::kManager]);
    EXPECT_EQ(heights[zelvan::kManager], heights[zelvan::kTechnologist]);
}

// Seeds two clients and two editions after the base SetUp, and commits them so that the pick
// windows can find them by KOD.
class FrmZakazPickTest : public FrmZakazTest {
  protected:
    void SetUp() override {
        FrmZakazTest::SetUp();
        execute("insert into KLIENT (KOD, NAME, FIO, TEL) values (1, 'ООО Альфа', 'Белов', '222')");
        execute("insert into KLIENT (KOD, NAME, FIO, TEL) values (2, 'ООО Бета', 'Орлова', '333')");
        execute("insert into PRODUCT (KOD, NAME) values (1, 'Календарь настенный')");
        execute("insert into PRODUCT (KOD, NAME) values (2, 'Листовка')");
        commit();
    }
};

// btnClient opens the client window with OrderCard as its opener. Locating client 2 makes it the
// row btnOK takes, and its NAME, FIO and TEL replace the order's values.
TEST_F(FrmZakazPickTest, PickingAClientOverwritesOrganisationContactAndPhones) {
    addCalculatedOrder();
    auto card = openCard(Mode::Edit, 10);
    click(*card, "btnClient");
    zelvan::TfrmClient& clients = card->clientWindow();
    ASSERT_TRUE(clients.isVisible());
    EXPECT_EQ(clients.opener(), zelvan::TfrmClient::Opener::OrderCard);
    ASSERT_TRUE(dm.DSetClients->locate(col::klient::KOD, 2));
    click(clients, "btnOK");
    EXPECT_FALSE(clients.isVisible());
    EXPECT_TRUE(card->isVisible());
    EXPECT_EQ(child<QLineEdit>(*card, "DBEdit4")->text(), QStringLiteral("ООО Бета"));
    EXPECT_EQ(child<QLineEdit>(*card, "DBEdit3")->text(), QStringLiteral("Орлова"));
    EXPECT_EQ(child<QLineEdit>(*card, "DBEdit2")->text(), "333");
    // The pick has stored the row already.
    EXPECT_EQ(dm.DSetZakaz->state(), zel::DatasetState::Browse);
    EXPECT_EQ(orderValue(10, "NAMEORG").toString(), QStringLiteral("ООО Бета"));
    EXPECT_EQ(orderValue(10, "FIO").toString(), QStringLiteral("Орлова"));
    EXPECT_EQ(orderValue(10, "TEL").toString(), "333");
}

// Picking edition 1 puts its NAME into DBMemo2 and stores it as NAMEIZD without the card's btnOK.
TEST_F(FrmZakazPickTest, PickingAnEditionFillsTheEditionName) {
    addCalculatedOrder();
    auto card = openCard(Mode::Edit, 10);
    click(*card, "btnIzd");
    zelvan::TfrmIzd& editions = card->izdWindow();
    ASSERT_TRUE(editions.isVisible());
    ASSERT_TRUE(dm.DSetProduct->locate(col::product::KOD, 1));
    click(editions, "btnOK");
    EXPECT_FALSE(editions.isVisible());
    EXPECT_EQ(child<QPlainTextEdit>(*card, "DBMemo2")->toPlainText(),
              QStringLiteral("Календарь настенный"));
    EXPECT_EQ(orderValue(10, "NAMEIZD").toString(), QStringLiteral("Календарь настенный"));
}

// A pick already stores the new order, so cancelling the card afterwards does not remove it. The
// row keeps list 1 and the manager's code, and the dataset stays on it.
TEST_F(FrmZakazPickTest, ANewOrderAPickHasStoredStaysInItsListAfterCancel) {
    logIn(zelvan::kManager, kManagerKod, QStringLiteral("Иванова"));
    session.listIndex = 1;
    auto card = openCard(Mode::Add);
    click(*card, "btnClient");
    ASSERT_TRUE(dm.DSetClients->locate(col::klient::KOD, 1));
    click(card->clientWindow(), "btnOK");
    click(*card, "btnCancel");
    closeCycle(*card);
    const int kod = card->reportedKod().toInt();
    EXPECT_EQ(orderValue(kod, "NAMEORG").toString(), QStringLiteral("ООО Альфа"));
    EXPECT_EQ(orderValue(kod, "KOD_ARCHIV").toInt(), 1);
    EXPECT_EQ(orderValue(kod, "KODMANAGER").toInt(), kManagerKod);
    EXPECT_EQ(dm.DSetZakaz->value(col::zakaz::KOD).toInt(), kod) << "listed for its manager";
}

// Another connection holds an uncommitted update of order 10, so saving is refused with an Error
// dialog, and the card stays in edit with the typed values. Once that transaction rolls back, the
// same click stores them.
TEST_F(FrmZakazTest, AnOrderLockedByAnotherWorkstationIsReportedAndTheCardKeepsTheValues) {
    addCalculatedOrder();
    fb::Connection other;
    other.attach(database.path());
    fb::Transaction otherTransaction(other);
    // The transaction is left open until the rollback below, so the row stays held the whole time.
    otherTransaction.start();
    fb::Statement(otherTransaction, "update ZAKAZ set NOTE='другая станция' where KOD=10")
        .execute();

    auto card = openCard(Mode::Edit, 10);
    retype(*card, "DBEdit4", QStringLiteral("Новая организация"));
    retype(*card, "DBEdit11", QStringLiteral("2"));
    click(*card, "btnOK");
    ASSERT_EQ(dialogs.requests().size(), 1);
    EXPECT_EQ(dialogs.requests().first().kind, DialogKind::Error);
    EXPECT_TRUE(dialogs.texts().first().startsWith(
        "Запись сейчас изменяет другой пользователь: пока он не сохранит или не отменит свою "
        "работу, записать её нельзя."))
        << dialogs.texts().first().toStdString();
    EXPECT_TRUE(dialogs.texts().first().contains("update conflicts with concurrent update"));
    EXPECT_TRUE(card->isVisible());
    EXPECT_EQ(child<QLineEdit>(*card, "DBEdit4")->text(), QStringLiteral("Новая организация"));
    EXPECT_EQ(child<QLineEdit>(*card, "DBEdit11")->text(), "2");
    EXPECT_TRUE(dm.DSetZakaz->isEditing());

    // Once the other workstation lets go, the same values are stored.
    otherTransaction.rollback();
    // Queued before the save, because PLEFT went from 4 to 2 ("2+4") and the colour question comes
    // up.
    dialogs.answerNext(Answer::No);
    click(*card, "btnOK");
    EXPECT_FALSE(card->isVisible());
    closeCycle(*card);
    EXPECT_EQ(orderValue(10, "NAMEORG").toString(), QStringLiteral("Новая организация"));
    EXPECT_EQ(orderValue(10, "PAINT").toString(), "2+4");
    EXPECT_EQ(dialogs.texts().last(), kColourQuestion);
}

// A format length beyond what a shop could mean is refused with the field named; the card
// stays open in edit with everything typed, and neither the order nor a new one is stored.
TEST_F(FrmZakazTest, AFormatLengthTheColumnCannotHoldIsRefusedAndTheCardKeepsTheValues) {
    addCalculatedOrder();
    for (const Mode mode : {Mode::Edit, Mode::Add}) {
        SCOPED_TRACE(mode == Mode::Edit ? "edit" : "add");
        const int ordersBefore = orderCount();
        auto card = openCard(mode, 10);
        // Dialogs pile up across both modes, so each pass counts from its own starting number.
        const int requestsBefore = static_cast<int>(dialogs.requests().size());
        retype(*card, "DBEdit4", QStringLiteral("Новая организация"));
        // 70000 is past the allowed 0 to 10000 for the format length.
        retype(*card, "DBEdit9", QStringLiteral("70000"));
        click(*card, "btnOK");

        ASSERT_EQ(dialogs.requests().size(), requestsBefore + 1);
        EXPECT_EQ(dialogs.requests().last().kind, DialogKind::Error);
        EXPECT_EQ(dialogs.texts().last(),
                  zel::outOfRangeMessage(QStringLiteral("Длина формата издания"), 0, 10000));
        EXPECT_TRUE(card->isVisible());
        EXPECT_EQ(child<QLineEdit>(*card, "DBEdit9")->text(), "70000");
        EXPECT_EQ(child<QLineEdit>(*card, "DBEdit4")->text(), QStringLiteral("Новая организация"));
        EXPECT_TRUE(dm.DSetZakaz->isEditing());
        // No row was added in Add mode, and order 10 keeps its LEN and NAMEORG in both modes.
        EXPECT_EQ(orderCount(), ordersBefore);
        EXPECT_EQ(orderValue(10, "LEN").toInt(), 297);
        EXPECT_EQ(orderValue(10, "NAMEORG").toString(), QStringLiteral("Вручную"));
        // Cancelling each card lets the next mode start from a dataset in Browse.
        click(*card, "btnCancel");
    }
    // The first print part still has its original colours and format.
    EXPECT_EQ(printParts().first(), (QVector<int>{4, 4, 297, 210}));
}

}  // namespace
