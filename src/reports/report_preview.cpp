/*
 * Shows a ReportDocument in a maximized preview dialog and prints it or saves it as a PDF file
 * from the dialog's toolbar. ReportPreview::show passes the document to an installed handler, or
 * else runs a ReportPreviewWindow modally. The window copies the document, builds the PageView and
 * the toolbar, and lays the document out into a PagedReport only when the dialog is first shown.
 * Turning the page lays it out again, while printing and saving render through ReportRenderer on
 * their own devices. A long document gets a PrintProgressDialog, and a cancelled or empty layout
 * closes the dialog.
 */
#include "reports/report_preview.h"

#include <malloc.h>
#include <QAction>
#include <QBoxLayout>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressDialog>
#include <QScreen>
#include <QSettings>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStyle>
#include <QTimer>
#include <QToolBar>

#include <utility>

#include "reports/file_names.h"
#include "reports/page_view.h"
#include "reports/report_renderer.h"
#include "ui/dialogs.h"

namespace zel::reports {

namespace {

PreviewHandler& previewHandler() {
    // A function-local static shared by show and setHandler; it starts empty, which means the real
    // preview.
    static PreviewHandler handler;
    return handler;
}

// The folder the last PDF file was saved to.
const QString kPdfFolderSetting = QStringLiteral("reports/pdfFolder");

QString documentTitle(const ReportDocument& document) {
    // The first title line, or the document's name when there are no title lines.
    return document.titleLines.value(0, document.name);
}

// About three pages of a list.
constexpr int kFewPagesOfRows = 80;

// The zoom levels offered, in per cent, and the step of "Zoom in" and "Zoom out".
constexpr int kZoomSteps[] = {12, 25, 50, 75, 100, 125, 150, 200, 400, 800};
// Zoom in multiplies by this and zoom out divides by it, so 100% becomes 125% and then returns to
// 100%.
constexpr double kZoomFactor = 1.25;

// The texts and the pictures of Qt's own print preview, so that its tools read as they
// did there (in Russian through Qt's translations).
QString qtText(const char* text) {
    // Uses the "QPrintPreviewDialog" context so that Qt's own translations of these texts apply.
    return QCoreApplication::translate("QPrintPreviewDialog", text);
}

QIcon previewIcon(const char* name) {
    const QString images = QStringLiteral(":/qt-project.org/dialogs/qprintpreviewdialog/images/");
    QIcon fallback;
    for (const int size : {24, 32}) {
        // The fallback is Qt's built-in preview image at 24 and 32 pixels, e.g. "zoom-in-24.png";
        // an icon from the desktop theme takes precedence.
        fallback.addFile(images + QStringLiteral("%1-%2.png").arg(QLatin1String(name)).arg(size),
                         QSize(size, size));
    }
    return QIcon::fromTheme(QLatin1String(name), fallback);
}

// A dialog that tells when it is first shown: the preview lays its document out then.
class PreviewDialog : public QDialog {
  public:
    using QDialog::QDialog;
    std::function<void()> firstShown;

