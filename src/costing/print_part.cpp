/*
 * Builds the PrintPart column machinery by expanding the column table in print_part_columns.def
 * twice: once for the member list and once for the defaults. It also holds the small sheet counts
 * that other costing steps share. The member list and the name lookup both follow
 * printPartColumns() order, so index i in one matches index i in the other.
 */
#include "costing/print_part.h"

#include <array>
#include <unordered_map>

#include "costing/rounding.h"

namespace costing {

namespace {

// One member pointer per column, in table order, which is what lets printPartMembers pair each
// index with printPartColumns().
constexpr std::array<PrintPartMember, 252> kMembers{
#define PRINT_PART_COLUMN(NAME, Type, length) PrintPartMember{&PrintPart::NAME},
#define PRINT_PART_COLUMN_WITH_DEFAULT(NAME, Type, value) PrintPartMember{&PrintPart::NAME},
#include "tables/print_part_columns.def"
#undef PRINT_PART_COLUMN
#undef PRINT_PART_COLUMN_WITH_DEFAULT
};

}  // namespace

PrintPart newPrintPart() {
    PrintPart part;
#define PRINT_PART_COLUMN(NAME, Type, length)
// Only columns declared with a default are assigned; the others stay as default construction left
// them.
#define PRINT_PART_COLUMN_WITH_DEFAULT(NAME, Type, value) part.NAME = value;
#include "tables/print_part_columns.def"
#undef PRINT_PART_COLUMN
#undef PRINT_PART_COLUMN_WITH_DEFAULT
    return part;
}

std::span<const PrintPartMember> printPartMembers() {
    return kMembers;
}

std::optional<std::size_t> printPartColumnIndex(std::string_view name) {
    // The map is built once, on the first call; emplace keeps the first index if a name appears
    // twice.
    static const auto positions = [] {
        std::unordered_map<std::string_view, std::size_t> byName;
        const auto columns = printPartColumns();
        for (std::size_t i = 0; i < columns.size(); ++i) {
            byName.emplace(columns[i].name, i);
        }
        return byName;
    }();
    const auto found = positions.find(name);
    return found == positions.end() ? std::nullopt : std::optional(found->second);
}

bool separateBackForms(const PrintPart& part) {
    constexpr double kOtherSidePlates = 1;  // OBOROT 1 "Чужой"
    return part.OBOROT == kOtherSidePlates || part.PAINTLEFT == 0 || part.PAINTRIGHT == 0;
}

double PechListCalc(const PrintPart& part) {
    return roundToCents(part.KOLLISTPECH + part.ITOGOLISTPRILAD);
}

double BigListCalc(const PrintPart& part) {
    // Example: KOLBUMLIST 100, ITOGOLISTPRILAD 30 and KOLPREDREZ 4 give 107.5 parent sheets.
    const double pressSheetsPerParent = part.KOLPREDREZ == 0 ? 1.0 : double(part.KOLPREDREZ);
    return roundToCents(part.KOLBUMLIST + part.ITOGOLISTPRILAD / pressSheetsPerParent);
}

}  // namespace costing
