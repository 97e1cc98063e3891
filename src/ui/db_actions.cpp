#include "ui/db_actions.h"

#include "core/database_error.h"
#include "core/dataset.h"
#include "core/fb/error.h"
#include "ui/dialogs.h"

namespace zel::ui {

bool runOrShowError(QWidget* parent, const std::function<void()>& action) {
    try {
        action();
        return true;
    } catch (const fb::Error& error) {
        Dialogs::showDatabaseError(parent, error);
    } catch (const DatasetError& error) {
        Dialogs::showError(parent, error.message());
    }
    return false;
}

bool postOrShowError(QWidget* parent, Dataset& dataset) {
    return runOrShowError(parent, [&dataset] { dataset.post(); });
}

WriteOutcome writeOrReload(QWidget* parent, const std::function<void()>& write,
                           const std::function<void()>& reload) {
    try {
        write();
        return WriteOutcome::Written;
    } catch (const fb::Error& error) {
        if (!zel::isWriteConflict(error)) {
            Dialogs::showDatabaseError(parent, error);
            return WriteOutcome::Failed;
        }
        Dialogs::showError(parent, zel::conflictReloadedMessage(error));
    } catch (const DatasetError& error) {
        Dialogs::showError(parent, error.message());
        return WriteOutcome::Failed;
    }
    return runOrShowError(parent, reload) ? WriteOutcome::Reloaded : WriteOutcome::Failed;
}

}  // namespace zel::ui
