/*
 * Holds the press picker's logic apart from its window. writePressChoice copies the current press
 * and mode into the print part, and defaultModeRow picks which mode row is shown first. Both read
 * the current rows of the datasets, so presses must be positioned on the chosen press, and for the
 * write, modes on the chosen mode.
 */
#include "pickers/press_choice.h"

#include "core/dataset.h"
#include "core/schema/columns.h"
#include "ui/field_limits.h"

namespace pickers {

namespace col = zel::col;

void writePressChoice(zel::Dataset& printPart, const zel::Dataset& presses, zel::Dataset& modes) {
    // Editing begins before the press check, so a part that is not being edited enters editing
    // even when no press is then written.
    if (!printPart.isEditing()) {
        printPart.edit();
    }
    if (!presses.isActive() || presses.currentRow() < 0) {
        return;
    }
    struct Copy {
        zel::ColumnName to;
        zel::ColumnName from;
    };
    // The values are copied as they are, nulls included; the name is written separately so it can
    // be cut to NAMEPRINT's length.
    static const Copy copies[] = {
        {col::zakprint::KODPRINT, col::machine::KOD},
        {col::zakprint::POWERPRINT, col::machine::POWER},
        {col::zakprint::PAINTPRINT, col::machine::PAINT},
        {col::zakprint::MAXSPEEDPRINT, col::machine::MAXSPEED},
        {col::zakprint::PRILAD1PRINT, col::machine::PRILAD1},
        {col::zakprint::PRILAD2PRINT, col::machine::PRILAD2},
        {col::zakprint::AMORTPRINT, col::machine::AMORT},
        {col::zakprint::TRUDVSPOMPRINT, col::machine::TRUDVSPOM},
        {col::zakprint::COSTHOURPRINT, col::machine::COST},
        {col::zakprint::CHIMVCHAS, col::machine::CHIMVCHAS},
        {col::zakprint::TIPNAKL, col::machine::TIPNAKL},
    };
    for (const Copy& copy : copies) {
        printPart.setValue(copy.to, presses.value(copy.from));
    }
    zel::ui::setFittedText(printPart, col::zakprint::NAMEPRINT,
                           presses.asString(col::machine::NAME));
    // With no modes, a press with MAXSPEED 8000 gives SPEEDPRINT 8000 and KOEFPRINT 1.0.
    const bool hasModes = modes.isActive() && !modes.isEmpty();
    printPart.setValue(col::zakprint::SPEEDPRINT, hasModes ? modes.value(col::tippech::SPEED)
                                                           : presses.value(col::machine::MAXSPEED));
    printPart.setValue(col::zakprint::KOEFPRINT,
                       hasModes ? modes.value(col::tippech::KOEF) : QVariant(1.0));
}

int defaultModeRow(zel::Dataset& modes, const zel::Dataset& printPart,
                   const zel::Dataset& presses) {
    if (!modes.isActive() || modes.isEmpty()) {
        return -1;
    }
    const int count = modes.recordCount();
    // The part's stored mode is used only when the part has a row, or is being edited, and its
    // press key equals the highlighted press's key; otherwise its speed belongs to another press.
    const bool partOnThisPress =
        printPart.isActive() && (printPart.isEditing() || printPart.currentRow() >= 0) &&
        presses.isActive() && presses.currentRow() >= 0 &&
        printPart.value(col::zakprint::KODPRINT).isValid() &&
        printPart.asInt(col::zakprint::KODPRINT) == presses.asInt(col::machine::KOD);
    if (partOnThisPress) {
        const double speed = printPart.asDouble(col::zakprint::SPEEDPRINT);
        const double coefficient = printPart.asDouble(col::zakprint::KOEFPRINT);
        for (int row = 0; row < count; ++row) {
            // Exact double equality works because writePressChoice copied the stored values from
            // these same columns, so a mode chosen earlier compares equal.
            if (modes.valueAt(row, col::tippech::SPEED).toDouble() == speed &&
                modes.valueAt(row, col::tippech::KOEF).toDouble() == coefficient) {
                return row;
            }
        }
    }
    for (int row = 0; row < count; ++row) {
        // With no match, modes with KOEF 1.2, 1 and 0.8 give row 1; when no KOEF is 1, row 0 is
        // returned.
        if (modes.valueAt(row, col::tippech::KOEF).toDouble() == 1) {
            return row;
        }
    }
    return 0;
}

}  // namespace pickers
