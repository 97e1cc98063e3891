/*
 * Wraps a libxml2 document parsed from memory. The constructor parses with network access and
 * error output turned off, and the destructor frees the document. Validation uses a schema parsed
 * once per process and collects each error as a line. text evaluates an XPath expression with the
 * prefix x bound, and count reuses text by wrapping the path in count().
 */
#include "support/ticket_document.h"

#include <libxml/parser.h>
#include <libxml/xmlschemas.h>
#include <libxml/xpath.h>
#include <libxml/xpathInternals.h>

#include <QStringList>
#include <memory>

namespace zel::testing {

namespace {

// The document is kept as void*, and this turns it back into libxml2's document pointer type.
xmlDocPtr doc(void* document) {
    return static_cast<xmlDocPtr>(document);
}

// The schema is read once for the whole test program.
xmlSchemaPtr schema() {
    // A function-local static, parsed on the first call and reused after. If parsing fails, null
    // is kept, and later calls return null without trying again.
    static xmlSchemaPtr parsed = [] {
        xmlSchemaParserCtxtPtr parser = xmlSchemaNewParserCtxt(ZEL_XJDF_SCHEMA);
        xmlSchemaPtr result = xmlSchemaParse(parser);
        xmlSchemaFreeParserCtxt(parser);
        return result;
    }();
    return parsed;
}

// messages is the QStringList handed to xmlSchemaSetValidStructuredErrors; each error becomes one
// "line N: message" entry.
void collectError(void* messages, xmlErrorPtr error) {
    static_cast<QStringList*>(messages)->append(
        QStringLiteral("line %1: %2")
            .arg(error->line)
            .arg(QString::fromUtf8(error->message).trimmed()));
}

// A deleter for unique_ptr that frees the XPath result whatever path text returns by.
struct XPathResult {
    void operator()(xmlXPathObjectPtr object) const { xmlXPathFreeObject(object); }
};

}  // namespace

TicketDocument::TicketDocument(const QByteArray& xml)
    : document_(xmlReadMemory(xml.constData(), static_cast<int>(xml.size()), "ticket.xjdf", nullptr,
                              XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING)) {}

TicketDocument::~TicketDocument() {
    xmlFreeDoc(doc(document_));
}

QString TicketDocument::schemaErrors() const {
    if (!wellFormed()) {
        return QStringLiteral("not well-formed XML");
    }
    if (schema() == nullptr) {
        return QStringLiteral("the schema " ZEL_XJDF_SCHEMA " could not be read");
    }
    QStringList messages;
    xmlSchemaValidCtxtPtr validation = xmlSchemaNewValidCtxt(schema());
    xmlSchemaSetValidStructuredErrors(validation, collectError, &messages);
    const int result = xmlSchemaValidateDoc(validation, doc(document_));
    xmlSchemaFreeValidCtxt(validation);
    // Validation can fail without reporting any error; the result code is then given, so a failure
    // never comes back as an empty text.
    if (result != 0 && messages.isEmpty()) {
        messages << QStringLiteral("validation failed (%1)").arg(result);
    }
    return messages.join(QLatin1Char('\n'));
}

QString TicketDocument::text(const QString& path) const {
    if (!wellFormed()) {
        return {};
    }
    xmlXPathContextPtr context = xmlXPathNewContext(doc(document_));
    xmlXPathRegisterNs(context, BAD_CAST "x", BAD_CAST "http://www.CIP4.org/JDFSchema_2_0");
    // Wrapping the path in string() makes the result a string. For count, the expression becomes
    // string(count(...)), which libxml2 gives as digits such as "3".
    const QByteArray expression = QStringLiteral("string(%1)").arg(path).toUtf8();
    std::unique_ptr<xmlXPathObject, XPathResult> result(
        xmlXPathEvalExpression(BAD_CAST expression.constData(), context));
    xmlXPathFreeContext(context);
    // An expression that does not evaluate gives a null result, and then an empty string.
    if (!result || result->stringval == nullptr) {
        return {};
    }
    return QString::fromUtf8(reinterpret_cast<const char*>(result->stringval));
}

int TicketDocument::count(const QString& path) const {
    // A malformed document or a bad expression makes text empty, which toInt turns into 0.
    return text(QStringLiteral("count(%1)").arg(path)).toInt();
}

}  // namespace zel::testing
