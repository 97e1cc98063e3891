#include "calcui/wizard_calculation.h"

#include <vector>

#include "core/fb/statement.h"
#include "core/schema/columns.h"
#include "costing/order_totals.h"
#include "costing/press.h"
#include "costing/print_part_run.h"
#include "records/record_bridge.h"
#include "zelvan/dm.h"

namespace calcui {
namespace {

std::vector<costing::PrintPart> readAllPrintParts(zel::Dataset& parts) {
    std::vector<costing::PrintPart> records;
    const int count = parts.recordCount();
    for (int row = 0; row < count; ++row) {
        parts.moveTo(row);
        records.push_back(zel::records::readPrintPart(parts));
    }
    return records;
}

std::vector<costing::Work> readAllWorks(zel::Dataset& works) {
    std::vector<costing::Work> records;
    const int count = works.recordCount();
    for (int row = 0; row < count; ++row) {
        works.moveTo(row);
        records.push_back(zel::records::readWork(works));
    }
    return records;
}

void writeAllWorks(zel::Dataset& works, const std::vector<costing::Work>& records) {
    for (std::size_t row = 0; row < records.size(); ++row) {
        works.moveTo(static_cast<int>(row));
        zel::records::writeWork(works, records[row]);
        works.post();
    }
}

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
    zel::Dataset& parts = *dm.DSetZakPrint;
    parts.checkBrowseMode();
    const int current = parts.currentRow();
    std::vector<costing::PrintPart> records = readAllPrintParts(parts);
    const costing::OrderHeader order = zel::records::readOrder(*dm.DSetZakaz);
    const costing::Settings settings = zel::records::readSettings(*dm.DSetObsh);
    costing::CalcPrintParts(records, order, settings, family);
    for (std::size_t row = 0; row < records.size(); ++row) {
        parts.moveTo(static_cast<int>(row));
        zel::records::writePrintPart(parts, records[row]);
        parts.post();
    }
    if (current >= 0) {
        parts.moveTo(current);
    }
}

void storeLineTotals(zel::Dataset& works) {
    works.checkBrowseMode();
    std::vector<costing::Work> records = readAllWorks(works);
    for (costing::Work& work : records) {
        costing::CalcWorkLineTotals(work);
    }
    writeAllWorks(works, records);
}

void calculateOrderTotals(zelvan::TDM& dm, costing::ProductFamily family) {
    zel::Dataset& parts = *dm.DSetZakPrint;
    parts.checkBrowseMode();
    dm.DSetZakDop->checkBrowseMode();
    dm.DSetZakPos->checkBrowseMode();
    const int current = parts.currentRow();
    const std::vector<costing::PrintPart> records = readAllPrintParts(parts);
    const std::vector<costing::Work> prepress = readAllWorks(*dm.DSetZakDop);
    std::vector<costing::Work> postpress = readAllWorks(*dm.DSetZakPos);
    costing::OrderHeader order = zel::records::readOrder(*dm.DSetZakaz);
    const costing::Settings settings = zel::records::readSettings(*dm.DSetObsh);
    costing::CalcOrderTotals(order, records, current < 0 ? 0 : static_cast<std::size_t>(current),
                             prepress, postpress, settings, family);
    writeAllWorks(*dm.DSetZakPos, postpress);
    zel::records::writeOrder(*dm.DSetZakaz, order);
    dm.DSetZakaz->post();
    if (current >= 0) {
        parts.moveTo(current);
    }
}

void lookUpOverheads(zelvan::TDM& dm, costing::ProductFamily family) {
    zel::Dataset& parts = *dm.DSetZakPrint;
    parts.checkBrowseMode();
    costing::PrintPart part = zel::records::readPrintPart(parts);
    const QVariant machineKod = parts.value(zel::col::zakprint::KODPRINT);
    // A machine that is gone has no bands: the rate stays as it was.
    const std::vector<costing::OverheadBand> bands = overheadBands(dm, machineKod);
    costing::CalcNaklRasx(part, zel::records::readOrder(*dm.DSetZakaz), family, bands);
    zel::records::writePrintPart(parts, part);
    parts.post();
}

}  // namespace calcui
