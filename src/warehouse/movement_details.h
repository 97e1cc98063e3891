#pragma once

#include <QString>

namespace warehouse {

class TDM;

// What "Сведения" shows for the current movement.
enum class Details { Nothing, Supplier, Order, SupplierMissing, OrderMissing };

// The messages for a counterparty that cannot be found.
QString missingSupplierText();
QString missingOrderText();

// Finds the counterparty of the current movement. A receipt's supplier is the first
// one whose name equals the movement's exactly (the suppliers are reopened and left on
// it). An issue's order is looked up by the movement's order key, and found only while
// that order still carries, as a number, the number written into the recipient text
// (any number when the text holds none); DSetZakaz is then left open on that order
// until restoreCurrentOrders. Recipient text typed by hand that names no number finds
// nothing. Throws fb::Error only for a failing database.
Details findMovementDetails(TDM& dm);

// Puts the current orders' statement back on DSetZakaz, closed.
void restoreCurrentOrders(TDM& dm);

// The recipient text of an issue for an order: "№ " + number + " - " + organisation,
// cut to the width of the column.
QString recipientText(const QString& number, const QString& organisation);

}  // namespace warehouse
