#include "warehouse/movements.h"

#include "core/fb/connection.h"
#include "core/fb/error.h"
#include "core/fb/statement.h"
#include "core/fb/transaction.h"
#include "core/schema/columns.h"
#include "core/schema/schema.h"
#include "core/values.h"
#include "warehouse/dm.h"

namespace col = zel::col;

namespace warehouse {

namespace {

// A number field read as the movement window counts it: empty is 0.
double amount(const zel::Dataset& dataset, zel::ColumnName field) {
    return dataset.value(field).isValid() ? dataset.asDouble(field) : 0.0;
}

bool materialExists(TDM& dm, const QVariant& kod) {
    fb::Statement select(dm.transaction(),
                         QStringLiteral("select count(*) from MATERIALS where KOD = :KOD"));
    select.setParameter(QStringLiteral("KOD"), kod);
    select.execute();
    return select.value(0).toInt() > 0;
}

// Whether the material still exists for a snapshot taken now: another workstation may
// have deleted it since this program's snapshot began.
bool materialExistsNow(TDM& dm, const QVariant& kod) {
    fb::Transaction now(dm.connection());
    now.start();
    fb::Statement select(now, QStringLiteral("select count(*) from MATERIALS where KOD = :KOD"));
    select.setParameter(QStringLiteral("KOD"), kod);
    select.execute();
    const bool exists = select.value(0).toInt() > 0;
    now.rollback();
    return exists;
}

void execute(TDM& dm, const QString& sql) {
    fb::Statement(dm.transaction(), sql).execute();
}

// Every write of one step of the movement window stands or falls together.
class SavePoint {
  public:
    explicit SavePoint(TDM& dm) : dm_(dm) { execute(dm_, QStringLiteral("SAVEPOINT ZEL_MOVE")); }
    void release() {
        execute(dm_, QStringLiteral("RELEASE SAVEPOINT ZEL_MOVE"));
        open_ = false;
    }
    ~SavePoint() {
        if (open_) {
            try {
                execute(dm_, QStringLiteral("ROLLBACK TO SAVEPOINT ZEL_MOVE"));
            } catch (...) {
                // The error that brought us here is the one the user needs to see.
            }
        }
    }
    SavePoint(const SavePoint&) = delete;
    SavePoint& operator=(const SavePoint&) = delete;

