#pragma once

#include <QApplication>
#include <QString>
#include <QVariant>

#include "orders/frm_zakaz.h"
#include "support/data_module_fixture.h"
#include "zelvan/dialog_cycle.h"

namespace zelvan::testing {

// A fresh database with three users, two standard finished formats, clients and
// editions, the data module attached, and the windows' dialogs answered by a script.
class OrdersTest : public DataModuleTest {
  protected:
    static constexpr int kAdminKod = 1;
    static constexpr int kManagerKod = 2;
    static constexpr int kTechnologistKod = 3;

    void SetUp() override {
        DataModuleTest::SetUp();
        execute("insert into USERS (KOD_USER, NAME_USER, TIP_USER) values (1, 'admin', 0)");
        execute("insert into USERS (KOD_USER, NAME_USER, TIP_USER) values (2, 'Иванова', 1)");
        execute("insert into USERS (KOD_USER, NAME_USER, TIP_USER) values (3, 'Петров', 2)");
        execute("insert into GOTIZD (KOD, KOD_TIP, NAME, LEN, WID) values (1, 0, 'A4', 297, 210)");
        execute("insert into GOTIZD (KOD, KOD_TIP, NAME, LEN, WID) values (2, 0, 'A5', 210, 148)");
        execute(
            "insert into GOTIZD (KOD, KOD_TIP, NAME, LEN, WID) values (3, 1, 'Лист', 640, 450)");
        // The rows tests insert with keys of their own stay below the generators' keys.
        for (const char* generator :
             {"ZAKAZ_KOD_GEN", "ZAKPRINT_KOD_GEN", "KLIENT_KOD_GEN", "PRODUCT_KOD_GEN"}) {
            selectValue(QStringLiteral("select gen_id(%1, 1000) from rdb$database")
                            .arg(QString::fromLatin1(generator)));
        }
        commit();
        logIn(kAdministrator, kAdminKod, QStringLiteral("admin"));
    }

    // The refresh cycle before the order card, as the main window runs it: the list of
    // the session (every order of it, whatever its manager), the card's datasets, and
    // back to order `kod`.
    void openForCard(const QVariant& kod = QVariant()) {
        dm.DSetZakaz->setSelectSql(
            QStringLiteral("select * from ZAKAZ where kod_archiv=%1 order by data")
                .arg(session.listIndex));
        enterDialogCycle(dm, TfrmZakaz::datasets(dm), kod);
    }

    // The refresh cycle after the card, which commits, back on the order it reports.
    void closeCycle(const TfrmZakaz& card) { leaveDialogCycle(dm, card.reportedKod()); }
};

}  // namespace zelvan::testing
