/*
 * Checks the XJDF ticket writer from outside. Each test builds an OrderTicket and passes it to
 * xjdf::writeTicket with a device name and the fixed kCreated time. It then reads the output
 * through TicketDocument, which answers XPath queries under the x: prefix and reports
 * well-formedness and schema errors. ticketOf gives a one-part order whose free-text fields all
 * hold the same string, so one expected value can be checked at every place that string lands.
 */
#include "xjdf/ticket_writer.h"

#include <gtest/gtest.h>

#include <QDateTime>

#include "support/ticket_document.h"

namespace {

using xjdf::OrderTicket;
using zel::testing::TicketDocument;

// A fixed UTC moment keeps the AuditCreated time exact; the product-ticket test expects it back
// with a trailing Z.
const QDateTime kCreated(QDate(2026, 12, 13), QTime(10, 30), Qt::UTC);

// Builds a one-part, one-card order. Every text field and the part's three names carry name, so
// all eight paths in the names test share one expected value.
OrderTicket ticketOf(const QString& number, const QString& name) {
    OrderTicket ticket;
    // kod is the fallback for the job name: the case with an empty number expects JobID and file
    // name "42".
    ticket.kod = 42;
    ticket.number = number;
    ticket.edition = name;
    ticket.client = name;
    ticket.contactPerson = name;
    ticket.note = name;
    ticket.runLength = 500;
    ticket.family = 1;
    costing::PrintPart part = costing::newPrintPart();
    part.NAMETIP = name.toStdString();
    part.NAMELIST = name.toStdString();
    part.NAMEPRINT = name.toStdString();
    // PAINTLEFT 4 is read in the finishing test as the four front colours Cyan Magenta Yellow
    // Black.
    part.PAINTLEFT = 4;
    // The 210 by 297 millimetre size comes out as FinishedDimensions "595.28 841.89 0", in points:
    // 210 / 25.4 × 72 = 595.28.
    part.LENIZD = 210;
    part.WIDIZD = 297;
    ticket.parts.push_back(part);
    // With an empty second text, the card's NodeInfo DescriptiveName is expected to be the name
    // alone; the finishing test shows a non-empty one appended after ": ".
    ticket.cards.push_back({3, name, QString(), QDate(2026, 12, 20)});
    return ticket;
}

// Names as clients and editions are typed: quotes, ampersands, angle brackets, Cyrillic
// and characters XML cannot carry at all, which are dropped.
TEST(TicketWriter, NamesComeOutWellFormedAndAsTyped) {
    // Each pair holds the typed text and the text expected back after parsing. Only the last pair
    // differs: the two control characters vanish while the tab stays.
    const struct {
        QString typed;
        QString read;
    } names[] = {
        {"ООО \"Ромашка\" & сыновья", "ООО \"Ромашка\" & сыновья"},
        {"Журнал 'Город' <№ 10>", "Журнал 'Город' <№ 10>"},
        {"a]]>b &amp; &#1; --", "a]]>b &amp; &#1; --"},
        {QString("Звонок") + QChar(0x07) + QChar(0x1B) + "\tтаб", "Звонок\tтаб"},
    };
    // SCOPED_TRACE tags each failure with the typed name, since one test runs all four names.
    for (const auto& name : names) {
        SCOPED_TRACE(name.typed.toStdString());
        const TicketDocument ticket(
            xjdf::writeTicket(ticketOf("7", name.typed), "zeldb", kCreated));
        // ASSERT returns from the whole test, so a name that breaks the XML also skips the names
        // after it; the XPath reads below would be meaningless on a broken document.
        ASSERT_TRUE(ticket.wellFormed());
        // An empty string means the schema check reported nothing.
        EXPECT_EQ(ticket.schemaErrors(), "");
        // The eight places the writer puts the typed text: job name, comment, part product,
        // company, person, media quality, device and node description.
        for (const char* path : {"/x:XJDF/@DescriptiveName", "/x:XJDF/x:Comment",
                                 "//x:Product[@IsRoot='false']/@DescriptiveName",
                                 "//x:Company/@OrganizationName", "//x:Person/@DescriptiveName",
                                 "//x:MediaIntent/@MediaQuality", "//x:Device/@DescriptiveName",
                                 "//x:ResourceSet[@Name='NodeInfo']/x:Resource/@DescriptiveName"}) {
            // The failing path is streamed into the message so it is clear which of the eight
            // places went wrong.
            EXPECT_EQ(ticket.text(path), name.read) << path;
        }
    }
}

// The job is named by the order number as a name token, by the key when there is none;
// the file by the number with what a file name cannot hold made "_".
TEST(TicketWriter, JobAndFileAreNamedByTheOrderNumber) {
    // The JobID is trimmed, with inner slashes and spaces made "_" (" 12/2026 А " gives
    // "12_2026_А"). The file name keeps the inner space and changes only the slash; "№ \"5\""
    // yields JobID "5" but file "№ _5_.xjdf".
    const struct {
        QString number;
        QString jobId;
        QString fileName;
    } cases[] = {
        {"12", "12", "12.xjdf"},
        {" 12/2026 А ", "12_2026_А", "12_2026 А.xjdf"},
        {"", "42", "42.xjdf"},
        {"№ \"5\"", "5", "№ _5_.xjdf"},
    };
    // The device name differs from the other tests; the file name comes from the order alone.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number.toStdString());
        OrderTicket order = ticketOf(c.number, "Листовка");
        const TicketDocument ticket(xjdf::writeTicket(order, "zelvan61", kCreated));
        EXPECT_EQ(ticket.schemaErrors(), "");
        EXPECT_EQ(ticket.text("/x:XJDF/@JobID"), c.jobId);
        // ticketFileName takes only the order, so the device name passed to writeTicket cannot
        // affect it.
        EXPECT_EQ(xjdf::ticketFileName(order), c.fileName);
    }
}

