/*
 * Checks the materials requisition and the process cards built from the data module's datasets
 * over a test database. SetUp writes the printing house's name and emblem, inserts order 10 with
 * two materials and two stage cards, commits and then opens the datasets the builders read, with
 * the order dataset positioned on that order. The tests compare the plain text or the table rows
 * of the built document, and the PDF as read back by the pdf_text helpers. The last test replaces
 * the cards with sixteen of a two-part book to check their order and that page breaks never split
 * a card.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <utility>

#include "core/fb/statement.h"
#include "core/schema/columns.h"
#include "pdf_text.h"
#include "reports/materials_requisition.h"
#include "reports/process_cards.h"
#include "reports/report_renderer.h"
#include "support/data_module_fixture.h"

namespace col = zel::col;

namespace {

using zel::reports::buildMaterialsRequisition;
using zel::reports::buildProcessCards;
using zel::reports::ReportDocument;
using zel::reports::ReportRenderer;

// A 40×20 PNG filled with one colour: each colour gives its own bytes, so a table's picture can be
// matched to the one stored, and its byte count appears in the "[рисунок, N байт]" placeholder of
// the plain text.
QByteArray picture(Qt::GlobalColor colour) {
    QImage image(40, 20, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Order 7 of "ООО Ромашка" with two materials, a cutting card with its layout picture and
// a printing card; no other stage has cards.
class ProductionDocumentsTest : public zelvan::testing::DataModuleTest {
  protected:
    void SetUp() override {
        DataModuleTest::SetUp();
        // The name becomes the first title line of both documents and EMBL holds the emblem; the
        // blob needs a bound parameter, so a Statement is used instead of execute().
        fb::Statement settings(dm.transaction(),
                               "update OBSH set NAMEORG = 'Типография \"Оттиск\"', EMBL = :EMBL");
        settings.setParameter("EMBL", picture(Qt::darkBlue));
        settings.execute();
        // PAPER ends in a space that the requisition is expected to print without, and TIRAZ 5000
        // comes out as "5 000" with a no-break space.
        execute(
            "insert into ZAKAZ (KOD, KOD_ARCHIV, NUM, NAMEMANAGER, NAMEORG, FIO, TEL, NAMEIZD, "
            "FORMAT, LEN, WID, PAINT, TIRAZ, PAPER) values (10, 0, '7', 'Иванова', 'ООО "
            "Ромашка', 'Петрова', '222-33-44', 'Буклет', 'А4', 210, 297, '4+1', 5000, "
            "'Мелованная 150(Бумага) ')");
        // EDIZM '1' is expected as "лист." and VYDAT 1250.5 as "1250,5".
        execute(
            "insert into ZAKMAT (KOD, KOD_ZAKAZ, NAME, FORMAT, EDIZM, DOP, VYDAT, POSTAV, NOTE) "
            "values (1, 10, 'Мелованная 150', '620 x 940', '1', '150', 1250.5, 'Бумага', "
            "'срочно')");
        // The second material has no format, addition or note, so those cells are expected empty.
        execute(
            "insert into ZAKMAT (KOD, KOD_ZAKAZ, NAME, EDIZM, VYDAT, POSTAV) values (2, 10, "
            "'Триада', 'кг.', 1.25, 'Краски')");
        // The cutting card (TIP 2) carries the red layout picture; DATA1 is expected back as
        // 14.12.2026.
        fb::Statement cutting(
            dm.transaction(),
            "insert into ZAKPROC (KOD, KOD_ZAKAZ, TIP, NUM, NAME, NAMEMACHTIP, DATA1, ISXFORMAT, "
            "KOLBIGLIST, PECHFORMAT, DOLYA, KOLPECHLIST, OPERATORS, PICT) values (1, 10, 2, 1, "
            "'Резка Лист', 'Резак', '2026-12-14', '620 x 940', 1250, '310 x 470', 4, 5000, "
            "'Сидоров', :PICT)");
        cutting.setParameter("PICT", picture(Qt::red));
        cutting.execute();
        // The printing card (TIP 3) fills the face colours C1, M1, Y1, K1, only K2 on the back and
        // the face Pantone P1, which the expected rows show as "C: Х  M: Х  Y: Х  K: Х" on the
        // face and only "K: Х" on the back.
        execute(
            "insert into ZAKPROC (KOD, KOD_ZAKAZ, TIP, NUM, NAME, NAMEMACHTIP, FORMAT, KOLTIRAZ, "
            "KOLTEXOTX, LICO, OBOROT, C1, M1, Y1, K1, K2, P1, CHUJOI) values (2, 10, 3, 1, "
            "'Печать Лист', 'Heidelberg', '310 x 470', 5000, 150, 'Х', 'Х', 'Х', 'Х', 'Х', "
            "'Х', 'Х', '877 C', 'Х')");
        commit();
        // The datasets are opened only after the commit, and the order dataset is placed on KOD
        // 10, the order the builders read.
        dm.DSetObsh->open();
        dm.DSetZakaz->openAt(col::zakaz::KOD, 10);
        dm.DSetZakMat->open();
        // Every stage dataset is opened, since the card builder receives the whole collection.
        for (zel::Dataset* stage : dm.DSetZakProc) {
            stage->open();
        }
    }
};

// The whole text is compared: underlined blanks stand for the dates and signature filled in by
// hand, and the footer is given as "Стр. N из M" because page numbers are known only when
// rendering.
TEST_F(ProductionDocumentsTest, TheRequisitionListsTheOrderAndItsMaterialsWithBlanksToFillIn) {
    const ReportDocument document =
        buildMaterialsRequisition(*dm.DSetZakaz, *dm.DSetObsh, *dm.DSetZakMat);
    EXPECT_EQ(document.toPlainText().toStdString(),
              QString("Типография \"Оттиск\"\n"
                      "ЗАКАЗ 7\n"
                      "Дата получения: ________________\n"
                      "Срок сдачи: ________________\n"
                      "Менеджер: Иванова\n"
                      "Заказчик: ООО Ромашка\n"
                      "Конт. лицо: Петрова\n"
                      "Телефоны: 222-33-44\n"
                      "Название издание: Буклет\n"
                      "Формат издания: А4: 210х297\n"
                      "Красочность: 4+1\n"
                      "Тираж: 5\u00A0000\n"
                      "Бумага: Мелованная 150(Бумага)\n"
                      "[рисунок, " +
                      QString::number(picture(Qt::darkBlue).size()) +
                      " байт]\n"
                      "\n"
                      "Материалы\n"
                      "№ п/п | Наименование | Формат | Ед. изм. | Допол-но | Выдать | Поставщик | "
                      "Примечание\n"
                      "1 | Мелованная 150 | 620 x 940 | лист. | 150 | 1250,5 | Бумага | срочно\n"
                      "2 | Триада |  | кг. |  | 1,25 | Краски | \n"
                      "Дата: ________________      Подпись: ________________\n"
                      "\n"
                      "Нижний колонтитул: Типография \"Оттиск\"; Стр. N из M\n")
                  .toStdString());
    EXPECT_EQ(ReportRenderer(document).pageCount(), 1);
}

// Only the cutting and printing stages have cards, so only "РЕЗКА" and "ПЕЧАТЬ" are expected as
// captions and there are exactly two tables.
TEST_F(ProductionDocumentsTest, TheCardDocumentHasASectionOnlyForEachStageWithCards) {
    const ReportDocument document = buildProcessCards(*dm.DSetZakaz, *dm.DSetObsh, dm.DSetZakProc);
    EXPECT_EQ(document.titleLines, QStringList({"Типография \"Оттиск\"", "ЗАКАЗ № 7"}));
    EXPECT_EQ(document.fileName, "Технологическая карта № 7");
    EXPECT_TRUE(document.infoLines.contains("Формат издания: А4: 210х297"));
    EXPECT_EQ(document.infoLines.last(), "Бумага:");
    QStringList sections;
    for (const zel::reports::Table& table : document.tables) {
        if (!table.caption.isEmpty()) {
            sections << table.caption;
        }
    }
    EXPECT_EQ(sections, QStringList({"РЕЗКА", "ПЕЧАТЬ"}));
    ASSERT_EQ(document.tables.size(), 2);

    const zel::reports::Table& cutting = document.tables.at(0);
    // Each card row holds six cells of label and value pairs; a missing value, such as the actual
    // hand-in date, leaves an empty cell.
    EXPECT_EQ(cutting.rows.at(0).join('|'), "Операция:|Резка Лист||||");
    EXPECT_EQ(cutting.rows.at(1).join('|'),
              "№ Операции:|1|Дата сдачи:|14.12.2026|Факт. дата сдачи:|");
    EXPECT_EQ(cutting.rows.at(4).join('|'), "Исходный Формат:|620 x 940|Количество:|1250||");
    EXPECT_EQ(cutting.rows.at(5).join('|'), "Требуемый Формат:|310 x 470|Доля:|4|Количество:|5000");
    EXPECT_EQ(cutting.picture, picture(Qt::red));

    // The printing card has no PICT, so its picture stays empty.
    const zel::reports::Table& printing = document.tables.at(1);
    EXPECT_TRUE(printing.picture.isEmpty());
    EXPECT_EQ(printing.rows.at(0).join('|'), "Операция:|Печать Лист||||");
    EXPECT_EQ(printing.rows.at(4).join('|'),
              "Формат:|310 x 470|Количество:|5000|На приладку и тех.отх.:|150");
    EXPECT_EQ(printing.rows.at(5).join('|'), "ЛИЦО:|Х|Цвета:|C: Х  M: Х  Y: Х  K: Х|Пантон:|877 C");
    EXPECT_EQ(printing.rows.at(6).join('|'), "ОБОРОТ:|Х|Цвета:|C:   M:   Y:   K: Х|Пантон:|");
    EXPECT_EQ(printing.rows.at(7).join('|'), "Свой:||Чужой:|Х||");
    // Every card is expected to be kept whole on a page.
    for (const zel::reports::Table& card : document.tables) {
        EXPECT_TRUE(card.keepTogether);
    }
}

TEST_F(ProductionDocumentsTest, TheCardPdfCarriesTheSectionsTheCardsAndBothPictures) {
    QTemporaryDir folder;
    const QString path = folder.filePath("cards.pdf");
    ASSERT_TRUE(ReportRenderer(buildProcessCards(*dm.DSetZakaz, *dm.DSetObsh, dm.DSetZakProc))
                    .saveAsPdf(path));
    // Two images are expected: the emblem and the cutting layout.
    EXPECT_EQ(zel::reports::testing::pdfPageCount(path), 1);
    EXPECT_EQ(zel::reports::testing::pdfImageCount(path), 2);
    const QString text = zel::reports::testing::pdfPages(path).join('\n');
    for (const char* expected :
         {"ЗАКАЗ № 7", "РЕЗКА", "ПЕЧАТЬ", "Heidelberg", "Сидоров", "877 C"}) {
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected;
    }
    // A stage without cards prints no caption.
    EXPECT_FALSE(text.contains("ЛАКИРОВАНИЕ"));
}

// A two-part book: the cover's and the block's cards of a stage name their operation and
// part, and over several pages no card is split by a page break.
TEST_F(ProductionDocumentsTest, TheCardsOfATwoPartBookNameTheirPartAndStayWholeOnAPage) {
    // 4 copies × 2 parts × 2 stages give 16 cards, with KOD and NUM running 1 to 16.
    execute("delete from ZAKPROC");
    int kod = 0;
    QStringList names;
    for (int copy = 1; copy <= 4; ++copy) {
        for (const char* part : {"Обложка", "Блок"}) {
            for (const auto& [stage, operation] : {std::pair{3, "Печать"}, std::pair{8, "Шитье"}}) {
                ++kod;
                const QString name = QStringLiteral("%1 %2 %3")
                                         .arg(QString::fromUtf8(operation), QString::fromUtf8(part))
                                         .arg(copy);
                names << name;
                fb::Statement insert(dm.transaction(),
                                     "insert into ZAKPROC (KOD, KOD_ZAKAZ, TIP, NUM, NAME, "
                                     "KOLTIRAZ, NOTE) values (:KOD, 10, :TIP, :NUM, :NAME, 1000, "
                                     ":NOTE)");
                insert.setParameter("KOD", kod);
                insert.setParameter("TIP", stage);
                insert.setParameter("NUM", kod);
                insert.setParameter("NAME", name);
                insert.setParameter("NOTE",
                                    QStringLiteral("конец карты %1").arg(kod, 2, 10, QChar('0')));
                insert.execute();
            }
        }
    }
    commit();
    // The stage datasets are reopened so that they read the new cards.
    for (zel::Dataset* stage : dm.DSetZakProc) {
        stage->reopen();
    }
    const ReportDocument document = buildProcessCards(*dm.DSetZakaz, *dm.DSetObsh, dm.DSetZakProc);
    QStringList printed;
    for (const zel::reports::Table& card : document.tables) {
        // The second cell of a card's first row holds the operation's name.
        printed << card.rows.at(0).at(1);
    }
    QStringList expected = names;
    // The stable sort puts the printing names ahead of the stitching names and keeps insertion
    // order within each group, which is the order the cards are expected in: stage 3 before stage
    // 8, then by NUM.
    std::stable_sort(expected.begin(), expected.end(), [](const QString& a, const QString& b) {
        return a.startsWith(QString::fromUtf8("Печать")) &&
               !b.startsWith(QString::fromUtf8("Печать"));
    });
    EXPECT_EQ(printed, expected);

    QTemporaryDir folder;
    const QString path = folder.filePath("book.pdf");
    ASSERT_TRUE(ReportRenderer(document).saveAsPdf(path));
    // A cell too narrow for a name wraps it: the pages are read without blanks.
    QStringList pages = zel::reports::testing::pdfPages(path);
    // At least two pages are required, so that page breaks really fall between cards.
    ASSERT_GE(pages.size(), 2);
    for (QString& page : pages) {
        // A wrapped name is broken across lines, so all whitespace is removed before searching.
        page.remove(QRegularExpression(QStringLiteral("\\s")));
    }
    for (int card = 1; card <= kod; ++card) {
        const QString name = names.at(card - 1);
        const QString start = QString(name).remove(QLatin1Char(' '));
        const QString end = QStringLiteral("конецкарты%1").arg(card, 2, 10, QChar('0'));
        int withStart = -1;
        int withEnd = -1;
        // The last page holding the card's name must also be the last page holding its closing
        // note.
        for (int page = 0; page < pages.size(); ++page) {
            if (pages.at(page).contains(start)) {
                withStart = page;
            }
            if (pages.at(page).contains(end)) {
                withEnd = page;
            }
        }
        EXPECT_GE(withStart, 0) << name.toStdString();
        EXPECT_EQ(withStart, withEnd) << name.toStdString();
    }
}

}  // namespace
