/*
 * Turns report documents and windows into picture files for the screenshot tools.
 * savePreviewPicture also writes the PDF, then shows a preview dialog and hands it to savePicture,
 * which grabs it once pending events have been handled.
 */
#include "picture_files.h"

#include <QApplication>
#include <QWidget>
#include <cstdio>

#include "reports/page_view.h"
#include "reports/report_preview.h"
#include "reports/report_renderer.h"

namespace screenshots {

void savePicture(QWidget& window, const QString& file) {
    // Handles pending show, resize and paint events first, so the grab captures the finished
    // layout rather than a half-drawn window.
    QApplication::processEvents();
    window.grab().save(file);
    std::printf("%s\n", qPrintable(file));
}

void savePreviewPicture(const zel::reports::ReportDocument& document, const QString& file,
                        QSize size) {
    zel::reports::ReportRenderer(document).saveAsPdf(
        QString(file).replace(QStringLiteral(".png"), QStringLiteral(".pdf")));
    zel::reports::ReportPreviewWindow preview(document);
    preview.dialog().resize(size);
    preview.dialog().show();
    // Lets the shown dialog take its size before the width fit is set, since that fit depends on
    // the view's width.
    QApplication::processEvents();
    preview.pages().setFit(zel::reports::PageView::Fit::Width);
    savePicture(preview.dialog(), file);
    preview.dialog().hide();
}

}  // namespace screenshots
