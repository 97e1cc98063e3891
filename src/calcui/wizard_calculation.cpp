/*
 * Runs the wizard's calculation steps by handing the data module's datasets to the record
 * functions. Only the overhead lookup does its own work: it reads the machine's bands from
 * NAKLRASX and passes them, with the current print part and the order, to CalcNaklRasx. It then
 * posts the part.
 */
#include "calcui/wizard_calculation.h"

#include <vector>

#include "core/fb/statement.h"
#include "core/schema/columns.h"
#include "costing/press.h"
#include "records/order_calculation.h"
#include "records/record_bridge.h"
#include "zelvan/dm.h"

namespace calcui {
namespace {

// Bands come as (OTLIST, DOLIST, COST) triples ordered by OTLIST; a machine key with no rows gives
// an empty list.
std::vector<costing::OverheadBand> overheadBands(zelvan::TDM& dm, const QVariant& machineKod) {
    fb::Statement select(
        dm.transaction(),
        QStringLiteral("select OTLIST, DOLIST, COST from NAKLRASX where KOD_MACH=:KOD "
                       "order by OTLIST"));
    select.setParameter(QStringLiteral("KOD"), machineKod);
    select.open();
    std::vector<costing::OverheadBand> bands;
    while (select.fetch()) {
        bands.push_back(
            {select.value(0).toDouble(), select.value(1).toDouble(), select.value(2).toDouble()});
    }
    select.close();
    return bands;
}

}  // namespace

void calculatePrintParts(zelvan::TDM& dm, costing::ProductFamily family) {
    zel::records::calculatePrintParts(*dm.DSetZakPrint, *dm.DSetZakaz, *dm.DSetObsh, family);
}

void storeLineTotals(zel::Dataset& works) {
    zel::records::storeLineTotals(works);
}

void calculateOrderTotals(zelvan::TDM& dm, costing::ProductFamily family) {
    zel::records::calculateOrderTotals(*dm.DSetZakaz, *dm.DSetZakPrint, *dm.DSetZakDop,
                                       *dm.DSetZakPos, *dm.DSetObsh, family);
}

void lookUpOverheads(zelvan::TDM& dm, costing::ProductFamily family) {
    zel::Dataset& parts = *dm.DSetZakPrint;
    // Brought to browse mode before the part is read from the current row.
    parts.checkBrowseMode();
    costing::PrintPart part = zel::records::readPrintPart(parts);
    const QVariant machineKod = parts.value(zel::col::zakprint::KODPRINT);
    // A machine that is gone has no bands: the rate stays as it was.
    const std::vector<costing::OverheadBand> bands = overheadBands(dm, machineKod);
    // CalcNaklRasx changes part in place; it is written back to the same row and posted.
    costing::CalcNaklRasx(part, zel::records::readOrder(*dm.DSetZakaz), family, bands);
    zel::records::writePrintPart(parts, part);
    parts.post();
}

}  // namespace calcui
