/*
 * Validates and writes stock movements and material balances. Each write path checks its input and
 * reads the material's ledger before writing, returning a Refusal when a rule is broken; only then
 * does it open a WriteGuard on the data module's transaction, where the movement paths lock the
 * material row with claimMaterial, post, recompute running balances from the earliest journal
 * point the change touches, settle the price and commit. Material postings add an opening or
 * correcting movement instead. refusalText and failedWriteText turn outcomes into messages for the
 * user.
 */
#include "warehouse/movements.h"

#include "core/fb/connection.h"
#include "core/fb/error.h"
#include "core/fb/statement.h"
#include "core/fb/transaction.h"
#include "core/schema/columns.h"
#include "core/schema/schema.h"
#include "core/values.h"
#include "core/write_guard.h"
#include "ui/field_text.h"
#include "warehouse/dm.h"
#include "warehouse/ledger.h"

namespace col = zel::col;

namespace warehouse {

namespace {

// A number field read as the movement window counts it: empty is 0.
double amount(const zel::Dataset& dataset, zel::ColumnName field) {
    // Example: the empty RASXOD of a receipt counts as 0.
    return dataset.value(field).isValid() ? dataset.asDouble(field) : 0.0;
}

bool materialExists(TDM& dm, const QVariant& kod) {
    // Read in the program's transaction, so it sees that transaction's snapshot.
    fb::Statement select(dm.transaction(),
                         QStringLiteral("select count(*) from MATERIALS where KOD = :KOD"));
    select.setParameter(QStringLiteral("KOD"), kod);
    select.execute();
    return select.value(0).toInt() > 0;
}

// Whether the material still exists for a snapshot taken now: another workstation may
// have deleted it since this program's snapshot began.
bool materialExistsNow(TDM& dm, const QVariant& kod) {
    // A separate transaction started now sees deletions committed since; it only reads, so it is
    // rolled back.
    fb::Transaction now(dm.connection());
    now.start();
    fb::Statement select(now, QStringLiteral("select count(*) from MATERIALS where KOD = :KOD"));
    select.setParameter(QStringLiteral("KOD"), kod);
    select.execute();
    const bool exists = select.value(0).toInt() > 0;
    now.rollback();
    return exists;
}

}  // namespace

QString refusalText(Refusal refusal, const QDate& opening) {
    switch (refusal) {
        case Refusal::NoSupplier:
            return QStringLiteral("Необходимо указать поставщика!");
        case Refusal::NoRecipient:
            return QStringLiteral("Необходимо указать покупателя!");
        case Refusal::NoQuantity:
            return QStringLiteral("Необходимо указать количество!");
        case Refusal::BadQuantity:
            return QStringLiteral("Количество должно быть числом больше 0 и меньше %1!")
                .arg(QStringLiteral("1 000 000 000"));
        case Refusal::BadBalance:
            return QStringLiteral("Остаток должен быть числом не меньше 0 и меньше %1!")
                .arg(QStringLiteral("1 000 000 000"));
        case Refusal::BeforeOpening:
            return QStringLiteral(
                       "Дата движения не может быть раньше начального остатка материала (%1)!")
                .arg(opening.toString(QStringLiteral("dd.MM.yyyy")));
        case Refusal::BelowStockNorm:
            return QStringLiteral("Значение остатка не может быть меньше нормы запаса!");
        case Refusal::MaterialGone:
            return QStringLiteral(
                "Материал не найден: возможно, он был удален. Движение не сохранено.");
        case Refusal::None:
            break;
    }
    // Refusal::None yields an empty text.
    return QString();
}

Refusal quantityRefusal(const QVariant& quantity) {
    // An absent or null quantity is missing, not malformed.
    if (!quantity.isValid() || quantity.isNull()) {
        return Refusal::NoQuantity;
    }
    bool number = false;
    const double value = quantity.toDouble(&number);
    // Written so that NaN fails too.
    return number && value > 0 && value < kQuantityLimit ? Refusal::None : Refusal::BadQuantity;
}

Refusal quantityTextRefusal(const QString& text) {
    if (text.trimmed().isEmpty()) {
        return Refusal::NoQuantity;
    }
    // Parsed the way the edit parses a double; text that does not parse, such as "abc", is
    // BadQuantity.
    const std::optional<QVariant> value = zel::ui::parseEditText(text, fb::FieldType::Double);
    return value ? quantityRefusal(*value) : Refusal::BadQuantity;
}

Refusal balanceRefusal(const QVariant& balance) {
    // An empty balance is allowed; amount later counts it as 0. Unlike a quantity, a balance of 0
    // passes.
    if (!balance.isValid() || balance.isNull()) {
        return Refusal::None;
    }
    bool number = false;
    const double value = balance.toDouble(&number);
    return number && value >= 0 && value < kQuantityLimit ? Refusal::None : Refusal::BadBalance;
}

bool isWriteConflict(const QString& serverText) {
    // Recognised by the server's message text alone, ignoring case.
    return serverText.contains(QStringLiteral("update conflicts"), Qt::CaseInsensitive) ||
           serverText.contains(QStringLiteral("lock conflict"), Qt::CaseInsensitive) ||
           serverText.contains(QStringLiteral("deadlock"), Qt::CaseInsensitive);
}

QString failedWriteText(const QString& serverText, bool reloaded) {
    QString text = isWriteConflict(serverText)
                       ? QStringLiteral(
                             "Материал в это время изменен на другом рабочем месте. "
                             "Запись не сохранена.")
                       : QStringLiteral("База данных отказала в записи. Запись не сохранена.");
    // `reloaded` says whether the material's data was read again after the failure.
    text += reloaded ? QStringLiteral(
                           "\nДанные материала перечитаны: проверьте их и нажмите "
                           "\"Принять\" еще раз.")
                     : QStringLiteral("\nДанные материала перечитать не удалось.");
    return text + QStringLiteral("\n\n") + serverText.trimmed();
}

QString fitMoveColumn(const QString& column, const QString& text) {
    const zel::schema::Column* described =
        zel::schema::table(QStringLiteral("MOVE")).column(column);
    // An unknown column or a width of 0 leaves the text uncut.
    const int width = described != nullptr ? described->length : 0;
    return width > 0 ? text.left(width) : text;
}

QDate openingDate(TDM& dm, const QVariant& materialKod) {
    // Reads the whole ledger at the current time but uses only the opening movement.
    const Ledger ledger = readLedger(dm, materialKod, QDateTime::currentDateTime());
    // Invalid when the material has no movements.
    return ledger.opening ? ledger.opening->moment.date() : QDate();
}

double startingBalance(TDM& dm, const QVariant& materialKod) {
    return readLedger(dm, materialKod, QDateTime::currentDateTime()).base;
}

void recalculateBalances(TDM& dm, const QVariant& materialKod, double start) {
    // No starting point: every movement of the material is recomputed.
    rebalance(dm, materialKod, start, std::nullopt);
}

namespace {

QDateTime toSecond(const QDateTime& moment) {
    const QTime time = moment.time();
    // Drops the fraction of a second: 10:15:30.750 becomes 10:15:30.
    return QDateTime(moment.date(), QTime(time.hour(), time.minute(), time.second()));
}

// Keeps a movement from going before the opening one: a day before it is refused, the
// opening's own day at an earlier hour takes the opening's time (the later key then
// places it after the opening).
Refusal placeAfterOpening(const Ledger& ledger, QDateTime& moment) {
    // Example: opening on 01.03 at 09:00; a movement on 01.03 at 08:00 becomes 09:00, one on 28.02
    // is refused.
    if (!ledger.opening || moment >= ledger.opening->moment) {
        return Refusal::None;
    }
    if (moment.date() < ledger.opening->moment.date()) {
        return Refusal::BeforeOpening;
    }
    moment = ledger.opening->moment;
    return Refusal::None;
}

double changeOf(const QVariant& received, const QVariant& issued) {
    // An empty side counts as 0: received 10, issued empty gives 10.
    return received.toDouble() - issued.toDouble();
}

// A movement as stored, read in the running transaction.
struct StoredMovement {
    JournalPoint point;
    QVariant received;
    QVariant issued;
};

StoredMovement storedMovement(TDM& dm, const zel::Dataset& move) {
    // Reads the stored row, not the edited buffer, so the old position and amounts are those the
    // journal holds.
    const QVariant kod = move.value(col::move::KOD);
    fb::Statement select(dm.transaction(),
                         QStringLiteral("select DATA, PRIXOD, RASXOD from MOVE where KOD = :KOD"));
    select.setParameter(QStringLiteral("KOD"), kod);
    select.open();
    if (!select.fetch()) {
        // The row was deleted since it was shown.
        throw zel::DatasetError(QStringLiteral("Запись не найдена: возможно, она была удалена."));
    }
    return {{select.value(0).toDateTime(), kod}, select.value(1), select.value(2)};
}

}  // namespace

Refusal recordMovement(TDM& dm, MoveKind kind, const QDateTime& moment,
                       const std::optional<QDate>& useBy) {
    zel::Dataset& move = *dm.DSetMove;
    zel::Dataset& material = *dm.DSetMaterials;
    const bool receipt = kind == MoveKind::Receipt;
    // A receipt needs a supplier, an issue a recipient.
    const QString counterparty = move.asString(receipt ? col::move::POSTAV : col::move::POKUP);
    if (counterparty.isEmpty()) {
        return receipt ? Refusal::NoSupplier : Refusal::NoRecipient;
    }
    const QVariant quantity = move.value(receipt ? col::move::PRIXOD : col::move::RASXOD);
    if (const Refusal refusal = quantityRefusal(quantity); refusal != Refusal::None) {
        return refusal;
    }
    const QVariant materialKod = move.value(col::move::KOD_MATERIAL);
    // The materials grid must still stand on the movement's material, and the material must exist
    // in this transaction's view.
    if (!material.isActive() || material.currentRow() < 0 ||
        !zel::sameValue(material.value(col::materials::KOD), materialKod) ||
        !materialExists(dm, materialKod)) {
        return Refusal::MaterialGone;
    }

    const QDateTime now = QDateTime::currentDateTime();
    // Read before any write: the levels are those without the new movement.
    const Ledger ledger = readLedger(dm, materialKod, now);
    QDateTime stamp = toSecond(moment);
    if (const Refusal refusal = placeAfterOpening(ledger, stamp); refusal != Refusal::None) {
        return refusal;
    }
    // Signed change: an issue of 5 gives -5.
    const double change = receipt ? quantity.toDouble() : -quantity.toDouble();
    // Only issues are checked against the norm; a receipt only raises the levels.
    if (!receipt &&
        breaksStockNorm(ledger.norm, ledger.levels,
                        levelsAfter(ledger.levels, now, std::nullopt, Entry{stamp, change}))) {
        return Refusal::BelowStockNorm;
    }

    zel::WriteGuard step(dm.transaction());
    try {
        claimMaterial(dm, materialKod);
    } catch (const fb::Error&) {
        // A failed lock on a material deleted elsewhere is reported as gone; any other failure is
        // thrown on.
        if (!materialExistsNow(dm, materialKod)) {
            return Refusal::MaterialGone;
        }
        throw;
    }
    // Provisional balance, e.g. latest 100 and an issue of 30 give 70; rebalance below rewrites
    // the balances from this movement on.
    move.setValue(col::move::OSTATOK, ledger.levels.latest + change);
    move.setValue(col::move::POST_POKU, fitMoveColumn(col::move::POST_POKU, counterparty));
    move.setValue(col::move::DATA, stamp);
    move.post();
    const QVariant kod = move.value(col::move::KOD);
    // The key is read after the post, and the movement's own point is where recomputing starts.
    rebalance(dm, materialKod, ledger.base, JournalPoint{stamp, kod});
    const QVariant latestReceipt = settlePrice(dm, materialKod);
    // The use-by date is taken only when this receipt became the latest one, so a back-dated
    // receipt leaves the date of a later receipt alone.
    if (receipt && useBy && zel::sameValue(latestReceipt, kod)) {
        fb::Statement date(
            dm.transaction(),
            QStringLiteral("update MATERIALS set DATAGODN = :DATAGODN where KOD = :KOD"));
        // Stored as a date-time at midnight.
        date.setParameter(QStringLiteral("DATAGODN"), QDateTime(*useBy, QTime(0, 0)));
        date.setParameter(QStringLiteral("KOD"), materialKod);
        date.execute();
    }
    step.commit();
    return Refusal::None;
}

MoveKind movementKind(const TDM& dm) {
    // Any KOD_TIP other than the issue's value counts as a receipt.
    return dm.DSetMove->asInt(col::move::KOD_TIP) == static_cast<int>(MoveKind::Issue)
               ? MoveKind::Issue
               : MoveKind::Receipt;
}

double movementQuantity(const TDM& dm) {
    return amount(*dm.DSetMove,
                  movementKind(dm) == MoveKind::Issue ? col::move::RASXOD : col::move::PRIXOD);
}

Refusal saveEditedMovement(TDM& dm, const QDate& date) {
    zel::Dataset& move = *dm.DSetMove;
    const bool receipt = movementKind(dm) == MoveKind::Receipt;
    const QVariant materialKod = move.value(col::move::KOD_MATERIAL);
    const StoredMovement stored = storedMovement(dm, move);
    // The old quantity comes from the stored row, the new one from the buffer.
    const QVariant oldQuantity = receipt ? stored.received : stored.issued;
    const QVariant newQuantity = move.value(receipt ? col::move::PRIXOD : col::move::RASXOD);
    // The opening movement carries no quantity and may keep carrying none.
    if (oldQuantity.isValid() || newQuantity.isValid()) {
        if (const Refusal refusal = quantityRefusal(newQuantity); refusal != Refusal::None) {
            return refusal;
        }
    }

    const QDateTime now = QDateTime::currentDateTime();
    const Ledger ledger = readLedger(dm, materialKod, now);
    // Only the date changes: the stored time of day is kept, midnight when there is none.
    QDateTime moment(date,
                     stored.point.moment.isValid() ? stored.point.moment.time() : QTime(0, 0));
    // The opening movement itself is not held after the opening.
    const bool isOpening = ledger.opening && zel::sameValue(ledger.opening->kod, stored.point.kod);
    if (!isOpening) {
        if (const Refusal refusal = placeAfterOpening(ledger, moment); refusal != Refusal::None) {
            return refusal;
        }
    }
    // Example: a receipt stored with 10, edited to 4: the change goes from 10 to 4, so the levels
    // drop by 6.
    const Entry before{stored.point.moment, changeOf(stored.received, stored.issued)};
    const Entry after{moment, receipt ? changeOf(newQuantity, stored.issued)
                                      : changeOf(stored.received, newQuantity)};
    if (breaksStockNorm(ledger.norm, ledger.levels,
                        levelsAfter(ledger.levels, now, before, after))) {
        return Refusal::BelowStockNorm;
    }

    zel::WriteGuard step(dm.transaction());
    claimMaterial(dm, materialKod);
    // The window's bound edits may already have put the movement into edit mode.
    if (!move.isEditing()) {
        move.edit();
    }
    move.setValue(col::move::POST_POKU,
                  fitMoveColumn(col::move::POST_POKU,
                                move.asString(receipt ? col::move::POSTAV : col::move::POKUP)));
    move.setValue(col::move::DATA, moment);
    move.post();
    const JournalPoint moved{moment, stored.point.kod};
    // Starts from the earlier of the old and new points, so the balances between both positions
    // are recomputed: moving from 10.03 to 05.03 starts at 05.03.
    rebalance(dm, materialKod, ledger.base,
              comesBefore(moved, stored.point) ? moved : stored.point);
    settlePrice(dm, materialKod);
    step.commit();
    return Refusal::None;
}

double balanceWithoutMovement(TDM& dm) {
    const zel::Dataset& move = *dm.DSetMove;
    const Ledger ledger =
        readLedger(dm, move.value(col::move::KOD_MATERIAL), QDateTime::currentDateTime());
    // Example: latest 50 and this movement an issue of 20: the balance without it is 70.
    return ledger.levels.latest -
           changeOf(move.value(col::move::PRIXOD), move.value(col::move::RASXOD));
}

QString deletionWarning(double remaining) {
    return QStringLiteral(
               "При этом будет пересчитана карточка материала?\n"
               "Остаток материала после удаления: %1")
        .arg(zel::valueText(remaining));
}

void deleteMovement(TDM& dm) {
    zel::Dataset& move = *dm.DSetMove;
    const QVariant materialKod = move.value(col::move::KOD_MATERIAL);
    const Ledger ledger = readLedger(dm, materialKod, QDateTime::currentDateTime());
    // Taken before the removal, while the row's values are still readable.
    const JournalPoint point{move.value(col::move::DATA).toDateTime(), move.value(col::move::KOD)};
    zel::WriteGuard step(dm.transaction());
    claimMaterial(dm, materialKod);
    move.remove();
    // The stock norm is not checked for a deletion.
    rebalance(dm, materialKod, ledger.base, point);
    settlePrice(dm, materialKod);
    step.commit();
}

QDateTime openingMoment(const QDateTime& now) {
    const QTime time(now.time().hour(), now.time().minute(), now.time().second());
    // Example: 17.05 at 14:22:09.5 gives 01.05 at 14:22:09.
    return QDateTime(QDate(now.date().year(), now.date().month(), 1), time);
}

namespace {

QVariant nextMoveKod(TDM& dm) {
    // The key is drawn from the MOVE generator before the insert, so it is known for the opening
    // or correcting movement.
    fb::Statement next(dm.transaction(),
                       QStringLiteral("select gen_id(%1, 1) from RDB$DATABASE")
                           .arg(zel::schema::table(QStringLiteral("MOVE")).generator));
    next.execute();
    return next.value(0);
}

}  // namespace

Refusal postNewMaterial(TDM& dm, const QDateTime& now) {
    zel::Dataset& material = *dm.DSetMaterials;
    // Refused before anything is written when the typed balance is negative, too large or not a
    // number.
    if (const Refusal refusal = balanceRefusal(material.value(col::materials::OSTATOK));
        refusal != Refusal::None) {
        return refusal;
    }
    zel::WriteGuard step(dm.transaction());
    fb::Statement opening(
        dm.transaction(),
        QStringLiteral("insert into MOVE (KOD, KOD_MATERIAL, KOD_TIP, DATA, CENA, OSTATOK) "
                       "values (:KOD, :MATERIAL, :KIND, :DATA, :CENA, :OSTATOK)"));
    // The opening movement is a receipt without a quantity; its OSTATOK is the typed balance, an
    // empty one counting as 0, and its price the material's.
    opening.setParameter(QStringLiteral("KOD"), nextMoveKod(dm));
    opening.setParameter(QStringLiteral("MATERIAL"), material.value(col::materials::KOD));
    opening.setParameter(QStringLiteral("KIND"), static_cast<int>(MoveKind::Receipt));
    opening.setParameter(QStringLiteral("DATA"), openingMoment(now));
    opening.setParameter(QStringLiteral("CENA"), material.value(col::materials::CENA));
    opening.setParameter(QStringLiteral("OSTATOK"), amount(material, col::materials::OSTATOK));
    opening.execute();
    // The material and its opening movement are written in the same step.
    material.post();
    step.commit();
    return Refusal::None;
}

Refusal postEditedMaterial(TDM& dm, const QDateTime& now) {
    zel::Dataset& material = *dm.DSetMaterials;
    const QVariant kod = material.value(col::materials::KOD);
    fb::Statement stored(dm.transaction(),
                         QStringLiteral("select OSTATOK from MATERIALS where KOD = :KOD"));
    stored.setParameter(QStringLiteral("KOD"), kod);
    stored.open();
    // The material was deleted since it was read.
    if (!stored.fetch()) {
        return Refusal::MaterialGone;
    }
    const QVariant storedBalance = stored.value(0);
    stored.close();
    const QVariant typed = material.value(col::materials::OSTATOK);
    // An unchanged balance is posted as is, with no movement.
    if (zel::sameValue(typed, storedBalance)) {
        material.post();
        return Refusal::None;
    }
    if (const Refusal refusal = balanceRefusal(typed); refusal != Refusal::None) {
        return refusal;
    }

    const Ledger ledger = readLedger(dm, kod, now);
    // Measured against the journal's latest balance: latest 40 and typed 55 give a receipt of 15;
    // typed 30 gives an issue of 10.
    const double difference = amount(material, col::materials::OSTATOK) - ledger.levels.latest;
    zel::WriteGuard step(dm.transaction());
    // The journal gives the balance; the correcting movement below brings it to the count.
    material.setValue(col::materials::OSTATOK, storedBalance);
    material.post();
    if (difference != 0) {
        const bool receipt = difference > 0;
        QDateTime stamp = toSecond(now);
        // Never placed before the opening movement.
        if (ledger.opening && stamp < ledger.opening->moment) {
            stamp = ledger.opening->moment;
        }
        const QVariant movement = nextMoveKod(dm);
        fb::Statement correction(
            dm.transaction(),
            QStringLiteral("insert into MOVE (KOD, KOD_MATERIAL, KOD_TIP, DATA, %1, %2, "
                           "POST_POKU, CENA) values (:KOD, :MATERIAL, :KIND, :DATA, :QUANTITY, "
                           ":COUNTERPARTY, :COUNTERPARTY, :CENA)")
                .arg(receipt ? col::move::PRIXOD : col::move::RASXOD,
                     receipt ? col::move::POSTAV : col::move::POKUP));
        correction.setParameter(QStringLiteral("KOD"), movement);
        correction.setParameter(QStringLiteral("MATERIAL"), kod);
        correction.setParameter(QStringLiteral("KIND"),
                                static_cast<int>(receipt ? MoveKind::Receipt : MoveKind::Issue));
        correction.setParameter(QStringLiteral("DATA"), stamp);
        correction.setParameter(QStringLiteral("QUANTITY"), receipt ? difference : -difference);
        correction.setParameter(QStringLiteral("COUNTERPARTY"), kStocktake);
        // Only a receipt carries the material's price; an issue's CENA stays null.
        correction.setParameter(QStringLiteral("CENA"),
                                receipt ? material.value(col::materials::CENA) : QVariant());
        correction.execute();
        rebalance(dm, kod, ledger.base, JournalPoint{stamp, movement});
        // Only a receipt can become the latest receipt, so only then can the price change.
        if (receipt) {
            settlePrice(dm, kod);
        }
    }
    step.commit();
    return Refusal::None;
}

}  // namespace warehouse
