/*
 * Connects the data module's rows to the costing engine. Each operation reads the print part and
 * the order through the record bridge and runs a costing function on the copy. It then checks the
 * result for overflow and writes it back, keeping the row in editing or posting it as each caller
 * needs. Press data comes through withPresses, which switches the machine list's statement only
 * for the duration of one lookup. layOutNewPart chains three steps in order: automatic formats,
 * the press make-ready, then the layout.
 */
#include "calculators/print_part_rules.h"

#include <vector>

#include "calculators/paper_figures.h"
#include "core/dataset.h"
#include "core/schema/columns.h"
#include "costing/formats.h"
#include "costing/layout.h"
#include "costing/make_ready.h"
#include "records/record_bridge.h"
#include "records/reference_lists.h"
#include "ui/field_limits.h"
#include "zelvan/dm.h"

namespace costwin {

namespace col = zel::col;
using zel::Dataset;

namespace {

const QString kPresses = QStringLiteral("select * from Machine where tip=0 order by name");

// The machine list switched to the printing presses and opened for `use`; afterwards it
// is closed (with its modes and bands) and gets its own statement back.
template <typename Use>
auto withPresses(zelvan::TDM& dm, Use use) {
    Dataset& presses = *dm.DSetMach;
    const QString statement = presses.selectSql();
    // The destructor runs on every exit, including a throw from use, and puts the saved statement
    // back. It holds a reference to statement, which is declared earlier and so outlives it.
    struct Restore {
        Dataset& presses;
        const QString& statement;
        ~Restore() { presses.setSelectSql(statement); }
    } restore{presses, statement};
    presses.setSelectSql(kPresses);
    presses.open();
    return use(presses);
}

// Posts any pending edits, so that they are stored on their own, then reopens editing; a row not
// being edited just enters editing.
void editStored(Dataset& dataset) {
    if (dataset.isEditing()) {
        dataset.post();
    }
    dataset.edit();
}

// Enters editing only when needed, leaving pending edits unposted.
void editing(Dataset& dataset) {
    if (!dataset.isEditing()) {
        dataset.edit();
    }
}

// The columns of a table of waste bands: from and to how many sheets, and the percentage.
struct BandColumns {
    zel::ColumnName from;
    zel::ColumnName to;
    zel::ColumnName percent;
};
constexpr BandColumns kPressBands{col::prilad::OTLIST, col::prilad::DOLIST, col::prilad::PROCENT};
constexpr BandColumns kNormBands{col::procpriladka::OTLIST, col::procpriladka::DOLIST,
                                 col::procpriladka::PROCENT};

// Reads every row by index, not from the current row; an inactive dataset yields no bands.
std::vector<costing::WasteBand> bandsOf(Dataset& bands, const BandColumns& columns) {
    std::vector<costing::WasteBand> result;
    const int rows = bands.isActive() ? bands.recordCount() : 0;
    for (int row = 0; row < rows; ++row) {
        result.push_back({bands.valueAt(row, columns.from).toDouble(),
                          bands.valueAt(row, columns.to).toDouble(),
                          bands.valueAt(row, columns.percent).toDouble()});
    }
    return result;
}

}  // namespace

// Codes 0 to 3 map straight onto the enum; any other code, such as 7 or -1, gives Sheet.
costing::ProductFamily familyOf(const zelvan::TDM& dm) {
    const int code = dm.DSetZakaz->asInt(col::zakaz::TIPPROD);
    return code >= 0 && code <= 3 ? static_cast<costing::ProductFamily>(code)
                                  : costing::ProductFamily::Sheet;
}

std::optional<costing::MachineSize> pressSize(zelvan::TDM& dm) {
    // The code is read before withPresses switches the machine list. A null code or a code with no
    // match gives nullopt.
    const QVariant kod = dm.DSetZakPrint->value(col::zakprint::KODPRINT);
    return withPresses(dm, [&](Dataset& presses) -> std::optional<costing::MachineSize> {
        if (kod.isNull() || !presses.locate(col::machine::KOD, kod)) {
            return std::nullopt;
        }
        return costing::MachineSize{presses.asDouble(col::machine::LEN),
                                    presses.asDouble(col::machine::WID)};
    });
}

void layOutPrintPart(zelvan::TDM& dm) {
    Dataset& printPart = *dm.DSetZakPrint;
    costing::PrintPart part = zel::records::readPrintPart(printPart);
    costing::CalcLayout(part, zel::records::readOrder(*dm.DSetZakaz), familyOf(dm));
    editing(printPart);
    writeFittingPrintPart(printPart, part);
}

bool chooseFormatsAutomatically(zelvan::TDM& dm) {
    Dataset& printPart = *dm.DSetZakPrint;
    const std::vector<costing::Format> pressFormats =
        zel::records::readStandardFormats(*dm.DSetPredrez);
    const std::vector<costing::Format> parentFormats =
        zel::records::readStandardFormats(*dm.DSetBig);
    const std::optional<costing::MachineSize> machine = pressSize(dm);
    costing::PrintPart part = zel::records::readPrintPart(printPart);
    // On false nothing has been edited or written, so the row is untouched.
    if (!costing::ChooseFormatsAuto(part, zel::records::readOrder(*dm.DSetZakaz), familyOf(dm),
                                    machine, pressFormats, parentFormats)) {
        return false;
    }
    // Checked before editStored, so an overflow leaves the row and its pending edits as they were.
    const QString overflow = overflowMessage(part);
    if (!overflow.isEmpty()) {
        throw zel::DatasetError(overflow);
    }
    editStored(printPart);
    zel::records::writePrintPart(printPart, part);
    // The second call stores the chosen formats and puts the row back in editing.
    editStored(printPart);
    return true;
}

void calculatePressMakeReady(zelvan::TDM& dm) {
    Dataset& printPart = *dm.DSetZakPrint;
    // Pending edits are stored before the press code is read and the part is recalculated.
    editStored(printPart);
    const QVariant kod = printPart.value(col::zakprint::KODPRINT);
    const std::optional<costing::PressWaste> press =
        withPresses(dm, [&](Dataset& presses) -> std::optional<costing::PressWaste> {
            if (kod.isNull() || !presses.locate(col::machine::KOD, kod)) {
                return std::nullopt;
            }
            // The bands are opened only after the press has been located.
            dm.DSetPrilad->open();
            return costing::PressWaste{bandsOf(*dm.DSetPrilad, kPressBands),
                                       presses.asDouble(col::machine::PRILAD1PLAST)};
        });
    costing::PrintPart part = zel::records::readPrintPart(printPart);
    // With no press found, nullopt reaches CalcPressMakeReady as the press.
    costing::CalcPressMakeReady(part, zel::records::readOrder(*dm.DSetZakaz), familyOf(dm), press);
    writeFittingPrintPart(printPart, part);
    printPart.post();
}

bool layOutNewPart(zelvan::TDM& dm) {
    if (!chooseFormatsAutomatically(dm)) {
        return false;
    }
    Dataset& printPart = *dm.DSetZakPrint;
    // Only a part without make-ready sheets gets them counted now. TotalMakeReady with no items
    // makes the total the press's own make-ready; a part with a positive total keeps it.
    if (printPart.asDouble(col::zakprint::ITOGOLISTPRILAD) <= 0) {
        calculatePressMakeReady(dm);
        costing::PrintPart part = zel::records::readPrintPart(printPart);
        costing::TotalMakeReady(part, {});
        costing::CalcLayout(part, zel::records::readOrder(*dm.DSetZakaz), familyOf(dm));
        editing(printPart);
        writeFittingPrintPart(printPart, part);
    }
    return true;
}

void addMakeReadyItem(zelvan::TDM& dm) {
    Dataset& norms = *dm.DSetPriladka;
    // Without a current norm, nothing happens and no error is raised.
    if (!norms.isActive() || norms.currentRow() < 0) {
        return;
    }
    dm.DSetProc->open();
    const costing::MakeReadyNorm norm{
        norms.asString(col::priladka::NAME).toStdString(), norms.asDouble(col::priladka::DOOPR),
        norms.asDouble(col::priladka::KOLDOOPR), bandsOf(*dm.DSetProc, kNormBands)};
    Dataset& printPart = *dm.DSetZakPrint;
    costing::PrintPart part = zel::records::readPrintPart(printPart);
    const costing::MakeReadyItem item =
        costing::AddMakeReadyItem(part, zel::records::readOrder(*dm.DSetZakaz), familyOf(dm), norm);
    editing(printPart);
    // The part is written before the item is appended, so an overflow throw adds no item.
    writeFittingPrintPart(printPart, part);

    Dataset& items = *dm.DSetZakPrilad;
    items.append();
    zel::ui::setFittedText(items, col::zak_prilad::NAME, QString::fromStdString(item.NAME));
    items.setValue(col::zak_prilad::KOLVO,
                   item.KOLVO.isNull() ? QVariant() : QVariant(double(item.KOLVO)));
    items.post();
    // The items are listed by name: read again, with the new one current.
    const QVariant added = items.value(col::zak_prilad::KOD);
    items.reopen();
    items.locate(col::zak_prilad::KOD, added);
    dm.DSetSumPrilad->reopen();
}

void totalMakeReady(zelvan::TDM& dm) {
    Dataset& items = *dm.DSetZakPrilad;
    // Pending item edits are posted first, so the rows read below include them.
    if (items.isEditing()) {
        items.post();
    }
    Dataset& printPart = *dm.DSetZakPrint;
    editStored(printPart);
    std::vector<costing::MakeReadyItem> made;
    const int rows = items.isActive() ? items.recordCount() : 0;
    for (int row = 0; row < rows; ++row) {
        const QVariant kolvo = items.valueAt(row, col::zak_prilad::KOLVO);
        // A null KOLVO stays a null Number, not 0.
        made.push_back({items.valueAt(row, col::zak_prilad::NAME).toString().toStdString(),
                        kolvo.isNull() ? costing::Number() : costing::Number(kolvo.toDouble())});
    }
    dm.DSetSumPrilad->reopen();
    costing::PrintPart part = zel::records::readPrintPart(printPart);
    costing::TotalMakeReady(part, made);
    writeFittingPrintPart(printPart, part);
    printPart.post();
    // Storing and then editing leaves the row in editing, as the window expects.
    printPart.edit();
}

}  // namespace costwin
