#pragma once

#include <gtest/gtest.h>

#include <QDateTime>
#include <QString>
#include <QVariant>
#include <QVector>

#include "core/fb/statement.h"
#include "core/schema/columns.h"
#include "support/temp_database.h"
#include "ui/scripted_dialogs.h"
#include "warehouse/dm.h"
#include "warehouse/movements.h"

namespace warehouse::testing {

// A fresh database with zelstock's data module attached, one material type "Бумага" and
// one material "Офсет 80" in it (balance as given by the test), and every message box
// answered by a script.
class WarehouseTest : public ::testing::Test {
  protected:
    static constexpr int kType = 1;
    static constexpr int kMaterial = 1;

    void SetUp() override {
        dm.connectTo(database.path());
        dm.transaction().start();
        execute(
            "insert into TIPMATERIALS (KOD, NAME, TIPVISIBLE, TIPDATAGODN) "
            "values (1, 'Бумага', 0, 0)");
        execute(
            "insert into MATERIALS (KOD, KOD_TIP, NAME, EDIZM, CENA, OSTATOK) "
            "values (1, 1, 'Офсет 80', 'кг', 10, 0)");
        execute("set generator MATERIALS_KOD_GEN to 1");
        execute("set generator TIPMATERIALS_KOD_GEN to 1");
        dm.refresh({kType, kMaterial, {}, {}});
    }

    void execute(const QString& sql) { fb::Statement(dm.transaction(), sql).execute(); }

    QVariant selectValue(const QString& sql) {
        fb::Statement select(dm.transaction(), sql);
        select.execute();
        return select.value(0);
    }

    // The running balances of a material's movements in date order.
    QVector<double> balances(int material = kMaterial) {
        fb::Statement select(dm.transaction(),
                             QStringLiteral("select OSTATOK from MOVE where KOD_MATERIAL = %1 "
                                            "order by DATA, KOD")
                                 .arg(material));
        select.open();
        QVector<double> result;
        while (select.fetch()) {
            result << select.value(0).toDouble();
        }
        return result;
    }

    double materialBalance(int material = kMaterial) {
        return selectValue(
                   QStringLiteral("select OSTATOK from MATERIALS where KOD = %1").arg(material))
            .toDouble();
    }

    // A receipt or issue entered in the movement window of the current material and
    // accepted; the key of the new movement (invalid when refused).
    QVariant record(MoveKind kind, double quantity, const QDateTime& moment,
                    const QString& counterparty = QStringLiteral("Поставщик"),
                    const QVariant& price = 1.0, Refusal* refusal = nullptr) {
        zel::Dataset& move = *dm.DSetMove;
        move.append();
        move.setValue(zel::col::move::KOD_TIP, static_cast<int>(kind));
        const bool receipt = kind == MoveKind::Receipt;
        move.setValue(receipt ? zel::col::move::PRIXOD : zel::col::move::RASXOD, quantity);
        move.setValue(receipt ? zel::col::move::POSTAV : zel::col::move::POKUP, counterparty);
        move.setValue(zel::col::move::CENA, price);
        const Refusal outcome = recordMovement(dm, kind, moment);
        if (refusal != nullptr) {
            *refusal = outcome;
        }
        if (outcome != Refusal::None) {
            move.cancel();
            return QVariant();
        }
        const QVariant kod = move.value(zel::col::move::KOD);
        dm.refresh();
        return kod;
    }

    static QDateTime day(int d, int hour = 12) {
        return QDateTime(QDate(2026, 3, d), QTime(hour, 0));
    }

    zel::testing::TempDatabase database;
    TDM dm;
    zel::ui::ScriptedDialogs dialogs;
};

}  // namespace warehouse::testing
