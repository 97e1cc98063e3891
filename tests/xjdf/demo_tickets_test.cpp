/*
 * Checks the XJDF tickets built from the orders of a demo database. The suite makes that database
 * once in a temporary folder by running the zeldb tool with "create --demo", and deletes the
 * folder when the suite ends. Each test connects afresh and starts a transaction in SetUp. It
 * reads rows through column() and builds tickets in process with ticketOf(), then checks them
 * through TicketDocument's schema validation and XPath queries. The last test commits first and
 * then drives zeldb itself as a separate process against the same file.
 */
#include <gtest/gtest.h>

#include <QDateTime>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <memory>
#include <set>

#include "core/data_module.h"
#include "core/fb/statement.h"
#include "support/ticket_document.h"
#include "xjdf/order_ticket.h"
#include "xjdf/ticket_writer.h"

namespace {

using zel::testing::TicketDocument;

struct ProcessResult {
    int exitCode;
    QByteArray out;
    QString err;
};

// Runs zeldb and waits up to 180000 ms (three minutes). It returns the exit code, the raw standard
// output and the standard error decoded as UTF-8.
ProcessResult zeldb(const QStringList& arguments) {
    QProcess process;
    process.start(ZELDB_PATH, arguments);
    process.waitForFinished(180000);
    return {process.exitCode(), process.readAllStandardOutput(),
            QString::fromUtf8(process.readAllStandardError())};
}

// The demo database, made and priced by zeldb once for all the tests here.
class DemoTickets : public ::testing::Test {
  protected:
    // The folder must exist before database() is called, since that path is built inside it. A
    // failed create stops with the tool's error text.
    static void SetUpTestSuite() {
        folder_ = std::make_unique<QTemporaryDir>();
        const ProcessResult made = zeldb({"create", database(), "--demo"});
        ASSERT_EQ(made.exitCode, 0) << made.err.toStdString();
    }
    // Releasing the folder removes it together with the demo database.
    static void TearDownTestSuite() { folder_.reset(); }

    static QString database() { return folder_->filePath("demo.fdb"); }

    // Each test gets its own connection with an open transaction. column(), ticketOf() and the
    // first test's update all work through it.
    void SetUp() override {
        data.connectTo(database());
        data.transaction().start();
    }

    // The values of the first column of a statement, in its order.
    QVariantList column(const QString& sql) {
        // Returns an empty list when nothing matches, and callers' value(0) then yields an invalid
        // QVariant whose toInt() is 0.
        fb::Statement select(data.transaction(), sql);
        select.open();
        QVariantList values;
        while (select.fetch()) {
            values << select.value(0);
        }
        select.close();
        return values;
    }

    // A missing order records a failure naming the order and returns empty bytes, so the test goes
    // on. The ticket is written with "zeldb" as its device and the current UTC time.
    QByteArray ticketOf(int order) {
        const auto ticket = xjdf::readOrderTicket(data.transaction(), order);
        EXPECT_TRUE(ticket.has_value()) << order;
        return ticket ? xjdf::writeTicket(*ticket, "zeldb", QDateTime::currentDateTimeUtc())
                      : QByteArray();
    }

    zel::DataModule data;

