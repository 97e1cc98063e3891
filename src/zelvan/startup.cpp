#include "zelvan/startup.h"

#include "core/fb/error.h"
#include "core/schema/create_database.h"
#include "ui/dialogs.h"
#include "zelvan/dm.h"

namespace zelvan {
namespace {

// A database of an earlier version lacks the tables this one added: the user hears once,
// at start, which command brings it up to date; every window keeps working, and what
// needs a missing table refuses with the same notice.
void warnOfMissingTables(TDM& dm, const zel::DatabaseLocation& location) {
    QStringList missing;
    try {
        missing = zel::schema::missingTables(dm.transaction());
    } catch (const fb::Error&) {
        return;  // The catalogue unreadable: the windows meet the database's own errors.
    }
    if (!missing.isEmpty()) {
        zel::ui::Dialogs::warn(nullptr,
                               zel::schema::upgradeNotice(missing, location.connectionString()));
    }
}

}  // namespace

std::optional<zel::DatabaseLocation> connectDataModule(TDM& dm, const QString& startFolder) {
    zel::DatabaseLocation location;
    try {
        location = zel::RootCfg(startFolder).readLocation();
    } catch (const zel::RootCfgError& error) {
        zel::ui::Dialogs::showError(
            nullptr,
            error.message() +
                QStringLiteral("\n\nВ папке, из которой запущена программа, должен лежать "
                               "текстовый файл root.cfg из двух строк:\n"
                               "1) пустая строка для базы данных на этом компьютере или имя "
                               "сервера с двоеточием в конце (например, \"server:\");\n"
                               "2) полный путь к файлу базы данных.\n"
                               "Новую базу данных создаёт команда \"zeldb create ПУТЬ\"."));
        return std::nullopt;
    }
    try {
        dm.connectTo(location.connectionString());
        dm.DSetObsh->open();
    } catch (const fb::UnusableDatabase& refusal) {
        // The database answered but is not one of the system's: say why.
        zel::ui::Dialogs::showError(nullptr,
                                    QStringLiteral("Ошибка связи с БД!!!\n\n") + refusal.text());
        return std::nullopt;
    } catch (const fb::Error&) {
        zel::ui::Dialogs::showError(nullptr, QStringLiteral("Ошибка связи с БД!!!"));
        return std::nullopt;
    }
    warnOfMissingTables(dm, location);
    return location;
}

}  // namespace zelvan
