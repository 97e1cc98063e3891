/*
 * Exercises the report preview from several sides. It covers the progress shown and cancelled
 * while pages are laid out, the paged view and its page-number box, the recorder of shown
 * documents, saving as PDF through the dialog service, and the names suggested for saved files.
 * smallList gives a one-row list, and longList pads it with clients until the printout spans many
 * pages. ScriptedDialogs records dialog requests and answers them from what the test queued;
 * ScriptedPreview records each document shown.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProgressDialog>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QToolBar>

#include "pdf_text.h"
#include "reports/file_names.h"
#include "reports/page_view.h"
#include "reports/report_preview.h"
#include "reports/report_renderer.h"
#include "reports/scripted_preview.h"
#include "ui/scripted_dialogs.h"

namespace {

using namespace zel::reports;

ReportDocument smallList() {
    ReportDocument document;
    document.name = "RepTek";
    document.titleLines = {"Текущие заказы"};
    document.page.organisation = "ООО Печать";
    Table table;
    table.columns = {{"Организация", {}, Align::Left, 1}};
    table.rows = {{"ООО Ромашка"}};
    document.tables << table;
    return document;
}

// The first row comes from smallList, so longList(n) has n rows: for n = 3, "ООО Ромашка", "ООО
// Клиент 1" and "ООО Клиент 2".
ReportDocument longList(int rows) {
    ReportDocument document = smallList();
    Table& table = document.tables[0];
    for (int row = 1; row < rows; ++row) {
        table.rows << QStringList{QStringLiteral("ООО Клиент %1").arg(row)};
    }
    return document;
}

int previewPages(ReportPreviewWindow& preview) {
    return preview.pages().pageCount();
}

// The boundary lies between 60 and 300 rows: a one-row list and a 60-row list show no progress,
// and a 300-row list does.
TEST(ReportPreview, OnlyAPrintoutOfMoreThanAFewPagesShowsItsProgress) {
    EXPECT_FALSE(showsProgress(smallList()));
    EXPECT_FALSE(showsProgress(longList(60)));
    EXPECT_TRUE(showsProgress(longList(300)));
}

// Cancelling while the pages are laid out closes the preview before a page is painted;
// the window it was asked from goes on, and the next printout is whole.
TEST(ReportPreview, ACancelledPrintoutClosesThePreviewWithNoPagesAndTheWindowGoesOn) {
    QWidget window;
    window.show();
    int steps = 0;
    {
        // The callback counts its calls and returns false on the second, which cancels. Steps
        // ending at 2 shows it is not called again after cancelling, and done never exceeds total.
        ReportPreviewWindow preview(longList(300), &window, [&steps](int done, int total) {
            EXPECT_LE(done, total);
            return ++steps < 2;
        });
        preview.dialog().show();
        QApplication::processEvents();
        EXPECT_EQ(steps, 2);
        EXPECT_FALSE(preview.dialog().isVisible());
        EXPECT_EQ(preview.dialog().result(), QDialog::Rejected);
        EXPECT_EQ(previewPages(preview), 0);
    }
    // Once the cancelled preview is destroyed, the parent window is still enabled and no modal
    // widget is left. The next preview, never cancelled, lays out more than three pages.
    EXPECT_TRUE(window.isEnabled());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

    ReportPreviewWindow again(longList(300), &window, [](int, int) { return true; });
    again.dialog().show();
    QApplication::processEvents();
    EXPECT_TRUE(again.dialog().isVisible());
    EXPECT_GT(previewPages(again), 3);
    again.dialog().close();
}

// The preview lays the printout out once and shows its pages one under another: as many
// as the printout has, the page in sight named in the tool bar, any page reached by its
// number.
TEST(ReportPreview, ThePreviewShowsEveryPageAndMovesToAnyOfThem) {
    // The page count from a separate renderer is what the preview must show for the same document.
    const int pages = ReportRenderer(longList(300)).pageCount();
    ASSERT_GT(pages, 3);
    ReportPreviewWindow preview(longList(300), nullptr, [](int, int) { return true; });
    preview.dialog().resize(900, 700);
    preview.dialog().show();
    QApplication::processEvents();
    EXPECT_EQ(preview.pages().pageCount(), pages);
    EXPECT_EQ(preview.pages().currentPage(), 0);
    auto* number = preview.dialog().findChild<QSpinBox*>();
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->value(), 1);
    EXPECT_EQ(number->maximum(), pages);

    // The spin box counts from 1 and the view from 0, and each follows the other. Showing the last
    // page sets the box to pages, and setting the box to 2 shows page 1. Zooming keeps the current
    // page.
    preview.pages().showPage(pages - 1);
    EXPECT_EQ(preview.pages().currentPage(), pages - 1);
    EXPECT_EQ(number->value(), pages);
    number->setValue(2);
    EXPECT_EQ(preview.pages().currentPage(), 1);
    preview.pages().setZoom(2);
    EXPECT_EQ(preview.pages().currentPage(), 1);
    preview.dialog().close();
}

// The progress dialog of a long printout: "Отмена" stops the work at the next step.
TEST(ReportPreview, TheProgressDialogStopsTheWorkWhenCancelled) {
    QWidget window;
    window.show();
    // Each advance(done, total) sets the bar's value and maximum. After "Отмена" is clicked it
    // returns false, and it keeps returning false for later steps.
    PrintProgressDialog progress(&window);
    EXPECT_TRUE(progress.advance(1, 10));
    EXPECT_TRUE(progress.dialog().isVisible());
    EXPECT_EQ(progress.dialog().maximum(), 10);
    EXPECT_EQ(progress.dialog().value(), 1);
    auto* cancel = progress.dialog().findChild<QPushButton*>();
    ASSERT_NE(cancel, nullptr);
    EXPECT_EQ(cancel->text(), "Отмена");
    EXPECT_TRUE(progress.advance(2, 10));
    cancel->click();
    EXPECT_FALSE(progress.advance(3, 10));
    EXPECT_FALSE(progress.advance(4, 10));
}

TEST(ReportPreview, TheInstalledRecorderReceivesEachDocumentShown) {
    // While it exists, documents passed to both showPreview and ReportPreview::show reach it, in
    // the order shown.
    ScriptedPreview preview;
    showPreview(smallList(), nullptr);
    ReportDocument second = smallList();
    second.titleLines = {"Расчетные заказы"};
    ReportPreview::show(second, nullptr);

    ASSERT_EQ(preview.documents().size(), 2);
    EXPECT_EQ(preview.documents()[0].toPlainText(), smallList().toPlainText());
    EXPECT_EQ(preview.documents()[1].titleLines, QStringList{"Расчетные заказы"});
}

TEST(ReportPreview, ThePreviewWindowOffersSavingAsPdfAndReportsAFailedSave) {
    // No file choice is queued here because saveAsPdf takes the path directly. Only a failed write
    // raises a dialog: an error naming the path.
    zel::ui::ScriptedDialogs dialogs;
    ReportPreviewWindow window(smallList());
    EXPECT_TRUE(window.dialog().windowTitle().contains("Текущие заказы"));
    ASSERT_NE(window.saveAsPdfAction(), nullptr);
    EXPECT_EQ(window.saveAsPdfAction()->text(), "Сохранить в PDF");
    auto* toolBar = window.dialog().findChild<QToolBar*>();
    ASSERT_NE(toolBar, nullptr);
    EXPECT_TRUE(toolBar->actions().contains(window.saveAsPdfAction()));

    QTemporaryDir folder;
    const QString good = folder.filePath("list.pdf");
    EXPECT_TRUE(window.saveAsPdf(good));
    EXPECT_TRUE(zel::reports::testing::pdfPages(good).value(0).contains("ООО Ромашка"));
    EXPECT_TRUE(dialogs.requests().isEmpty());

    // The folder "missing" does not exist and saveAsPdf does not make it, so the write fails.
    const QString bad = folder.filePath("missing/list.pdf");
    EXPECT_FALSE(window.saveAsPdf(bad));
    ASSERT_EQ(dialogs.requests().size(), 1);
    EXPECT_EQ(dialogs.requests()[0].kind, zel::ui::DialogKind::Error);
    EXPECT_EQ(dialogs.texts().value(0),
              QStringLiteral("Не удалось сохранить файл \"%1\".").arg(bad));
}

// The save action asks for a file through the dialog service: the chosen name gets the
// ".pdf" it lacks, and a cancelled choice writes nothing.
TEST(ReportPreview, SavingAsPdfAsksForTheFileThroughTheDialogService) {
    zel::ui::ScriptedDialogs dialogs;
    ReportPreviewWindow window(smallList());
    QTemporaryDir folder;
    // The chosen name has no extension, yet the file must appear as list.pdf. The suggested name
    // comes from the first title line.
    dialogs.chooseFileNext(folder.filePath("list"));
    window.saveAsPdfAction()->trigger();

    ASSERT_EQ(dialogs.fileRequests().size(), 1);
    const zel::ui::FileDialogRequest& request = dialogs.fileRequests()[0];
    EXPECT_EQ(request.kind, zel::ui::FileDialogKind::Save);
    EXPECT_EQ(request.caption, "Сохранить в PDF");
    EXPECT_EQ(request.filter, "Документ PDF (*.pdf)");
    EXPECT_EQ(QFileInfo(request.suggestedName).fileName(), "Текущие заказы.pdf");
    EXPECT_TRUE(zel::reports::testing::pdfPages(folder.filePath("list.pdf"))
                    .value(0)
                    .contains("ООО Ромашка"));

    // No choice is queued for this second request, so it ends as a cancelled one: only list.pdf
    // remains and no message is shown.
    window.saveAsPdfAction()->trigger();
    EXPECT_EQ(dialogs.fileRequests().size(), 2);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"list.pdf"});
    EXPECT_TRUE(dialogs.requests().isEmpty());
}

// The next file is suggested in the folder last saved to, and an existing file is replaced
// only when the user says so; the question keeps "Нет" under Enter.
TEST(ReportPreview, ASavedFileIsNeverReplacedWithoutAsking) {
    zel::ui::ScriptedDialogs dialogs;
    ReportPreviewWindow window(smallList());
    QTemporaryDir folder;
    const QString path = folder.filePath("list.pdf");
    dialogs.chooseFileNext(path);
    window.saveAsPdfAction()->trigger();
    ASSERT_TRUE(QFileInfo::exists(path));
    // Shrinking the file to 10 bytes marks it, so its size shows whether a later save replaced it.
    QFile(path).resize(10);

    // "list" becomes list.pdf and meets the existing file, so the question is asked; answering No
    // leaves the 10-byte file as it was.
    dialogs.chooseFileNext(folder.filePath("list"));
    dialogs.answerNext(zel::ui::Answer::No);
    window.saveAsPdfAction()->trigger();
    ASSERT_EQ(dialogs.fileRequests().size(), 2);
    EXPECT_EQ(QFileInfo(dialogs.fileRequests()[1].suggestedName).absolutePath(),
              QFileInfo(folder.path()).absoluteFilePath());
    ASSERT_EQ(dialogs.requests().size(), 1);
    EXPECT_EQ(dialogs.texts()[0],
              QStringLiteral("Файл \"%1\" уже существует. Заменить его?").arg(path));
    EXPECT_EQ(dialogs.requests()[0].defaultAnswer, zel::ui::Answer::No);
    EXPECT_EQ(QFileInfo(path).size(), 10);

    // Answering Yes replaces it with a readable PDF of the list.
    dialogs.chooseFileNext(path);
    dialogs.answerNext(zel::ui::Answer::Yes);
    window.saveAsPdfAction()->trigger();
    EXPECT_TRUE(zel::reports::testing::pdfPages(path).value(0).contains("ООО Ромашка"));
}

TEST(ReportPreview, FileNamesComeFromTheDocumentTheOrderAndTheDay) {
    const QDate day(2026, 12, 13);
    // The number gets "№" only when it is not blank, a blank client is dropped, the number is
    // trimmed, and the day is written year-month-day.
    EXPECT_EQ(estimateFileName("12", "ООО Листок", day), "Смета № 12 ООО Листок 2026-12-13");
    EXPECT_EQ(estimateFileName("", " ", day), "Смета 2026-12-13");
    EXPECT_EQ(processCardsFileName(" 12 "), "Технологическая карта № 12");
    EXPECT_EQ(orderListFileName("Список текущих заказов", day),
              "Список текущих заказов 2026-12-13");

    ReportDocument estimate = smallList();
    // By the time the name reaches the PDF, the slash has become a space and the quotes are gone.
    // With no file name set, the first title line is used, and with no title, the document's name.
    estimate.fileName = estimateFileName("12/1", "ООО \"Листок\"", day);
    EXPECT_EQ(pdfFileName(estimate), "Смета № 12 1 ООО Листок 2026-12-13.pdf");
    EXPECT_EQ(pdfFileName(smallList()), "Текущие заказы.pdf");
    ReportDocument untitled;
    untitled.name = "RepTek";
    EXPECT_EQ(pdfFileName(untitled), "RepTek.pdf");
}

}  // namespace