  private:
    static std::unique_ptr<QTemporaryDir> folder_;
};

std::unique_ptr<QTemporaryDir> DemoTickets::folder_;

// Every demo order, of all four families, gives a ticket the XJDF schema accepts: as the
// demo set has it, with finishing, and with every finishing switch of its print parts
// turned off (in the test's own transaction), printing alone.
TEST_F(DemoTickets, EveryDemoOrderGivesATicketTheSchemaAccepts) {
    // The nine finishing switches of a print part, joined with "or". The update below clears
    // exactly these nine.
    const QString finishing =
        "TIPREZKA=1 or PRIPR=1 or LAKIR=1 or TIPLISTPOD=1 or TIPTISN=1 or TIPVYS=1 or "
        "TIPFALTS=1 or TIPSKLEIKA=1 or TIPSHIVKA=1";
    std::set<int> families;
    for (const QVariant& kod : column("select KOD from ZAKAZ order by KOD")) {
        SCOPED_TRACE(kod.toInt());
        const TicketDocument finished(ticketOf(kod.toInt()));
        EXPECT_EQ(finished.schemaErrors(), "");
        const QString where = QString(" where KOD_ZAKAZ=%1").arg(kod.toInt());
        // Each print part of the order must appear as one non-root Product.
        EXPECT_EQ(finished.count("//x:Product[@IsRoot='false']"),
                  column("select count(*) from ZAKPRINT" + where).value(0).toInt());
        // Collects each order's TIPPROD. After the loop the set must be exactly {0, 1, 2, 3}.
        families.insert(column(QString("select TIPPROD from ZAKAZ where KOD=%1").arg(kod.toInt()))
                            .value(0)
                            .toInt());
        // An order none of whose parts has a finishing switch on has nothing to turn off, so the
        // printing-only check is skipped for it.
        if (column("select count(*) from ZAKPRINT" + where + " and (" + finishing + ")")
                .value(0)
                .toInt() == 0) {
            continue;
        }
        EXPECT_NE(finished.text("/x:XJDF/@Types"), "ConventionalPrinting");

        // Restricted to this order's parts by the where clause. It runs in the test's transaction,
        // so the next ticketOf call reads the cleared switches.
        fb::Statement plain(data.transaction(),
                            "update ZAKPRINT set TIPREZKA=0, PRIPR=0, LAKIR=0, TIPLISTPOD=0, "
                            "TIPTISN=0, TIPVYS=0, TIPFALTS=0, TIPSKLEIKA=0, TIPSHIVKA=0" +
                                where);
        plain.execute();
        const TicketDocument printedOnly(ticketOf(kod.toInt()));
        EXPECT_EQ(printedOnly.schemaErrors(), "");
        EXPECT_EQ(printedOnly.text("/x:XJDF/@Types"), "ConventionalPrinting");
        // With every switch off, no binding, laminating or emboss element may remain.
        EXPECT_EQ(printedOnly.count("//x:BindingIntent | //x:LaminatingIntent | //x:Emboss"), 0);
    }
    EXPECT_EQ(families, (std::set<int>{0, 1, 2, 3}));
}

// The book order 4: run length, print parts, sizes in points, pages, colours, paper and
// the sheets of each part with their make-ready as the calculation stored them.
TEST_F(DemoTickets, TheBookTicketCarriesTheOrdersFigures) {
    const TicketDocument ticket(ticketOf(4));
    ASSERT_EQ(ticket.schemaErrors(), "");
    EXPECT_EQ(ticket.text("/x:XJDF/@JobID"), "4");
    EXPECT_EQ(ticket.text("/x:XJDF/@DescriptiveName"), "Учебное пособие \"Основы экономики\"");
    EXPECT_EQ(ticket.text("//x:Product[@IsRoot='true']/@Amount"), "1000");
    EXPECT_EQ(ticket.text("//x:Company/@OrganizationName"), "Издательство \"Книжный мост\"");
    EXPECT_EQ(ticket.text("/x:XJDF/x:Comment"),
              "Обложка с глянцевой ламинацией, блок 160 стр., КБС");

    // Parts sorted by TIP are expected to match PrintPart_1, PrintPart_2 and so on, so row i is
    // checked against ID i+1.
    const QVariantList kods = column("select KOD from ZAKPRINT where KOD_ZAKAZ=4 order by TIP");
    ASSERT_GE(kods.size(), 2);
    for (int i = 0; i < kods.size(); ++i) {
        SCOPED_TRACE(i);
        const QString product = QString("//x:Product[@ID='PrintPart_%1']").arg(i + 1);
        // This predicate picks the resource partitioned to the same print part.
        const QString part = QString("[x:Part/@ProductPart='PrintPart_%1']").arg(i + 1);
        fb::Statement row(data.transaction(),
                          "select NAMETIP, LENIZD, WIDIZD, VSTR, PAINTLEFT, PAINTRIGHT, NAMELIST, "
                          "PLOTNLIST, KOLLISTPECH, ITOGOLISTPRILAD, KOLBUMLIST, LENPREDREZ "
                          "from ZAKPRINT where KOD=:KOD");
        row.setParameter("KOD", kods[i]);
        row.open();
        ASSERT_TRUE(row.fetch());
        EXPECT_EQ(ticket.text(product + "/@DescriptiveName"), row.value(0).toString());
        // Millimetres to points, about 2.8346 per mm, so 210 mm gives about 595.28 pt, checked to
        // within 0.005.
        const double toPoints = 72 / 25.4;
        // The first field of FinishedDimensions is compared with LENIZD, and the second with
        // WIDIZD.
        EXPECT_NEAR(ticket.text(product + "//x:LayoutIntent/@FinishedDimensions")
                        .section(' ', 0, 0)
                        .toDouble(),
                    row.value(1).toDouble() * toPoints, 0.005);
        EXPECT_NEAR(ticket.text(product + "//x:LayoutIntent/@FinishedDimensions")
                        .section(' ', 1, 1)
                        .toDouble(),
                    row.value(2).toDouble() * toPoints, 0.005);
        EXPECT_EQ(ticket.text(product + "//x:LayoutIntent/@Pages"), row.value(3).toString());
        // The number of space-separated colours on the front must equal PAINTLEFT.
        EXPECT_EQ(ticket.text(product + "//x:SurfaceColor[@Surface='Front']/@ColorsUsed")
                      .split(' ')
                      .size(),
                  row.value(4).toInt());
        // A back SurfaceColor must exist only when PAINTRIGHT is above 0.
        EXPECT_EQ(ticket.count(product + "//x:SurfaceColor[@Surface='Back']/@ColorsUsed"),
                  row.value(5).toInt() > 0 ? 1 : 0);
        EXPECT_EQ(ticket.text(product + "//x:MediaIntent/@MediaQuality"), row.value(6).toString());
        EXPECT_EQ(ticket.text(product + "//x:MediaIntent/@Weight").toDouble(),
                  row.value(7).toDouble());
        // Press sheets carry KOLLISTPECH as the amount and ITOGOLISTPRILAD as the waste. The first
        // field of their dimension is LENPREDREZ (column 11) in points.
        const QString pressSheets =
            "//x:ResourceSet[@Name='Media'][@DescriptiveName='Печатные листы']/x:Resource" + part;
        EXPECT_DOUBLE_EQ(ticket.text(pressSheets + "/x:AmountPool/x:PartAmount/@Amount").toDouble(),
                         row.value(8).toDouble());
        EXPECT_DOUBLE_EQ(ticket.text(pressSheets + "/x:AmountPool/x:PartAmount/@Waste").toDouble(),
                         row.value(9).toDouble());
        EXPECT_NEAR(ticket.text(pressSheets + "/x:Media/@Dimension").section(' ', 0, 0).toDouble(),
                    row.value(11).toDouble() * toPoints, 0.005);
        // Parent paper sheets carry KOLBUMLIST as their amount.
        const QString parentSheets =
            "//x:ResourceSet[@Name='Media'][@DescriptiveName='Листы бумаги']/x:Resource" + part;
        EXPECT_DOUBLE_EQ(
            ticket.text(parentSheets + "/x:AmountPool/x:PartAmount/@Amount").toDouble(),
            row.value(10).toDouble());
        row.close();
    }
}

// zeldb writes the ticket of one order into a file or onto its standard output, and
// refuses an order that is not there, leaving no file behind.
TEST_F(DemoTickets, ZeldbWritesTheTicketOfAnOrder) {
    // Ends this test's transaction before zeldb opens the same database file in its own process.
    data.transaction().commit();
    QTemporaryDir folder;
    const QString file = folder.filePath("4.xjdf");
    const ProcessResult written = zeldb({"xjdf", database(), "4", file});
    ASSERT_EQ(written.exitCode, 0) << written.err.toStdString();
    QFile saved(file);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const TicketDocument fromFile(saved.readAll());
    EXPECT_EQ(fromFile.schemaErrors(), "");
    EXPECT_EQ(fromFile.text("/x:XJDF/@JobID"), "4");
    // The creating device recorded in the file is zeldb.
    EXPECT_EQ(fromFile.text("//x:AuditCreated/x:Header/@DeviceID"), "zeldb");

    // With no file argument, the ticket of order 7 comes out on standard output.
    const ProcessResult printed = zeldb({"xjdf", database(), "7"});
    ASSERT_EQ(printed.exitCode, 0) << printed.err.toStdString();
    const TicketDocument fromOutput(printed.out);
    EXPECT_EQ(fromOutput.schemaErrors(), "");
    EXPECT_EQ(fromOutput.text("/x:XJDF/@JobID"), "7");

    const QString missing = folder.filePath("999.xjdf");
    // An order code that does not exist must give exit code 1, a message naming the code, and no
    // file.
    const ProcessResult refused = zeldb({"xjdf", database(), "999", missing});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_TRUE(refused.err.contains("нет заказа с кодом 999")) << refused.err.toStdString();
    EXPECT_FALSE(QFile::exists(missing));
    // An order code that is not a number must give exit code 2.
    EXPECT_EQ(zeldb({"xjdf", database(), "четыре"}).exitCode, 2);
}

}  // namespace
