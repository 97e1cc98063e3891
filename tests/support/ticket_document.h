#pragma once

#include <QByteArray>
#include <QString>

namespace zel::testing {

// A job ticket as another system reads it: parsed by libxml2, validated against the XJDF
// schema of third_party/xjdf, and queried by XPath with the prefix "x" bound to the XJDF
// namespace ("/x:XJDF/@JobID").
class TicketDocument {
  public:
    explicit TicketDocument(const QByteArray& xml);
    ~TicketDocument();
    TicketDocument(const TicketDocument&) = delete;
    TicketDocument& operator=(const TicketDocument&) = delete;

    bool wellFormed() const { return document_ != nullptr; }
    // What the schema refuses, one message a line; empty for a valid ticket.
    QString schemaErrors() const;
    // The string value of an XPath expression ("string(...)" is applied).
    QString text(const QString& path) const;
    // How many nodes an XPath expression selects.
    int count(const QString& path) const;

  private:
    void* document_ = nullptr;
};

}  // namespace zel::testing
