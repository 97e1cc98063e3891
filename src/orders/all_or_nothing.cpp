#include "orders/all_or_nothing.h"

#include "core/data_module.h"
#include "core/fb/error.h"

namespace zelvan {

void writeAllOrNothing(zel::DataModule& dm, const std::function<void()>& write,
                       const std::function<void()>& restore) {
    try {
        write();
    } catch (...) {
        dm.closeAll();
        try {
            dm.transaction().rollback();
            dm.transaction().start();
            restore();
        } catch (const fb::Error&) {
            // A lost connection cannot roll back either: the server drops the unfinished
            // transaction by itself, and the write's own error is what the user sees.
        } catch (const zel::DatasetError&) {
        }
        throw;
    }
}

}  // namespace zelvan