// An order nobody has calculated yet has no processes: the ticket holds the product alone.
TEST(TicketWriter, AnOrderWithoutPrintPartsIsAProductTicket) {
    // A default order with only a key and a run length has no parts and no cards.
    OrderTicket order;
    order.kod = 9;
    order.runLength = 100;
    const TicketDocument ticket(xjdf::writeTicket(order, "zeldb", kCreated));
    EXPECT_EQ(ticket.schemaErrors(), "");
    EXPECT_EQ(ticket.text("/x:XJDF/@Types"), "Product");
    // The root product's Amount is the order's runLength.
    EXPECT_EQ(ticket.text("//x:Product[@IsRoot='true']/@Amount"), "100");
    // With no parts and no cards there is no ResourceSet at all, not even NodeInfo.
    EXPECT_EQ(ticket.count("//x:ResourceSet"), 0);
    EXPECT_EQ(ticket.text("//x:AuditCreated/x:Header/@Time"), "2026-12-13T10:30:00Z");
    // DeviceID is the second argument of writeTicket.
    EXPECT_EQ(ticket.text("//x:AuditCreated/x:Header/@DeviceID"), "zeldb");
}

// A part printed 4+1 from plates of its own, varnished on the face, laminated on both
// sides and foil-stamped: its colours, coatings, work style and embossing, and the due
// day of its lamination card with the laminating process.
TEST(TicketWriter, FinishingOfAPartGoesToItsIntentsAndProcesses) {
    OrderTicket order = ticketOf("3", "Обложка");
    // Clearing ticketOf's card leaves only the three cards below, so the NodeInfo count is theirs
    // alone.
    order.cards.clear();
    costing::PrintPart& part = order.parts.front();
    // One back colour plus OBOROT 1 are expected as back ColorsUsed "Cyan", Sides
    // TwoSidedHeadToHead and WorkStyle WorkAndBack.
    part.PAINTRIGHT = 1;
    part.OBOROT = 1;
    // LAKIR with TIPLAKIR 0 is expected as a Varnish coating on the front only, with no Coatings
    // on the back, and Varnishing among the Types.
    part.LAKIR = 1;
    part.TIPLAKIR = 0;
    // The lamination settings are expected as LaminatingIntent Surface "Front Back" and a
    // Laminating process. KODPRIPR 17 becomes DeviceID "Machine_17" in the set of combined process
    // 1.
    part.PRIPR = 1;
    part.TIPPRIPR = 1;
    part.NAMEPRIPR = std::string("Ламинатор");
    part.KODPRIPR = 17;
    // Expected as FoilStamping with Direction Flat. 50.8 by 25.4 millimetres becomes ImageSize
    // "144 72" points (50.8 / 25.4 × 72 = 144).
    part.TIPTISN = 1;
    part.TIPFOLG = 1;
    part.LENTISN = 50.8;
    part.WIDTISN = 25.4;
    // This card is expected to yield the NodeInfo of combined process 1. Its due day becomes End
    // at the last second of that day.
    order.cards.push_back({4, "Припресс Обложка", "Ламинатор", QDate(2026, 12, 21)});
    // A card tied to no process gets a NodeInfo without CombinedProcessIndex, described as "name:
    // second text".
    order.cards.push_back({1, "Допечать", "Макет", QDate(2026, 12, 15)});
    // A card with a null date adds no NodeInfo, which is why the count below is 2 for three cards.
    order.cards.push_back({4, "Без даты", "", QDate()});

    const TicketDocument ticket(xjdf::writeTicket(order, "zeldb", kCreated));
    // ASSERT stops the content checks once the ticket fails the schema.
    ASSERT_EQ(ticket.schemaErrors(), "");
    EXPECT_EQ(ticket.text("/x:XJDF/@Types"),
              "ConventionalPrinting Laminating Varnishing Embossing");
    EXPECT_EQ(ticket.text("//x:EmbossingParams/x:Emboss/@EmbossingType"), "FoilStamping");
    EXPECT_EQ(ticket.text("//x:EmbossingParams/x:Emboss/@Direction"), "Flat");
    EXPECT_EQ(ticket.text("//x:EmbossingParams/x:Emboss/@ImageSize"), "144 72");
    EXPECT_EQ(ticket.text("//x:SurfaceColor[@Surface='Front']/@ColorsUsed"),
              "Cyan Magenta Yellow Black");
    EXPECT_EQ(ticket.text("//x:SurfaceColor[@Surface='Front']/@Coatings"), "Varnish");
    EXPECT_EQ(ticket.text("//x:SurfaceColor[@Surface='Back']/@ColorsUsed"), "Cyan");
    EXPECT_EQ(ticket.count("//x:SurfaceColor[@Surface='Back']/@Coatings"), 0);
    EXPECT_EQ(ticket.text("//x:LaminatingIntent/@Surface"), "Front Back");
    EXPECT_EQ(ticket.text("//x:LayoutIntent/@Sides"), "TwoSidedHeadToHead");
    EXPECT_EQ(ticket.text("//x:LayoutIntent/@FinishedDimensions"), "595.28 841.89 0");
    EXPECT_EQ(ticket.text("//x:ConventionalPrintingParams/@WorkStyle"), "WorkAndBack");
    EXPECT_EQ(ticket.text("//x:ResourceSet[@Name='Device'][@CombinedProcessIndex='1']/"
                          "x:Resource/x:Device/@DeviceID"),
              "Machine_17");
    EXPECT_EQ(ticket.text("//x:ResourceSet[@Name='NodeInfo'][@CombinedProcessIndex='1']/"
                          "x:Resource/x:NodeInfo/@End"),
              "2026-12-21T23:59:59");
    EXPECT_EQ(ticket.text("//x:ResourceSet[@Name='NodeInfo'][not(@CombinedProcessIndex)]/"
                          "x:Resource/@DescriptiveName"),
              "Допечать: Макет");
    EXPECT_EQ(ticket.count("//x:NodeInfo"), 2);
}

}  // namespace
