#pragma once

#include <QString>
#include <QVariant>

#include "production/frm_plan_fact_period.h"

class QWidget;

namespace zelvan {
class TDM;
struct Session;
}  // namespace zelvan

namespace production {

class TfrmPlanFact;

// The printing house's name that heads the printouts (empty without settings). Throws
// fb::Error.
QString organisationName(zelvan::TDM& dm);

// Fills `window` with the plan and fact of the order `kod`, read in the data module's
// transaction, when the session's user may see it: otherwise (a manager and another
// manager's order) tells the refusal; an order deleted meanwhile is told too. Database
// errors are shown. Returns whether the window is ready to show.
bool preparePlanFact(TfrmPlanFact& window, zelvan::TDM& dm, const zelvan::Session& session,
                     const QVariant& kod, QWidget* parent);

// The period report of a range as the session's user may see it, read in the data
// module's transaction.
TfrmPlanFactPeriod::Reader periodReader(zelvan::TDM& dm, const zelvan::Session& session);

}  // namespace production
