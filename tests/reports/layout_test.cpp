#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QPageSize>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextTable>

#include "pdf_text.h"
#include "reports/report_renderer.h"
#include "reports/text_document.h"

namespace {

using namespace zel::reports;
using zel::reports::testing::pdfPages;

QString rowLabel(int row) {
    return QStringLiteral("Позиция-%1").arg(row, 3, 10, QLatin1Char('0'));
}

Table listTable(int rows) {
    Table table;
    table.columns = {{"Наименование", {}, Align::Left, 3}, {"Кол-во", {}, Align::Right, 1}};
    for (int row = 0; row < rows; ++row) {
        table.rows << QStringList{rowLabel(row), QString::number(row)};
    }
    return table;
}

double millimetres(double pixels, const QPaintDevice& device) {
    return pixels * 25.4 / device.logicalDpiY();
}

// The white space between the blocks of a document, in millimetres, as laid out for
// `device`, from the foot of one text to the top of the next (a table's borders and cell
// padding included).
struct Gaps {
    double underTitle = 0;
    double aboveCaption = 0;
    double aboveTotals = 0;
    double underTotals = 0;
};

Gaps gapsOn(QPaintDevice& device) {
    ReportDocument document;
    document.titleLines = {"Смета заказа"};
    document.infoLines = {"Заказ № 4"};
    document.tables = {listTable(3), listTable(2)};
    document.tables[0].caption = "Материалы";
    document.tables[0].totals = {"Итого: 3"};
    const TextBody body = buildTextDocument(document, device, device.width());
    QAbstractTextDocumentLayout& layout = *body.text->documentLayout();
    const auto paragraph = [&](const QString& text) {
        for (QTextBlock block = body.text->firstBlock(); block.isValid(); block = block.next()) {
            if (block.text() == text) {
                return layout.blockBoundingRect(block);
            }
        }
        ADD_FAILURE() << text.toStdString();
        return QRectF();
    };
    const auto cell = [&](int piece, int row) {
        const QTextTableCell at = body.pieces.at(piece).grid->cellAt(row, 0);
        return layout.blockBoundingRect(at.firstCursorPosition().block());
    };
    const auto apart = [&](const QRectF& upper, const QRectF& lower) {
        return millimetres(lower.top() - upper.bottom(), device);
    };
    // The first table: a heading row and three rows.
    return {apart(paragraph("Смета заказа"), paragraph("Заказ № 4")),
            apart(paragraph("Заказ № 4"), paragraph("Материалы")),
            apart(cell(0, 3), paragraph("Итого: 3")), apart(paragraph("Итого: 3"), cell(1, 0))};
}

TEST(ReportLayout, BlocksStandAFewMillimetresApartAtAnyResolution) {
    QVector<Gaps> measured;
    for (int resolution : {300, 600, ReportRenderer::kResolution}) {
        SCOPED_TRACE(resolution);
        QBuffer sink;
        sink.open(QIODevice::WriteOnly);
        QPdfWriter pdf(&sink);
        pdf.setResolution(resolution);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        const Gaps gaps = gapsOn(pdf);
        for (double gap :
             {gaps.underTitle, gaps.aboveCaption, gaps.aboveTotals, gaps.underTotals}) {
            EXPECT_GE(gap, 2.0);
            EXPECT_LE(gap, 6.0);
        }
        measured << gaps;
    }
    for (const Gaps& gaps : measured) {
        EXPECT_NEAR(gaps.underTitle, measured.first().underTitle, 0.3);
        EXPECT_NEAR(gaps.aboveCaption, measured.first().aboveCaption, 0.3);
        EXPECT_NEAR(gaps.aboveTotals, measured.first().aboveTotals, 0.3);
        EXPECT_NEAR(gaps.underTotals, measured.first().underTotals, 0.3);
    }
}

// A list and a short table under it printed on pages of many heights, so that the foot
// of a page falls at every point of a row, right under a row included: no page is
// blank, every page with rows carries the heading, every row is printed once, and the
// count of pages is the one the PDF file has.
TEST(ReportLayout, NoPageIsLeftBlankWhereverTheFootOfAPageFalls) {
    constexpr int kRows = 90;
    ReportDocument document;
    document.name = "RepTest";
    document.titleLines = {"Список материалов"};
    document.page.organisation = "ООО Печать";
    document.tables = {listTable(kRows), listTable(0)};
    document.tables[0].totals = {"Итого позиций: 90"};
    Table& waste = document.tables[1];
    waste.caption = "Отходы";
    for (int row = 0; row < 5; ++row) {
        waste.rows << QStringList{QStringLiteral("Отход-%1").arg(row), QString::number(row)};
    }
    waste.totals = {"Итого отходов: 5"};
    const ReportRenderer renderer(document);
    QTemporaryDir folder;
    for (double height = 110; height <= 150; height += 0.5) {
        SCOPED_TRACE(height);
        const QPageLayout layout(QPageSize(QSizeF(148, height), QPageSize::Millimeter),
                                 QPageLayout::Portrait, QMarginsF(10, 8, 10, 8),
                                 QPageLayout::Millimeter);
        const QString path = folder.filePath(QStringLiteral("list-%1.pdf").arg(height));
        {
            QPdfWriter writer(path);
            writer.setResolution(ReportRenderer::kResolution);
            writer.setPageLayout(layout);
            ASSERT_TRUE(renderer.paint(writer));
        }
        const QStringList texts = pdfPages(path);
        ASSERT_GT(texts.size(), 2);
        EXPECT_EQ(texts.size(), renderer.pageCount(layout));
        for (int page = 0; page < texts.size(); ++page) {
            SCOPED_TRACE(page + 1);
            const QString& text = texts[page];
            const bool rows = text.contains("Позиция-") || text.contains("Отход-");
            // Only the closing totals may stand on a page of their own.
            EXPECT_TRUE(rows || (page + 1 == texts.size() && text.contains("Итого отходов: 5")));
            if (rows) {
                EXPECT_TRUE(text.contains("Наименование"));
            }
        }
        const QString all = texts.join(QLatin1Char('\n'));
        for (int row = 0; row < kRows; ++row) {
            EXPECT_EQ(all.count(rowLabel(row)), 1) << rowLabel(row).toStdString();
        }
        EXPECT_EQ(all.count("Отход-"), 5);
        EXPECT_TRUE(texts.last().contains("Итого отходов: 5"));
    }
}

// Captioned tables under a list, printed on pages of many heights so that the foot of a
// page falls on each caption, on each heading and on each first row: a caption always
// shares its page with its table's heading and first row (a table of a heading alone:
// with its heading), and is printed once, with every row.
TEST(ReportLayout, ACaptionIsNeverLeftAloneAtTheFootOfAPage) {
    struct Captioned {
        QString caption;
        QString rowPrefix;
        int rows;
    };
    const QVector<Captioned> captioned = {{"Отходы", "Отход-", 5},
                                          {"Послепечать - время: 0", {}, 0},
                                          {"Упаковка", "Пачка-", 3},
                                          {"Доставка", "Рейс-", 1}};
    constexpr int kRows = 40;
    ReportDocument document;
    document.name = "RepTest";
    document.titleLines = {"Смета заказа"};
    document.infoLines = {"Заказ № 4"};
    document.page.organisation = "ООО Печать";
    document.tables = {listTable(kRows)};
    for (const Captioned& entry : captioned) {
        Table table = listTable(0);
        table.caption = entry.caption;
        for (int row = 0; row < entry.rows; ++row) {
            table.rows << QStringList{entry.rowPrefix + QString::number(row), QString::number(row)};
        }
        document.tables << table;
    }
    document.tables[1].totals = {"Итого отходов: 5"};
    const ReportRenderer renderer(document);
    QTemporaryDir folder;
    for (double height = 110; height <= 150; height += 0.5) {
        SCOPED_TRACE(height);
        const QPageLayout layout(QPageSize(QSizeF(148, height), QPageSize::Millimeter),
                                 QPageLayout::Portrait, QMarginsF(10, 8, 10, 8),
                                 QPageLayout::Millimeter);
        const QString path = folder.filePath(QStringLiteral("captions-%1.pdf").arg(height));
        {
            QPdfWriter writer(path);
            writer.setResolution(ReportRenderer::kResolution);
            writer.setPageLayout(layout);
            ASSERT_TRUE(renderer.paint(writer));
        }
        const QStringList texts = pdfPages(path);
        ASSERT_GT(texts.size(), 1);
        EXPECT_EQ(texts.size(), renderer.pageCount(layout));
        const QString all = texts.join(QLatin1Char('\n'));
        for (const Captioned& entry : captioned) {
            SCOPED_TRACE(entry.caption.toStdString());
            ASSERT_EQ(all.count(entry.caption), 1);
            for (const QString& text : texts) {
                const qsizetype at = text.indexOf(entry.caption);
                if (at < 0) {
                    continue;
                }
                const QString below = text.mid(at + entry.caption.size());
                EXPECT_TRUE(below.contains("Наименование"));
                if (entry.rows > 0) {
                    EXPECT_TRUE(below.contains(entry.rowPrefix + "0"));
                }
            }
            for (int row = 0; row < entry.rows; ++row) {
                EXPECT_EQ(all.count(entry.rowPrefix + QString::number(row)), 1);
            }
        }
        for (int row = 0; row < kRows; ++row) {
            EXPECT_EQ(all.count(rowLabel(row)), 1) << rowLabel(row).toStdString();
        }
        for (const QString& text : texts) {
            EXPECT_TRUE(text.contains("Наименование"));
        }
    }
}

}  // namespace
