#pragma once

#include <QString>
#include <QVariant>

#include "core/schema/columns.h"
#include "support/data_module_fixture.h"

namespace zelvan::testing {

// A fresh database with one estimate (order 10, sheet product, run 1000) and its one print
// part 101, both current in the data module, the print part browsing.
class PrintPartTest : public DataModuleTest {
  protected:
    static constexpr int kOrder = 10;
    static constexpr int kPart = 101;

    void SetUp() override {
        DataModuleTest::SetUp();
        logIn(kAdministrator, 1, QStringLiteral("admin"));
        execute(
            "insert into ZAKAZ (KOD, KOD_ARCHIV, NUM, TIPPROD, TIRAZ) values (10, 1, '1', 1, "
            "1000)");
        execute("insert into ZAKPRINT (KOD, KOD_ZAKAZ, TIP, NAMETIP) values (101, 10, 0, 'Лист')");
        commit();
    }

    // Opens the order and its print parts on order 10.
    void openOrder() {
        dm.DSetZakaz->setSelectSql(QStringLiteral("select * from ZAKAZ order by KOD"));
        dm.DSetZakaz->openAt(zel::col::zakaz::KOD, kOrder);
        dm.DSetZakPrint->open();
    }

    // A stored column of print part 101, as another reader sees it after a commit.
    QVariant storedColumn(const char* column) {
        return selectValue(QStringLiteral("select %1 from ZAKPRINT where KOD=101")
                               .arg(QString::fromLatin1(column)));
    }
};

}  // namespace zelvan::testing
