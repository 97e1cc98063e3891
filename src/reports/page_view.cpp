/*
 * Shows a PagedReport as a vertical stack of sheets on grey inside a scroll area, and each repaint
 * paints only the sheets that reach into the viewport. All geometry follows from zoom_: scale()
 * converts layout pixels to screen pixels, paperSize() and pitch() give a sheet's screen size and
 * its spacing, and the scroll ranges come from those. Zoom and fit changes, and resizes under a
 * fit, note the middle page first, then adjust zoom_ and the ranges, and scroll that page back to
 * the top. Scrolling emits currentPageChanged whenever the middle page changes.
 */
#include "reports/page_view.h"

#include <QPainter>
#include <QScrollBar>
#include <algorithm>
#include <cmath>

#include "reports/report_renderer.h"

namespace zel::reports {

namespace {

// Screen pixels of grey around and between the pages.
constexpr int kGap = 12;
const QColor kBackground(0x80, 0x80, 0x80);

}  // namespace

PageView::PageView(QWidget* parent) : QAbstractScrollArea(parent) {
    viewport()->setAutoFillBackground(false);
    // paintEvent fills the whole viewport with grey first, so the widget is marked opaque and Qt
    // skips erasing it.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    verticalScrollBar()->setSingleStep(20);
    horizontalScrollBar()->setSingleStep(20);
}

void PageView::setReport(const PagedReport* report) {
    report_ = report;
    shownPage_ = -1;
    // applyFit must run before updateScrollBars, because the ranges depend on the zoom it may
    // change.
    applyFit();
    updateScrollBars();
    verticalScrollBar()->setValue(0);
    viewport()->update();
    emit currentPageChanged(currentPage());
}

int PageView::pageCount() const {
    return report_ != nullptr ? report_->pageCount() : 0;
}

void PageView::setZoom(double zoom) {
    fit_ = Fit::None;
    // The middle page is taken before zoom_ changes, because currentPage divides by a pitch that
    // depends on the zoom.
    const int page = currentPage();
    zoom_ = std::clamp(zoom, 0.05, 8.0);
    updateScrollBars();
    showPage(page);
    viewport()->update();
    emit zoomChanged(zoom_);
}

void PageView::setFit(Fit fit) {
    const int page = currentPage();
    fit_ = fit;
    applyFit();
    updateScrollBars();
    showPage(page);
    viewport()->update();
}

double PageView::scale() const {
    // Zoom times the screen's dpi over the layout's resolution, so zoom 1 shows the paper at its
    // physical size; the horizontal dpi is used for both axes.
    return zoom_ * logicalDpiX() / ReportRenderer::kResolution;
}

QSizeF PageView::paperSize() const {
    if (report_ == nullptr) {
        return {};
    }
    return QSizeF(report_->layout().fullRectPixels(ReportRenderer::kResolution).size()) * scale();
}

double PageView::pitch() const {
    return paperSize().height() + kGap;
}

void PageView::applyFit() {
    if (report_ == nullptr || fit_ == Fit::None) {
        return;
    }
    const QSizeF paper = report_->layout().fullRectPixels(ReportRenderer::kResolution).size();
    const double perZoom = static_cast<double>(logicalDpiX()) / ReportRenderer::kResolution;
    // Each ratio is the room inside the gaps over the sheet's screen size at zoom 1. Example: a
    // viewport 824 wide and a sheet 400 wide at zoom 1 give (824 - 24) / 400 = 2. Page takes the
    // smaller ratio so the whole sheet shows.
    const double byWidth = (viewport()->width() - 2 * kGap) / (paper.width() * perZoom);
    const double byHeight = (viewport()->height() - 2 * kGap) / (paper.height() * perZoom);
    const double fitted = fit_ == Fit::Width ? byWidth : std::min(byWidth, byHeight);
    // A non-positive ratio, from a viewport no larger than the gaps, keeps the old zoom.
    // Differences below 1e-6 are ignored, so they emit no zoomChanged.
    if (fitted > 0 && std::abs(fitted - zoom_) > 1e-6) {
        zoom_ = fitted;
        emit zoomChanged(zoom_);
    }
}

int PageView::currentPage() const {
    if (pageCount() == 0) {
        return -1;
    }
    // The viewport's middle line in content coordinates, divided by the pitch, gives the page
    // under it. Example: pitch 500, scroll 900 and a viewport 400 high put the middle at 1100,
    // which is page 2.
    const double middle = verticalScrollBar()->value() + viewport()->height() / 2.0;
    return std::clamp(static_cast<int>(middle / pitch()), 0, pageCount() - 1);
}

void PageView::showPage(int page) {
    if (pageCount() == 0) {
        return;
    }
    page = std::clamp(page, 0, pageCount() - 1);
    // Scrolling to page × pitch puts that sheet's top one gap below the viewport's top edge.
    verticalScrollBar()->setValue(static_cast<int>(std::lround(page * pitch())));
    viewport()->update();
}

void PageView::updateScrollBars() {
    const QSizeF paper = paperSize();
    const int width = static_cast<int>(std::ceil(paper.width())) + 2 * kGap;
    // The content is n sheets with n + 1 gaps. A range stops at 0 when everything already fits.
    const int height = static_cast<int>(std::ceil(pitch() * pageCount())) + kGap;
    horizontalScrollBar()->setRange(0, std::max(0, width - viewport()->width()));
    horizontalScrollBar()->setPageStep(viewport()->width());
    verticalScrollBar()->setRange(0, std::max(0, height - viewport()->height()));
    verticalScrollBar()->setPageStep(viewport()->height());
}

void PageView::paintEvent(QPaintEvent*) {
    QPainter painter(viewport());
    painter.fillRect(viewport()->rect(), kBackground);
    if (pageCount() == 0) {
        return;
    }
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const QSizeF paper = paperSize();
    // Sheets narrower than the viewport are centred; wider ones start one gap from the left and
    // scroll horizontally.
    const double left = std::max<double>(kGap, (viewport()->width() - paper.width()) / 2) -
                        horizontalScrollBar()->value();
    const double top = kGap - verticalScrollBar()->value();
    // Skips the sheets already scrolled past above the viewport; the loop below stops at the first
    // sheet starting under it.
    const int first = std::max(0, static_cast<int>((-top) / pitch()));
    const QPointF margin =
        QPointF(report_->layout().paintRectPixels(ReportRenderer::kResolution).topLeft()) * scale();
    for (int page = first; page < pageCount(); ++page) {
        const QRectF sheet(QPointF(left, top + page * pitch()), paper);
        if (sheet.top() > viewport()->height()) {
            break;
        }
        // A dark-grey copy offset 2 pixels under the white sheet draws its shadow.
        painter.fillRect(sheet.translated(2, 2), Qt::darkGray);
        painter.fillRect(sheet, Qt::white);
        painter.save();
        painter.translate(sheet.topLeft() + margin);
        painter.scale(scale(), scale());
        // The clip is set after scaling, so it is in layout pixels and keeps painting within
        // paintSize.
        painter.setClipRect(QRectF(QPointF(0, 0), report_->paintSize()));
        report_->paintPage(painter, page);
        painter.restore();
    }
}

void PageView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    const int page = currentPage();
    applyFit();
    updateScrollBars();
    // Without a fit the scroll position stays as it is. With a fit the zoom may have changed, so
    // the middle page is brought back.
    if (fit_ != Fit::None) {
        showPage(page);
    }
}

void PageView::scrollContentsBy(int, int) {
    viewport()->update();
    const int page = currentPage();
    // shownPage_ holds the last page announced, so the signal fires only when scrolling reaches
    // another page.
    if (page != shownPage_) {
        shownPage_ = page;
        emit currentPageChanged(page);
    }
}

}  // namespace zel::reports
