// The printouts of plan and fact, built from figures made by hand: every line of the
// text, and the PDF as poppler reads it back.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "pdf_text.h"
#include "planfact/order_plan_fact.h"
#include "planfact/period_report.h"
#include "reports/plan_fact_report.h"
#include "reports/report_renderer.h"

namespace {

using zel::reports::ReportDocument;
using zel::reports::ReportRenderer;

const QString kNbsp = QStringLiteral("\u00A0");

// Paper is planned at 100 and issued at 120 at unit price 2, so the printout shows 200,00 planned,
// 240,00 issued and a difference of 20 worth 40,00 marked "перерасход". Glue has listed = false
// and nothing planned, so its whole issue of 0,5 worth 150,00 is the difference and is marked "нет
// в списке". The unit "1" is expected to print as "лист.".
planfact::OrderPlanFact orderFigures() {
    planfact::OrderPlanFact figures;
    figures.number = QStringLiteral("17");
    figures.organisation = QStringLiteral("ООО Листок");
    figures.edition = QStringLiteral("Каталог");
    figures.manager = QStringLiteral("Иванова");
    figures.date = QDateTime(QDate(2026, 3, 2), QTime(10, 0));
    planfact::MaterialLine paper;
    paper.name = QStringLiteral("Бумага");
    paper.warehouseName = QStringLiteral("Бумага 80");
    paper.unit = QStringLiteral("1");
    paper.planned = 100;
    paper.issued = 120;
    paper.issuedValue = 240;
    paper.unitPrice = 2;
    planfact::MaterialLine glue;
    glue.name = QStringLiteral("Клей");
    glue.unit = QStringLiteral("кг");
    glue.listed = false;
    glue.issued = 0.5;
    glue.issuedValue = 150;
    glue.unitPrice = 300;
    figures.materials = {paper, glue};
    // Calculated materials total 1200 against 390 issued gives the expected difference of -810,00,
    // and the fact cost is 5000 + (390 - 1200) = 4 190,00.
    figures.money.calculated = {{QStringLiteral("Бумага"), 200}, {QStringLiteral("Краска"), 1000}};
    figures.money.calculatedTotal = 1200;
    figures.money.issuedTotal = 390;
    figures.money.costPrice = 5000;
    // All eight stages are present but only the third gets a card; the expected lines show that a
    // stage without cards still prints a row saying "Карт нет".
    for (int stage = 1; stage <= 8; ++stage) {
        figures.stages.append({stage, planfact::stageCaptions().at(stage - 1), {}});
    }
    planfact::CardLine printing;
    printing.num = 1;
    printing.name = QStringLiteral("Печать");
    printing.machine = QStringLiteral("Ryobi");
    printing.due = QDateTime(QDate(2026, 3, 5), QTime(0, 0));
    printing.actual = QDateTime(QDate(2026, 3, 7), QTime(0, 0));
    // The delay of 2 days is given by hand next to the due and actual dates, and the expectations
    // check that it is printed as given.
    printing.daysLate = 2;
    printing.defects = 12;
    printing.defectReason = QStringLiteral("Непрокрас");
    figures.stages[2].cards = {printing};
    return figures;
}

TEST(PlanFactReport, TheOrdersPrintoutLineByLine) {
    const ReportDocument document =
        zel::reports::buildOrderPlanFact(orderFigures(), QStringLiteral("Типография Лист"));
    // The printout's thousands are grouped with no-break spaces, so they are turned into plain
    // spaces before lines such as "1 000,00" are searched for.
    QString text = document.toPlainText();
    text.replace(kNbsp, QStringLiteral(" "));
    for (const char* line :
         {"План и факт", "ЗАКАЗ № 17", "Дата заказа: 02.03.2026", "Заказчик: ООО Листок",
          "Менеджер: Иванова",
          "Бумага (на складе: Бумага 80) | лист. | 100 | 200,00 | 120 | 240,00 | 20 | 40,00 | "
          "перерасход",
          "Клей | кг | 0 | 0,00 | 0,5 | 150,00 | 0,5 | 150,00 | нет в списке", "Бумага | 200,00",
          "Краска | 1 000,00", "Материалы по калькуляции: 1 200,00", "Выдано со склада: 390,00",
          "Разница: -810,00", "Себестоимость по калькуляции: 5 000,00",
          "Себестоимость по факту выдачи: 4 190,00", "Допечать |  | Карт нет",
          "Печать | 1 | Печать | Ryobi | 05.03.2026 | 07.03.2026 | 2 | 12 | Непрокрас",
          "Послепечать |  | Карт нет", "Типография Лист"}) {
        // On failure the missing line and the whole text are streamed into the message, so the
        // mismatch can be seen at once.
        EXPECT_TRUE(text.contains(QString::fromUtf8(line))) << line << "\n" << text.toStdString();
    }
    // The file name is built from the order number.
    EXPECT_EQ(document.fileName, QStringLiteral("План и факт № 17"));
}

TEST(PlanFactReport, ThePeriodPrintoutAndBothAsPdf) {
    planfact::PeriodReport report;
    // The query spans the whole of March; its dates are expected back as the "С … по …" line.
    report.query = {QDate(2026, 3, 1), QDate(2026, 3, 31), std::nullopt};
    planfact::PeriodOrder order;
    // The list value 2 is expected to show as "Архив" in the order's row, and 1250,50 issued
    // against 1000 planned gives the difference 250,50.
    order.list = 2;
    order.date = QDateTime(QDate(2026, 3, 15), QTime(9, 0));
    order.number = QStringLiteral("42");
    order.organisation = QStringLiteral("ИП Петров");
    order.edition = QStringLiteral("Буклет");
    order.planned = 1000;
    order.issued = 1250.5;
    order.daysLate = 4;
    report.orders = {order};
    report.planned = 1000;
    report.issued = 1250.5;
    report.lateOrders = 1;
    const ReportDocument period =
        zel::reports::buildPeriodPlanFact(report, QStringLiteral("Типография Лист"));
    QString text = period.toPlainText();
    text.replace(kNbsp, QStringLiteral(" "));
    for (const char* line :
         {"План и факт за период", "С 01.03.2026 по 31.03.2026",
          "15.03.2026 | 42 | Архив | ИП Петров | Буклет | 1 000,00 | 1 250,50 | 250,50 | 4",
          "Всего заказов: 1", "По калькуляции: 1 000,00", "Выдано со склада: 1 250,50",
          "Разница: 250,50", "Заказов с опозданием: 1"}) {
        EXPECT_TRUE(text.contains(QString::fromUtf8(line))) << line << "\n" << text.toStdString();
    }

    QTemporaryDir folder;
    // Each document is paired with strings that must survive into the PDF; "Стр. 1 из 1" shows
    // that each fits on one page.
    struct Printed {
        ReportDocument document;
        QStringList expected;
    };
    const Printed printed[] = {
        {zel::reports::buildOrderPlanFact(orderFigures(), QStringLiteral("Типография Лист")),
         {"ЗАКАЗ № 17", "перерасход", "Себестоимость по факту выдачи: 4 190,00", "Карт нет",
          "Стр. 1 из 1"}},
        {period, {"План и факт за период", "ИП Петров", "Разница: 250,50", "Стр. 1 из 1"}}};
    for (const Printed& each : printed) {
        // Each PDF is named after its document, so the two files in the folder do not overwrite
        // each other.
        const QString path = folder.filePath(each.document.name + QStringLiteral(".pdf"));
        ASSERT_TRUE(ReportRenderer(each.document).saveAsPdf(path));
        const QStringList pages = zel::reports::testing::pdfPages(path);
        ASSERT_FALSE(pages.isEmpty());
        // The pages are joined so that an expected string may be found on any page, and no-break
        // spaces are normalised as in the plain text.
        QString pdf = pages.join(QLatin1Char('\n'));
        pdf.replace(kNbsp, QStringLiteral(" "));
        for (const QString& expected : each.expected) {
            EXPECT_TRUE(pdf.contains(expected)) << expected.toStdString() << "\n"
                                                << pdf.toStdString();
        }
    }
}

}  // namespace
