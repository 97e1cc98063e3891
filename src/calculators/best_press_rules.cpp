/*
 * Reads what the press search needs from the data module, ranks the ways to print the current
 * print part, and writes a chosen way back into that part. searchCheapestPress fills a PressSearch
 * with presses, formats, order, settings and the part as read. It also calculates a copy of the
 * part as it stands, so options can be compared against it. The PressSearch name methods index the
 * search's own vectors with the option's indices, so an option only makes sense together with the
 * search that produced it. applyPressOption recalculates the part for the option, refuses it when
 * there is an overflow message, finds the press and mode in their datasets, writes the choice and
 * posts the part.
 */
#include "calculators/best_press_rules.h"

#include "calculators/paper_figures.h"
#include "calculators/print_part_rules.h"
#include "core/dataset.h"
#include "core/schema/columns.h"
#include "costing/order_totals.h"
#include "costing/print_part_run.h"
#include "pickers/press_choice.h"
#include "records/record_bridge.h"
#include "records/reference_lists.h"
#include "zelvan/dm.h"

namespace costwin {

namespace col = zel::col;
using zel::Dataset;

namespace {

// Only presses with tip 0 are opened while an option is applied. Restore puts the press dataset's
// own statement back afterwards.
const QString kPresses = QStringLiteral("select * from Machine where tip=0 order by name");
}  // namespace

costing::PrintPart PressSearch::printedBy(const costing::PressOption& option) const {
    return costing::printedWith(part, order, settings, family, catalogue(), option);
}

QString PressSearch::pressName(const costing::PressOption& option) const {
    return QString::fromStdString(presses[option.press].NAME);
}

QString PressSearch::modeName(const costing::PressOption& option) const {
    return option.mode ? QString::fromStdString(presses[option.press].modes[*option.mode].NAME)
                       : QStringLiteral("—");
}

QString PressSearch::parentFormatName(const costing::PressOption& option) const {
    return QString::fromStdString(option.parentFormat ? parentFormats[*option.parentFormat].NAME
                                                      : part.FORMATLIST.value_or(""));
}

QString PressSearch::pressFormatName(const costing::PressOption& option) const {
    return QString::fromStdString(pressFormats[option.pressFormat].NAME);
}

PressSearch searchCheapestPress(zelvan::TDM& dm) {
    PressSearch search;
    search.presses = zel::records::readPrintingPresses(dm.transaction());
    search.pressFormats = zel::records::readStandardFormats(*dm.DSetPredrez);
    search.parentFormats = zel::records::readStandardFormats(*dm.DSetBig);
    search.family = familyOf(dm);
    search.order = zel::records::readOrder(*dm.DSetZakaz);
    // The general settings dataset is opened before readSettings reads from it.
    dm.DSetObsh->open();
    search.settings = zel::records::readSettings(*dm.DSetObsh);
    search.part = zel::records::readPrintPart(*dm.DSetZakPrint);
    // current is a separate copy that gets calculated, while part stays as read. Ranking and
    // printedBy therefore always start from the uncalculated part.
    search.current = search.part;
    costing::CalcPrintPart(search.current, search.order, search.settings, search.family);
    search.currentCost = costing::PrintPartCost(search.current);
    search.options = costing::RankPressOptions(search.part, search.order, search.settings,
                                               search.family, search.catalogue());
    return search;
}

void applyPressOption(zelvan::TDM& dm, const PressSearch& search,
                      const costing::PressOption& option) {
    // The part is recalculated from the search's data rather than taken from the list. It is
    // checked before any dataset is touched, so a refused option leaves the datasets as they were.
    const costing::PrintPart printed = search.printedBy(option);
    const QString overflow = overflowMessage(printed);
    if (!overflow.isEmpty()) {
        throw zel::DatasetError(overflow);
    }
    const costing::Press& press = search.presses[option.press];
    Dataset& presses = *dm.DSetMach;
    Dataset& modes = *dm.DSetTipPech;
    const QString statement = presses.selectSql();
    // Restore's destructor runs on every exit from here on, including the throws below. It closes
    // the modes and puts back the press dataset's statement saved above. statement is declared
    // before restore, so it is still alive when the destructor reads it.
    struct Restore {
        Dataset& presses;
        Dataset& modes;
        const QString& statement;
        ~Restore() {
            modes.close();
            presses.setSelectSql(statement);
        }
    } restore{presses, modes, statement};
    presses.setSelectSql(kPresses);
    presses.open();
    // The press is found again by its KOD, because the list may have changed since the search read
    // it.
    if (!presses.locate(col::machine::KOD, press.KOD)) {
        throw zel::DatasetError(QStringLiteral("Печатной машины «%1» больше нет в справочнике.")
                                    .arg(search.pressName(option)));
    }
    // A press tried without a mode is written as the press choice writes a press that has
    // none: its top speed and a coefficient of 1.
    if (option.mode) {
        modes.open();
        const QString name = search.modeName(option);
        const int rows = modes.recordCount();
        for (int row = 0; row < rows; ++row) {
            // The mode is matched by the same name modeName shows in the list. When no row
            // matches, the modes dataset stays on whatever row opening it left current.
            if (modes.valueAt(row, col::tippech::NAME).toString() == name) {
                modes.moveTo(row);
                break;
            }
        }
    } else {
        modes.close();
    }
    Dataset& printPart = *dm.DSetZakPrint;
    // The press choice is written first and the fitting part after it, so the option's formats and
    // calculated figures are the last values written before the part is posted.
    pickers::writePressChoice(printPart, presses, modes);
    writeFittingPrintPart(printPart, printed);
    printPart.post();
}

}  // namespace costwin
