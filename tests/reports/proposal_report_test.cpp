/*
 * Checks the commercial proposal and the archive and query lists built from the data module's
 * datasets over a test database. SetUp stores the printing house's name, the currency "руб." and
 * an emblem, inserts two orders with KOD_ARCHIV 1 and opens the proposal dataset sorted by cost.
 * The tests compare the proposal's plain text with and without the production term column, the
 * PDF's text and image count, and the titles, rows and totals of the two lists, all of which are
 * expected on one page.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QTemporaryDir>

#include "core/fb/statement.h"
#include "pdf_text.h"
#include "reports/archive_list.h"
#include "reports/proposal.h"
#include "reports/report_renderer.h"
#include "support/data_module_fixture.h"

namespace {

using zel::reports::buildProposal;
using zel::reports::ReportDocument;
using zel::reports::ReportRenderer;

// A 40×20 PNG whose byte count appears in the proposal's "[рисунок, N байт]" placeholder.
QByteArray emblem() {
    QImage image(40, 20, QImage::Format_RGB32);
    image.fill(Qt::darkBlue);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

class ProposalReportTest : public zelvan::testing::DataModuleTest {
  protected:
    void SetUp() override {
        DataModuleTest::SetUp();
        fb::Statement settings(dm.transaction(),
                               "update OBSH set NAMEORG = 'Типография \"Оттиск\"', OSNVAL = "
                               "'руб.', EMBL = :EMBL");
        settings.setParameter("EMBL", emblem());
        settings.execute();
        // The first order costs 7500 and the second 12500, so sorting by cost puts "ООО Ромашка"
        // first and its client is the one named in the header; only it has a production term, so
        // the term column's last row is empty.
        execute(
            "insert into ZAKAZ (KOD, KOD_ARCHIV, NAMEORG, FIO, TEL, NAMEIZD, LEN, WID, PAPER, "
            "PAINTPREDL, TIRAZ, EXEMP, STOIM, SROKIZG) values (1, 1, 'ООО Ромашка', 'Петрова', "
            "'222-33-44', 'Буклет', 210, 297, 'Мелованная 150 ', '4+4', 5000, 1.5, 7500, "
            "'7 дней')");
        // The two costs sum to the expected total of 20 000,00, and the trailing space of PAPER is
        // expected to be dropped.
        execute(
            "insert into ZAKAZ (KOD, KOD_ARCHIV, NAMEORG, FIO, TEL, NAMEIZD, LEN, WID, PAPER, "
            "PAINTPREDL, TIRAZ, EXEMP, STOIM) values (2, 1, 'ООО Другая', 'Сидоров', '1', "
            "'Буклет большой', 297, 420, 'Офсетная 80, Картон 300 ', '4+0; 1+1', 10000, "
            "1.25, 12500)");
        commit();
        dm.DSetObsh->open();
        // The select is set before opening, so the dataset reads only the two archived orders.
        dm.DSetPredl->setSelectSql("select * from ZAKAZ where kod_archiv=1 order by stoim");
        dm.DSetPredl->open();
    }
};

TEST_F(ProposalReportTest, TheProposalNamesTheFirstClientAndListsEveryVariantWithTheTotal) {
    // The date is passed in, so the "Дата:" line does not depend on the day the test runs; the
    // formats come from LEN and WID as "210х297".
    const ReportDocument document =
        buildProposal(*dm.DSetPredl, *dm.DSetObsh, false, QDate(2026, 12, 12));
    EXPECT_EQ(
        document.toPlainText(),
        "Типография \"Оттиск\"\n"
        "Организация: ООО Ромашка\n"
        "Контактное лицо: Петрова\n"
        "Телефоны: 222-33-44\n"
        "Дата: 12.12.2026\n"
        "[рисунок, " +
            QString::number(emblem().size()) +
            " байт]\n"
            "\n"
            "№ п/п | Название издания | Формат | Бумага | Красок | Тираж | За экземпляр | Сумма\n"
            "1 | Буклет | 210х297 | Мелованная 150 | 4+4 | 5\u00A0000 | 1,50 | 7\u00A0500,00\n"
            "2 | Буклет большой | 297х420 | Офсетная 80, Картон 300 | 4+0; 1+1 | 10\u00A0000 | "
            "1,25 | 12\u00A0500,00\n"
            "Итого сумма: 20\u00A0000,00 руб.\n"
            "\n"
            "Нижний колонтитул: Типография \"Оттиск\"; Стр. N из M\n");
    EXPECT_EQ(ReportRenderer(document).pageCount(), 1);

    // With the term flag the document gets its own name, and column 7 holds the term.
    const ReportDocument withTerm =
        buildProposal(*dm.DSetPredl, *dm.DSetObsh, true, QDate(2026, 12, 12));
    EXPECT_EQ(withTerm.name, "RepPredlSrok");
    EXPECT_EQ(withTerm.tables.first().columns.at(7).title, "Срок изгот-ния");
    EXPECT_EQ(withTerm.tables.first().rows.first().at(7), "7 дней");
    EXPECT_EQ(withTerm.tables.first().rows.last().at(7), "");
}

TEST_F(ProposalReportTest, ThePdfCarriesTheEmblemTheClientAndTheTotal) {
    const ReportDocument document =
        buildProposal(*dm.DSetPredl, *dm.DSetObsh, true, QDate(2026, 12, 12));
    QTemporaryDir folder;
    const QString path = folder.filePath("proposal.pdf");
    ASSERT_TRUE(ReportRenderer(document).saveAsPdf(path));
    EXPECT_EQ(zel::reports::testing::pdfPageCount(path), 1);
    // The only image expected is the emblem.
    EXPECT_EQ(zel::reports::testing::pdfImageCount(path), 1);
    const QStringList pages = zel::reports::testing::pdfPages(path);
    ASSERT_EQ(pages.size(), 1);
    QString text = pages.first();
    text.replace(QStringLiteral("\u00A0"), QStringLiteral(" "));
    for (const char* expected : {"Организация: ООО Ромашка", "Дата: 12.12.2026", "Буклет большой",
                                 "Итого сумма: 20 000,00 руб.", "Стр. 1 из 1"}) {
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected;
    }
}

TEST_F(ProposalReportTest, TheArchiveAndQueryPrintoutsHaveTheirTitlesAndTheProposalColours) {
    // Both lists read the same dataset over every order, sorted by KOD, so the second row is order
    // 2 with its colours "4+0; 1+1" in column 10.
    dm.DSetArchiv->setSelectSql("select * from ZAKAZ order by kod");
    dm.DSetArchiv->open();
    const struct {
        ReportDocument document;
        const char* name;
        const char* title;
    } cases[] = {
        {zel::reports::buildArchiveList(*dm.DSetArchiv, *dm.DSetObsh), "RepArch",
         "Архивные заказы"},
        {zel::reports::buildQueryList(*dm.DSetArchiv, *dm.DSetObsh), "RepZapr", "Заказы Запроса"}};
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        EXPECT_EQ(test.document.name, test.name);
        EXPECT_EQ(test.document.titleLines, QStringList({QString::fromUtf8(test.title)}));
        ASSERT_EQ(test.document.tables.first().rows.size(), 2);
        EXPECT_EQ(test.document.tables.first().rows.last().at(10), "4+0; 1+1");
        // The totals give the order count and the sum with the currency from OBSH.
        EXPECT_EQ(test.document.tables.first().totals,
                  QStringList({"Всего заказов: 2", "На сумму: 20\u00A0000,00 руб."}));
        EXPECT_EQ(ReportRenderer(test.document).pageCount(), 1);
    }
}

}  // namespace
