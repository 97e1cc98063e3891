#include "warehouse/refresh_cycle.h"

#include "ui/db_actions.h"

namespace warehouse {

bool refreshShowingErrors(TDM& dm, QWidget* parent, const CurrentRows& rows) {
    return zel::ui::runOrShowError(parent, [&dm, &rows] { dm.refresh(rows); });
}

}  // namespace warehouse
