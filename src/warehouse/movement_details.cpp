/*
 * Finds the counterparty behind the current movement of DSetMove: a receipt's supplier by exact
 * name in DSetPostav, an issue's order by its key in DSetZakaz, checked against the number written
 * into the recipient text. findOrder swaps DSetZakaz's statement for a single-order query; on a
 * miss after opening it puts the current-orders statement back itself, while on a hit it leaves
 * the order open and the caller must call restoreCurrentOrders. recipientText writes the same "№
 * number - organisation" form that numberInRecipient reads back.
 */
#include "warehouse/movement_details.h"

#include <QLocale>
#include <optional>

#include "core/schema/columns.h"
#include "warehouse/dm.h"
#include "warehouse/movements.h"

namespace col = zel::col;

namespace warehouse {

namespace {

// The statement DSetZakaz normally carries: the orders whose kod_archiv is 0, by date.
const QString kCurrentOrders =
    QStringLiteral("select * from ZAKAZ where kod_archiv=0 order by data");

// The order number an issue's recipient text names: the text after the first "№ " up
// to its first blank. Empty when it names none.
QString numberInRecipient(QString recipient) {
    // Example: "№ 125 - Print" loses its sign, becoming "125 - Print", and the text up to the
    // first blank, "125", is returned.
    const int sign = recipient.indexOf(QStringLiteral("№ "));
    if (sign >= 0) {
        recipient.remove(sign, 2);
    }
    // The blank is sought in the whole remaining text, so text without the sign yields its first
    // word: "Shop X" gives "Shop", which then fails as a number.
    const int blank = recipient.indexOf(QLatin1Char(' '));
    return blank >= 0 ? recipient.left(blank) : recipient;
}

std::optional<double> asNumber(const QString& text) {
    bool ok = false;
    // The C locale takes a dot as the decimal point, so "12,5" is not a number here.
    const double value = QLocale::c().toDouble(text.trimmed(), &ok);
    if (ok) {
        return value;
    }
    return std::nullopt;
}

Details findOrder(TDM& dm) {
    const QVariant orderKod = dm.DSetMove->value(col::move::KODZAKAZ);
    const QString number = numberInRecipient(dm.DSetMove->asString(col::move::POKUP));
    const std::optional<double> wanted = asNumber(number);
    // No order key finds nothing; an empty number lets any order with that key match.
    if (!orderKod.isValid() || (!number.isEmpty() && !wanted)) {
        return Details::OrderMissing;
    }
    zel::Dataset& orders = *dm.DSetZakaz;
    // From here on DSetZakaz holds a one-order statement, so every miss below restores the current
    // orders before returning.
    orders.setSelectSql(QStringLiteral("select * from Zakaz where kod=:ORDER_KOD order by data"));
    orders.setParam(QStringLiteral("ORDER_KOD"), orderKod);
    orders.open();
    if (orders.isEmpty()) {
        restoreCurrentOrders(dm);
        return Details::OrderMissing;
    }
    if (wanted) {
        const std::optional<double> stored = asNumber(orders.asString(col::zakaz::NUM));
        // Compared as numbers, so "007" in the recipient matches a stored 7.
        if (!stored || *stored != *wanted) {
            restoreCurrentOrders(dm);
            return Details::OrderMissing;
        }
    }
    return Details::Order;
}

}  // namespace

QString missingSupplierText() {
    return QStringLiteral("Нет информации о поставщике! Возможно запись была удалена");
}

QString missingOrderText() {
    return QStringLiteral("Нет информации о заказе! Возможно запись была удалена");
}

Details findMovementDetails(TDM& dm) {
    zel::Dataset& move = *dm.DSetMove;
    if (!move.isActive() || move.isEmpty()) {
        return Details::Nothing;
    }
    const QString supplier = move.asString(col::move::POSTAV);
    if (!supplier.isEmpty()) {
        // Reopened so that suppliers added or deleted since the last read count.
        dm.DSetPostav->close();
        dm.DSetPostav->open();
        return dm.DSetPostav->locate(col::postav::NAME, supplier) ? Details::Supplier
                                                                  : Details::SupplierMissing;
    }
    // The supplier is checked first: a movement carrying both finds only its supplier.
    if (!move.asString(col::move::POKUP).isEmpty()) {
        return findOrder(dm);
    }
    return Details::Nothing;
}

void restoreCurrentOrders(TDM& dm) {
    // Only the statement is set back; the dataset is not reopened here.
    dm.DSetZakaz->setSelectSql(kCurrentOrders);
}

QString recipientText(const QString& number, const QString& organisation) {
    // Cut to the width of POKUP; the number stays at the front, where numberInRecipient looks for
    // it.
    return fitMoveColumn(col::move::POKUP,
                         QStringLiteral("№ ") + number + QStringLiteral(" - ") + organisation);
}

}  // namespace warehouse
