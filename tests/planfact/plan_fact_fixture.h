/*
 * Helpers that insert single rows through the data module's current transaction into the order
 * tables (ZAKAZ, ZAKMAT, ZAKPROC, ZAKPRINT) and the warehouse tables (TIPMATERIALS, MATERIALS,
 * MOVE), so each test builds exactly the data it checks. Nothing is committed here: rows stay in
 * dm's transaction until a test calls commit(), which window tests do before opening windows.
 * Receipts and issues both go through one private movement writer that differs only in the kind
 * code and in which quantity column is filled. Keys of orders, materials and movements are chosen
 * by the caller, while list rows, cards and print parts take theirs from generators.
 */
#pragma once

#include <QDateTime>
#include <QString>
#include <QVariant>

#include "support/data_module_fixture.h"

namespace planfact::testing {

// A fresh database with rows written by hand: orders, their materials lists, print parts
// and cards, and the warehouse's materials and movements.
class PlanFactTest : public zelvan::testing::DataModuleTest {
  protected:
    // The order's number is always 100 + kod and its client "Клиент <kod>", so order 1 prints as
    // "101" and order 2 as "102 | … | Клиент 2". costPrice goes into SEBES and defaults to zero.
    void order(int kod, int list, const QDateTime& date, int manager, double costPrice = 0) {
        fb::Statement insert(dm.transaction(),
                             QStringLiteral("insert into ZAKAZ (KOD, KOD_ARCHIV, DATA, NUM, "
                                            "NAMEORG, KODMANAGER, SEBES) values (:KOD, :LIST, "
                                            ":DATA, :NUM, :ORG, :MANAGER, :SEBES)"));
        insert.setParameter(QStringLiteral("KOD"), kod);
        insert.setParameter(QStringLiteral("LIST"), list);
        insert.setParameter(QStringLiteral("DATA"), date);
        insert.setParameter(QStringLiteral("NUM"), QString::number(100 + kod));
        insert.setParameter(QStringLiteral("ORG"), QStringLiteral("Клиент %1").arg(kod));
        insert.setParameter(QStringLiteral("MANAGER"), manager);
        insert.setParameter(QStringLiteral("SEBES"), costPrice);
        insert.execute();
    }

    // toIssue is a QVariant so a row can be written with no quantity at all; the row key comes
    // from ZAKMAT_KOD_GEN, so identical calls add distinct rows.
    void listRow(int order, const QString& name, const QString& unit, const QVariant& toIssue,
                 const QString& extra, const QString& type) {
        fb::Statement insert(dm.transaction(),
                             QStringLiteral("insert into ZAKMAT (KOD, KOD_ZAKAZ, NAME, EDIZM, "
                                            "VYDAT, DOP, POSTAV) values (gen_id(ZAKMAT_KOD_GEN, "
                                            "1), :ORDER_KOD, :NAME, :UNIT, :VYDAT, :DOP, :TYPE)"));
        insert.setParameter(QStringLiteral("ORDER_KOD"), order);
        insert.setParameter(QStringLiteral("NAME"), name);
        insert.setParameter(QStringLiteral("UNIT"), unit);
        insert.setParameter(QStringLiteral("VYDAT"), toIssue);
        insert.setParameter(QStringLiteral("DOP"), extra);
        insert.setParameter(QStringLiteral("TYPE"), type);
        insert.execute();
    }

    // A material of its own type named `type` (type key = material key).
    void material(int kod, const QString& name, const QString& type, double price,
                  const QVariant& parameter = {}) {
        // The type row reuses kod as its key, so each material gets its own type, and a second
        // material with the same kod would clash on the type key.
        fb::Statement types(dm.transaction(),
                            QStringLiteral("insert into TIPMATERIALS (KOD, NAME, TIPVISIBLE) "
                                           "values (:KOD, :NAME, 0)"));
        types.setParameter(QStringLiteral("KOD"), kod);
        types.setParameter(QStringLiteral("NAME"), type);
        types.execute();
        // :KOD is bound once and used for both KOD and KOD_TIP, which is what ties the material to
        // the type just written; the unit is always 'шт'.
        fb::Statement insert(dm.transaction(),
                             QStringLiteral("insert into MATERIALS (KOD, KOD_TIP, NAME, EDIZM, "
                                            "CENA, PLOTN) values (:KOD, :KOD, :NAME, 'шт', "
                                            ":CENA, :PLOTN)"));
        insert.setParameter(QStringLiteral("KOD"), kod);
        insert.setParameter(QStringLiteral("NAME"), name);
        insert.setParameter(QStringLiteral("CENA"), price);
        // An empty parameter binds a null PLOTN.
        insert.setParameter(QStringLiteral("PLOTN"), parameter);
        insert.execute();
    }

