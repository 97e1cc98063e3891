#include "reports/report_preview.h"

#include <malloc.h>
#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPrinter>
#include <QProgressDialog>
#include <QScreen>
#include <QSettings>
#include <QStyle>
#include <QTimer>
#include <QToolBar>

#include "reports/file_names.h"
#include "reports/report_renderer.h"
#include "ui/dialogs.h"

namespace zel::reports {

namespace {

PreviewHandler& previewHandler() {
    static PreviewHandler handler;
    return handler;
}

// The folder the last PDF file was saved to.
const QString kPdfFolderSetting = QStringLiteral("reports/pdfFolder");

QString documentTitle(const ReportDocument& document) {
    return document.titleLines.value(0, document.name);
}

// About three pages of a list.
constexpr int kFewPagesOfRows = 80;

}  // namespace

PrintProgressDialog::PrintProgressDialog(QWidget* parent)
    : dialog_(std::make_unique<QProgressDialog>(parent)) {
    dialog_->setWindowTitle(QStringLiteral("Печать"));
    dialog_->setLabelText(QStringLiteral("Подготовка документа к печати..."));
    dialog_->setCancelButtonText(QStringLiteral("Отмена"));
    dialog_->setWindowModality(Qt::WindowModal);
    dialog_->setMinimumDuration(0);
    dialog_->setAutoReset(false);
    dialog_->setAutoClose(false);
}

PrintProgressDialog::~PrintProgressDialog() = default;

bool PrintProgressDialog::advance(int done, int total) {
    if (!dialog_->wasCanceled()) {
        dialog_->setMaximum(total);
        dialog_->setValue(done);
        if (!dialog_->isVisible()) {
            dialog_->show();
        }
        QCoreApplication::processEvents();
    }
    return !dialog_->wasCanceled();
}

bool showsProgress(const ReportDocument& document) {
    qsizetype rows = 0;
    for (const Table& table : document.tables) {
        rows += table.rows.size();
    }
    return rows > kFewPagesOfRows;
}

void ReportPreview::show(const ReportDocument& document, QWidget* parent) {
    if (previewHandler()) {
        previewHandler()(document);
    } else {
        ReportPreviewWindow window(document, parent);
        window.dialog().exec();
    }
    // The pages of a long preview take many small blocks; once they are freed, the heap
    // gives its free pages back, so that the program shrinks to its size before the
    // printout.
    malloc_trim(0);
}

void ReportPreview::setHandler(PreviewHandler handler) {
    previewHandler() = std::move(handler);
}

ReportPreviewWindow::ReportPreviewWindow(const ReportDocument& document, QWidget* parent,
                                         Progress progress)
    : document_(document),
      progress_(std::move(progress)),
      printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)) {
    ReportRenderer(document_).preparePrinter(*printer_);
    dialog_ = std::make_unique<QPrintPreviewDialog>(printer_.get(), parent);
    dialog_->setWindowTitle(
        QStringLiteral("Предварительный просмотр: %1").arg(documentTitle(document_)));
    // The preview fills the screen; without a window manager that maximizes, the
    // geometry alone does it.
    if (const QScreen* display =
            parent != nullptr ? parent->screen() : QGuiApplication::primaryScreen()) {
        dialog_->setGeometry(display->availableGeometry());
    }
    dialog_->setWindowState(dialog_->windowState() | Qt::WindowMaximized);
    QObject::connect(dialog_.get(), &QPrintPreviewDialog::paintRequested, dialog_.get(),
                     [this](QPrinter* target) { paintPages(*target); });

    saveAsPdf_ = new QAction(dialog_->style()->standardIcon(QStyle::SP_DialogSaveButton),
                             QStringLiteral("Сохранить в PDF"), dialog_.get());
    saveAsPdf_->setObjectName(QStringLiteral("actSaveAsPdf"));
    QObject::connect(saveAsPdf_, &QAction::triggered, dialog_.get(),
                     [this] { chooseFileAndSave(); });
    if (auto* toolBar = dialog_->findChild<QToolBar*>()) {
        toolBar->addSeparator();
        toolBar->addAction(saveAsPdf_);
    }
}

ReportPreviewWindow::~ReportPreviewWindow() = default;

void ReportPreviewWindow::paintPages(QPrinter& target) {
    std::unique_ptr<PrintProgressDialog> shown;
    Progress progress = progress_;
    if (!progress && showsProgress(document_)) {
        shown = std::make_unique<PrintProgressDialog>(dialog_.get());
        progress = [&shown](int done, int total) { return shown->advance(done, total); };
    }
    bool cancelled = false;
    const bool painted = ReportRenderer(document_).printTo(target, [&](int done, int total) {
        cancelled = progress && !progress(done, total);
        return !cancelled;
    });
    if (cancelled) {
        // Back to the window the printout was asked from, with nothing printed.
        QTimer::singleShot(0, dialog_.get(), &QDialog::reject);
    } else if (!painted) {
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
    const QString folder = settings.value(kPdfFolderSetting, QDir::homePath()).toString();
    const QString suggested = QDir(folder).filePath(pdfFileName(document_));
    QString path = ui::Dialogs::saveFileName(dialog_.get(), QStringLiteral("Сохранить в PDF"),
                                             suggested, QStringLiteral("Документ PDF (*.pdf)"));
    if (path.isEmpty()) {
        return;
    }
    if (!path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)) {
        path += QStringLiteral(".pdf");
    }
    if (QFileInfo::exists(path) &&
        ui::Dialogs::askYesNoDefaultNo(
            dialog_.get(), QStringLiteral("Файл \"%1\" уже существует. Заменить его?")
                               .arg(QDir::toNativeSeparators(path))) != ui::Answer::Yes) {
        return;
    }
    if (saveAsPdf(path)) {
        settings.setValue(kPdfFolderSetting, QFileInfo(path).absolutePath());
    }
}

}  // namespace zel::reports
