#pragma once

#include <QString>
#include <QVariant>

#include "zelvan/dm.h"
#include "zelvan/session.h"

namespace screenshots {

// zelvan61's data module on a demo database, as the picture tools use it: connected, its
// transaction started and the orders listed in key order.
class DemoModule {
  public:
    explicit DemoModule(const QString& database);
    zelvan::TDM& dm() { return dm_; }
    zelvan::Session& session() { return session_; }

  private:
    zelvan::Session session_;
    zelvan::TDM dm_{session_};
};

// Makes the first calculated order of `family` (TIPPROD) in the database the current order
// of `dm`, with its works and print parts read and the first print part current. Answers
// its key, or an invalid value when the database has none.
QVariant openFirstCalculatedOrder(zelvan::TDM& dm, int family);

}  // namespace screenshots
