/*
 * Connects the data module's datasets to the costing run-length routines. It reads the current
 * order, settings, print parts and works into one record set and parses the run lengths typed for
 * comparison. It then prices those runs, turns the prices into rows to store, and writes an
 * accepted run back to the four order datasets through writeWhole. Pricing and acceptance both
 * start from readOrderRecords, so both see the datasets as they stand.
 */
#include "calcui/run_length_rules.h"

#include <QLocale>
#include <algorithm>

#include "core/dataset.h"
#include "core/display_text.h"
#include "core/write_guard.h"
#include "records/record_bridge.h"
#include "records/reference_lists.h"
#include "zelvan/dm.h"

namespace calcui {
namespace {

QString runText(double run) {
    return QLocale(QLocale::Russian).toString(static_cast<qlonglong>(run));
}

// "310х470 из 620х940": the press sheet cut from the parent sheet.
QString sheetText(const costing::PartSheets& sheets) {
    const auto size = [](double length, double width) {
        return zel::formatNumber(length) + QStringLiteral("х") + zel::formatNumber(width);
    };
    return size(sheets.pressLength, sheets.pressWidth) + QStringLiteral(" из ") +
           size(sheets.parentLength, sheets.parentWidth);
}

}  // namespace

costing::OrderRecords readOrderRecords(zelvan::TDM& dm, costing::ProductFamily family) {
    costing::OrderRecords records;
    records.family = family;
    records.order = zel::records::readOrder(*dm.DSetZakaz);
    dm.DSetObsh->open();
    records.settings = zel::records::readSettings(*dm.DSetObsh);
    records.parts = zel::records::readPrintParts(*dm.DSetZakPrint);
    // A print-part set without a current row (-1) counts as its first part, so the index never
    // goes negative.
    records.currentPart = static_cast<std::size_t>(std::max(0, dm.DSetZakPrint->currentRow()));
    records.prepress = zel::records::readWorks(*dm.DSetZakDop);
    records.postpress = zel::records::readWorks(*dm.DSetZakPos);
    return records;
}

RunCatalogue readRunCatalogue(zelvan::TDM& dm) {
    return {zel::records::readPrintingPresses(dm.transaction()),
            zel::records::readStandardFormats(*dm.DSetPredrez),
            zel::records::readStandardFormats(*dm.DSetBig)};
}

// The order's own run always comes first and is not checked. Each non-blank typed text must be a
// whole number from 1 to kLargestRunLength that is not already listed. The first bad text ends
// reading with an empty list and a message.
TypedRuns readTypedRuns(double ownRun, const QStringList& typed) {
    TypedRuns result;
    result.runs.push_back(ownRun);
    const QString refusedRun =
        QStringLiteral("Тираж «%1» не принят: нужно целое число экземпляров от 1 до %2.");
    for (const QString& text : typed) {
        // Plain and non-breaking spaces are removed, so grouped digits such as "10 000" parse as
        // 10000.
        const QString trimmed = text.trimmed().remove(QChar(' ')).remove(QChar(0x00A0));
        if (trimmed.isEmpty()) {
            continue;
        }
        bool whole = false;
        const qlonglong run = trimmed.toLongLong(&whole);
        if (!whole || run < 1 || run > static_cast<qlonglong>(costing::kLargestRunLength)) {
            return {{}, refusedRun.arg(text.trimmed(), runText(costing::kLargestRunLength))};
        }
        // A typed run equal to the order's own run also counts as a duplicate, because that run is
        // already in the list.
        if (std::find(result.runs.begin(), result.runs.end(), double(run)) != result.runs.end()) {
            return {{}, QStringLiteral("Тираж %1 указан дважды.").arg(runText(double(run)))};
        }
        result.runs.push_back(double(run));
    }
    // The limit includes the order's own run, so with kMaxRunLengths at N, at most N-1 typed runs
    // are accepted.
    if (result.runs.size() > costing::kMaxRunLengths) {
        return {{},
                QStringLiteral("Можно сравнить не больше %1 тиражей, вместе с тиражом заказа.")
                    .arg(costing::kMaxRunLengths)};
    }
    return result;
}

// Rereads the catalogue and the order on every call, so prices reflect the datasets' current
// state.
std::vector<costing::RunPrice> priceRunLengths(zelvan::TDM& dm, costing::ProductFamily family,
                                               const std::vector<double>& runs, bool reformat) {
    const RunCatalogue catalogue = readRunCatalogue(dm);
    return costing::PriceRunLengths(readOrderRecords(dm, family), runs, catalogue.references(),
                                    reformat);
}

QVector<zel::records::StoredRun> storedRuns(const std::vector<costing::RunPrice>& prices,
                                            const costing::OrderRecords& order,
                                            const QDateTime& calculatedAt) {
    QVector<zel::records::StoredRun> runs;
    for (const costing::RunPrice& price : prices) {
        QStringList sheets;
        // Only parts whose sheets differ from the stored ones are described. Bounding by both
        // sizes stops a price with more or fewer parts than the order from reading past either.
        for (std::size_t i = 0; i < price.sheets.size() && i < order.parts.size(); ++i) {
            if (price.sheets[i] != costing::sheetsOf(order.parts[i])) {
                sheets.append(sheetText(price.sheets[i]));
            }
        }
        // The run is cut to int for storage; the totals are stored as priced.
        runs.append({static_cast<int>(price.run), price.totals.STOIM, price.totals.EXEMP,
                     price.totals.SEBES, sheets.join(QStringLiteral("; ")), calculatedAt});
    }
    return runs;
}

// Recomputes the whole order at `run` and writes parts, pre-press works, post-press works and then
// the order row inside writeWhole over the four datasets. The order row is posted last, after its
// children are written.
void acceptRunLength(zelvan::TDM& dm, costing::ProductFamily family, double run, bool reformat) {
    const RunCatalogue catalogue = readRunCatalogue(dm);
    const costing::OrderRecords at = costing::CalcAtRunLength(readOrderRecords(dm, family), run,
                                                              catalogue.references(), reformat);
    zel::writeWhole(dm, {dm.DSetZakaz, dm.DSetZakPrint, dm.DSetZakDop, dm.DSetZakPos}, [&] {
        zel::records::writePrintParts(*dm.DSetZakPrint, at.parts);
        zel::records::writeWorks(*dm.DSetZakDop, at.prepress);
        zel::records::writeWorks(*dm.DSetZakPos, at.postpress);
        zel::records::writeOrder(*dm.DSetZakaz, at.order);
        dm.DSetZakaz->post();
    });
}

}  // namespace calcui
