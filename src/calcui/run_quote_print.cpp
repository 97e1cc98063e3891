/*
 * Turns the run lengths stored with the current order into a client estimate and opens it in the
 * print preview. Every step runs inside runOrShowError, which catches database errors.
 */
#include "calcui/run_quote_print.h"

#include "records/run_lengths.h"
#include "reports/report_preview.h"
#include "reports/run_quote.h"
#include "ui/db_actions.h"
#include "ui/dialogs.h"
#include "zelvan/dialog_cycle.h"
#include "zelvan/dm.h"

namespace calcui {

void showRunQuote(zelvan::TDM& dm, QWidget* parent) {
    zel::ui::runOrShowError(parent, [&dm, parent] {
        QVector<zel::records::StoredRun> stored;
        try {
            stored = zel::records::loadRunLengths(dm.transaction(), zelvan::currentOrderKod(dm));
        } catch (const zel::records::RunLengthsMissing& missing) {
            zel::ui::Dialogs::warn(parent, missing.notice());
            return;
        }
        if (stored.isEmpty()) {
            zel::ui::Dialogs::inform(
                parent, QStringLiteral("У этого заказа нет рассчитанных тиражей: рассчитайте их "
                                       "в таблице \"Тиражи\"."));
            return;
        }
        QVector<zel::reports::QuotedRun> runs;
        for (const zel::records::StoredRun& run : stored) {
            // Only run, price and price per copy go into the estimate.
            runs << zel::reports::QuotedRun{run.runLength, run.price, run.pricePerCopy};
        }
        zel::reports::showPreview(zel::reports::buildRunQuote(*dm.DSetZakaz, *dm.DSetObsh, runs),
                                  parent);
    });
}

}  // namespace calcui
