#include "zelvan/startup.h"

#include "core/fb/error.h"
#include "ui/dialogs.h"
#include "zelvan/dm.h"

namespace zelvan {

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
    return location;
}

}  // namespace zelvan
