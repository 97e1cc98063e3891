#pragma once

#include <QObject>
#include <array>

#include "zelvan/result_opener.h"

namespace zelvan {
class TDM;
}

namespace calcui {

class TfrmResult;

// The four result windows, created once, and the choice among them by the current
// order's product family (ZAKAZ.TIPPROD).
class ResultWindows : public QObject {
    Q_OBJECT
  public:
    explicit ResultWindows(zelvan::TDM& dm, QObject* parent = nullptr);
    ~ResultWindows() override;

    // Shows the result window of the current order's family for `request`; nothing for a
    // family outside 0-3 or without an order.
    void show(const zelvan::ResultRequest& request);

    // The window of a family (0-3).
    TfrmResult& window(int family) const { return *windows_.at(family); }

  signals:
    // "Назад" closed a result window.
    void backRequested();

  private:
    zelvan::TDM& dm_;
    std::array<TfrmResult*, 4> windows_;
};

}  // namespace calcui
