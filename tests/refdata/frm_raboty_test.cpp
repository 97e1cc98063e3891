#include "refdata/frm_raboty.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTabWidget>

#include "core/entry_rules.h"
#include "core/fb/connection.h"
#include "core/fb/statement.h"
#include "core/fb/transaction.h"
#include "core/schema/columns.h"
#include "refdata_fixture.h"
#include "support/another_seat.h"
#include "support/grid_typing.h"
#include "support/widget_driver.h"
#include "zelvan/dialog_cycle.h"
#include "zelvan/dm.h"

namespace col = zel::col;

namespace {

using zel::testing::child;
using zel::testing::click;
using zel::testing::typeIntoCell;
using zel::ui::Answer;
using zel::ui::DbGrid;
using zelvan::TfrmRaboty;

class RabotyWindowTest : public zelvan::testing::RefDataTest {
  protected:
    void openWindow() {
        zelvan::enterDialogCycle(dm, {dm.DSetDoPech, dm.DSetPosPech}, QVariant());
        works.show();
        QApplication::processEvents();
    }

    bool enabled(const char* name) { return child<QWidget>(works, name)->isEnabled(); }

    // Another workstation renames work 1 and commits.
    void renameOnAnotherSeat() {
        zel::testing::commitOnAnotherSeat(database.path(),
                                          "update RABOTY set NAME = 'Верстка полос' where KOD = 1");
    }

    bool reportedReread() const {
        return dialogs.requests().size() == 1 &&
               dialogs.requests().first().kind == zel::ui::DialogKind::Error &&
               dialogs.texts().first().startsWith(
                   "Запись изменена или удалена другим пользователем. Окно показывает то, что "
                   "он сохранил");
    }

