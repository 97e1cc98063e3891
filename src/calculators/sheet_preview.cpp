/*
 * Draws a sheet plan, kept in millimetres, scaled into the widget. setPlan stores the plan and
 * asks for a repaint. paintEvent then calls drawnPlan, which fits the plan to the widget's current
 * size inside a one-pixel border. It paints the parent sheet, then the press sheets, then the
 * products, so each layer lies over the one before it.
 */
#include "calculators/sheet_preview.h"

#include <QPainter>

namespace costwin {

namespace {

// Smallest width and height of the widget in pixels, so that even a shrunken window leaves the
// sheet a visible size.
constexpr int kSmallestSide = 250;

QRectF toRect(const SheetRect& rect) {
    return {rect.x, rect.y, rect.width, rect.height};
}

}  // namespace

SheetPreview::SheetPreview(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("pnlPreview"));
    setMinimumSize(kSmallestSide, kSmallestSide);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

// Only stores the plan; update() schedules a paint event instead of painting at once.
void SheetPreview::setPlan(SheetPlan plan) {
    plan_ = std::move(plan);
    update();
}

// Recomputed from the widget's size on every call. For a 300×250 widget the box is 298×248, and
// the shift by one puts every rectangle between 1 and 299 across and 1 and 249 down.
SheetPlan SheetPreview::drawnPlan() const {
    // One pixel is kept free all round so that the outlines stay inside.
    const SheetPlan fitted = fitInto(plan_, width() - 2, height() - 2);
    const auto shifted = [](SheetRect rect) {
        rect.x += 1;
        rect.y += 1;
        return rect;
    };
    SheetPlan drawn;
    drawn.parentSheet = shifted(fitted.parentSheet);
    for (const SheetRect& sheet : fitted.pressSheets) {
        drawn.pressSheets.push_back(shifted(sheet));
    }
    for (const SheetRect& product : fitted.products) {
        drawn.products.push_back(shifted(product));
    }
    return drawn;
}

void SheetPreview::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().base());
    // Without a parent sheet only the background is painted.
    if (!(plan_.parentSheet.width > 0)) {
        return;
    }
    const SheetPlan drawn = drawnPlan();
    painter.setClipRect(rect());
    QPen outline(Qt::black);
    // A cosmetic pen stays one device pixel wide whatever the painter's transform is.
    outline.setCosmetic(true);
    painter.setPen(outline);
    painter.setBrush(QColor(0xf4, 0xf0, 0xd8));
    painter.drawRect(toRect(drawn.parentSheet));
    painter.setBrush(QColor(0xcf, 0xe3, 0xf5));
    for (const SheetRect& sheet : drawn.pressSheets) {
        painter.drawRect(toRect(sheet));
    }
    // In Qt a pen of width 0 is cosmetic, so product outlines are one pixel wide as well.
    painter.setPen(QPen(QColor(0x8a, 0x3b, 0x2e), 0));
    painter.setBrush(QColor(0xf5, 0xc9, 0xc0));
    for (const SheetRect& product : drawn.products) {
        painter.drawRect(toRect(product));
    }
}

}  // namespace costwin
