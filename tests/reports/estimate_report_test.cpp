// The detailed estimates (multi-part and single-part), the client estimate and the client
// quote of several run lengths with its chart, read from the report model, and the PDF
// text of the client's documents.
#include <gtest/gtest.h>

#include <QAbstractAxis>
#include <QBuffer>
#include <QChart>
#include <QDate>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QImage>
#include <QRegularExpression>
#include <QScatterSeries>
#include <QTemporaryDir>
#include <algorithm>
#include <memory>

#include "core/fb/statement.h"
#include "pdf_text.h"
#include "reports/estimate.h"
#include "reports/report_renderer.h"
#include "reports/run_chart.h"
#include "reports/run_quote.h"
#include "support/data_module_fixture.h"

namespace {

using zel::reports::Align;
using zel::reports::ReportDocument;
using zel::reports::ReportRenderer;
using zel::reports::Table;

// The non-breaking space the report puts between groups of thousands; expected texts splice it in,
// and PDF page text has it turned back into an ordinary space before matching.
const QString kNbsp = QStringLiteral("\u00A0");

// Builds a small dark green 40 by 20 PNG in memory; SetUp stores it as the organisation's emblem,
// and the client estimate test expects these same bytes back as the document's image.
QByteArray emblem() {
    QImage image(40, 20, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// The cells of every row of the document's tables that start with `label`, in order.
QVector<QStringList> rowsLabelled(const ReportDocument& document, const QString& label) {
    // Walks every table's rows in steps of two cells, so only even positions are compared: the
    // label of each label and value pair. A match yields that cell and every cell after it, so a
    // label in the second pair of a two-pair row yields that pair and whatever follows it.
    QVector<QStringList> found;
    for (const Table& table : document.tables) {
        for (const QStringList& row : table.rows) {
            for (int cell = 0; cell < row.size(); cell += 2) {
                if (row.at(cell) == label) {
                    found << row.mid(cell);
                }
            }
        }
    }
    return found;
}

// Tables with an empty caption are left out, so the expected list names only the captioned blocks,
// in document order.
QStringList captions(const ReportDocument& document) {
    QStringList result;
    for (const Table& table : document.tables) {
        if (!table.caption.isEmpty()) {
            result << table.caption;
        }
    }
    return result;
}

// Fills the database with one order with two print parts, one prepress and one postpress
// operation, and the organisation settings, then reads the order data sets that the builders take.
class EstimateReportTest : public zelvan::testing::DataModuleTest {
  protected:
    void SetUp() override {
        DataModuleTest::SetUp();
        // The settings go through a prepared statement because the emblem is binary: the PNG bytes
        // are bound to the EMBL parameter rather than written into the SQL text. The VAT rate of
        // 20 and both currency names reappear in the summary rows checked below.
        fb::Statement settings(dm.transaction(),
                               "update OBSH set NAMEORG = 'Типография \"Оттиск\"', OSNVAL = "
                               "'руб.', DOPVAL = 'USD', NDS = 20, EMBL = :EMBL");
        settings.setParameter("EMBL", emblem());
        settings.execute();
        // The order stores the totals that the summary prints: cost 10000 plus profit 2000 plus
        // VAT 2400 gives the price 14400, which over a run of 3000 is 4.8 a copy. At a rate of 90
        // the extra-currency figures are 160 for the run and 0.05 a copy.
        execute(
            "insert into ZAKAZ (KOD, KOD_ARCHIV, NUM, DATA, NAMEORG, FIO, TEL, NAMEIZD, TIRAZ, "
            "RENT, KURS, FORMAT, LEN, WID, PAINT, TIMEDOPECH, TIMEPRINT, TIMEPOSTPECH, SEBES, "
            "RENTCENA, NDSCENA, STOIM, STOIMDOPVAL, EXEMP, EXEMPDOPVAL) values (1, 1, '17', "
            "'2026-11-05 10:00:00', 'ООО Ромашка', 'Петрова', '222-33-44', 'Каталог', 3000, "
            "20, 90, 'A4', 297, 210, '4+4', 1.5, 6.25, 0.75, 10000, 2000, 2400, 14400, 160, "
            "4.8, 0.05)");
        // Two print parts of the same order, TIP 0 and TIP 1, with identical figures apart from
        // their names and collating operation. The multi-part estimate prints a block for each,
        // captioned with the part's name in this order.
        for (const auto& [kod, tip, name, listpod] : {std::tuple{11, 0, "Обложка", "Подборка ВБР"},
                                                      std::tuple{12, 1, "Блок", "Подборка 2"}}) {
            execute(QStringLiteral(
                        "insert into ZAKPRINT (KOD, KOD_ZAKAZ, TIP, NAMETIP, FORMATIZD, LENIZD, "
                        "WIDIZD, VSTR, KOLPOLOS, DOLYA, KOLPAINTOTT, NAMELISTPOD, "
                        "KOLHOURLISTPOD, COSTLISTPOD, NAMEPRINT, COSTTRUDITOG, LENSHTAMP, "
                        "WIDSHTAMP, TIMESHTAMP, CENASHTAMP) values (%1, 1, %2, '%3', 'A4', 297, "
                        "210, 48, 6, 2, 12000, '%4', 1.25, 1234.5, 'Офсет 4', 987.654, 300, 200, "
                        "0.5, 450)")
                        .arg(kod)
                        .arg(tip)
                        .arg(QString::fromUtf8(name), QString::fromUtf8(listpod)));
        }
        execute(
            "insert into DOPOSTPECH (KOD, KOD_ZAKAZ, TIP, NUM, NAME, TIMEOPER, CENA, KOLVO, "
            "ALLTIME, ALLCENA) values (21, 1, 0, 1, 'Верстка', 0.5, 300, 3, 1.5, 900)");
        execute(
            "insert into DOPOSTPECH (KOD, KOD_ZAKAZ, TIP, NUM, NAME, TIMEOPER, CENA, KOLVO, "
            "ALLTIME, ALLCENA) values (22, 1, 1, 1, 'Упаковка', 0.00025, 0.125, 3000, 0.75, "
            "375)");
        // Runs after both inserts and has no where clause, so every print part gets the same
        // printing sheet name and size.
        execute("update ZAKPRINT set NAMELIST='Офсетная', LENLIST=1040, WIDLIST=720");
        // Commits the rows, then points the order data set at all orders and refreshes it on order
        // 1 together with DSetZakPrint, DSetZakDop and DSetZakPos, which the detailed estimate
        // reads.
        commit();
        dm.DSetZakaz->setSelectSql("select * from ZAKAZ order by kod");
        dm.refresh(1, {dm.DSetZakPrint, dm.DSetZakDop, dm.DSetZakPos});
    }

    // Builds the detailed estimate from the five data sets as they stand after SetUp; multiPart
    // chooses the layout of the print blocks.
    ReportDocument detailed(bool multiPart) {
        return zel::reports::buildDetailedEstimate(
            {*dm.DSetZakaz, *dm.DSetZakPrint, *dm.DSetZakDop, *dm.DSetZakPos, *dm.DSetObsh},
            multiPart);
    }
};

TEST_F(EstimateReportTest, TheDetailedEstimateHasTheOrderEveryPrintPartTheWorksAndTheSummary) {
    const ReportDocument document = detailed(true);
    EXPECT_EQ(document.titleLines.first(), "Типография \"Оттиск\"");
    EXPECT_EQ(document.page.organisation, "Типография \"Оттиск\"");
    EXPECT_TRUE(document.page.pageNumbers);
    // The run of 3000 is printed with a non-breaking space between the thousands, so the expected
    // line spells that space as an escape.
    for (const char* line : {"№ Заказа: 17", "Дата заказа: 05.11.2026", "Организация: ООО Ромашка",
                             "Рентабельность: 20", "Курс доп. валюты: 90", "Тираж: 3\u00A0000"}) {
        EXPECT_TRUE(document.infoLines.contains(QString::fromUtf8(line))) << line;
    }
    // The times in the first, second and fifth captions come from the order's TIMEDOPECH,
    // TIMEPRINT and TIMEPOSTPECH (1.5, 6.25 and 0.75), written with a decimal comma. Each print
    // part adds its own captioned block between the print and postpress tables.
    EXPECT_EQ(captions(document),
              QStringList({"Допечать - время: 1,5", "Печать - время: 6,25", "Печать: Обложка",
                           "Печать: Блок", "Послепечать - время: 0,75", "Итого стоимость заказа"}));

    const Table& prepress = document.tables.first();
    EXPECT_EQ(prepress.columns.at(1).title, "Название операции");
    // The prepress row repeats the stored operation figures, and only the total amount is given
    // two decimals: 900 becomes 900,00, while 0.5, 300, 3 and 1.5 keep their own digits.
    EXPECT_EQ(prepress.rows,
              QVector<QStringList>({{"1", "Верстка", "0,5", "300", "3", "1,5", "900,00"}}));
    const auto postpress =
        std::find_if(document.tables.begin(), document.tables.end(),
                     [](const Table& table) { return table.caption.startsWith("Послепечать"); });
    ASSERT_NE(postpress, document.tables.end());
    // The packing operation's unit time of 0.00025 prints as 0,0003, rounded to four decimals, and
    // its quantity of 3000 gains the thousands space.
    EXPECT_EQ(postpress->rows.first(), QStringList({"1", "Упаковка", "0,0003", "0,125",
                                                    "3" + kNbsp + "000", "0,75", "375,00"}));

    EXPECT_EQ(rowsLabelled(document, "Печатный лист:").first().at(1), "Офсетная (1040х720)")
        << "sizes read as typed";
    // Money reads as on paper, right-aligned, with the currency in the summary.
    EXPECT_EQ(rowsLabelled(document, "Оплата труда:").first(),
              QStringList({"Оплата труда:", "987,65"}));
    // The summary is the last table. Its value column is right-aligned, and each amount carries
    // the currency from OSNVAL, or from DOPVAL in the last two rows.
    const Table& summary = document.tables.last();
    EXPECT_EQ(summary.columns.at(1).align, Align::Right);
    EXPECT_EQ(summary.rows,
              QVector<QStringList>({{"Себестоимость:", "10" + kNbsp + "000,00 руб."},
                                    {"+рентабельность:", "2" + kNbsp + "000,00 руб."},
                                    {"+НДС(20%):", "2" + kNbsp + "400,00 руб."},
                                    {"Стоимость заказа:", "14" + kNbsp + "400,00 руб."},
                                    {"за экземпляр:", "4,80 руб."},
                                    {"В доп. валюте за тираж:", "160,00 USD"},
                                    {"за экземпляр:", "0,05 USD"}}));
}

// Book and label orders print pages and collating; sheet and box orders print the die
// instead, and the share beside the paper quantity.
TEST_F(EstimateReportTest, TheSingleAndMultiPartLayoutsDifferInTheirPrintPartBlocks) {
    // One case per layout: how many collating, die and page rows the document holds, the label
    // expected under the paper quantity, and the ink impressions text. The multi-part layout fills
    // that text from KOLPAINTOTT 12000; the single-part layout leaves it empty.
    const struct {
        bool multiPart;
        int listpodRows;
        int stampRows;
        int pageRows;
        const char* afterPaper;
        const char* inkImpressions;
    } cases[] = {{true, 2, 0, 2, "Резка листа на:",
                  "12"
                  "\u00A0"
                  "000"},
                 {false, 0, 2, 0, "Доля:", ""}};
    for (const auto& test : cases) {
        SCOPED_TRACE(test.multiPart ? "multi-part" : "single-part");
        const ReportDocument document = detailed(test.multiPart);
        // The multi-part case has one collating row per print part, in insertion order, so index 1
        // belongs to the second part.
        const QVector<QStringList> listpod = rowsLabelled(document, "Листпод-ка:");
        ASSERT_EQ(listpod.size(), test.listpodRows);
        if (test.multiPart) {
            EXPECT_EQ(listpod.at(1), QStringList({"Листпод-ка:", "Подборка 2", "1,25",
                                                  "1" + kNbsp + "234,50", ""}))
                << "an overhead never set prints blank";
        }
        const QVector<QStringList> stamp = rowsLabelled(document, "Штамп:");
        ASSERT_EQ(stamp.size(), test.stampRows);
        if (!test.multiPart) {
            // The die cell joins LENSHTAMP and WIDSHTAMP (300 and 200), followed by its time of
            // 0.5 and its price of 450 with two decimals.
            EXPECT_EQ(stamp.first(), QStringList({"Штамп:", "300 х 200", "0,5", "450,00", " - "}));
        }
        EXPECT_EQ(rowsLabelled(document, "Объем стр.:").size(), test.pageRows);
        EXPECT_EQ(rowsLabelled(document, "Кол-во полос:").size(), test.pageRows);
        EXPECT_EQ(rowsLabelled(document, "Кол. краскоотт.:").first().at(1),
                  QString::fromUtf8(test.inkImpressions));
        // The row after the paper quantity in the first block's left column.
        const Table& block = document.tables.at(2);
        // Table 2 is the first print part's block, which follows the prepress and print time
        // tables; the left-hand label sits in each row's first cell.
        const auto paper =
            std::find_if(block.rows.begin(), block.rows.end(),
                         [](const QStringList& row) { return row.first() == "Кол-во бумаги:"; });
        ASSERT_NE(paper, block.rows.end());
        // Checked on its own so that the dereference below cannot run past the end when the paper
        // row is the block's last.
        ASSERT_NE(paper + 1, block.rows.end());
        EXPECT_EQ((paper + 1)->first(), QString::fromUtf8(test.afterPaper));
    }
}

TEST_F(EstimateReportTest, TheClientEstimateShowsThePriceButNoCostProfitOrVat) {
    // The client estimate is built from the order and settings sets alone, so its price and emblem
    // come from the figures stored in SetUp.
    const ReportDocument document = zel::reports::buildClientEstimate(*dm.DSetZakaz, *dm.DSetObsh);
    // The file name joins the order number, the organisation and today's date, so the expectation
    // uses the current date rather than the order's.
    EXPECT_EQ(document.fileName,
              "Смета № 17 ООО Ромашка " + QDate::currentDate().toString("yyyy-MM-dd"));
    EXPECT_EQ(document.image, emblem());
    EXPECT_EQ(document.titleLines.first(), "Типография \"Оттиск\"");
    EXPECT_TRUE(document.infoLines.contains("Формат издания: A4: 297х210"));
    EXPECT_TRUE(document.infoLines.contains("Красочность: 4+4"));
    ASSERT_EQ(document.tables.size(), 1);
    EXPECT_EQ(document.tables.first().caption, "Стоимость заказа");
    EXPECT_EQ(document.tables.first().rows.first(),
              QStringList({"Стоимость заказа:", "14" + kNbsp + "400,00 руб."}));
    // Searches the whole plain text, not only the tables, so neither the words for cost, profit
    // and VAT nor their amounts may appear anywhere; both capitalisations of the profit word are
    // checked.
    const QString text = document.toPlainText();
    for (const char* hidden : {"Себестоимость", "рентабельность", "Рентабельность", "НДС",
                               "10\u00A0000,00", "2\u00A0000,00", "2\u00A0400,00"}) {
        EXPECT_FALSE(text.contains(QString::fromUtf8(hidden))) << hidden;
    }
}

TEST_F(EstimateReportTest, TheClientEstimatePdfCarriesTheEmblemThePriceAndTheFooter) {
    const ReportDocument document = zel::reports::buildClientEstimate(*dm.DSetZakaz, *dm.DSetObsh);
    // The temporary folder is removed, together with the PDF, when it goes out of scope.
    QTemporaryDir folder;
    const QString path = folder.filePath("client.pdf");
    ASSERT_TRUE(ReportRenderer(document).saveAsPdf(path));
    EXPECT_EQ(zel::reports::testing::pdfPageCount(path), 1);
    // The only image on the page is the emblem stored in SetUp.
    EXPECT_EQ(zel::reports::testing::pdfImageCount(path), 1);
    const QStringList pages = zel::reports::testing::pdfPages(path);
    ASSERT_EQ(pages.size(), 1);
    QString text = pages.first();
    // Page text is compared with ordinary spaces, so the expected amounts are written with plain
    // spaces.
    text.replace(kNbsp, QStringLiteral(" "));
    for (const char* expected :
         {"№ Заказа: 17", "Название издания: Каталог", "Стоимость заказа:", "14 400,00 руб.",
          "160,00 USD", "Типография \"Оттиск\"", "Стр. 1 из 1"}) {
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected;
    }
    EXPECT_GE(ReportRenderer(detailed(true)).pageCount(), 2) << "two print parts run over a page";
}

// As stored: the order's own run (3 000) first, the others as the user typed them.
const QVector<zel::reports::QuotedRun> kRuns{
    {3000, 14400.0, 4.8}, {10000, 30500.0, 3.05}, {1000, 15000.0, 15.0}};

// The quote is the client estimate as it is, then the runs from the smallest up and their
// chart.
TEST_F(EstimateReportTest, TheRunQuoteIsTheClientEstimateWithTheRunsAndTheirChart) {
    const ReportDocument client = zel::reports::buildClientEstimate(*dm.DSetZakaz, *dm.DSetObsh);
    // The runs are passed in as stored. The table below expects them sorted by run, so 1000 comes
    // first even though it is stored last.
    const ReportDocument quote = zel::reports::buildRunQuote(*dm.DSetZakaz, *dm.DSetObsh, kRuns);
    EXPECT_EQ(quote.titleLines, client.titleLines);
    EXPECT_EQ(quote.infoLines, client.infoLines);
    EXPECT_EQ(quote.image, client.image);
    EXPECT_EQ(quote.fileName, client.fileName);
    // Three tables: the client estimate's price table unchanged, the runs table, and a table that
    // holds the chart as a picture.
    ASSERT_EQ(quote.tables.size(), 3);
    EXPECT_EQ(quote.tables.at(0).rows, client.tables.at(0).rows);

    const Table& runs = quote.tables.at(1);
    EXPECT_EQ(runs.caption, "Стоимость по тиражам");
    // Each row holds the run, the total and the price a copy, in the main currency, from 1000 up
    // to 10000.
    EXPECT_EQ(runs.rows, (QVector<QStringList>{
                             {"1" + kNbsp + "000", "15" + kNbsp + "000,00 руб.", "15,00 руб."},
                             {"3" + kNbsp + "000", "14" + kNbsp + "400,00 руб.", "4,80 руб."},
                             {"10" + kNbsp + "000", "30" + kNbsp + "500,00 руб.", "3,05 руб."}}));
    // The chart is stored as image bytes. Decoding must succeed and give a picture wider than it
    // is tall, with a positive print width.
    const QImage chart = QImage::fromData(quote.tables.at(2).picture);
    ASSERT_FALSE(chart.isNull());
    EXPECT_GT(chart.width(), chart.height());
    EXPECT_GT(quote.tables.at(2).pictureWidth, 0);

    const QString text = quote.toPlainText();
    // Even with the runs added, the quote keeps the order's cost, profit and VAT hidden; 10 000,00
    // is the stored cost.
    for (const char* hidden : {"Себестоимость", "рентабельность", "НДС", "10\u00A0000,00"}) {
        EXPECT_FALSE(text.contains(QString::fromUtf8(hidden))) << hidden;
    }
}

TEST_F(EstimateReportTest, TheRunQuoteIsOnePdfPageWithTheRunsAndTheChart) {
    const ReportDocument quote = zel::reports::buildRunQuote(*dm.DSetZakaz, *dm.DSetObsh, kRuns);
    QTemporaryDir folder;
    const QString path = folder.filePath("quote.pdf");
    ASSERT_TRUE(ReportRenderer(quote).saveAsPdf(path));
    EXPECT_EQ(zel::reports::testing::pdfPageCount(path), 1);
    EXPECT_EQ(zel::reports::testing::pdfImageCount(path), 2) << "the emblem and the chart";
    const QStringList pages = zel::reports::testing::pdfPages(path);
    ASSERT_EQ(pages.size(), 1);
    QString text = pages.first();
    text.replace(kNbsp, QStringLiteral(" "));
    for (const char* expected :
         {"№ Заказа: 17", "Название издания: Каталог", "Стоимость по тиражам", "Тираж, экз.",
          "10 000", "30 500,00 руб.", "3,05 руб.", "Цена экземпляра в зависимости от тиража",
          "Стр. 1 из 1"}) {
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected;
    }
}

// Each point carries its own price as its label, whatever the order the runs came in.
TEST(RunChart, EachPointIsLabelledWithItsPriceAndTheAxesAreTitled) {
    // The unique_ptr owns the chart, since no scene takes it here. The runs come unsorted: 5000,
    // 500, 1000.
    const std::unique_ptr<QChart> chart(
        zel::reports::buildRunChart({{5000, 2.5}, {500, 12.75}, {1000, 7.0}}, "руб."));
    QStringList labels;
    // Each run is expected in a scatter series of its own, holding one point, so that the series'
    // label format can carry that point's price; other series types are skipped.
    for (QAbstractSeries* series : chart->series()) {
        if (auto* dot = qobject_cast<QScatterSeries*>(series)) {
            EXPECT_TRUE(dot->pointLabelsVisible());
            ASSERT_EQ(dot->count(), 1);
            labels << QString::number(dot->at(0).x()) + "=" + dot->pointLabelsFormat();
        }
    }
    // Labels come out ordered by run, 500, 1000 and 5000, with the price in two decimals after a
    // comma: 12.75 gives 12,75 and 7.0 gives 7,00.
    EXPECT_EQ(labels, QStringList({"500=12,75", "1000=7,00", "5000=2,50"}));
    const auto title = [&](Qt::Orientation orientation) {
        return chart->axes(orientation).value(0)->titleText();
    };
    EXPECT_EQ(title(Qt::Horizontal), "Тираж, экз.");
    // The vertical title ends with the currency passed to buildRunChart.
    EXPECT_EQ(title(Qt::Vertical), "Цена за экземпляр, руб.");
}

// The axes write their numbers as the rest of the program does: "2 000" and "12,50", never
// "2000" or "12.50".
TEST(RunChart, TheAxisNumbersAreWrittenInRussian) {
    QGraphicsScene scene;
    // The chart is handed to the scene, which deletes its items when it is destroyed, so no
    // unique_ptr is used here.
    QChart* chart = zel::reports::buildRunChart({{500, 12.75}, {5000, 2.5}}, "руб.");
    scene.addItem(chart);
    // Gives the chart a size so that its axes have room to place their labels, which the loop
    // reads as text items.
    chart->setGeometry(QRectF(0, 0, 600, 400));
    QStringList numbers;
    for (QGraphicsItem* item : scene.items()) {
        if (auto* text = dynamic_cast<QGraphicsTextItem*>(item)) {
            const QString label = text->toPlainText();
            // Only labels that start with a digit are kept, so axis titles and other text are left
            // out.
            if (!label.isEmpty() && label.front().isDigit()) {
                numbers << label;
            }
        }
    }
    // At least one label must be grouped in thousands, at least one must have two decimals after a
    // comma, and none may contain a dot; on failure, every label seen is printed.
    const QRegularExpression thousands(QStringLiteral("^\\d{1,3}(\\s\\d{3})+$"));
    const QRegularExpression kopecks(QStringLiteral("^\\d+,\\d{2}$"));
    EXPECT_TRUE(std::ranges::any_of(numbers, [&](const QString& n) {
        return thousands.match(n).hasMatch();
    })) << numbers.join(" | ").toStdString();
    EXPECT_TRUE(std::ranges::any_of(numbers, [&](const QString& n) {
        return kopecks.match(n).hasMatch();
    })) << numbers.join(" | ").toStdString();
    EXPECT_FALSE(std::ranges::any_of(numbers, [](const QString& n) { return n.contains('.'); }))
        << numbers.join(" | ").toStdString();
}

}  // namespace
