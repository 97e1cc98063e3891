/*
 * Gives a chart the Russian locale and has it localize its axis numbers.
 */
#include "reports/chart_numbers.h"

#include <QChart>
#include <QLocale>

namespace zel::reports {

void writeNumbersInRussian(QChart& chart) {
    chart.setLocale(QLocale(QLocale::Russian, QLocale::Russia));
    chart.setLocalizeNumbers(true);
}

}  // namespace zel::reports
