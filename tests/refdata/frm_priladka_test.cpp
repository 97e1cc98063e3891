/*
 * Drives the process-norms window against a seeded database: the fixture puts processes and their
 * bands into PRILADKA and PROCPRILADKA, opens the window over the process and band datasets, and
 * then clicks its buttons by object name. The tests check the stored rows through SQL counts and
 * the questions the window asked through the recorded dialogs. Each test seeds its rows before
 * calling openWindow, so the window's datasets read them. Closing, accepting or clicking add again
 * is what makes the window store a pending row.
 */
#include "refdata/frm_priladka.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "core/entry_rules.h"
#include "core/schema/columns.h"
#include "refdata_fixture.h"
#include "support/deletion_questions.h"
#include "support/widget_driver.h"
#include "zelvan/dialog_cycle.h"
#include "zelvan/dm.h"

namespace col = zel::col;

namespace {

using zel::testing::child;
using zel::testing::click;
using zel::ui::Answer;
using zel::ui::DbGrid;
using zelvan::TfrmPriladka;

// Expected text for a delete pressed on an empty list; both delete buttons must show exactly this.
const QString kNothingToDelete = QString::fromUtf8("Нет записи для удаления, таблица пуста.");

class PriladkaWindowTest : public zelvan::testing::RefDataTest {
  protected:
    void openWindow() {
        // Entering the dialog cycle opens these two datasets; events are processed after show so
        // the grids are filled before a test reads them.
        zelvan::enterDialogCycle(dm, {dm.DSetPriladka, dm.DSetProc}, QVariant());
        norms.show();
        QApplication::processEvents();
    }

    // Process `kod` named `name` with `bands` bands.
    void addProcess(int kod, const char* name, int bands) {
        execute(QStringLiteral("insert into PRILADKA (KOD, NAME) values (%1, '%2')")
                    .arg(kod)
                    .arg(QString::fromUtf8(name)));
        // Band keys are kod * 100 + i and OTLIST steps by 1000, so process 2 with two bands gets
        // rows 200 and 201 with OTLIST 0 and 1000; keys stay distinct while bands stay below 100.
        for (int i = 0; i < bands; ++i) {
            execute(QStringLiteral("insert into PROCPRILADKA (KOD, KOD_PRILADKA, OTLIST) "
                                   "values (%1, %2, %3)")
                        .arg(kod * 100 + i)
                        .arg(kod)
                        .arg(i * 1000));
        }
    }

    int bandsOf(int kod) {
        return count(
            QStringLiteral("select count(*) from PROCPRILADKA where KOD_PRILADKA = %1").arg(kod));
    }

