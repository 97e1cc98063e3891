/*
 * Tests the settings window TfrmObsh over the OBSH settings row: its fields show the stored values
 * and OK posts the edits, a change saved meanwhile by another seat is refused and then shown,
 * cancel keeps the stored values, text lengths and number input are enforced, and the emblem
 * picture is loaded from a file, cleared after a question, or left as it was. openWindow and
 * afterWindow wrap each window session in the refresh cycle, and stored values are read back by
 * query only after afterWindow has committed.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include "core/fb/connection.h"
#include "core/fb/statement.h"
#include "core/fb/transaction.h"
#include "core/schema/columns.h"
#include "support/another_seat.h"
#include "support/data_module_fixture.h"
#include "support/widget_driver.h"
#include "zelvan/dialog_cycle.h"
#include "zelvan/frm_obsh.h"

namespace col = zel::col;

namespace {

using zel::testing::child;
using zel::testing::click;
using zel::testing::retype;
using zel::ui::Answer;

class SettingsWindowTest : public zelvan::testing::DataModuleTest {
  protected:
    void SetUp() override {
        DataModuleTest::SetUp();
        // Known values for the fields the window shows; the decimals 30.2 and 5.5 let the display
        // check its comma.
        execute(
            QString::fromUtf8("update OBSH set NAMEORG = 'Типография', INN = '7701', "
                              "DIRECT = 'Орлов', OSNVAL = 'руб.', DOPVAL = '$', "
                              "NDS = 20, SOCOTCH = 30.2, ENRGCOST = 5.5"));
    }

    // The main window's wrapper: the refresh cycle reopening the settings, the row into
    // edit mode, the window.
    void openWindow() {
        zelvan::enterDialogCycle(dm, {dm.DSetObsh}, QVariant());
        // The row goes into edit before the window shows, so typing in the fields changes DSetObsh
        // directly.
        dm.DSetObsh->edit();
        settings.show();
    }
    // ...and the refresh cycle after it, which commits.
    void afterWindow() { zelvan::leaveDialogCycle(dm, QVariant()); }

    QVariant stored(const char* column) {
        // Reads a column of OBSH by query, as stored in the database rather than as held by
        // DSetObsh.
        return selectValue(QStringLiteral("select %1 from OBSH").arg(column));
    }
    QLineEdit* edit(const char* name) { return child<QLineEdit>(settings, name); }
    QLabel* picture() { return child<QLabel>(settings, "imgEmblem"); }
    QString writeFile(const QString& name, const QByteArray& bytes) {
        const QString path = files.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }
    // An 8 by 6 red PNG made in memory, so the emblem's size can be checked after loading; tests
    // compare stored bytes against a second call.
    static QByteArray pngBytes() {
        QImage image(8, 6, QImage::Format_RGB32);
        image.fill(Qt::red);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        return bytes;
    }

    // Holds the files offered to the file dialog; QTemporaryDir removes them when the fixture
    // ends.
    QTemporaryDir files;
    zelvan::TfrmObsh settings{dm};
};

TEST_F(SettingsWindowTest, FieldsShowTheSettingsRowAndClosePostsTheEdits) {
    openWindow();
    // Numbers show with a comma as the decimal separator: 30.2 as 30,2 and 5.5 as 5,5.
    const std::pair<const char*, const char*> shown[] = {
        {"edNameOrg", "Типография"}, {"edINN", "7701"},  {"DBEdit1", "Орлов"},
        {"DBEdit4", "руб."},         {"DBEdit3", "$"},   {"DBEdit2", "20"},
        {"DBEdit5", "30,2"},         {"DBEdit6", "5,5"},
    };
    for (const auto& [name, text] : shown) {
        EXPECT_EQ(edit(name)->text(), QString::fromUtf8(text)) << name;
    }

    retype(settings, "edNameOrg", QString::fromUtf8("Печатный двор"));
    retype(settings, "DBEdit3", QString::fromUtf8("EUR"));
    retype(settings, "DBEdit2", "18");
    // A value typed with a point is still stored as 6.25.
    retype(settings, "DBEdit6", "6.25");
    click(settings, "btnOk");
    EXPECT_FALSE(settings.isVisible());
    afterWindow();

    EXPECT_EQ(stored("NAMEORG").toString(), QString::fromUtf8("Печатный двор"));
    EXPECT_EQ(stored("DOPVAL").toString(), QString("EUR"));
    EXPECT_DOUBLE_EQ(stored("NDS").toDouble(), 18.0);
    EXPECT_DOUBLE_EQ(stored("ENRGCOST").toDouble(), 6.25);
    // DIRECT was not touched, so it keeps its seeded value.
    EXPECT_EQ(stored("DIRECT").toString(), QString::fromUtf8("Орлов"));
    EXPECT_TRUE(dialogs.requests().isEmpty());
}

// Two administrators change the settings at once: the later "Принять" is refused with a
// Russian line, the window then shows the other one's values, and the change made again
// is stored.
TEST_F(SettingsWindowTest, SettingsSavedByAnotherSeatMeanwhileAreShownAndTheChangeMadeAgain) {
    // The seeded update is committed and a fresh transaction started, so the other seat works on a
    // committed row.
    commit();
    dm.transaction().start();
    openWindow();
    zel::testing::commitOnAnotherSeat(database.path(),
                                      "update OBSH set NDS = 12, DIRECT = 'Соколов'");
    retype(settings, "DBEdit2", "18");
    click(settings, "btnOk");
    ASSERT_EQ(dialogs.requests().size(), 1);
    EXPECT_TRUE(
        dialogs.texts().front().startsWith("Запись изменена или удалена другим "
                                           "пользователем. Окно показывает"));
    EXPECT_TRUE(settings.isVisible());
    // After the refusal the fields show the other seat's DIRECT and NDS.
    EXPECT_EQ(edit("DBEdit1")->text(), QString::fromUtf8("Соколов"));
    EXPECT_EQ(edit("DBEdit2")->text(), QString("12"));

    retype(settings, "DBEdit2", "18");
    click(settings, "btnOk");
    EXPECT_EQ(dialogs.requests().size(), 1) << dialogs.texts().join('\n').toStdString();
    EXPECT_FALSE(settings.isVisible());
    afterWindow();
    EXPECT_DOUBLE_EQ(stored("NDS").toDouble(), 18.0);
    // The retry stores this window's NDS while keeping the other seat's DIRECT.
    EXPECT_EQ(stored("DIRECT").toString(), QString::fromUtf8("Соколов"));
}

TEST_F(SettingsWindowTest, CancelLeavesTheStoredValuesAndTheWindowShowsThemAgain) {
    openWindow();
    retype(settings, "DBEdit2", "10");
    retype(settings, "DBEdit4", QString::fromUtf8("грн"));
    click(settings, "btnCancel");
    EXPECT_FALSE(settings.isVisible());
    afterWindow();

    EXPECT_DOUBLE_EQ(stored("NDS").toDouble(), 20.0);
    EXPECT_EQ(stored("OSNVAL").toString(), QString::fromUtf8("руб."));
    // DSetObsh itself is back to 20 after cancel, not only the table.
    EXPECT_DOUBLE_EQ(dm.DSetObsh->asDouble(col::obsh::NDS), 20.0);
    openWindow();
    EXPECT_EQ(edit("DBEdit2")->text(), QString("20"));
    EXPECT_EQ(edit("DBEdit4")->text(), QString::fromUtf8("руб."));
}

TEST_F(SettingsWindowTest, TextFieldsTakeNoMoreThanTheirColumnsAndNumberFieldsOnlyNumbers) {
    openWindow();
    retype(settings, "DBEdit4", "ABCDEFGHIJKL");
    retype(settings, "DBEdit3", "abcdefghijkl");
    // OSNVAL and DOPVAL take 10 characters, so 12 typed letters keep only the first 10.
    EXPECT_EQ(dm.DSetObsh->asString(col::obsh::OSNVAL), QString("ABCDEFGHIJ"));
    EXPECT_EQ(dm.DSetObsh->asString(col::obsh::DOPVAL), QString("abcdefghij"));
    retype(settings, "DBEdit5", "x1y2");
    // Characters that are not digits are dropped as typed, leaving 12.
    EXPECT_EQ(edit("DBEdit5")->text(), QString("12"));
    EXPECT_DOUBLE_EQ(dm.DSetObsh->asDouble(col::obsh::SOCOTCH), 12.0);
}

TEST_F(SettingsWindowTest, LoadingAnEmblemStoresTheFilesBytesUnchanged) {
    openWindow();
    EXPECT_TRUE(picture()->pixmap().isNull());
    const QByteArray png = pngBytes();
    dialogs.chooseFileNext(writeFile("logo.png", png));
    click(settings, "bntLoad");

    ASSERT_EQ(dialogs.fileRequests().size(), 1);
    // The dialog is asked once, with this exact filter string; the chosen PNG still loads.
    EXPECT_EQ(dialogs.fileRequests().first().filter,
              QString("Bitmap File (*.bmp);;Icon File(*.ico);;JPEG Bitmaps (*.jpg);;"
                      "Windows Metafile (*.wmf)"));
    // The dataset holds the file's bytes as they are, and the picture decodes them at their 8 by 6
    // size.
    EXPECT_EQ(dm.DSetObsh->value(col::obsh::EMBL).toByteArray(), png);
    EXPECT_EQ(picture()->pixmap().size(), QSize(8, 6));
    click(settings, "btnOk");
    afterWindow();
    EXPECT_EQ(stored("EMBL").toByteArray(), png);

    // Bytes no picture format knows are stored all the same and show an empty picture.
    QByteArray odd("\x00\x01not a picture\xff", 16);
    openWindow();
    dialogs.chooseFileNext(writeFile("logo.wmf", odd));
    // Clicking the picture also opens the file dialog, as bntLoad does.
    QTest::mouseClick(picture(), Qt::LeftButton);
    EXPECT_TRUE(picture()->pixmap().isNull());
    click(settings, "btnOk");
    afterWindow();
    EXPECT_EQ(stored("EMBL").toByteArray(), odd);
    EXPECT_TRUE(dialogs.requests().isEmpty());
}

TEST_F(SettingsWindowTest, NoFileChosenChangesNothing) {
    // The emblem is set in dm's own transaction, so the window opened next reads it.
    fb::Statement update(dm.transaction(), "update OBSH set EMBL = :EMBL");
    update.setParameter("EMBL", pngBytes());
    update.execute();
    openWindow();
    // No file is queued with chooseFileNext, so no file is chosen and the emblem stays.
    click(settings, "bntLoad");
    EXPECT_EQ(dm.DSetObsh->value(col::obsh::EMBL).toByteArray(), pngBytes());
    EXPECT_FALSE(picture()->pixmap().isNull());
}

TEST_F(SettingsWindowTest, ClearingTheEmblemAsksFirstAndCancelBringsItBack) {
    fb::Statement update(dm.transaction(), "update OBSH set EMBL = :EMBL");
    update.setParameter("EMBL", pngBytes());
    update.execute();
    openWindow();
    ASSERT_FALSE(picture()->pixmap().isNull());

    // The first answer is No: the question is asked and the picture stays.
    dialogs.answerNext(Answer::No);
    click(settings, "btnClear");
    ASSERT_EQ(dialogs.texts(), QStringList({QString::fromUtf8("Вы уверены?")}));
    EXPECT_EQ(dialogs.requests().first().buttons, QVector<Answer>({Answer::Yes, Answer::No}));
    EXPECT_FALSE(picture()->pixmap().isNull());

    dialogs.answerNext(Answer::Yes);
    click(settings, "btnClear");
    EXPECT_TRUE(picture()->pixmap().isNull());
    // Yes clears both the picture and EMBL in the dataset, leaving it null.
    EXPECT_FALSE(dm.DSetObsh->value(col::obsh::EMBL).isValid());

    // Cancel then discards the clearing, so the stored emblem is still the PNG.
    click(settings, "btnCancel");
    afterWindow();
    EXPECT_EQ(stored("EMBL").toByteArray(), pngBytes());

    openWindow();
    EXPECT_FALSE(picture()->pixmap().isNull());
    dialogs.answerNext(Answer::Yes);
    click(settings, "btnClear");
    // Clearing followed by OK stores EMBL as null.
    click(settings, "btnOk");
    afterWindow();
    EXPECT_FALSE(stored("EMBL").isValid());
}

}  // namespace
