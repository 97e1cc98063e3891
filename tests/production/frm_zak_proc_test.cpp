/*
 * Drives the process-card editor dialog on a seeded order and checks both what it shows and what
 * it writes to ZAKPROC. Each test opens the order and calls showStage so DSetZakProcAll holds a
 * stage's cards before prepare, whose first argument asks for a new card and whose second names
 * the stage the dialog lays itself out for. Saved values are read back with a fresh query through
 * stored, and scripted answers and file choices are queued in advance on the fixture's dialogs.
 */
#include "production/frm_zak_proc.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QDate>
#include <QGroupBox>
#include <QImage>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTimer>

#include "core/schema/columns.h"
#include "production/process_list.h"
#include "production_fixture.h"
#include "refdata/frm_machine.h"
#include "support/widget_driver.h"

namespace col = zel::col;

namespace {

using zel::testing::child;
using zel::testing::click;
using zel::ui::Answer;

class ProcessCardTest : public production::testing::OrderStateTest {
  protected:
    // Queries the table itself, so it sees only what the editor posted, not unsaved values still
    // in the dataset.
    QVariant stored(const char* column, int kod) {
        return selectValue(QStringLiteral("select %1 from ZAKPROC where KOD=%2")
                               .arg(QLatin1String(column))
                               .arg(kod));
    }

    QCheckBox* box(const char* name) { return child<QCheckBox>(editor, name); }

    // Key of the card the list is positioned on; after a copy or a save this is the card just
    // made.
    int currentCard() { return dm.DSetZakProcAll->value(col::zakproc::KOD).toInt(); }

