#pragma once

#include "reports/report_document.h"

namespace planfact {
struct OrderPlanFact;
struct PeriodReport;
}  // namespace planfact

namespace zel::reports {

// The plan and fact of one order: the order's heading; the materials with the plan, the
// issues and their differences ("перерасход" marks an over-issue, "нет в списке" a
// material issued without being on the list); the calculated material cost against the
// value issued with the cost price both ways; and each stage's cards with their dates,
// days late and defects ("Карт нет" for a stage without cards). `organisation` is the
// printing house's name.
ReportDocument buildOrderPlanFact(const planfact::OrderPlanFact& figures,
                                  const QString& organisation);

// The plan and fact of a period: one line per order (date, number, list, client, planned
// and issued material value, difference, days late of the card due last) and the totals.
ReportDocument buildPeriodPlanFact(const planfact::PeriodReport& report,
                                   const QString& organisation);

}  // namespace zel::reports
