#pragma once

#include <QDate>
#include <QString>
#include <optional>
#include <vector>

#include "costing/print_part.h"

namespace fb {
class Transaction;
}

namespace xjdf {

// A process card as the ticket needs it: its stage (1 pre-press .. 8 post-press), name,
// machine and the day it is due (none when not given).
struct ProcessCard {
    int stage = 0;
    QString name;
    QString machine;
    QDate due;
};

// What a job ticket is made of: the order, its print parts in tab order and its process
// cards by stage and number.
struct OrderTicket {
    int kod = 0;
    QString number;
    QString edition;
    QString client;
    QString contactPerson;
    QString note;
    int runLength = 0;
    int family = 0;  // ZAKAZ.TIPPROD: 0 book, 1 sheet, 2 label, 3 box
    std::vector<costing::PrintPart> parts;
    std::vector<ProcessCard> cards;
};

// Reads the order `orderKod` with its print parts and process cards on `transaction`
// (the key bound as a parameter). None when there is no such order. Throws fb::Error.
std::optional<OrderTicket> readOrderTicket(fb::Transaction& transaction, int orderKod);

}  // namespace xjdf
