#pragma once

#include <QString>
#include <vector>

#include "costing/best_press.h"
#include "costing/family.h"
#include "costing/order.h"
#include "costing/print_part.h"

namespace zelvan {
class TDM;
}

// "Подобрать": the cheapest way to print the current print part (DSetZakPrint) of the
// current order, and its writing into the part.
namespace costwin {

// What the search was run on and what it found.
struct PressSearch {
    std::vector<costing::Press> presses;
    std::vector<costing::Format> pressFormats;
    std::vector<costing::Format> parentFormats;
    costing::ProductFamily family = costing::ProductFamily::Sheet;
    costing::OrderHeader order;
    costing::Settings settings;
    costing::PrintPart part;     // the part as it was read, nothing calculated
    costing::PrintPart current;  // the part as it stands, calculated
    double currentCost = 0;      // what the part as it stands adds to the printing cost
    std::vector<costing::PressOption> options;  // cheapest first

    costing::PressCatalogue catalogue() const { return {presses, pressFormats, parentFormats}; }
    // The part calculated as `option` prints it.
    costing::PrintPart printedBy(const costing::PressOption& option) const;
    // How the option reads in the list: press, mode ("—" without one), parent and press
    // format names.
    QString pressName(const costing::PressOption& option) const;
    QString modeName(const costing::PressOption& option) const;
    QString parentFormatName(const costing::PressOption& option) const;
    QString pressFormatName(const costing::PressOption& option) const;
};

// Reads the printing presses with their modes and bands, the standard formats, the order,
// the general settings and the current print part, and ranks every way to print the part.
// Nothing is written.
PressSearch searchCheapestPress(zelvan::TDM& dm);

// "Применить": the option's press and mode are written as the press choice writes them
// (the machine's norms copied), then its formats, the press's make-ready sheets and
// overhead rate, and the part calculated with them; the print part is stored.
void applyPressOption(zelvan::TDM& dm, const PressSearch& search,
                      const costing::PressOption& option);

}  // namespace costwin
