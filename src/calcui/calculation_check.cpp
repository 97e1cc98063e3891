/*
 * Lists, as readable lines, the data an order lacks for pricing: its run length, then per print
 * part its sheets, paper, press and any switched-on operation that has no machine. One overload
 * checks values already read. The other reads every print part row of DSetZakPrint, restores the
 * current row, and passes the rows to the first. calculationQuestion joins the lines into one
 * yes/no prompt.
 */
#include "calcui/calculation_check.h"

#include <vector>

#include "records/record_bridge.h"
#include "zelvan/dm.h"

namespace calcui {

namespace {

using costing::PrintPart;
using costing::ProductFamily;

// A finishing operation: its switch, the name of its chosen machine and its caption.
struct Operation {
    // Pointer to the part's switch; only the value 1 counts as switched on.
    costing::Number PrintPart::*isOn;
    // Pointer to the part's machine name; a missing or blank name is a gap.
    costing::Text PrintPart::*machine;
    const char* caption;
    bool bookOnly;  // the operation only the book window offers
};

// Checked in this order, which is also the order of the reported gaps. Листоподборка is checked
// only for Book orders.
const Operation kOperations[] = {
    {&PrintPart::LAKIR, &PrintPart::NAMELAKIR, "Лакирование", false},
    {&PrintPart::PRIPR, &PrintPart::NAMEPRIPR, "Припрессовка", false},
    {&PrintPart::TIPFALTS, &PrintPart::NAMEFALTS, "Фальцовка", false},
    {&PrintPart::TIPREZKA, &PrintPart::NAMEREZKA, "Резка", false},
    {&PrintPart::TIPVYS, &PrintPart::NAMEVYS, "Высечка", false},
    {&PrintPart::TIPLISTPOD, &PrintPart::NAMELISTPOD, "Листоподборка", true},
    {&PrintPart::TIPSKLEIKA, &PrintPart::NAMESKLEIKA, "Склейка", false},
    {&PrintPart::TIPSHIVKA, &PrintPart::NAMESHIVKA, "Сшивка", false},
    {&PrintPart::TIPTISN, &PrintPart::NAMETISN, "Тиснение", false},
};

// Blank means no value at all or only whitespace.
bool isBlank(const costing::Text& text) {
    return !text || QString::fromStdString(*text).trimmed().isEmpty();
}

// A null number, zero or a negative value all count as missing.
bool isPositive(const costing::Number& number) {
    return !number.isNull() && number > 0;
}

// Both sizes of a sheet must be positive. For example, LENLIST 700 with WIDLIST 0 still reports
// "не указан большой лист". A press needs both a name and a positive speed.
QStringList gapsOfPart(const PrintPart& part, ProductFamily family) {
    QStringList gaps;
    if (!isPositive(part.LENPREDREZ) || !isPositive(part.WIDPREDREZ)) {
        gaps.append(QStringLiteral("не указан печатный лист"));
    }
    if (!isPositive(part.LENLIST) || !isPositive(part.WIDLIST)) {
        gaps.append(QStringLiteral("не указан большой лист"));
    }
    if (isBlank(part.NAMELIST)) {
        gaps.append(QStringLiteral("не выбрана бумага"));
    }
    if (isBlank(part.NAMEPRINT) || !isPositive(part.SPEEDPRINT)) {
        gaps.append(QStringLiteral("не выбрана печатная машина"));
    }
    for (const Operation& operation : kOperations) {
        if (operation.bookOnly && family != ProductFamily::Book) {
            continue;
        }
        // For example, LAKIR 1 with NAMELAKIR "  " adds "«Лакирование» включено без машины"; LAKIR
        // 2 adds nothing.
        if (part.*operation.isOn == 1 && isBlank(part.*operation.machine)) {
            gaps.append(QStringLiteral("«%1» включено без машины")
                            .arg(QString::fromUtf8(operation.caption)));
        }
    }
    return gaps;
}

}  // namespace

// Order-level lines come first with the prefix "Заказ:". Then each incomplete part gives one line,
// such as "«Обложка»: не выбрана бумага, не указан тираж…". A part with no NAMETIP shows as «». An
// empty result means nothing is missing.
QStringList calculationGaps(const costing::OrderHeader& order, std::span<const PrintPart> parts,
                            ProductFamily family) {
    QStringList gaps;
    if (!isPositive(order.TIRAZ)) {
        gaps.append(QStringLiteral("Заказ: не указан тираж"));
    }
    if (parts.empty()) {
        gaps.append(QStringLiteral("Заказ: нет ни одной части"));
    }
    for (const PrintPart& part : parts) {
        const QStringList partGaps = gapsOfPart(part, family);
        if (!partGaps.isEmpty()) {
            gaps.append(QStringLiteral("«%1»: %2")
                            .arg(QString::fromStdString(part.NAMETIP.value_or("")),
                                 partGaps.join(QStringLiteral(", "))));
        }
    }
    return gaps;
}

QStringList calculationGaps(zelvan::TDM& dm, ProductFamily family) {
    zel::Dataset& rows = *dm.DSetZakPrint;
    // Posts a pending edit so the row being typed is checked with its new values.
    rows.checkBrowseMode();
    const int current = rows.currentRow();
    std::vector<PrintPart> parts;
    const int count = rows.recordCount();
    for (int row = 0; row < count; ++row) {
        rows.moveTo(row);
        parts.push_back(zel::records::readPrintPart(rows));
    }
    // currentRow is negative when there is no current row, and then no row is restored.
    if (current >= 0) {
        rows.moveTo(current);
    }
    return calculationGaps(zel::records::readOrder(*dm.DSetZakaz), parts, family);
}

// The gaps are listed one per line between the heading and the question.
QString calculationQuestion(const QStringList& gaps) {
    return QStringLiteral("Для расчета не хватает данных:\n%1\n\nПродолжить расчет?")
        .arg(gaps.join(QStringLiteral("\n")));
}

}  // namespace calcui
