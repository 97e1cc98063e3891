/*
 * Owns one result window per product family, created at construction and deleted here, indexed by
 * the family value. It forwards each window's back request as its own and opens the window
 * matching the current order. An order with an invalid code or without a family opens nothing.
 */
#include "calcui/result_windows.h"

#include "calcui/family.h"
#include "calcui/result_window.h"
#include "zelvan/dialog_cycle.h"

namespace calcui {

ResultWindows::ResultWindows(zelvan::TDM& dm, QObject* parent)
    : QObject(parent),
      dm_(dm),
      windows_{new TfrmJorn(dm), new TfrmList(dm), new TfrmEtik(dm), new TfrmKorob(dm)} {
    for (TfrmResult* window : windows_) {
        connect(window, &TfrmResult::backRequested, this, &ResultWindows::backRequested);
    }
}

ResultWindows::~ResultWindows() {
    for (TfrmResult* window : windows_) {
        delete window;
    }
}

void ResultWindows::show(const zelvan::ResultRequest& request) {
    if (!zelvan::currentOrderKod(dm_).isValid()) {
        return;
    }
    if (const auto family = familyOfOrder(dm_)) {
        windows_.at(static_cast<std::size_t>(*family))->open(request);
    }
}

}  // namespace calcui
