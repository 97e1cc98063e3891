#pragma once

#include <QString>
#include <optional>

#include "core/root_cfg.h"

namespace zelvan {

class TDM;

// The first step of zelvan61's start: read where the database lives from root.cfg in the
// start-up folder, connect, open the general settings. On failure the user is told
// (a root.cfg that cannot be read gets its own message with what the file must hold;
// any connection failure "Ошибка связи с БД!!!", followed by the reason when the
// database answered but is not one of the system's) and nothing is returned: the
// program then ends. A database of an earlier version that lacks tables of this one is
// used as it is, after one warning that names the command bringing it up to date.
std::optional<zel::DatabaseLocation> connectDataModule(TDM& dm, const QString& startFolder);

}  // namespace zelvan
