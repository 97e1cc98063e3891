#pragma once

#include <QHeaderView>

namespace zel::ui {

// A grid's column titles: a title wider than its column ends in an ellipsis
// ("Контактн…") instead of losing both its ends.
class ElidingHeader : public QHeaderView {
  public:
    explicit ElidingHeader(QWidget* parent = nullptr);

  protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
};

}  // namespace zel::ui
