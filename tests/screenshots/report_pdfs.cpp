// Saves the office printouts over a demo database as PDF files: the current and the
// estimate order lists, the archive list, the commercial proposal of the first orders
// and the stock card of the material with the most movements. A developer's tool for
// looking at the printed pages (pdftoppm turns them into pictures): not installed.
//
//   report_pdfs DATABASE OUTPUT_FOLDER

#include <QApplication>
#include <QDate>
#include <QDir>
#include <cstdio>

#include "core/dataset.h"
#include "core/fb/statement.h"
#include "reports/archive_list.h"
#include "reports/order_list.h"
#include "reports/proposal.h"
#include "reports/report_renderer.h"
#include "reports/warehouse_lists.h"
#include "warehouse/dm.h"
#include "zelvan/dm.h"
#include "zelvan/session.h"

namespace {

// Renders the document once and uses it both for saving and for the page count. Prints "FAILED"
// instead of stopping, so one report that fails to save does not prevent the others from being
// written.
void savePdf(const zel::reports::ReportDocument& document, const QString& file) {
    const zel::reports::ReportRenderer renderer(document);
    const bool saved = renderer.saveAsPdf(file);
    std::printf("%s: %s, %d pages\n", qPrintable(file), saved ? "saved" : "FAILED",
                renderer.pageCount());
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "report_pdfs DATABASE OUTPUT_FOLDER\n");
        return 2;
    }
    const QString database = QString::fromLocal8Bit(argv[1]);
    const QString output = QString::fromLocal8Bit(argv[2]);
    QDir().mkpath(output);

    {
        // Wraps the order lists in a block, so this session, data module and transaction are
        // destroyed before the warehouse module connects to the same database.
        zelvan::Session session;
        zelvan::TDM dm(session);
        dm.connectTo(database);
        dm.transaction().start();
        // Opens DSetObsh first, because every report below takes it alongside its order data.
        dm.DSetObsh->open();
        dm.DSetZakaz->setSelectSql(QStringLiteral("select * from ZAKAZ order by KOD"));
        dm.DSetZakaz->open();
        // Builds both lists from the same open dataset. The last argument, false, gives the
        // current list, and true gives the estimate list.
        savePdf(zel::reports::buildOrderList(*dm.DSetZakaz, *dm.DSetObsh, false),
                output + QStringLiteral("/order_list.pdf"));
        savePdf(zel::reports::buildOrderList(*dm.DSetZakaz, *dm.DSetObsh, true),
                output + QStringLiteral("/estimate_list.pdf"));
        // Points the archive dataset at every ZAKAZ row in key order, so the archive list covers
        // all the demo orders.
        dm.DSetArchiv->setSelectSql(QStringLiteral("select * from ZAKAZ order by KOD"));
        dm.DSetArchiv->open();
        savePdf(zel::reports::buildArchiveList(*dm.DSetArchiv, *dm.DSetObsh),
                output + QStringLiteral("/archive_list.pdf"));
        // Limits the proposal to the first six orders by key, dated today.
        dm.DSetPredl->setSelectSql(QStringLiteral("select first 6 * from ZAKAZ order by KOD"));
        dm.DSetPredl->open();
        savePdf(
            zel::reports::buildProposal(*dm.DSetPredl, *dm.DSetObsh, true, QDate::currentDate()),
            output + QStringLiteral("/proposal.pdf"));
        // Rolls back the transaction, since this block only reads.
        dm.transaction().rollback();
    }

    warehouse::TDM stock;
    stock.connectTo(database);
    stock.refresh({});
    // Picks the material with the most MOVE rows. For example, a material with 40 movements beats
    // one with 3. Because of the join, materials with no movements are never candidates.
    fb::Statement busiest(stock.transaction(),
                          QStringLiteral("select first 1 m.KOD_TIP, m.KOD from MATERIALS m "
                                         "join MOVE v on v.KOD_MATERIAL=m.KOD group by "
                                         "m.KOD_TIP, m.KOD order by count(*) desc"));
    busiest.open();
    warehouse::CurrentRows rows;
    if (busiest.fetch()) {
        rows.type = busiest.value(0);
        rows.material = busiest.value(1);
    }
    busiest.close();
    // Refreshes at the chosen type and material keys, so DSetMaterials and DSetMove hold that
    // material when the card is built from them.
    stock.refresh(rows);
    savePdf(zel::reports::buildStockCard(*stock.DSetMaterials, *stock.DSetMove),
            output + QStringLiteral("/stock_card.pdf"));
    return 0;
}
