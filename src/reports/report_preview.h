#pragma once

#include <QDialog>
#include <QPageLayout>
#include <functional>
#include <memory>

#include "reports/progress.h"
#include "reports/report_document.h"

class QAction;
class QComboBox;
class QLabel;
class QProgressDialog;
class QSpinBox;
class QWidget;

namespace zel::reports {

class PageView;
class PagedReport;

using PreviewHandler = std::function<void(const ReportDocument&)>;

// Every printout is shown through here: the print preview, from which the user zooms,
// prints or saves a PDF file. Tests install a handler (see ScriptedPreview) so that no
// real preview window opens.
class ReportPreview {
  public:
    // Shows the preview and returns when the user closes it, the document let go.
    static void show(ReportDocument document, QWidget* parent);
    // An empty handler restores the real preview.
    static void setHandler(PreviewHandler handler);
};

inline void showPreview(ReportDocument document, QWidget* parent) {
    ReportPreview::show(std::move(document), parent);
}

// The progress of a long printout in a window-modal dialog with "Отмена": each step
// keeps the program answering; once "Отмена" is pressed the next step stops the work.
class PrintProgressDialog {
  public:
    explicit PrintProgressDialog(QWidget* parent);
    ~PrintProgressDialog();
    PrintProgressDialog(const PrintProgressDialog&) = delete;
    PrintProgressDialog& operator=(const PrintProgressDialog&) = delete;

    // Shows the dialog at `done` of `total`; false once the user has cancelled.
    bool advance(int done, int total);
    QProgressDialog& dialog() { return *dialog_; }

  private:
    std::unique_ptr<QProgressDialog> dialog_;
};

// Whether a printout is long enough (more than a few pages of rows) to show its progress.
bool showsProgress(const ReportDocument& document);

// The real preview window: the document laid out once on its own page layout and shown
// a page at a time (PageView), with the tools of Qt's print preview (fit to width or
// page, zoom, orientation, page navigation, "Печать") and "Сохранить в PDF". No page is
// kept: the pages in sight are painted from the laid-out document, so that a long
// printout costs its document and its measures, and they go when the window goes. The
// document is laid out when the window is first shown; a long printout under a
// PrintProgressDialog (or under `progress` when one is given: what tests drive), and
// cancelling it closes the preview with nothing shown or printed.
class ReportPreviewWindow {
  public:
    ReportPreviewWindow(const ReportDocument& document, QWidget* parent = nullptr,
                        Progress progress = {});
    ~ReportPreviewWindow();
    ReportPreviewWindow(const ReportPreviewWindow&) = delete;
    ReportPreviewWindow& operator=(const ReportPreviewWindow&) = delete;

    QDialog& dialog() { return *dialog_; }
    PageView& pages() { return *view_; }
    QAction* saveAsPdfAction() const { return saveAsPdf_; }
    QAction* printAction() const { return print_; }
    // Writes the PDF file; a failure is reported in the standard error box.
    bool saveAsPdf(const QString& path);

  private:
    void buildToolBar();
    // Lays the document out on `layout`; false when it was cancelled.
    bool layOut(const QPageLayout& layout);
    Progress progressFor(std::unique_ptr<PrintProgressDialog>& shown);
    void turn(QPageLayout::Orientation orientation);
    void print();
    void chooseFileAndSave();
    void showZoom(double zoom);
    void showPageNumber(int page);

    ReportDocument document_;
    Progress progress_;
    std::unique_ptr<PagedReport> report_;
    std::unique_ptr<QDialog> dialog_;
    PageView* view_ = nullptr;
    QComboBox* zoom_ = nullptr;
    QSpinBox* pageNumber_ = nullptr;
    QLabel* pageCount_ = nullptr;
    QAction* print_ = nullptr;
    QAction* saveAsPdf_ = nullptr;
};

}  // namespace zel::reports
