#include "reports/report_renderer.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QFontMetricsF>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QTextDocument>
#include <optional>

#include "reports/pagination.h"
#include "reports/text_document.h"

namespace zel::reports {

namespace {

constexpr double kFurniturePoints = 7.5;
const QMarginsF kMarginsMm(12, 10, 10, 8);

// The body of one device: cut into pages of the area that the header and the footer
// leave free, and the bands of the two.
struct Pages {
    std::optional<PagedBody> text;
    QRectF header;
    QRectF body;
    QRectF footer;
    int count = 0;
};

bool hasFooter(const PageFurniture& page) {
    return page.pageNumbers || !page.organisation.isEmpty();
}

// Without the text when `progress` stops.
Pages layOut(const ReportDocument& document, QPagedPaintDevice& device,
             const Progress& progress = {}) {
    Pages pages;
    const QFontMetricsF metrics(reportFont(kFurniturePoints), &device);
    const double band = metrics.height() * 2;
    const double headerBand = document.page.header.isEmpty() ? 0 : band;
    const double footerBand = hasFooter(document.page) ? band : 0;
    const double width = device.width();
    const double height = device.height();
    pages.header = QRectF(0, 0, width, headerBand);
    pages.body = QRectF(0, headerBand, width, height - headerBand - footerBand);
    pages.footer = QRectF(0, height - footerBand, width, footerBand);
    pages.text = paginate(document, device, pages.body.size(), progress);
    pages.count = pages.text ? pages.text->pageCount() : 0;
    return pages;
}

// The font of the furniture in pixels of `device`, so that it comes out the same on a
// painter of another device (the screen of the preview) scaled to it.
QFont furnitureFont(const QPaintDevice& device) {
    QFont font = reportFont(kFurniturePoints);
    font.setPixelSize(qRound(kFurniturePoints * device.logicalDpiY() / 72.0));
    return font;
}

void paintFurniture(QPainter& painter, const QPaintDevice& device, const Pages& pages,
                    const PageFurniture& furniture, int page) {
    painter.save();
    painter.setFont(furnitureFont(device));
    painter.setPen(QPen(Qt::black, 0));
    if (!furniture.header.isEmpty()) {
        painter.drawText(pages.header, Qt::AlignLeft | Qt::AlignTop, furniture.header);
        painter.drawLine(pages.header.bottomLeft() - QPointF(0, pages.header.height() / 4),
                         pages.header.bottomRight() - QPointF(0, pages.header.height() / 4));
    }
    if (hasFooter(furniture)) {
        const double rule = pages.footer.top() + pages.footer.height() / 4;
        painter.drawLine(QPointF(pages.footer.left(), rule), QPointF(pages.footer.right(), rule));
        const QRectF text = pages.footer.adjusted(0, pages.footer.height() / 4, 0, 0);
        painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter, furniture.organisation);
        if (furniture.pageNumbers) {
            painter.drawText(text, Qt::AlignRight | Qt::AlignVCenter,
                             pageNumberText(page + 1, pages.count));
        }
    }
    painter.restore();
}

// Paints the body of one page: a page of rows row by row, any other page from its share
// laid out alone.
void paintBody(QPainter& painter, QPaintDevice& device, const Pages& pages, int page) {
    painter.save();
    const QRectF area(QPointF(0, 0), pages.body.size());
    painter.translate(pages.body.topLeft());
    painter.setClipRect(area);
    if (pages.text->holdsRowsOnly(page)) {
        pages.text->paintRows(painter, page);
    } else {
        const TextBody share =
            buildTextDocument(pages.text->page(page), device, pages.body.width());
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = area;
        context.palette.setColor(QPalette::Text, Qt::black);
        share.text->documentLayout()->draw(&painter, context);
    }
    painter.restore();
}

}  // namespace

QPageLayout ReportRenderer::pageLayout() const {
    return QPageLayout(QPageSize(QPageSize::A4), document_.orientation, kMarginsMm,
                       QPageLayout::Millimeter);
}

// The device a PagedReport is laid out against: a PDF file in memory that is never
// painted on.
struct PagedReport::Laid {
    ReportDocument document;
    QBuffer sink;
    QPdfWriter device{&sink};
    Pages pages;
};

PagedReport::PagedReport(const ReportDocument& document, const QPageLayout& layout,
                         const Progress& progress)
    : layout_(layout), laid_(std::make_unique<Laid>()) {
    laid_->document = document;
    laid_->sink.open(QIODevice::WriteOnly);
    laid_->device.setResolution(ReportRenderer::kResolution);
    laid_->device.setPageLayout(layout);
    laid_->pages = layOut(laid_->document, laid_->device, progress);
}

PagedReport::~PagedReport() = default;

int PagedReport::pageCount() const {
    return laid_->pages.count;
}

QSizeF PagedReport::paintSize() const {
    return QSizeF(laid_->device.width(), laid_->device.height());
}

void PagedReport::paintPage(QPainter& painter, int page) const {
    if (page < 0 || page >= laid_->pages.count) {
        return;
    }
    paintBody(painter, laid_->device, laid_->pages, page);
    paintFurniture(painter, laid_->device, laid_->pages, laid_->document.page, page);
}

int ReportRenderer::pageCount(const QPageLayout& layout) const {
    QBuffer sink;
    sink.open(QIODevice::WriteOnly);
    QPdfWriter measure(&sink);
    measure.setResolution(kResolution);
    measure.setPageLayout(layout);
    return layOut(document_, measure).count;
}

bool ReportRenderer::paint(QPagedPaintDevice& device, const Progress& progress) const {
    // Half the steps lay the pages out, the other half paint them.
    constexpr int kSteps = 1000;
    const auto told = [&progress](double share) {
        return !progress || progress(static_cast<int>(share * kSteps), kSteps);
    };
    const Pages pages = layOut(document_, device, [&told](int done, int total) {
        return told(total > 0 ? 0.5 * done / total : 0.5);
    });
    if (!pages.text) {
        return false;
    }
    QPainter painter;
    if (!painter.begin(&device)) {
        return false;
    }
    for (int page = 0; page < pages.count; ++page) {
        if (page > 0 && !device.newPage()) {
            return false;
        }
        paintBody(painter, device, pages, page);
        paintFurniture(painter, device, pages, document_.page, page);
        if (!told(0.5 + 0.5 * (page + 1) / pages.count)) {
            painter.end();
            return false;
        }
    }
    return painter.end();
}

void ReportRenderer::preparePrinter(QPrinter& printer) const {
    printer.setPageLayout(pageLayout());
    printer.setDocName(document_.titleLines.value(0, document_.name));
}

bool ReportRenderer::printTo(QPrinter& printer, const Progress& progress) const {
    // A job stopped while its pages are painted is withdrawn, so that the pages painted so
    // far are not printed. Stopped while the pages are still being laid out, nothing has
    // been sent to the printer: there is no job to withdraw, and aborting the preview's
    // printer then destroys a painter it never began.
    return paint(printer, [&](int done, int total) {
        if (!progress || progress(done, total)) {
            return true;
        }
        if (printer.printerState() == QPrinter::Active) {
            printer.abort();
        }
        return false;
    });
}

bool ReportRenderer::saveAsPdf(const QString& path) const {
    QPdfWriter writer(path);
    writer.setResolution(kResolution);
    writer.setPageLayout(pageLayout());
    writer.setTitle(document_.titleLines.value(0, document_.name));
    writer.setCreator(QStringLiteral("Zelvan 6.1"));
    return paint(writer);
}

}  // namespace zel::reports