  protected:
    void showEvent(QShowEvent* event) override {
        QDialog::showEvent(event);
        if (firstShown) {
            // std::exchange empties firstShown before calling it, so the callback runs on the
            // first show only.
            std::exchange(firstShown, {})();
        }
    }
};

}  // namespace

PrintProgressDialog::PrintProgressDialog(QWidget* parent)
    : dialog_(std::make_unique<QProgressDialog>(parent)) {
    dialog_->setWindowTitle(QStringLiteral("Печать"));
    dialog_->setLabelText(QStringLiteral("Подготовка документа к печати..."));
    dialog_->setCancelButtonText(QStringLiteral("Отмена"));
    dialog_->setWindowModality(Qt::WindowModal);
    // A minimum duration of 0 makes the dialog appear at the first step instead of after a delay.
    dialog_->setMinimumDuration(0);
    // Turning off automatic reset and close keeps the dialog as it is when the value reaches the
    // maximum.
    dialog_->setAutoReset(false);
    dialog_->setAutoClose(false);
}

PrintProgressDialog::~PrintProgressDialog() = default;

bool PrintProgressDialog::advance(int done, int total) {
    // Once the user has cancelled, the dialog is not updated again, and every later call returns
    // false.
    if (!dialog_->wasCanceled()) {
        dialog_->setMaximum(total);
        dialog_->setValue(done);
        if (!dialog_->isVisible()) {
            dialog_->show();
        }
        // Lets the "Отмена" click and repaints be handled while the work runs on this thread.
        QCoreApplication::processEvents();
    }
    return !dialog_->wasCanceled();
}

bool showsProgress(const ReportDocument& document) {
    qsizetype rows = 0;
    for (const Table& table : document.tables) {
        rows += table.rowCount();
    }
    // Rows are summed over all tables: tables of 50 and 40 rows give 90, which is above 80, so
    // progress is shown.
    return rows > kFewPagesOfRows;
}

void ReportPreview::show(ReportDocument document, QWidget* parent) {
    {
        // Moving the document into this block means it, and any window, are destroyed before
        // malloc_trim runs.
        const ReportDocument shown = std::move(document);
        if (previewHandler()) {
            previewHandler()(shown);
        } else {
            ReportPreviewWindow window(shown, parent);
            // exec blocks until the user closes the preview.
            window.dialog().exec();
        }
    }
    // A long printout (its rows, their measures) takes many small blocks; once they are
    // freed, the heap gives its free pages back, so that the program shrinks to its size
    // before the printout.
    malloc_trim(0);
}

void ReportPreview::setHandler(PreviewHandler handler) {
    previewHandler() = std::move(handler);
}

ReportPreviewWindow::ReportPreviewWindow(const ReportDocument& document, QWidget* parent,
                                         Progress progress)
    : document_(document),
      progress_(std::move(progress)),
      dialog_(std::make_unique<PreviewDialog>(parent)) {
    dialog_->setObjectName(QStringLiteral("frmPreview"));
    dialog_->setWindowTitle(
        QStringLiteral("Предварительный просмотр: %1").arg(documentTitle(document_)));
    auto* layout = new QVBoxLayout(dialog_.get());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    view_ = new PageView(dialog_.get());
    buildToolBar();
    layout->addWidget(view_);
    // The preview fills the screen; without a window manager that maximizes, the
    // geometry alone does it.
    if (const QScreen* display =
            parent != nullptr ? parent->screen() : QGuiApplication::primaryScreen()) {
        dialog_->setGeometry(display->availableGeometry());
    }
    dialog_->setWindowState(dialog_->windowState() | Qt::WindowMaximized);
    // Layout waits until the dialog is shown; the lambda captures this, and the window owns the
    // dialog.
    static_cast<PreviewDialog*>(dialog_.get())->firstShown = [this] {
        // A fresh renderer supplies the initial layout: A4 in the document's orientation.
        if (!layOut(ReportRenderer(document_).pageLayout())) {
            // Back to the window the printout was asked from, with nothing shown.
            QTimer::singleShot(0, dialog_.get(), &QDialog::reject);
        }
    };
}

ReportPreviewWindow::~ReportPreviewWindow() {
    // The view goes with the dialog; it must not paint from a report already gone.
    view_->setReport(nullptr);
}

void ReportPreviewWindow::buildToolBar() {
    auto* toolBar = new QToolBar(dialog_.get());
    // The toolbar is added before the constructor adds the view, so it sits above the pages.
    static_cast<QBoxLayout*>(dialog_->layout())->addWidget(toolBar);
    QWidget* const owner = dialog_.get();
    // Each action gets a themed icon and a translated text, and is connected with the dialog as
    // context, so the connection ends with the dialog.
    const auto add = [&](const char* text, const char* icon, auto slot) {
        QAction* action = toolBar->addAction(previewIcon(icon), qtText(text));
        QObject::connect(action, &QAction::triggered, owner, slot);
        return action;
    };
    add("Fit width", "zoom-fit-width", [this] { view_->setFit(PageView::Fit::Width); });
    add("Fit page", "zoom-fit-page", [this] { view_->setFit(PageView::Fit::Page); });
    zoom_ = new QComboBox(toolBar);
    zoom_->setEditable(true);
    zoom_->setMinimumContentsLength(7);
    zoom_->setInsertPolicy(QComboBox::NoInsert);
    for (const int percent : kZoomSteps) {
        zoom_->addItem(QStringLiteral("%1%").arg(percent), percent / 100.0);
    }
    QObject::connect(zoom_, &QComboBox::textActivated, owner, [this](const QString& text) {
        bool number = false;
        // Accepts "150%" or "150" as 1.5; text that is not a positive number leaves the zoom
        // unchanged.
        const double percent = QString(text).remove(QLatin1Char('%')).trimmed().toDouble(&number);
        if (number && percent > 0) {
            view_->setZoom(percent / 100);
        }
    });
    toolBar->addWidget(zoom_);
    add("Zoom in", "zoom-in", [this] { view_->setZoom(view_->zoom() * kZoomFactor); });
    add("Zoom out", "zoom-out", [this] { view_->setZoom(view_->zoom() / kZoomFactor); });
    toolBar->addSeparator();
    add("Portrait", "layout-portrait", [this] { turn(QPageLayout::Portrait); });
    add("Landscape", "layout-landscape", [this] { turn(QPageLayout::Landscape); });
    toolBar->addSeparator();
    add("First page", "go-first", [this] { view_->showPage(0); });
    add("Previous page", "go-previous", [this] { view_->showPage(view_->currentPage() - 1); });
    pageNumber_ = new QSpinBox(toolBar);
    // The range stays 0 to 0 until showPageNumber learns the page count.
    pageNumber_->setRange(0, 0);
    // valueChanged fires only when editing ends, not on each keystroke.
    pageNumber_->setKeyboardTracking(false);
    QObject::connect(pageNumber_, &QSpinBox::valueChanged, owner, [this](int page) {
        // The spin box counts pages from 1 and the view from 0; the current page is not shown
        // again.
        if (page - 1 != view_->currentPage()) {
            view_->showPage(page - 1);
        }
    });
    toolBar->addWidget(pageNumber_);
    pageCount_ = new QLabel(toolBar);
    toolBar->addWidget(pageCount_);
    add("Next page", "go-next", [this] { view_->showPage(view_->currentPage() + 1); });
    add("Last page", "go-last", [this] { view_->showPage(view_->pageCount() - 1); });
    toolBar->addSeparator();
    print_ = add("Print", "printer", [this] { print(); });
    toolBar->addSeparator();
    saveAsPdf_ = new QAction(dialog_->style()->standardIcon(QStyle::SP_DialogSaveButton),
                             QStringLiteral("Сохранить в PDF"), dialog_.get());
    saveAsPdf_->setObjectName(QStringLiteral("actSaveAsPdf"));
    QObject::connect(saveAsPdf_, &QAction::triggered, owner, [this] { chooseFileAndSave(); });
    toolBar->addAction(saveAsPdf_);

    QObject::connect(view_, &PageView::zoomChanged, owner, [this](double zoom) { showZoom(zoom); });
    QObject::connect(view_, &PageView::currentPageChanged, owner,
                     [this](int page) { showPageNumber(page); });
}

void ReportPreviewWindow::showZoom(double zoom) {
    // Rounds to a tenth of a per cent: a zoom of 1.953125 shows as "195.3%".
    zoom_->setEditText(QStringLiteral("%1%").arg(qRound(zoom * 1000) / 10.0));
}

void ReportPreviewWindow::showPageNumber(int page) {
    // Blocks signals so that setting the range and value does not trigger showPage again.
    const QSignalBlocker quiet(pageNumber_);
    pageNumber_->setRange(view_->pageCount() > 0 ? 1 : 0, view_->pageCount());
    pageNumber_->setValue(page + 1);
    pageCount_->setText(QStringLiteral(" / %1 ").arg(view_->pageCount()));
}

Progress ReportPreviewWindow::progressFor(std::unique_ptr<PrintProgressDialog>& shown) {
    // A progress given to the constructor always wins; otherwise a short document gets an empty
    // Progress.
    if (progress_ || !showsProgress(document_)) {
        return progress_;
    }
    // The dialog belongs to the caller's `shown`, so the returned callback must not outlive the
    // caller's scope.
    shown = std::make_unique<PrintProgressDialog>(dialog_.get());
    PrintProgressDialog* const dialog = shown.get();
    return [dialog](int done, int total) { return dialog->advance(done, total); };
}

bool ReportPreviewWindow::layOut(const QPageLayout& layout) {
    std::unique_ptr<PrintProgressDialog> shown;
    const Progress progress = progressFor(shown);
    // The view drops the old report, and the old report is freed, before the new one is built, so
    // the view never paints a report being destroyed.
    view_->setReport(nullptr);
    report_.reset();
    auto laid = std::make_unique<PagedReport>(document_, layout, progress);
    // Zero pages means the layout stopped; the old report is already gone, so nothing is shown.
    if (laid->pageCount() == 0) {
        return false;
    }
    report_ = std::move(laid);
    view_->setReport(report_.get());
    return true;
}

void ReportPreviewWindow::turn(QPageLayout::Orientation orientation) {
    // Does nothing before the first layout, or when the orientation already matches.
    if (report_ == nullptr || report_->layout().orientation() == orientation) {
        return;
    }
    QPageLayout layout = report_->layout();
    layout.setOrientation(orientation);
    if (!layOut(layout)) {
        // A failed relayout leaves no report, so the preview closes.
        QTimer::singleShot(0, dialog_.get(), &QDialog::reject);
    }
}

// The pages go to the printer chosen, on the page layout shown.
void ReportPreviewWindow::print() {
    QPrinter printer(QPrinter::HighResolution);
    ReportRenderer(document_).preparePrinter(printer);
    if (report_ != nullptr) {
        // The layout on screen, possibly turned, replaces the default that preparePrinter set.
        printer.setPageLayout(report_->layout());
    }
    QPrintDialog ask(&printer, dialog_.get());
    if (ask.exec() != QDialog::Accepted) {
        return;
    }
    std::unique_ptr<PrintProgressDialog> shown;
    const Progress progress = progressFor(shown);
    bool cancelled = false;
    const bool printed = ReportRenderer(document_).printTo(printer, [&](int done, int total) {
        // Records whether the stop came from the user, so a cancelled print is not reported as an
        // error; with no progress, every step continues.
        cancelled = progress && !progress(done, total);
        return !cancelled;
    });
    if (!printed && !cancelled) {
        ui::Dialogs::showError(dialog_.get(), QStringLiteral("Не удалось напечатать документ."));
    }
}

bool ReportPreviewWindow::saveAsPdf(const QString& path) {
    if (ReportRenderer(document_).saveAsPdf(path)) {
        return true;
    }
    ui::Dialogs::showError(dialog_.get(),
                           QStringLiteral("Не удалось сохранить файл \"%1\".").arg(path));
    return false;
}

// The file is suggested under the document's own name in the folder a PDF file was last
// saved to; an existing file is replaced only when the user says so.
void ReportPreviewWindow::chooseFileAndSave() {
    QSettings settings;
    // The home folder is used until a PDF file has been saved once.
    const QString folder = settings.value(kPdfFolderSetting, QDir::homePath()).toString();
    const QString suggested = QDir(folder).filePath(pdfFileName(document_));
    QString path = ui::Dialogs::saveFileName(dialog_.get(), QStringLiteral("Сохранить в PDF"),
                                             suggested, QStringLiteral("Документ PDF (*.pdf)"));
    if (path.isEmpty()) {
        return;
    }
    // The check ignores case: "report.PDF" is kept, and "report" becomes "report.pdf".
    if (!path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)) {
        path += QStringLiteral(".pdf");
    }
    // The check runs after the suffix is added, so it asks about the file that will actually be
    // written; the default answer is No.
    if (QFileInfo::exists(path) &&
        ui::Dialogs::askYesNoDefaultNo(
            dialog_.get(), QStringLiteral("Файл \"%1\" уже существует. Заменить его?")
                               .arg(QDir::toNativeSeparators(path))) != ui::Answer::Yes) {
        return;
    }
    if (saveAsPdf(path)) {
        // The folder is remembered only after a successful save.
        settings.setValue(kPdfFolderSetting, QFileInfo(path).absolutePath());
    }
}

}  // namespace zel::reports
