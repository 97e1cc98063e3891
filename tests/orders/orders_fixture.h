#pragma once

#include <QApplication>
#include <QString>
#include <QVariant>
#include <QVector>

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

    // Order 10: current list, 4+4 with an inner block of 1+1, A4, three print parts
    // calculated with those values; committed.
    void addCalculatedOrder() {
        execute(
            "insert into ZAKAZ (KOD, KOD_ARCHIV, DATA, NUM, NAMEORG, FIO, TEL, NAMEIZD, "
            "KODMANAGER, NAMEMANAGER, FORMAT, LEN, WID, PLEFT, PRIGHT, PSTRLEFT, PSTRRIGHT, "
            "PAINT, PLEFT2, PRIGHT2, PSTRLEFT2, PSTRRIGHT2, PAINT2, PAINTPREDL) values (10, 0, "
            "'2026-02-10 14:30:00', '5', 'Вручную', 'Сидоров', '111', 'Журнал', 2, "
            "'Иванова', 'A4', 297, 210, 4, 4, '4', '4', '4+4', 1, 1, '1', '1', '1+1', "
            "'4+4; 1+1')");
        for (int part = 0; part < 3; ++part) {
            const int colours = part == 0 ? 4 : 1;
            execute(QStringLiteral("insert into ZAKPRINT (KOD, KOD_ZAKAZ, TIP, NAMETIP, LENIZD, "
                                   "WIDIZD, PAINTLEFT, PAINTRIGHT) values (%1, 10, %2, 'Часть', "
                                   "297, 210, %3, %3)")
                        .arg(101 + part)
                        .arg(part)
                        .arg(colours));
        }
        commit();
    }

    // PAINTLEFT, PAINTRIGHT, LENIZD and WIDIZD of the three print parts of order 10.
    QVector<QVector<int>> printParts() {
        QVector<QVector<int>> parts;
        for (int kod = 101; kod <= 103; ++kod) {
            QVector<int> part;
            for (const char* column : {"PAINTLEFT", "PAINTRIGHT", "LENIZD", "WIDIZD"}) {
                part.append(selectValue(QStringLiteral("select %1 from ZAKPRINT where KOD=%2")
                                            .arg(QString::fromLatin1(column))
                                            .arg(kod))
                                .toInt());
            }
            parts.append(part);
        }
        return parts;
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
