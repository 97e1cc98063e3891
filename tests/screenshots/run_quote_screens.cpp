// Prices the first sheet order of a demo database at five run lengths, stores them with
// the order, and saves pictures of its result window, of the chart and of the preview of
// "Для клиента по тиражам" (with the quote as PDF beside it). A developer's tool: not
// installed.
//
//   run_quote_screens DATABASE OUTPUT_FOLDER
//
// Each run is priced by the wizard's own calculation steps with the order's run length
// (and the works counted per copy) set to it; the order is then priced again at its own
// run. Use a copy of the demo database: the runs are committed.

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QPixmap>
#include <cstdio>

#include "calcui/result_window.h"
#include "calcui/result_windows.h"
#include "calcui/wizard_calculation.h"
#include "core/fb/statement.h"
#include "core/schema/columns.h"
#include "picture_files.h"
#include "records/run_lengths.h"
#include "reports/page_view.h"
#include "reports/report_preview.h"
#include "reports/report_renderer.h"
#include "reports/run_chart.h"
#include "reports/run_quote.h"
#include "zelvan/dm.h"
#include "zelvan/session.h"

namespace col = zel::col;

namespace {

// The order and its works at `runLength` copies, priced as the wizard prices it.
zel::records::StoredRun priceAt(zelvan::TDM& dm, const QVariant& kod, int ownRun, int runLength,
                                costing::ProductFamily family) {
    fb::Statement works(dm.transaction(),
                        QStringLiteral("update DOPOSTPECH set KOLVO = :RUN where KOD_ZAKAZ = :KOD "
                                       "and KOLVO = :OWN"));
    works.setParameter(QStringLiteral("RUN"), runLength);
    works.setParameter(QStringLiteral("KOD"), kod);
    works.setParameter(QStringLiteral("OWN"), ownRun);
    works.execute();
    fb::Statement order(dm.transaction(),
                        QStringLiteral("update ZAKAZ set TIRAZ = :RUN where KOD = :KOD"));
    order.setParameter(QStringLiteral("RUN"), runLength);
    order.setParameter(QStringLiteral("KOD"), kod);
    order.execute();
    dm.refresh(kod, {dm.DSetZakDop, dm.DSetZakPrint, dm.DSetZakPos});
    dm.DSetZakPrint->first();
    calcui::calculatePrintParts(dm, family);
    calcui::storeLineTotals(*dm.DSetZakDop);
    calcui::calculateOrderTotals(dm, family);
    zel::records::StoredRun run{runLength,
                                dm.DSetZakaz->value(col::zakaz::STOIM).toDouble(),
                                dm.DSetZakaz->value(col::zakaz::EXEMP).toDouble(),
                                dm.DSetZakaz->value(col::zakaz::SEBES).toDouble(),
                                QString(),
                                QDateTime::currentDateTime()};
    // Back to the order's own run for the next one.
    works.setParameter(QStringLiteral("RUN"), ownRun);
    works.setParameter(QStringLiteral("OWN"), runLength);
    works.execute();
    return run;
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "run_quote_screens DATABASE OUTPUT_FOLDER\n");
        return 2;
    }
    const QString output = QString::fromLocal8Bit(argv[2]);
    QDir().mkpath(output);

    zelvan::Session session;
    zelvan::TDM dm(session);
    dm.connectTo(QString::fromLocal8Bit(argv[1]));
    dm.transaction().start();
    dm.DSetZakaz->setSelectSql(QStringLiteral("select * from ZAKAZ order by KOD"));
    fb::Statement first(
        dm.transaction(),
        QStringLiteral("select min(z.KOD) from ZAKAZ z where z.TIPPROD = 1 and "
                       "exists (select 1 from ZAKPRINT p where p.KOD_ZAKAZ = z.KOD)"));
    first.execute();
    const QVariant kod = first.value(0);
    if (!kod.isValid()) {
        std::fprintf(stderr, "no sheet order\n");
        return 1;
    }
    dm.refresh(kod, {dm.DSetZakDop, dm.DSetZakPrint, dm.DSetZakPos});
    const int ownRun = dm.DSetZakaz->value(col::zakaz::TIRAZ).toInt();
    const auto family = costing::ProductFamily::Sheet;

    QVector<zel::records::StoredRun> runs;
    for (const int runLength : {ownRun / 2, ownRun, ownRun * 2, ownRun * 5, ownRun * 10}) {
        runs << priceAt(dm, kod, ownRun, runLength, family);
    }
    priceAt(dm, kod, ownRun, ownRun, family);
    zel::records::replaceRunLengths(dm.transaction(), kod, runs);
    dm.refresh(kod, {dm.DSetZakDop, dm.DSetZakPrint, dm.DSetZakPos});
    dm.DSetZakPrint->first();

    QWidget owner;
    owner.resize(1366, 768);
    owner.show();
    calcui::ResultWindows results(dm);
    results.show({zelvan::ResultOpener::MainWindow, &owner, {}});
    QApplication::processEvents();
    screenshots::savePicture(results.window(1), output + QStringLiteral("/TfrmList.png"));

    QVector<zel::reports::QuotedRun> quoted;
    QVector<zel::reports::RunPoint> points;
    for (const zel::records::StoredRun& run : zel::records::loadRunLengths(dm.transaction(), kod)) {
        quoted << zel::reports::QuotedRun{run.runLength, run.price, run.pricePerCopy};
        points << zel::reports::RunPoint{run.runLength, run.pricePerCopy};
    }
    const QString currency = dm.DSetObsh->value(col::obsh::OSNVAL).toString().trimmed();
    QWidget* chart = zel::reports::runChartView(points, currency);
    chart->resize(640, 360);
    chart->show();
    QApplication::processEvents();
    screenshots::savePicture(*chart, output + QStringLiteral("/chart.png"));
    delete chart;

    const zel::reports::ReportDocument quote =
        zel::reports::buildRunQuote(*dm.DSetZakaz, *dm.DSetObsh, quoted);
    zel::reports::ReportRenderer(quote).saveAsPdf(output + QStringLiteral("/quote.pdf"));
    zel::reports::ReportPreviewWindow preview(quote);
    preview.dialog().resize(1000, 1200);
    preview.dialog().show();
    QApplication::processEvents();
    preview.pages().setFit(zel::reports::PageView::Fit::Width);
    QApplication::processEvents();
    screenshots::savePicture(preview.dialog(), output + QStringLiteral("/quote-preview.png"));
    preview.dialog().hide();
    results.window(1).close();
    dm.transaction().commit();
    return 0;
}
