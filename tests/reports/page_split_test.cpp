#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QTemporaryDir>
#include <utility>

#include "pdf_text.h"
#include "reports/report_renderer.h"

namespace {

using namespace zel::reports;
using zel::reports::testing::pdfPages;

// A long printout of rows of one to four lines, a captioned table with totals under it
// and a short table of a heading alone: the kind of document whose page split must not
// move when the renderer changes.
ReportDocument longDocument() {
    ReportDocument document;
    document.name = "RepTest";
    document.titleLines = {"Текущие заказы"};
    document.infoLines = {"Отбор: все заказы"};
    document.page.organisation = "ООО Печать";
    document.orientation = QPageLayout::Landscape;
    Table orders;
    orders.columns = {{"№", {}, Align::Right, 1},
                      {"Организация", {}, Align::Left, 4},
                      {"длина", "Формат издания", Align::Right, 1},
                      {"ширина", "Формат издания", Align::Right, 1},
                      {"Стоимость", {}, Align::Right, 2}};
    for (int row = 0; row < 1500; ++row) {
        const QString words = QStringLiteral(" Типография Полиграфист")
                                  .repeated(row % 7 == 3    ? 9
                                            : row % 11 == 5 ? 4
                                                            : 1);
        orders.rows << QStringList{QStringLiteral("R%1").arg(row),
                                   QStringLiteral("ООО%1").arg(words), "297", "210",
                                   QString::number(row * 1.25, 'f', 2)};
    }
    orders.totals = {"Всего заказов: 1500", "На сумму: 1 405 312,50"};
    Table waste;
    waste.caption = "Отходы";
    waste.columns = {{"Наименование", {}, Align::Left, 3}, {"Кол-во", {}, Align::Right, 1}};
    for (int row = 0; row < 40; ++row) {
        waste.rows << QStringList{QStringLiteral("W%1").arg(row), QString::number(row)};
    }
    waste.totals = {"Итого отходов: 40"};
    Table empty;
    empty.caption = "Послепечать";
    empty.columns = waste.columns;
    document.tables = {orders, waste, empty};
    return document;
}

// The first and the last row label ("R…", "W…") on each page of the PDF file.
QStringList rowsPerPage(const QStringList& texts) {
    QStringList pages;
    static const QRegularExpression label(QStringLiteral("\\b([RW]\\d+)\\b"));
    for (const QString& text : texts) {
        QStringList labels;
        for (auto match = label.globalMatch(text); match.hasNext();) {
            labels << match.next().captured(1);
        }
        pages << (labels.isEmpty() ? QStringLiteral("-") : labels.first() + "-" + labels.last());
    }
    return pages;
}

// The first and the last row of each page as the renderer printed them when it still laid
// the whole document out as one paged text.
const QStringList kPagesBefore = {
    "R0-R24",      "R25-R51",     "R52-R78",     "R79-R105",    "R106-R133",   "R134-R160",
    "R161-R187",   "R188-R214",   "R215-R241",   "R242-R268",   "R269-R295",   "R296-R322",
    "R323-R349",   "R350-R376",   "R377-R403",   "R404-R431",   "R432-R458",   "R459-R485",
    "R486-R512",   "R513-R539",   "R540-R566",   "R567-R594",   "R595-R621",   "R622-R648",
    "R649-R675",   "R676-R702",   "R703-R729",   "R730-R756",   "R757-R783",   "R784-R810",
    "R811-R837",   "R838-R864",   "R865-R892",   "R893-R919",   "R920-R946",   "R947-R973",
    "R974-R1000",  "R1001-R1027", "R1028-R1054", "R1055-R1081", "R1082-R1108", "R1109-R1136",
    "R1137-R1163", "R1164-R1190", "R1191-R1217", "R1218-R1244", "R1245-R1271", "R1272-R1298",
    "R1299-R1325", "R1326-R1353", "R1354-R1380", "R1381-R1407", "R1408-R1434", "R1435-R1461",
    "R1462-R1488", "R1489-W18",   "W19-W39",
};

TEST(PageSplit, EachPageOfALongDocumentHoldsTheRowsItHeldBefore) {
    const ReportRenderer renderer(longDocument());
    QTemporaryDir folder;
    const QString path = folder.filePath("long.pdf");
    ASSERT_TRUE(renderer.saveAsPdf(path));
    const QStringList texts = pdfPages(path);
    ASSERT_EQ(texts.size(), renderer.pageCount());
    EXPECT_EQ(rowsPerPage(texts), kPagesBefore);
    EXPECT_TRUE(texts.last().contains("Послепечать"));
}

// A table whose rows are read as it is printed (a stock card's movements) is cut and
// printed as the same rows held by the document.
TEST(PageSplit, RowsReadAsTheyArePrintedSplitAsRowsHeld) {
    ReportDocument document = longDocument();
    Table& orders = document.tables[0];
    const QVector<QStringList> rows = std::exchange(orders.rows, {});
    orders.rowSource = std::make_shared<RowSource>(
        RowSource{static_cast<int>(rows.size()), [rows](int row) { return rows.at(row); }});
    EXPECT_EQ(document.toPlainText(), longDocument().toPlainText());

    const ReportRenderer renderer(document);
    QTemporaryDir folder;
    const QString path = folder.filePath("long.pdf");
    ASSERT_TRUE(renderer.saveAsPdf(path));
    EXPECT_EQ(rowsPerPage(pdfPages(path)), kPagesBefore);
}

}  // namespace
