// Shows "План и факт" of one order, "План и факт за период" with its chart, and the
// previews of both printouts over a demo database, and saves a picture of each (and the
// printouts as PDF). A developer's tool: not installed.
//
//   plan_fact_screens DATABASE OUTPUT_FOLDER [ORDER_KOD [FROM TO]]
//
// Only reads; dates are written yyyy-MM-dd.

#include <QApplication>
#include <QDate>
#include <QDir>
#include <cstdio>

#include "picture_files.h"
#include "production/frm_plan_fact.h"
#include "production/frm_plan_fact_period.h"
#include "production/plan_fact_opening.h"
#include "reports/plan_fact_report.h"
#include "reports/report_preview.h"
#include "reports/report_renderer.h"
#include "zelvan/dm.h"
#include "zelvan/session.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "plan_fact_screens DATABASE OUTPUT_FOLDER [ORDER_KOD [FROM TO]]\n");
        return 2;
    }
    const QString output = QString::fromLocal8Bit(argv[2]);
    QDir().mkpath(output);
    const int order = argc > 3 ? QString::fromLocal8Bit(argv[3]).toInt() : 4;
    const QDate from = argc > 5 ? QDate::fromString(QString::fromLocal8Bit(argv[4]), Qt::ISODate)
                                : QDate(2026, 10, 1);
    const QDate to = argc > 5 ? QDate::fromString(QString::fromLocal8Bit(argv[5]), Qt::ISODate)
                              : QDate(2026, 12, 31);

    zelvan::Session session;
    session.user = {zelvan::kAdministrator, 1, QStringLiteral("Администратор")};
    zelvan::TDM dm(session);
    dm.connectTo(QString::fromLocal8Bit(argv[1]));
    dm.transaction().start();
    const QString organisation = production::organisationName(dm);

    production::TfrmPlanFact planFact;
    if (!production::preparePlanFact(planFact, dm, session, order, nullptr)) {
        return 1;
    }
    planFact.resize(1300, 760);
    planFact.show();
    screenshots::savePicture(planFact, output + QStringLiteral("/plan_fact_order.png"));
    screenshots::savePreviewPicture(
        zel::reports::buildOrderPlanFact(planFact.figures(), organisation),
        output + QStringLiteral("/plan_fact_order_preview.png"), QSize(1200, 900));

    production::TfrmPlanFactPeriod period(production::periodReader(dm, session));
    period.prepare(from, to, organisation);
    period.resize(1300, 820);
    period.show();
    screenshots::savePicture(period, output + QStringLiteral("/plan_fact_period.png"));
    screenshots::savePreviewPicture(
        zel::reports::buildPeriodPlanFact(period.report(), organisation),
        output + QStringLiteral("/plan_fact_period_preview.png"), QSize(1200, 900));
    return 0;
}
