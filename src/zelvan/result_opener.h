#pragma once

#include <QWidget>
#include <functional>

namespace zelvan {

// The windows a calculated order is looked at from, in its family's result window.
enum class ResultOpener { MainWindow, Archive, Queries };

// A request to show the result window of the current order (DSetZakaz), with its print
// parts, works and the general settings open. `window` is the opener's window: disabled
// while the result window shows and enabled again when it closes. `afterClose` runs once
// the order is saved and committed, before the opener is enabled: the opener puts its
// lists back as they were.
struct ResultRequest {
    ResultOpener opener = ResultOpener::MainWindow;
    QWidget* window = nullptr;
    std::function<void()> afterClose{};
};

using ShowResult = std::function<void(const ResultRequest& request)>;

}  // namespace zelvan
