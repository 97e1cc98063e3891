#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVector>
#include <vector>

#include "costing/family.h"
#include "costing/run_lengths.h"
#include "records/run_lengths.h"

namespace zelvan {
class TDM;
}

// "Тиражи" of a result window: the current order priced at several run lengths on copies
// of its rows, and one of them made the order's own.
namespace calcui {

// The current order (DSetZakaz) with its print parts in tab order (DSetZakPrint, the
// current one counted for sheet and box orders), its pre-press and post-press works
// (DSetZakDop, DSetZakPos) and the general settings (DSetObsh), as the calculation reads
// them. The lists stay on the rows they were on.
costing::OrderRecords readOrderRecords(zelvan::TDM& dm, costing::ProductFamily family);

// The printing presses with their bands and the standard formats, read once for a pricing.
struct RunCatalogue {
    std::vector<costing::Press> presses;
    std::vector<costing::Format> pressFormats;
    std::vector<costing::Format> parentFormats;

    costing::RunReferences references() const { return {presses, pressFormats, parentFormats}; }
};
RunCatalogue readRunCatalogue(zelvan::TDM& dm);

// The run lengths to price: the order's own first, then the typed ones (blank cells left
// out). `refusal` says in Russian what is wrong when a typed text is not a whole number from
// 1 to the largest run, repeats another run, or the runs are more than the table holds; the
// runs are then empty.
struct TypedRuns {
    std::vector<double> runs;
    QString refusal;
};
TypedRuns readTypedRuns(double ownRun, const QStringList& typed);

// The current order priced at each run length; nothing of the order changes.
std::vector<costing::RunPrice> priceRunLengths(zelvan::TDM& dm, costing::ProductFamily family,
                                               const std::vector<double>& runs, bool reformat);

// The priced runs as they are stored with the order: run, price, price per copy, cost
// price, the sheets where they differ from the order's ("310х470 из 620х940", parts apart
// by "; ") and the time of the calculation.
QVector<zel::records::StoredRun> storedRuns(const std::vector<costing::RunPrice>& prices,
                                            const costing::OrderRecords& order,
                                            const QDateTime& calculatedAt);

// "Принять тираж": the run becomes the order's own, and the order is calculated with it as
// the wizard calculates it (formats chosen again when `reformat`); the works of the order's
// old run get the new one. The order, its print parts and works are stored in one write.
void acceptRunLength(zelvan::TDM& dm, costing::ProductFamily family, double run, bool reformat);

}  // namespace calcui
