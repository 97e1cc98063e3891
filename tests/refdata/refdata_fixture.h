#pragma once

#include <QApplication>
#include <QString>

#include "support/data_module_fixture.h"
#include "ui/db_grid.h"

namespace zelvan::testing {

// The data module on a fresh database, with a few words for counting rows.
class RefDataTest : public DataModuleTest {
  protected:
    int count(const QString& sql) { return selectValue(sql).toInt(); }

    // The texts a grid shows in one column, top to bottom.
    static QStringList column(const zel::ui::DbGrid& grid, int column) {
        QApplication::processEvents();
        QStringList shown;
        for (int row = 0; row < grid.model()->rowCount(); ++row) {
            shown.append(grid.model()->index(row, column).data().toString());
        }
        return shown;
    }
};

}  // namespace zelvan::testing
