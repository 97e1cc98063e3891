#pragma once

class QChart;

namespace zel::reports {

// Axis numbers of a chart written as everywhere else in the program: a comma before the
// kopecks and a space between thousands ("10 000", "13,84"). An axis's label format then
// has to be a real one ("%.0f", "%.2f"): the whole-number formats print nothing.
void writeNumbersInRussian(QChart& chart);

}  // namespace zel::reports