    TfrmPriladka norms{dm};
};

TEST_F(PriladkaWindowTest, DeletingAProcessTakesItsBandsAndAsksFirst) {
    addProcess(1, "Офсет", 3);
    addProcess(2, "Шелкография", 2);
    openWindow();
    EXPECT_EQ(norms.windowTitle(), QString::fromUtf8("Нормы технологических отходов"));
    ASSERT_TRUE(dm.DSetPriladka->locate(col::priladka::KOD, 1));
    // Locating process 1 makes the band grid show only its three bands.
    EXPECT_EQ(column(*child<DbGrid>(norms, "dbgrProc"), 0).size(), 3);

    // A No answer must leave every band in place; the Yes answer that follows then deletes the
    // process together with its bands, while process 2 keeps both of its bands.
    dialogs.answerNext(Answer::No);
    click(norms, "btnDelPrilad");
    EXPECT_EQ(bandsOf(1), 3);
    dialogs.answerNext(Answer::Yes);
    click(norms, "btnDelPrilad");
    EXPECT_EQ(count("select count(*) from PRILADKA where KOD = 1"), 0);
    EXPECT_EQ(bandsOf(1), 0);
    EXPECT_EQ(bandsOf(2), 2);
    EXPECT_EQ(dialogs.requests().last().text,
              QString::fromUtf8("Вы действительно хотите удалить запись?"));
    zel::testing::expectDeletionQuestionsDefaultToNo(dialogs);
}

TEST_F(PriladkaWindowTest, DeleteButtonsRefuseOnAnEmptyListAndABandNeedsAProcess) {
    openWindow();
    // On an empty list each delete button must add exactly one dialog, the nothing-to-delete
    // message.
    for (const char* name : {"btnDelPrilad", "btnDelProc"}) {
        SCOPED_TRACE(name);
        const auto asked = dialogs.requests().size();
        click(norms, name);
        ASSERT_EQ(dialogs.requests().size(), asked + 1);
        EXPECT_EQ(dialogs.requests().last().text, kNothingToDelete);
    }
    // Without a current process, add-band stores nothing.
    click(norms, "btnAddProc");
    EXPECT_EQ(count("select count(*) from PROCPRILADKA"), 0);

    // Process 1 has no bands, so deleting a band while it is current is refused, and the one band
    // of process 2 stays.
    addProcess(1, "Офсет", 0);
    addProcess(2, "Трафарет", 1);
    openWindow();
    ASSERT_TRUE(dm.DSetPriladka->locate(col::priladka::KOD, 1));
    const auto asked = dialogs.requests().size();
    click(norms, "btnDelProc");
    EXPECT_EQ(dialogs.requests().size(), asked + 1);
    EXPECT_EQ(dialogs.requests().last().text, kNothingToDelete);
    EXPECT_EQ(count("select count(*) from PROCPRILADKA"), 1);
}

TEST_F(PriladkaWindowTest, ANewBandBelongsToTheProcessAndATypedValueIsSavedOnClose) {
    addProcess(1, "Офсет", 0);
    addProcess(2, "Трафарет", 0);
    openWindow();
    ASSERT_TRUE(dm.DSetPriladka->locate(col::priladka::KOD, 2));
    click(norms, "btnAddProc");
    EXPECT_EQ(dm.DSetProc->state(), zel::DatasetState::Insert);

    auto* grid = child<DbGrid>(norms, "dbgrProc");
    const QModelIndex percent = grid->model()->index(0, 2);
    grid->setCurrentIndex(percent);
    grid->edit(percent);
    QApplication::processEvents();
    // The cell editor is reached through focus once events are processed; the assertion stops the
    // test if no editor took it.
    QWidget* editor = QApplication::focusWidget();
    ASSERT_NE(editor, nullptr);
    QTest::keyClicks(editor, "12");
    norms.close();

    EXPECT_EQ(bandsOf(2), 1);
    EXPECT_DOUBLE_EQ(
        selectValue("select PROCENT from PROCPRILADKA where KOD_PRILADKA = 2").toDouble(), 12.0);
}

// A process is stored once named; one left without a name is refused by "Закрыть" with
// the message, and a new row nobody typed into is dropped.
TEST_F(PriladkaWindowTest, AddedProcessesAreSavedOnceNamed) {
    openWindow();
    click(norms, "btnAddPrilad");
    dm.DSetPriladka->setValue(col::priladka::NAME, QString::fromUtf8("Офсет"));
    click(norms, "btnAddPrilad");
    EXPECT_EQ(count("select count(*) from PRILADKA"), 1);
    // The second add stored the named row and opened a new one: one row in the table, two in the
    // dataset.
    EXPECT_EQ(dm.DSetPriladka->recordCount(), 2);
    // A name of spaces counts as blank, so leaving the row for a band shows the blank-name
    // message.
    dm.DSetPriladka->setValue(col::priladka::NAME, QStringLiteral("  "));
    click(norms, "btnAddProc");
    EXPECT_EQ(dialogs.texts().last(), zel::blankNameMessage("Название процесса"));
    dm.DSetPriladka->setValue(col::priladka::NAME, QString::fromUtf8("Трафарет"));
    click(norms, "btnAddPrilad");
    norms.accept();
    EXPECT_FALSE(norms.isVisible());
    EXPECT_EQ(count("select count(*) from PRILADKA"), 2);
}

}  // namespace
