/*
 * Reads the lists the costing engine chooses from: the printing presses with their modes and bands
 * from the database, and the standard formats from a dataset. readPrintingPresses first runs three
 * statements that group the modes, overhead bands and waste bands by their press key, then reads
 * the presses and copies each press's lists in by its KOD. All four statements share the caller's
 * transaction and bind TIP to the printing-press kind. readStandardFormats does not query the
 * database itself; it reads the rows of the list it is given.
 */
#include "records/reference_lists.h"

#include <QString>
#include <map>

#include "core/dataset.h"
#include "core/fb/statement.h"
#include "core/schema/columns.h"

namespace zel::records {

namespace {

// The MACHINE.TIP value of printing presses, bound as :TIP in each of the four statements below.
constexpr int kPrintingPress = 0;

double number(const fb::Statement& row, int column) {
    return row.value(column).toDouble();
}

// The rows of one press's list (modes or bands), read once for all presses.
template <typename Row, typename Read>
std::map<double, std::vector<Row>> rowsByPress(fb::Transaction& transaction, const QString& sql,
                                               Read read) {
    // Column 0 of `sql` must be the press key. Rows are grouped by it and keep the statement's
    // order within each press, so the order by clause decides each list's order. `read` builds one
    // Row from the current fetched row.
    fb::Statement select(transaction, sql);
    select.setParameter(QStringLiteral("TIP"), kPrintingPress);
    select.open();
    std::map<double, std::vector<Row>> rows;
    while (select.fetch()) {
        // operator[] creates a press's vector on the first row that names it.
        rows[number(select, 0)].push_back(read(select));
    }
    select.close();
    return rows;
}

}  // namespace

// The three lists are read before the presses so that each press can be filled in one pass. A
// press whose KOD has no rows in a table keeps that list as a default-constructed Press has it.
std::vector<costing::Press> readPrintingPresses(fb::Transaction& transaction) {
    const auto modes = rowsByPress<costing::PrintingMode>(
        transaction,
        QStringLiteral("select m.KOD_MACH, m.NAME, m.SPEED, m.KOEF from TIPPECH m join MACHINE p "
                       "on p.KOD=m.KOD_MACH where p.TIP=:TIP order by m.NAME"),
        [](const fb::Statement& row) {
            // Column 0 (KOD_MACH) serves only for grouping; the mode takes NAME, SPEED and KOEF.
            return costing::PrintingMode{row.value(1).toString().toStdString(), number(row, 2),
                                         number(row, 3)};
        });
    const auto overheads = rowsByPress<costing::OverheadBand>(
        transaction,
        QStringLiteral("select b.KOD_MACH, b.OTLIST, b.DOLIST, b.COST from NAKLRASX b join "
                       "MACHINE p on p.KOD=b.KOD_MACH where p.TIP=:TIP order by b.OTLIST"),
        [](const fb::Statement& row) {
            // OTLIST, DOLIST and COST, in this order.
            return costing::OverheadBand{number(row, 1), number(row, 2), number(row, 3)};
        });
    const auto wastes = rowsByPress<costing::WasteBand>(
        transaction,
        QStringLiteral("select b.KOD_MACH, b.OTLIST, b.DOLIST, b.PROCENT from PRILAD b join "
                       "MACHINE p on p.KOD=b.KOD_MACH where p.TIP=:TIP order by b.OTLIST"),
        [](const fb::Statement& row) {
            // OTLIST, DOLIST and PROCENT, in this order.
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
        // The key is read as a double like KOD_MACH in rowsByPress, so the map lookups in take
        // compare values converted the same way.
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
        // Copies a found list into the press. The maps are const and stay whole, so two presses
        // with the same KOD would each get the same lists.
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

// Reads each of the recordCount() rows by index through valueAt, in the list's order; an empty
// list gives an empty vector.
std::vector<costing::Format> readStandardFormats(Dataset& list) {
    list.open();
    std::vector<costing::Format> formats;
    const int rows = list.recordCount();
    for (int row = 0; row < rows; ++row) {
        formats.push_back({list.valueAt(row, col::gotizd::NAME).toString().toStdString(),
                           list.valueAt(row, col::gotizd::LEN).toDouble(),
                           list.valueAt(row, col::gotizd::WID).toDouble()});
    }
    return formats;
}

}  // namespace zel::records
