#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include "xjdf/order_ticket.h"

namespace xjdf {

// The namespace of XJDF 2.x tickets.
inline constexpr char16_t kNamespace[] = u"http://www.CIP4.org/JDFSchema_2_0";

// The job's identifier: the order number as a name token, the order's key when the order
// has no number.
QString jobId(const OrderTicket& ticket);

// The name a ticket is saved under: "<order number>.xjdf" (the key for an order without a
// number), with the characters a file name cannot hold made "_".
QString ticketFileName(const OrderTicket& ticket);

// The XJDF 2.x job ticket of an order, UTF-8: the order as the root product, one child
// product per print part with its layout, colour, media, lamination and binding intents,
// the processes of its print parts with their parameters, machines and sheets, the due
// days of its process cards, the client as a contact and the note as a comment.
// `program` names the program that wrote it in the audit; `created` is when.
QByteArray writeTicket(const OrderTicket& ticket, const QString& program, const QDateTime& created);

}  // namespace xjdf
