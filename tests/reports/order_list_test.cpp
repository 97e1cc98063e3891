/*
 * Tests the printed list of orders built from the order data set: which orders it takes, in what
 * order, how each field is written, the count and sum under the table, and how a long list breaks
 * over PDF pages. Each test fills ZAKAZ in SetUp, picks one list by its KOD_ARCHIV value through
 * showList, and builds the document from the order and settings data sets. Expected texts write
 * the thousands space as "_" and are compared with the document's plain text or with the text read
 * back from the PDF.
 */
#include <gtest/gtest.h>

#include <QDate>
#include <QTemporaryDir>

#include "core/fb/statement.h"
#include "core/schema/columns.h"
#include "pdf_text.h"
#include "reports/order_list.h"
#include "reports/report_renderer.h"
#include "support/data_module_fixture.h"

namespace col = zel::col;

namespace {

using zel::reports::buildOrderList;
using zel::reports::ReportDocument;
using zel::reports::ReportRenderer;

const QString kNbsp = QStringLiteral("\u00A0");

// Numbers as the printout groups them: "_" stands for the non-breaking space between
// the thousands.
QString grouped(QString text) {
    return text.replace(QLatin1Char('_'), kNbsp);
}

// Page text with the non-breaking spaces read as ordinary ones.
QString plainSpaces(QString text) {
    return text.replace(kNbsp, QStringLiteral(" "));
}

class OrderListTest : public zelvan::testing::DataModuleTest {
  protected:
    void SetUp() override {
        DataModuleTest::SetUp();
        // The organisation name goes into the footer, and OSNVAL is the currency after the sum.
        execute("update OBSH set NAMEORG = 'ООО \"Печатный двор\"', OSNVAL = 'руб.'");
        // Order 17, dated 5 March, stores a price of 12345.6 and 0.82304 a copy, which print as 12
        // 345,60 and 0,82. The current list shows its PAINTPREDL, not its PAINT.
        execute(
            "insert into ZAKAZ (KOD, KOD_ARCHIV, DATA, NUM, NAMEORG, FIO, TEL, NAMEIZD, RENT, "
            "TIRAZ, LEN, WID, PAINT, PAINTPREDL, STOIM, EXEMP, KODMANAGER) values (1, 0, "
            "'2024-03-05 14:30:00', '17', 'ООО Ромашка', 'Петрова А.И.', '222-33-44', "
            "'Буклет А4', 25, 15000, 210, 297, '4+4', '4+4; 1+1', 12345.6, 0.82304, 2)");
        // Order 18 is dated earlier, so it heads the list even though it is inserted second. Its
        // publication name is padded with spaces, which the printout trims.
        execute(
            "insert into ZAKAZ (KOD, KOD_ARCHIV, DATA, NUM, NAMEORG, FIO, TEL, NAMEIZD, RENT, "
            "TIRAZ, LEN, WID, PAINT, PAINTPREDL, STOIM, EXEMP, KODMANAGER) values (2, 0, "
            "'2024-03-01 00:00:00', '18', 'ИП Сидоров', 'Сидоров П.П.', '8-900-000-00-00', "
            "'  Каталог \"Осень\"  ', 12.5, 500, 148, 210, '1+0', '1+0', 1000, 2, 2)");
        // An order with only a date and an organisation: every other cell prints empty and it adds
        // nothing to the sum, so 12345.6 plus 1000 gives 13 345,60 for three orders.
        execute(
            "insert into ZAKAZ (KOD, KOD_ARCHIV, DATA, NAMEORG, KODMANAGER) "
            "values (3, 0, '2024-03-07 09:00:00', 'АО Без расчета', 2)");
        // The only order in list 1. Its PAINT of 4+0 differs from its PAINTPREDL, so the estimates
        // test can tell which of the two is printed.
        execute(
            "insert into ZAKAZ (KOD, KOD_ARCHIV, DATA, NAMEORG, NAMEIZD, TIRAZ, LEN, WID, PAINT, "
            "PAINTPREDL, STOIM, EXEMP, KODMANAGER) values (4, 1, '2024-02-20 10:00:00', "
            "'ЗАО Смета', 'Календарь', 1000, 420, 297, '4+0', '4+0; 2+2', 500.25, 0.5, 2)");
        // This order is in list 2, which no test selects, so it must not appear in any printout.
        execute(
            "insert into ZAKAZ (KOD, KOD_ARCHIV, DATA, NAMEORG, STOIM, KODMANAGER) "
            "values (5, 2, '2023-01-01 10:00:00', 'Архивный', 99, 2)");
        commit();
        // Opened after the commit, the settings set supplies the organisation name and the
        // currency.
        dm.DSetObsh->open();
    }

