#pragma once

#include <QString>

#include "costing/print_part.h"

namespace zel {
class Dataset;
}

namespace costwin {

// Parent sheets to take from stock for a need counted in fractions (BigListCalc, which
// counts the make-ready share of one press sheet): the whole sheets that cover it.
double wholeSheets(double sheets);

// Says in Russian which value of the print part its column cannot hold (a count beyond
// a small or whole number column, a figure the arithmetic could not hold); empty when all
// of them fit.
QString overflowMessage(const costing::PrintPart& part);

// Writes a calculated print part into the row only when every value fits its column;
// otherwise throws the overflow message and the row keeps what it held.
void writeFittingPrintPart(zel::Dataset& row, const costing::PrintPart& part);

}  // namespace costwin