    // A receipt is movement kind 1 with no order attached.
    void receipt(int kod, int material, const QDateTime& at, double quantity,
                 const QVariant& price) {
        movement(kod, material, 1, at, quantity, price, {});
    }
    // An issue is movement kind 2 with a null price, charged to order; reports value it from
    // prices set elsewhere, e.g. 120 sheets at 2 plus 1 kg at 500 gives 740 in the window tests.
    void issue(int kod, int material, const QDateTime& at, double quantity, int order) {
        movement(kod, material, 2, at, quantity, {}, order);
    }

    // due and actual may be null QVariants; a card with a due date and no actual date counts as
    // still open. The name is always "Операция <num>".
    void card(int order, int stage, int num, const QVariant& due, const QVariant& actual,
              const QVariant& defects = {}, const QString& reason = {}) {
        fb::Statement insert(dm.transaction(),
                             QStringLiteral("insert into ZAKPROC (KOD, KOD_ZAKAZ, TIP, NUM, NAME, "
                                            "DATA1, DATA2, BRAK, BRAKPRICH) values "
                                            "(gen_id(ZAKPROC_KOD_GEN, 1), :ORDER_KOD, :TIP, :NUM, "
                                            ":NAME, :DUE, :ACTUAL, :BRAK, :REASON)"));
        insert.setParameter(QStringLiteral("ORDER_KOD"), order);
        insert.setParameter(QStringLiteral("TIP"), stage);
        insert.setParameter(QStringLiteral("NUM"), num);
        insert.setParameter(QStringLiteral("NAME"), QStringLiteral("Операция %1").arg(num));
        insert.setParameter(QStringLiteral("DUE"), due);
        insert.setParameter(QStringLiteral("ACTUAL"), actual);
        insert.setParameter(QStringLiteral("BRAK"), defects);
        insert.setParameter(QStringLiteral("REASON"), reason);
        insert.execute();
    }

    // A print part with the material costs given as "COLUMN=value" pairs.
    void printPart(int order, int tip, const QVector<std::pair<QString, double>>& costs) {
        // The statement is built as text because the cost columns vary per call: each pair adds
        // its column name and its value.
        QStringList columns = {QStringLiteral("KOD"), QStringLiteral("KOD_ZAKAZ"),
                               QStringLiteral("TIP")};
        QStringList values = {QStringLiteral("gen_id(ZAKPRINT_KOD_GEN, 1)"), QString::number(order),
                              QString::number(tip)};
        for (const auto& cost : costs) {
            columns.append(cost.first);
            // Values are formatted with two decimals in QString::number's C-locale form, e.g. 100
            // becomes "100.00", which the SQL parser reads as a number.
            values.append(QString::number(cost.second, 'f', 2));
        }
        // With no costs only the key, order and TIP columns are written.
        execute(QStringLiteral("insert into ZAKPRINT (%1) values (%2)")
                    .arg(columns.join(QStringLiteral(", ")), values.join(QStringLiteral(", "))));
    }

    // Every fixture date falls in 2026 at an exact hour, 10:00 unless given; at(3, 1, 0) is
    // midnight on the first day of March, the first moment of a March range.
    static QDateTime at(int month, int day, int hour = 10) {
        return QDateTime(QDate(2026, month, day), QTime(hour, 0));
    }

  private:
    // The caller picks the movement key, so tests number receipts and issues in one running
    // sequence (1, 2, then 3, 4, 5).
    void movement(int kod, int material, int kind, const QDateTime& at, double quantity,
                  const QVariant& price, const QVariant& order) {
        fb::Statement insert(dm.transaction(),
                             QStringLiteral("insert into MOVE (KOD, KOD_MATERIAL, KOD_TIP, DATA, "
                                            "PRIXOD, RASXOD, CENA, KODZAKAZ) values (:KOD, "
                                            ":MATERIAL, :KIND, :DATA, :PRIXOD, :RASXOD, :CENA, "
                                            ":ORDER_KOD)"));
        insert.setParameter(QStringLiteral("KOD"), kod);
        insert.setParameter(QStringLiteral("MATERIAL"), material);
        insert.setParameter(QStringLiteral("KIND"), kind);
        insert.setParameter(QStringLiteral("DATA"), at);
        // Only one quantity column is filled: PRIXOD for kind 1, RASXOD for kind 2; the other is
        // bound null.
        insert.setParameter(QStringLiteral("PRIXOD"), kind == 1 ? QVariant(quantity) : QVariant());
        insert.setParameter(QStringLiteral("RASXOD"), kind == 2 ? QVariant(quantity) : QVariant());
        insert.setParameter(QStringLiteral("CENA"), price);
        insert.setParameter(QStringLiteral("ORDER_KOD"), order);
        insert.execute();
    }
};

}  // namespace planfact::testing