  private:
    TDM& dm_;
    bool open_ = true;
};

}  // namespace

QString refusalText(Refusal refusal) {
    switch (refusal) {
        case Refusal::NoSupplier:
            return QStringLiteral("Необходимо указать поставщика!");
        case Refusal::NoRecipient:
            return QStringLiteral("Необходимо указать покупателя!");
        case Refusal::BelowStockNorm:
            return QStringLiteral("Значение остатка не может быть меньше нормы запаса!");
        case Refusal::MaterialGone:
            return QStringLiteral(
                "Материал не найден: возможно, он был удален. Движение не сохранено.");
        case Refusal::None:
            break;
    }
    return QString();
}

QString fitMoveColumn(const QString& column, const QString& text) {
    const zel::schema::Column* described =
        zel::schema::table(QStringLiteral("MOVE")).column(column);
    const int width = described != nullptr ? described->length : 0;
    return width > 0 ? text.left(width) : text;
}

double startingBalance(TDM& dm, const QVariant& materialKod) {
    fb::Statement first(dm.transaction(),
                        QStringLiteral("select first 1 PRIXOD, RASXOD, OSTATOK from MOVE "
                                       "where KOD_MATERIAL = :KOD order by DATA, KOD"));
    first.setParameter(QStringLiteral("KOD"), materialKod);
    first.open();
    if (first.fetch()) {
        return first.value(2).toDouble() - first.value(0).toDouble() + first.value(1).toDouble();
    }
    fb::Statement material(dm.transaction(),
                           QStringLiteral("select OSTATOK from MATERIALS where KOD = :KOD"));
    material.setParameter(QStringLiteral("KOD"), materialKod);
    material.execute();
    return material.value(0).toDouble();
}

void recalculateBalances(TDM& dm, const QVariant& materialKod, double start) {
    fb::Statement movements(dm.transaction(),
                            QStringLiteral("select KOD, PRIXOD, RASXOD, OSTATOK, KOD_TIP from MOVE "
                                           "where KOD_MATERIAL = :KOD order by DATA, KOD"));
    movements.setParameter(QStringLiteral("KOD"), materialKod);
    movements.open();
    QVector<std::pair<QVariant, double>> balances;
    double balance = start;
    while (movements.fetch()) {
        const QVariant received = movements.value(1);
        const QVariant issued = movements.value(2);
        const bool opening = movements.value(4).toInt() == static_cast<int>(MoveKind::Receipt) &&
                             !received.isValid() && !issued.isValid();
        if (opening) {
            balance = movements.value(3).toDouble();
        } else {
            balance += received.toDouble() - issued.toDouble();
        }
        balances.append({movements.value(0), balance});
    }
    movements.close();

    fb::Statement update(dm.transaction(),
                         QStringLiteral("update MOVE set OSTATOK = :OSTATOK where KOD = :KOD"));
    for (const auto& [kod, value] : balances) {
        update.setParameter(QStringLiteral("OSTATOK"), value);
        update.setParameter(QStringLiteral("KOD"), kod);
        update.execute();
    }
    fb::Statement material(
        dm.transaction(),
        QStringLiteral("update MATERIALS set OSTATOK = :OSTATOK where KOD = :KOD"));
    material.setParameter(QStringLiteral("OSTATOK"),
                          balances.isEmpty() ? 0.0 : balances.last().second);
    material.setParameter(QStringLiteral("KOD"), materialKod);
    material.execute();
}

Refusal recordMovement(TDM& dm, MoveKind kind, const QDateTime& moment,
                       const std::optional<QDate>& useBy) {
    zel::Dataset& move = *dm.DSetMove;
    zel::Dataset& material = *dm.DSetMaterials;
    const bool receipt = kind == MoveKind::Receipt;
    const QString counterparty = move.asString(receipt ? col::move::POSTAV : col::move::POKUP);
    if (counterparty.isEmpty()) {
        return receipt ? Refusal::NoSupplier : Refusal::NoRecipient;
    }
    const QVariant materialKod = move.value(col::move::KOD_MATERIAL);
    if (!material.isActive() || material.currentRow() < 0 ||
        !zel::sameValue(material.value(col::materials::KOD), materialKod) ||
        !materialExists(dm, materialKod)) {
        return Refusal::MaterialGone;
    }

    double balance = amount(material, col::materials::OSTATOK);
    if (receipt) {
        balance += amount(move, col::move::PRIXOD);
    } else {
        balance -= amount(move, col::move::RASXOD);
        if (amount(material, col::materials::NORMAZAPASA) > balance) {
            return Refusal::BelowStockNorm;
        }
    }

    const double start = startingBalance(dm, materialKod);
    SavePoint step(dm);
    try {
        material.edit();
        if (receipt) {
            material.setValue(col::materials::CENA, amount(move, col::move::CENA));
            if (useBy) {
                material.setValue(col::materials::DATAGODN, QDateTime(*useBy, QTime(0, 0)));
            }
        }
        material.setValue(col::materials::OSTATOK, balance);
        material.post();
    } catch (const fb::Error&) {
        material.cancel();
        if (!materialExistsNow(dm, materialKod)) {
            return Refusal::MaterialGone;
        }
        throw;
    } catch (...) {
        material.cancel();
        throw;
    }
    move.setValue(col::move::OSTATOK, balance);
    move.setValue(col::move::POST_POKU, fitMoveColumn(col::move::POST_POKU, counterparty));
    move.setValue(col::move::DATA,
                  QDateTime(moment.date(), QTime(moment.time().hour(), moment.time().minute(),
                                                 moment.time().second())));
    move.post();
    recalculateBalances(dm, materialKod, start);
    step.release();
    return Refusal::None;
}

MoveKind movementKind(const TDM& dm) {
    return dm.DSetMove->asInt(col::move::KOD_TIP) == static_cast<int>(MoveKind::Issue)
               ? MoveKind::Issue
               : MoveKind::Receipt;
}

double movementQuantity(const TDM& dm) {
    return amount(*dm.DSetMove,
                  movementKind(dm) == MoveKind::Issue ? col::move::RASXOD : col::move::PRIXOD);
}

void saveEditedMovement(TDM& dm, const QDate& date) {
    zel::Dataset& move = *dm.DSetMove;
    const bool receipt = movementKind(dm) == MoveKind::Receipt;
    const QVariant materialKod = move.value(col::move::KOD_MATERIAL);
    // The journal's start as it was: the edited movement may be the earliest one.
    const double start = startingBalance(dm, materialKod);
    if (!move.isEditing()) {
        move.edit();
    }
    move.setValue(col::move::POST_POKU,
                  fitMoveColumn(col::move::POST_POKU,
                                move.asString(receipt ? col::move::POSTAV : col::move::POKUP)));
    const QDateTime stored = move.value(col::move::DATA).toDateTime();
    move.setValue(col::move::DATA, QDateTime(date, stored.isValid() ? stored.time() : QTime(0, 0)));
    move.post();
    recalculateBalances(dm, materialKod, start);
}

void deleteMovement(TDM& dm) {
    const QVariant materialKod = dm.DSetMove->value(col::move::KOD_MATERIAL);
    const double start = startingBalance(dm, materialKod);
    dm.DSetMove->remove();
    recalculateBalances(dm, materialKod, start);
}

QDateTime openingMoment(const QDateTime& now) {
    const QTime time(now.time().hour(), now.time().minute(), now.time().second());
    return QDateTime(QDate(now.date().year(), now.date().month(), 1), time);
}

void postNewMaterial(TDM& dm, const QDateTime& now) {
    zel::Dataset& material = *dm.DSetMaterials;
    SavePoint step(dm);
    fb::Statement opening(
        dm.transaction(),
        QStringLiteral("insert into MOVE (KOD, KOD_MATERIAL, KOD_TIP, DATA, CENA, OSTATOK) "
                       "values (gen_id(%1, 1), :MATERIAL, :KIND, :DATA, :CENA, :OSTATOK)")
            .arg(zel::schema::table(QStringLiteral("MOVE")).generator));
    opening.setParameter(QStringLiteral("MATERIAL"), material.value(col::materials::KOD));
    opening.setParameter(QStringLiteral("KIND"), static_cast<int>(MoveKind::Receipt));
    opening.setParameter(QStringLiteral("DATA"), openingMoment(now));
    opening.setParameter(QStringLiteral("CENA"), material.value(col::materials::CENA));
    opening.setParameter(QStringLiteral("OSTATOK"), amount(material, col::materials::OSTATOK));
    opening.execute();
    material.post();
    step.release();
}

}  // namespace warehouse
