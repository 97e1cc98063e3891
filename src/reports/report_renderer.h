#pragma once

#include <QPageLayout>
#include <QSizeF>
#include <QString>
#include <memory>

#include "reports/progress.h"
#include "reports/report_document.h"

class QPagedPaintDevice;
class QPainter;
class QPrinter;

namespace zel::reports {

// Lays a document out on pages and paints it: the body flows from page to page with the
// table headings repeated at the top of each page; every page gets the optional header
// line at the top and the footer (organisation on the left, "Стр. N из M" on the right).
// The body is measured once and cut into pages; each page is then laid out and painted
// from its own share, so that the work grows with the rows and no page holds the rest.
class PagedReport;

class ReportRenderer {
  public:
    // Device pixels per inch of the PDF files and of page counting.
    static constexpr int kResolution = 1200;

    explicit ReportRenderer(ReportDocument document) : document_(std::move(document)) {}

    // The document's own page: A4 in the document's orientation, with the margins.
    QPageLayout pageLayout() const;

    // Number of pages on the document's own page, or on `layout`.
    int pageCount() const { return pageCount(pageLayout()); }
    int pageCount(const QPageLayout& layout) const;

    // Paints every page onto `device` with the device's current page layout. False when
    // the device cannot be painted on (a file that cannot be written, a printer error) or
    // when `progress` stops the work; no page is painted when it stops while the pages
    // are laid out.
    bool paint(QPagedPaintDevice& device, const Progress& progress = {}) const;

    // Gives the printer the document's own page layout (before a preview or a print dialog).
    void preparePrinter(QPrinter& printer) const;
    // Prints on the printer's current page layout.
    bool printTo(QPrinter& printer, const Progress& progress = {}) const;
    // Writes the document as a PDF file on its own page layout.
    bool saveAsPdf(const QString& path) const;

  private:
    ReportDocument document_;
};

// A document laid out once on the pages of a page layout (at the renderer's resolution),
// from which any page is painted alone onto any painter: what the preview shows the
// pages on the screen from, one page at a time.
class PagedReport {
  public:
    // Without pages when `progress` stops the work.
    PagedReport(const ReportDocument& document, const QPageLayout& layout,
                const Progress& progress = {});
    ~PagedReport();
    PagedReport(const PagedReport&) = delete;
    PagedReport& operator=(const PagedReport&) = delete;

    const QPageLayout& layout() const { return layout_; }
    int pageCount() const;
    // The printable area of a page (inside the margins), in pixels of the resolution.
    QSizeF paintSize() const;
    // Paints the page `page` (from 0) with the top left of its printable area at 0, in
    // pixels of the resolution.
    void paintPage(QPainter& painter, int page) const;

  private:
    struct Laid;
    QPageLayout layout_;
    std::unique_ptr<Laid> laid_;
};

}  // namespace zel::reports
