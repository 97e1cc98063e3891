#pragma once

#include <QAbstractScrollArea>

namespace zel::reports {

class PagedReport;

// The pages of a laid-out printout one under another on grey, as paper: only the pages
// in sight are painted, each straight from the laid-out document whenever it is shown,
// so that no page is kept. Zoomed by a factor of the paper's real size on the screen,
// or fitted to the width or to a whole page of the view.
class PageView : public QAbstractScrollArea {
    Q_OBJECT
  public:
    enum class Fit { None, Width, Page };

    explicit PageView(QWidget* parent = nullptr);

    // The pages shown; none while `report` is null. The view does not own it.
    void setReport(const PagedReport* report);
    int pageCount() const;

    // 1 shows the paper at its real size.
    double zoom() const { return zoom_; }
    void setZoom(double zoom);
    Fit fit() const { return fit_; }
    void setFit(Fit fit);

    // The page (from 0) in the middle of the view.
    int currentPage() const;
    void showPage(int page);

  signals:
    void zoomChanged(double zoom);
    void currentPageChanged(int page);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

  private:
    // Screen pixels per pixel of the laid-out pages.
    double scale() const;
    QSizeF paperSize() const;  // of a page on the screen
    double pitch() const;      // from the top of a page to the top of the next
    void applyFit();
    void updateScrollBars();

    const PagedReport* report_ = nullptr;
    double zoom_ = 1;
    Fit fit_ = Fit::Width;
    int shownPage_ = -1;
};

}  // namespace zel::reports
