/*
 * Reads one order with its print parts and process cards into an OrderTicket through three
 * parameterised queries on the caller's transaction. Each query lives in an OrderRows guard that
 * opens it on construction and closes it on destruction, so a thrown error after opening still
 * closes the dataset. A missing order returns no ticket before the other two queries run.
 */
#include "xjdf/order_ticket.h"

#include "core/dataset.h"
#include "core/schema/columns.h"
#include "records/record_bridge.h"

namespace xjdf {

namespace col = zel::col;

namespace {

// A read-only list of the order's rows, the order bound as :KOD.
class OrderRows {
  public:
    OrderRows(fb::Transaction& transaction, const QString& sql, int orderKod)
        : rows_(QStringLiteral("XjdfRows"), transaction) {
        // The SQL is set and KOD bound before open; binding keeps the key out of the SQL text.
        rows_.setSelectSql(sql);
        rows_.setParam(QStringLiteral("KOD"), orderKod);
        rows_.open();
    }
    ~OrderRows() { rows_.close(); }
    OrderRows(const OrderRows&) = delete;
    OrderRows& operator=(const OrderRows&) = delete;

    zel::Dataset& operator*() { return rows_; }
    zel::Dataset* operator->() { return &rows_; }

  private:
    zel::Dataset rows_;
};

}  // namespace

std::optional<OrderTicket> readOrderTicket(fb::Transaction& transaction, int orderKod) {
    OrderRows order(transaction, QStringLiteral("select * from ZAKAZ where KOD=:KOD"), orderKod);
    if (order->isEmpty()) {
        return std::nullopt;
    }
    OrderTicket ticket;
    ticket.kod = orderKod;
    // Only the order number is trimmed; the other texts keep their spaces.
    ticket.number = order->asString(col::zakaz::NUM).trimmed();
    ticket.edition = order->asString(col::zakaz::NAMEIZD);
    ticket.client = order->asString(col::zakaz::NAMEORG);
    ticket.contactPerson = order->asString(col::zakaz::FIO);
    ticket.note = order->asString(col::zakaz::NOTE);
    ticket.runLength = order->asInt(col::zakaz::TIRAZ);
    ticket.family = order->asInt(col::zakaz::TIPPROD);

    OrderRows parts(transaction,
                    QStringLiteral("select * from ZAKPRINT where KOD_ZAKAZ=:KOD order by TIP"),
                    orderKod);
    // The count is read once and each row visited by moving the cursor, because readPrintPart
    // reads the current row.
    for (int row = 0, count = parts->recordCount(); row < count; ++row) {
        parts->moveTo(row);
        ticket.parts.push_back(zel::records::readPrintPart(*parts));
    }

    // KOD last fixes the order of cards with equal stage and number.
    OrderRows cards(
        transaction,
        QStringLiteral("select * from ZAKPROC where KOD_ZAKAZ=:KOD order by TIP, NUM, KOD"),
        orderKod);
    for (int row = 0, count = cards->recordCount(); row < count; ++row) {
        cards->moveTo(row);
        ticket.cards.push_back({cards->asInt(col::zakproc::TIP),
                                cards->asString(col::zakproc::NAME),
                                cards->asString(col::zakproc::NAMEMACHTIP),
                                cards->value(col::zakproc::DATA1).toDate()});
    }
    return ticket;
}

}  // namespace xjdf