    // Selects one list by KOD_ARCHIV and sorts it by date, the order the printout must keep; a
    // value with no orders, such as 7, gives an empty set.
    void showList(int list) {
        dm.DSetZakaz->setSelectSql(
            QStringLiteral("select * from ZAKAZ where kod_archiv=%1 order by data").arg(list));
        dm.DSetZakaz->open();
    }
};

TEST_F(OrderListTest, CurrentOrdersPrintEveryOrderInTheOrderShownWithCountAndSum) {
    showList(0);
    const ReportDocument document = buildOrderList(*dm.DSetZakaz, *dm.DSetObsh, false);

    EXPECT_EQ(document.name, "RepTek");
    EXPECT_EQ(document.fileName,
              "Список текущих заказов " + QDate::currentDate().toString("yyyy-MM-dd"));
    EXPECT_EQ(document.page.organisation, "ООО \"Печатный двор\"");
    EXPECT_TRUE(document.page.pageNumbers);
    EXPECT_EQ(document.orientation, QPageLayout::Landscape);
    // Rows follow the data set's date order: 18, then 17, then the order with no figures. The
    // profit keeps its own digits (12,5 and 25) while money gets two decimals, and the sum counts
    // only the two priced orders.
    const QString expected = grouped(
        "Текущие заказы\n"
        "\n"
        "Дата | № Заказа | Организация | Конт. лицо | Телефоны | Название издания | Рентабе-льность"
        " | Тираж | Формат издания: длина | Формат издания: ширина | Красоч-ность | Стоимость"
        " | За экземпляр\n"
        "01.03.2024 | 18 | ИП Сидоров | Сидоров П.П. | 8-900-000-00-00 | Каталог \"Осень\" | 12,5"
        " | 500 | 148 | 210 | 1+0 | 1_000,00 | 2,00\n"
        "05.03.2024 | 17 | ООО Ромашка | Петрова А.И. | 222-33-44 | Буклет А4 | 25 | 15_000 | 210"
        " | 297 | 4+4; 1+1 | 12_345,60 | 0,82\n"
        "07.03.2024 |  | АО Без расчета |  |  |  |  |  |  |  |  |  | \n"
        "Всего заказов: 3\n"
        "На сумму: 13_345,60 руб.\n"
        "\n"
        "Нижний колонтитул: ООО \"Печатный двор\"; Стр. N из M\n");
    EXPECT_EQ(document.toPlainText().toStdString(), expected.toStdString());
}

TEST_F(OrderListTest, EstimatesHaveTheirOwnTitleAndPrintTheColoursOfTheMainPart) {
    showList(1);
    const ReportDocument document = buildOrderList(*dm.DSetZakaz, *dm.DSetObsh, true);

    EXPECT_EQ(document.name, "RepRasch");
    EXPECT_EQ(document.fileName,
              "Список расчетных заказов " + QDate::currentDate().toString("yyyy-MM-dd"));
    EXPECT_EQ(document.titleLines, QStringList{"Расчетные заказы"});
    ASSERT_EQ(document.tables.size(), 1);
    ASSERT_EQ(document.tables[0].rows.size(), 1);
    const QStringList row = document.tables[0].rows[0];
    EXPECT_EQ(row.value(2), "ЗАО Смета");
    // Column 10 holds the main part's PAINT, 4+0, where the current list shows PAINTPREDL.
    EXPECT_EQ(row.value(10), "4+0");
    EXPECT_EQ(row.value(11), "500,25");
    EXPECT_EQ(document.tables[0].totals,
              QStringList({"Всего заказов: 1", "На сумму: 500,25 руб."}));
}

TEST_F(OrderListTest, ReadsALazilyFetchedListToTheEndAndLeavesTheCurrentOrderAlone) {
    dm.DSetZakaz->setWindowed(false);  // the list read row by row
    // A batch of one leaves most rows unfetched. Moving to row 1 puts the cursor on order 17, KOD
    // 1, because order 18 sorts first.
    dm.DSetZakaz->setBatchSize(1);
    showList(0);
    dm.DSetZakaz->moveTo(1);
    ASSERT_LT(dm.DSetZakaz->fetchedCount(), 3);

    const ReportDocument document = buildOrderList(*dm.DSetZakaz, *dm.DSetObsh, false);

    // The builder must fetch all three rows and leave the cursor on row 1, where KOD is still 1.
    EXPECT_EQ(document.tables[0].rows.size(), 3);
    EXPECT_EQ(document.tables[0].totals.value(0), "Всего заказов: 3");
    EXPECT_EQ(dm.DSetZakaz->currentRow(), 1);
    EXPECT_EQ(dm.DSetZakaz->asInt(col::zakaz::KOD), 1);
}

TEST_F(OrderListTest, AnEmptyListPrintsItsHeadingsAndZeroTotals) {
    // List 7 holds no orders.
    showList(7);
    const ReportDocument document = buildOrderList(*dm.DSetZakaz, *dm.DSetObsh, false);

    ASSERT_EQ(document.tables.size(), 1);
    EXPECT_TRUE(document.tables[0].rows.isEmpty());
    // All 13 column headings still print, with a count of zero and a sum of 0,00, on a single
    // page.
    EXPECT_EQ(document.tables[0].columns.size(), 13);
    EXPECT_EQ(document.tables[0].totals, QStringList({"Всего заказов: 0", "На сумму: 0,00 руб."}));
    EXPECT_EQ(ReportRenderer(document).pageCount(), 1);
}

class LongOrderListTest : public OrderListTest {
  protected:
    void SetUp() override {
        OrderListTest::SetUp();
        // One prepared insert, reused with a new KOD and NUM each time, adds orders 100 to 396:
        // 297 orders in list 0, dated after the others.
        fb::Statement insert(
            dm.transaction(),
            "insert into ZAKAZ (KOD, KOD_ARCHIV, DATA, NUM, NAMEORG, FIO, NAMEIZD, "
            "TIRAZ, PAINTPREDL, STOIM, EXEMP, KODMANAGER) values (:KOD, 0, "
            "'2024-04-01 10:00:00', :NUM, 'ООО Клиент', 'Иванов И.И.', "
            "'Листовка рекламная', 1000, '4+0', 100, 0.1, 2)");
        for (int order = 100; order < 397; ++order) {
            insert.setParameter("KOD", order);
            insert.setParameter("NUM", QString::number(order));
            insert.execute();
        }
        commit();
        dm.DSetObsh->open();
        showList(0);
    }
};

TEST_F(LongOrderListTest, RunsOverSeveralPagesWithTheHeadingsOnEachPage) {
    const ReportDocument document = buildOrderList(*dm.DSetZakaz, *dm.DSetObsh, false);
    // The 297 added orders plus the three current orders from OrderListTest.
    ASSERT_EQ(document.tables[0].rows.size(), 300);
    const int pages = ReportRenderer(document).pageCount();
    EXPECT_GT(pages, 2);

    ReportDocument shorter = document;
    // The same document cut to 60 rows must need fewer pages, so the page count follows the number
    // of rows.
    shorter.tables[0].rows.resize(60);
    EXPECT_LT(ReportRenderer(shorter).pageCount(), pages);

    QTemporaryDir folder;
    const QString path = folder.filePath("list.pdf");
    ASSERT_TRUE(ReportRenderer(document).saveAsPdf(path));
    EXPECT_EQ(zel::reports::testing::pdfPageCount(path), pages);
    const QStringList texts = zel::reports::testing::pdfPages(path);
    ASSERT_EQ(texts.size(), pages);
    EXPECT_TRUE(texts.first().contains("Текущие заказы"));
    EXPECT_TRUE(texts.last().contains("Всего заказов: 300"));
    // 297 orders at 100 each add 29 700 to the 13 345,60 of the first orders, giving 43 045,60.
    EXPECT_TRUE(plainSpaces(texts.last()).contains("На сумму: 43 045,60 руб."));
    for (int page = 0; page < pages; ++page) {
        SCOPED_TRACE(page + 1);
        const QString& text = texts.at(page);
        // Headings may wrap inside their cells: look for single words.
        for (const char* heading : {"Организация", "Телефоны", "Формат", "ширина", "экземпляр"}) {
            EXPECT_TRUE(text.contains(QString::fromUtf8(heading))) << heading;
        }
        // Every page repeats the organisation footer and shows its own page number out of the
        // total.
        EXPECT_TRUE(text.contains("ООО \"Печатный двор\""));
        EXPECT_TRUE(text.contains(QStringLiteral("Стр. %1 из %2").arg(page + 1).arg(pages)));
    }
}

}  // namespace