    // Initialised after the base fixture, so dm and session already exist when the dialog is
    // built.
    production::TfrmZakProc editor{dm, session};
};

TEST_F(ProcessCardTest, AGeneratedPrintingCardShowsItsFlagsAndStoresNullForTheUnticked) {
    // Four face colours, none on the back and a back kind of 0.
    addPart(1, 0, "Лист", "NAMEPRINT, PAINTLEFT, PAINTRIGHT", "'Ryobi', 4, 0");
    commit();
    openOrder();
    production::showStage(dm, 3);
    production::copyProcessesFromCalculation(dm, 3, nullptr);
    const int kod = currentCard();

    editor.prepare(false, 3);
    EXPECT_TRUE(box("cbLICO")->isChecked());
    EXPECT_TRUE(box("cbK1")->isChecked());
    EXPECT_FALSE(box("cbOBOROT")->isChecked());
    EXPECT_FALSE(box("cbONESTOR")->isChecked());
    // Before saving, the unticked back cyan flag reads "0"; the table below checks that saving
    // stores null for it and for every other unticked flag.
    EXPECT_EQ(dm.DSetZakProcAll->asString(col::zakproc::C2), "0");

    // Unticks a flag copied from the calculation and ticks one that was not, so both directions
    // are saved.
    box("cbK1")->click();
    box("cbOBOROT")->click();
    click(editor, "btnOK");

    struct Expected {
        const char* column;
        QVariant value;
    };
    const Expected expected[] = {
        {"LICO", "Х"},      {"C1", "Х"},   {"K1", QVariant()},     {"OBOROT", "Х"},
        {"C2", QVariant()}, {"SVOI", "Х"}, {"CHUJOI", QVariant()}, {"ONESTOR", QVariant()}};
    for (const Expected& each : expected) {
        SCOPED_TRACE(each.column);
        EXPECT_EQ(stored(each.column, kod), each.value);
    }
}

TEST_F(ProcessCardTest, ANewCardIsInactiveOfItsStageAndGetsTodayForBothDates) {
    openOrder();
    production::showStage(dm, 8);
    editor.prepare(true, 8);
    click(editor, "btnOK");
    const int kod = currentCard();
    EXPECT_EQ(stored("DATA1", kod).toDate(), QDate::currentDate());
    EXPECT_EQ(stored("DATA2", kod).toDate(), QDate::currentDate());
    EXPECT_EQ(stored("SOST", kod), "Неактивно");
    EXPECT_EQ(stored("TIP", kod).toInt(), 8);
    EXPECT_EQ(stored("KOD_ZAKAZ", kod).toInt(), kOrder);

    // A second new card cancelled with reject leaves no row, so the count stays at the one saved
    // above.
    editor.prepare(true, 8);
    editor.reject();
    EXPECT_EQ(count("select count(*) from ZAKPROC"), 1);
}

TEST_F(ProcessCardTest, EachStageShowsOnlyItsOwnGroup) {
    struct Case {
        int stage;
        bool cutting;
        bool printing;
        bool sides;
        const char* caption;
        bool sideBoxes;
        bool pages;
    };
    // Stages 4 and 5 share one group under different captions with the side boxes; stage 6 reuses
    // it but shows the page field instead of those boxes.
    const Case cases[] = {{1, false, false, false, "", false, false},
                          {2, true, false, false, "", false, false},
                          {3, false, true, false, "", false, false},
                          {4, false, false, true, "Припресс", true, false},
                          {5, false, false, true, "Лакирование", true, false},
                          {6, false, false, true, "Листоподборка", false, true},
                          {7, false, false, false, "", false, false},
                          {8, false, false, false, "", false, false}};
    addCard(1);
    openOrder();
    for (const Case& each : cases) {
        SCOPED_TRACE(each.stage);
        // Each case starts from stage 1, whose single card is then edited as if it belonged to the
        // case's stage.
        production::showStage(dm, 1);
        editor.prepare(false, each.stage);
        // Showing the dialog and flushing events lets the stage's layout take effect before
        // visibility is read.
        editor.show();
        QApplication::processEvents();
        EXPECT_EQ(child<QGroupBox>(editor, "grRezka")->isVisibleTo(&editor), each.cutting);
        EXPECT_EQ(child<QGroupBox>(editor, "grPrint")->isVisibleTo(&editor), each.printing);
        auto* sides = child<QGroupBox>(editor, "grPripr");
        EXPECT_EQ(sides->isVisibleTo(&editor), each.sides);
        if (each.sides) {
            EXPECT_EQ(sides->title(), each.caption);
            EXPECT_EQ(box("cbONESTOR")->isVisibleTo(&editor), each.sideBoxes);
            EXPECT_EQ(child<QWidget>(editor, "DBEdit18")->isVisibleTo(&editor), each.pages);
        }
        editor.reject();
    }
}

TEST_F(ProcessCardTest, TheLayoutPictureIsLoadedFromAFileAndClearedOnlyWhenConfirmed) {
    QTemporaryDir folder;
    QImage image(30, 20, QImage::Format_RGB32);
    image.fill(Qt::red);
    const QString picture = folder.filePath("layout.bmp");
    ASSERT_TRUE(image.save(picture));
    addCard(1);
    openOrder();
    production::showStage(dm, 1);

    editor.prepare(false, 2);
    // The chooser returns a path that does not exist; the picture stays null and the one recorded
    // request is the message from the failed load.
    dialogs.chooseFileNext(folder.filePath("missing.bmp"));
    click(editor, "bntLoad");
    EXPECT_TRUE(dm.DSetZakProcAll->value(col::zakproc::PICT).isNull());
    EXPECT_EQ(dialogs.requests().size(), 1);

    dialogs.chooseFileNext(picture);
    click(editor, "bntLoad");
    QFile file(picture);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(dm.DSetZakProcAll->value(col::zakproc::PICT).toByteArray(), file.readAll());

    dialogs.answerNext(Answer::No);
    click(editor, "btnClear");
    EXPECT_FALSE(dm.DSetZakProcAll->value(col::zakproc::PICT).isNull());
    dialogs.answerNext(Answer::Yes);
    click(editor, "btnClear");
    EXPECT_TRUE(dm.DSetZakProcAll->value(col::zakproc::PICT).isNull());
    // mid(1) skips that message; both clears ask the same question, whether the answer is No or
    // Yes.
    EXPECT_EQ(dialogs.texts().mid(1), QStringList({"Вы уверены?", "Вы уверены?"}));
    editor.reject();
}

TEST_F(ProcessCardTest, TheMachineComesFromTheTabTheUserChoosesCutToTheColumn) {
    const QString longName = QString(40, QChar(u'Л')) + "аминатор";
    execute(QStringLiteral("insert into MACHINE (KOD, TIP, NAME) values (1, 0, 'Ryobi')"));
    execute(
        QStringLiteral("insert into MACHINE (KOD, TIP, NAME) values (2, 1, '%1')").arg(longName));
    addCard(1);
    commit();
    openOrder();
    production::showStage(dm, 1);
    editor.prepare(false, 3);
    int openedOn = -1;
    // The machine picker runs modally inside the click below, so these steps are queued to run
    // once its loop starts: note the opening tab, switch to the second tab, where machine 2 is
    // listed, and pick with btnAdd1.
    QTimer::singleShot(0, &editor, [&] {
        auto* machines = qobject_cast<zelvan::TfrmMachine*>(QApplication::activeModalWidget());
        ASSERT_NE(machines, nullptr);
        openedOn = machines->currentTab();
        machines->selectTab(1);
        click(*machines, "btnAdd1");
    });
    click(editor, "BitBtn4");
    EXPECT_EQ(openedOn, 0);
    // The 48-character name is already cut to 32 characters in the dataset and stays so after
    // saving.
    EXPECT_EQ(dm.DSetZakProcAll->asString(col::zakproc::NAMEMACHTIP), longName.left(32));
    click(editor, "btnOK");
    EXPECT_EQ(stored("NAMEMACHTIP", 1).toString(), longName.left(32));
}

}  // namespace