    TfrmRaboty works{dm};
};

TEST_F(RabotyWindowTest, AWorkAddedOnATabBelongsToThatListOnly) {
    openWindow();
    EXPECT_EQ(works.windowTitle(), QString::fromUtf8("Призводимые организацией работы"));
    auto* tabs = child<QTabWidget>(works, "pgCtrl");
    EXPECT_EQ(tabs->tabText(0), QString::fromUtf8("Допечатные процессы"));
    EXPECT_EQ(tabs->tabText(1), QString::fromUtf8("Полепечатные процессы"));
    EXPECT_FALSE(enabled("btnDel1"));
    EXPECT_FALSE(enabled("btnDel2"));

    tabs->setCurrentIndex(1);
    click(works, "btnAdd2");
    EXPECT_TRUE(enabled("btnDel2"));
    EXPECT_FALSE(enabled("btnDel1"));
    typeIntoCell(*child<DbGrid>(works, "dbgrPosPech"), 0, 0, QString::fromUtf8("Ламинация"));
    click(works, "btnClose");
    EXPECT_EQ(count("select count(*) from RABOTY where TIP = 1"), 1);
    EXPECT_EQ(count("select count(*) from RABOTY"), 1);

    // The calculation wizard's lists, read afresh after the window.
    commit();
    dm.DSetDoPech->reopen();
    dm.DSetPosPech->reopen();
    EXPECT_EQ(dm.DSetDoPech->recordCount(), 0);
    EXPECT_EQ(dm.DSetPosPech->recordCount(), 1);
}

TEST_F(RabotyWindowTest, DeleteAsksAndRemovesTheHighlightedWork) {
    execute("insert into RABOTY (KOD, TIP, NAME) values (1, 0, 'Верстка')");
    execute("insert into RABOTY (KOD, TIP, NAME) values (2, 0, 'Сканирование')");
    openWindow();
    EXPECT_EQ(column(*child<DbGrid>(works, "dbgrDoPech"), 0),
              QString::fromUtf8("Верстка|Сканирование").split('|'));
    ASSERT_TRUE(dm.DSetDoPech->locate(col::raboty::KOD, 2));
    dialogs.answerNext(Answer::No);
    click(works, "btnDel1");
    EXPECT_EQ(count("select count(*) from RABOTY"), 2);
    dialogs.answerNext(Answer::Yes);
    click(works, "btnDel1");
    EXPECT_EQ(count("select count(*) from RABOTY where KOD = 2"), 0);
    dialogs.answerNext(Answer::Yes);
    click(works, "btnDel1");
    EXPECT_EQ(count("select count(*) from RABOTY"), 0);
    EXPECT_FALSE(enabled("btnDel1"));

    // Even called on the empty list, delete asks nothing.
    const auto asked = dialogs.requests().size();
    works.deleteWork(*dm.DSetDoPech);
    EXPECT_EQ(dialogs.requests().size(), asked);
}

// A name longer than its column is cut as it is typed, a work is stored whole or not at
// all: "Закрыть" keeps the user on a work without a name, with the message, and stores
// name, time and price together once the name is given; a new row nobody typed into
// is dropped.
TEST_F(RabotyWindowTest, AWorkIsStoredWholeWithItsNameCutToTheColumn) {
    openWindow();
    auto* grid = child<DbGrid>(works, "dbgrDoPech");
    click(works, "btnAdd1");
    typeIntoCell(*grid, 0, 1, QStringLiteral("0,5"));
    typeIntoCell(*grid, 0, 2, QStringLiteral("120"));

    click(works, "btnClose");
    EXPECT_TRUE(works.isVisible());
    EXPECT_EQ(dialogs.texts().last(), zel::blankNameMessage("Наименование работы"));
    EXPECT_EQ(count("select count(*) from RABOTY"), 0);
    EXPECT_EQ(grid->model()->index(0, 2).data().toString(), "120");

    const QString longName = QString(40, QChar(0x0416));  // 40 × "Ж"
    EXPECT_EQ(typeIntoCell(*grid, 0, 0, longName), QString(32, QChar(0x0416)));
    click(works, "btnClose");
    EXPECT_FALSE(works.isVisible());
    EXPECT_EQ(count("select count(*) from RABOTY where CHAR_LENGTH(NAME) = 32 and TIMER = 0.5 "
                    "and CENA = 120"),
              1);

    // Escape drops a work that cannot be stored; an untouched new row is dropped quietly.
    openWindow();
    click(works, "btnAdd1");
    typeIntoCell(*grid, grid->currentIndex().row(), 2, QStringLiteral("99"));
    const auto asked = dialogs.requests().size();
    works.reject();
    EXPECT_FALSE(works.isVisible());
    openWindow();
    click(works, "btnAdd1");
    click(works, "btnClose");
    EXPECT_FALSE(works.isVisible());
    EXPECT_EQ(dialogs.requests().size(), asked);
    EXPECT_EQ(count("select count(*) from RABOTY"), 1);
}

// Another seat renamed a work and committed while this one renamed it too and typed a new
// finishing work: "Закрыть" is refused with a Russian line and stores nothing of the two,
// the list shows the other seat's name with the new row still typed, and closing again
// after renaming once more stores both.
TEST_F(RabotyWindowTest, AListChangeRefusedByAnotherSeatsChangeIsShownAndCanBeMadeAgain) {
    execute("insert into RABOTY (KOD, TIP, NAME) values (1, 0, 'Верстка')");
    commit();
    openWindow();
    renameOnAnotherSeat();
    auto* prePress = child<DbGrid>(works, "dbgrDoPech");
    auto* finishing = child<DbGrid>(works, "dbgrPosPech");
    child<QTabWidget>(works, "pgCtrl")->setCurrentIndex(1);
    click(works, "btnAdd2");
    typeIntoCell(*finishing, 0, 0, QString::fromUtf8("Ламинация"));
    child<QTabWidget>(works, "pgCtrl")->setCurrentIndex(0);
    typeIntoCell(*prePress, 0, 0, QString::fromUtf8("Макет"));
    click(works, "btnClose");

    ASSERT_TRUE(reportedReread()) << dialogs.texts().join('\n').toStdString();
    EXPECT_TRUE(works.isVisible());
    EXPECT_EQ(count("select count(*) from RABOTY"), 1);
    EXPECT_EQ(selectValue("select NAME from RABOTY where KOD = 1").toString(),
              QString::fromUtf8("Верстка полос"));
    EXPECT_EQ(column(*prePress, 0), QStringList(QString::fromUtf8("Верстка полос")));
    EXPECT_EQ(column(*finishing, 0), QStringList(QString::fromUtf8("Ламинация")));

    typeIntoCell(*prePress, 0, 0, QString::fromUtf8("Макет"));
    click(works, "btnClose");
    EXPECT_EQ(dialogs.requests().size(), 1) << dialogs.texts().join('\n').toStdString();
    EXPECT_FALSE(works.isVisible());
    EXPECT_EQ(selectValue("select NAME from RABOTY where KOD = 1").toString(),
              QString::fromUtf8("Макет"));
    EXPECT_EQ(count("select count(*) from RABOTY where TIP = 1 and NAME = 'Ламинация'"), 1);
}

// The same refusal met on leaving the row for another: the user stays on the row, which
// shows the other seat's name, and leaving it again after renaming once more stores it.
TEST_F(RabotyWindowTest, LeavingARowAnotherSeatChangedShowsItsNameAndTheRenameGoesThroughAgain) {
    execute("insert into RABOTY (KOD, TIP, NAME) values (1, 0, 'Верстка')");
    execute("insert into RABOTY (KOD, TIP, NAME) values (2, 0, 'Сканирование')");
    commit();
    openWindow();
    renameOnAnotherSeat();
    auto* prePress = child<DbGrid>(works, "dbgrDoPech");
    typeIntoCell(*prePress, 0, 0, QString::fromUtf8("Макет"));
    prePress->setCurrentIndex(prePress->model()->index(1, 0));
    QApplication::processEvents();

    ASSERT_TRUE(reportedReread()) << dialogs.texts().join('\n').toStdString();
    EXPECT_EQ(dm.DSetDoPech->currentRow(), 0);
    EXPECT_EQ(prePress->currentIndex().row(), 0);
    EXPECT_EQ(column(*prePress, 0), QString::fromUtf8("Верстка полос|Сканирование").split('|'));
    EXPECT_EQ(selectValue("select NAME from RABOTY where KOD = 1").toString(),
              QString::fromUtf8("Верстка полос"));

    typeIntoCell(*prePress, 0, 0, QString::fromUtf8("Макет"));
    prePress->setCurrentIndex(prePress->model()->index(1, 0));
    QApplication::processEvents();
    EXPECT_EQ(dialogs.requests().size(), 1) << dialogs.texts().join('\n').toStdString();
    EXPECT_EQ(dm.DSetDoPech->currentRow(), 1);
    EXPECT_EQ(selectValue("select NAME from RABOTY where KOD = 1").toString(),
              QString::fromUtf8("Макет"));
}

}  // namespace
