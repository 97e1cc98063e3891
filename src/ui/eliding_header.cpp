/*
 * Draws each horizontal header section as the style does, but with its title first shortened to
 * fit the section, ending in an ellipsis.
 */
#include "ui/eliding_header.h"

#include <QPainter>
#include <QStyleOptionHeader>

namespace zel::ui {

ElidingHeader::ElidingHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {}

void ElidingHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const {
    QStyleOptionHeader option;
    initStyleOption(&option);
    initStyleOptionForIndex(&option, logicalIndex);
    option.rect = rect;
    // The style's margin lies on both sides of the text, so the text gets the section width less
    // twice that margin.
    const int margins = 2 * style()->pixelMetric(QStyle::PM_HeaderMargin, &option, this);
    option.text =
        option.fontMetrics.elidedText(option.text, Qt::ElideRight, rect.width() - margins);
    painter->save();
    style()->drawControl(QStyle::CE_Header, &option, painter, this);
    painter->restore();
}

}  // namespace zel::ui
