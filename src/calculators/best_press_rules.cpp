#include "calculators/best_press_rules.h"

#include <map>

#include "calculators/paper_figures.h"
#include "calculators/print_part_rules.h"
#include "core/dataset.h"
#include "core/fb/statement.h"
#include "core/schema/columns.h"
#include "costing/order_totals.h"
#include "costing/print_part_run.h"
#include "pickers/press_choice.h"
#include "records/record_bridge.h"
#include "zelvan/dm.h"

namespace costwin {

namespace col = zel::col;
using zel::Dataset;

namespace {

const QString kPresses = QStringLiteral("select * from Machine where tip=0 order by name");
constexpr int kPrintingPress = 0;

double number(const fb::Statement& row, int column) {
    return row.value(column).toDouble();
}

// The rows of one press's list (modes or bands), read once for all presses.
template <typename Row, typename Read>
std::map<double, std::vector<Row>> rowsByPress(fb::Transaction& transaction, const QString& sql,
                                               Read read) {
    fb::Statement select(transaction, sql);
    select.setParameter(QStringLiteral("TIP"), kPrintingPress);
    select.open();
    std::map<double, std::vector<Row>> rows;
    while (select.fetch()) {
        rows[number(select, 0)].push_back(read(select));
    }
    select.close();
    return rows;
}

std::vector<costing::Press> readPresses(fb::Transaction& transaction) {
    const auto modes = rowsByPress<costing::PrintingMode>(
        transaction,
        QStringLiteral("select m.KOD_MACH, m.NAME, m.SPEED, m.KOEF from TIPPECH m join MACHINE p "
                       "on p.KOD=m.KOD_MACH where p.TIP=:TIP order by m.NAME"),
        [](const fb::Statement& row) {
            return costing::PrintingMode{row.value(1).toString().toStdString(), number(row, 2),
                                         number(row, 3)};
        });
    const auto overheads = rowsByPress<costing::OverheadBand>(
        transaction,
        QStringLiteral("select b.KOD_MACH, b.OTLIST, b.DOLIST, b.COST from NAKLRASX b join "
                       "MACHINE p on p.KOD=b.KOD_MACH where p.TIP=:TIP order by b.OTLIST"),
        [](const fb::Statement& row) {
            return costing::OverheadBand{number(row, 1), number(row, 2), number(row, 3)};
        });
    const auto wastes = rowsByPress<costing::WasteBand>(
        transaction,
        QStringLiteral("select b.KOD_MACH, b.OTLIST, b.DOLIST, b.PROCENT from PRILAD b join "
                       "MACHINE p on p.KOD=b.KOD_MACH where p.TIP=:TIP order by b.OTLIST"),
        [](const fb::Statement& row) {
            return costing::WasteBand{number(row, 1), number(row, 2), number(row, 3)};
        });

    fb::Statement select(transaction,
                         QStringLiteral("select KOD, NAME, LEN, WID, POWER, PAINT, MAXSPEED, "
                                        "PRILAD1, PRILAD2, AMORT, TRUDVSPOM, COST, CHIMVCHAS, "
                                        "TIPNAKL, PRILAD1PLAST from MACHINE where TIP=:TIP "
                                        "order by NAME"));
    select.setParameter(QStringLiteral("TIP"), kPrintingPress);
    select.open();
    std::vector<costing::Press> presses;
    while (select.fetch()) {
        costing::Press press;
        press.KOD = number(select, 0);
        press.NAME = select.value(1).toString().toStdString();
        press.LEN = number(select, 2);
        press.WID = number(select, 3);
        press.POWER = number(select, 4);
        press.PAINT = number(select, 5);
        press.MAXSPEED = number(select, 6);
        press.PRILAD1 = number(select, 7);
        press.PRILAD2 = number(select, 8);
        press.AMORT = number(select, 9);
        press.TRUDVSPOM = number(select, 10);
        press.COST = number(select, 11);
        press.CHIMVCHAS = number(select, 12);
        press.TIPNAKL = number(select, 13);
        press.PRILAD1PLAST = number(select, 14);
        const auto take = [&](const auto& lists, auto& into) {
            if (const auto found = lists.find(press.KOD); found != lists.end()) {
                into = found->second;
            }
        };
        take(modes, press.modes);
        take(overheads, press.overheadBands);
        take(wastes, press.wasteBands);
        presses.push_back(std::move(press));
    }
    select.close();
    return presses;
}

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
    search.presses = readPresses(dm.transaction());
    search.pressFormats = standardFormats(*dm.DSetPredrez);
    search.parentFormats = standardFormats(*dm.DSetBig);
    search.family = familyOf(dm);
    search.order = zel::records::readOrder(*dm.DSetZakaz);
    dm.DSetObsh->open();
    search.settings = zel::records::readSettings(*dm.DSetObsh);
    search.part = zel::records::readPrintPart(*dm.DSetZakPrint);
    search.current = search.part;
    costing::CalcPrintPart(search.current, search.order, search.settings, search.family);
    search.currentCost = costing::PrintPartCost(search.current);
    search.options = costing::RankPressOptions(search.part, search.order, search.settings,
                                               search.family, search.catalogue());
    return search;
}

void applyPressOption(zelvan::TDM& dm, const PressSearch& search,
                      const costing::PressOption& option) {
    const costing::PrintPart printed = search.printedBy(option);
    const QString overflow = overflowMessage(printed);
    if (!overflow.isEmpty()) {
        throw zel::DatasetError(overflow);
    }
    const costing::Press& press = search.presses[option.press];
    Dataset& presses = *dm.DSetMach;
    Dataset& modes = *dm.DSetTipPech;
    const QString statement = presses.selectSql();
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
            if (modes.valueAt(row, col::tippech::NAME).toString() == name) {
                modes.moveTo(row);
                break;
            }
        }
    } else {
        modes.close();
    }
    Dataset& printPart = *dm.DSetZakPrint;
    pickers::writePressChoice(printPart, presses, modes);
    writeFittingPrintPart(printPart, printed);
    printPart.post();
}

}  // namespace costwin
