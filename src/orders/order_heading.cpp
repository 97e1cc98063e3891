/*
 * Cleans the typed parts of an order's heading before it is stored: the colour texts of both sides
 * become numbers, the two colour pairs are joined into one summary, and the edition name is put on
 * one line. normaliseHeading drives the helpers on the dataset's current row, which it puts into
 * edit mode but does not post.
 */
#include "orders/order_heading.h"

#include "core/dataset.h"
#include "core/schema/columns.h"

namespace col = zel::col;

namespace zelvan {
namespace {

bool isBlankOrControl(QChar character) {
    return character.isSpace() || character.category() == QChar::Other_Control;
}

// One side pair of colours: the typed texts become numbers, the numbers are written
// back as the texts, and the pair as "front+back".
void normaliseSide(zel::Dataset& zakaz, zel::ColumnName typedLeft, zel::ColumnName typedRight,
                   zel::ColumnName left, zel::ColumnName right, zel::ColumnName paint) {
    const int front = colourCount(zakaz.value(typedLeft));
    const int back = colourCount(zakaz.value(typedRight));
    zakaz.setValue(left, front);
    zakaz.setValue(right, back);
    zakaz.setValue(typedLeft, QString::number(front));
    zakaz.setValue(typedRight, QString::number(back));
    zakaz.setValue(paint, QString::number(front) + QLatin1Char('+') + QString::number(back));
}

}  // namespace

int colourCount(const QVariant& typed) {
    bool whole = false;
    // Text that is not a whole number counts as 0: " 4 " gives 4, while "4+" and an empty text
    // give 0.
    const int count = typed.toString().trimmed().toInt(&whole);
    return whole ? count : 0;
}

QString colourSummary(const QString& paint, const QString& paint2) {
    QString summary = paint + QStringLiteral("; ") + paint2;
    // The inner pair is dropped when it has no colours: "4+4" and "0+0" give "4+4; 0+0", "; 0+0"
    // is found at 3, and removing its 5 characters leaves "4+4".
    const qsizetype noInnerColours = summary.indexOf(QStringLiteral("; 0+0"));
    if (noInnerColours >= 0) {
        summary.remove(noInnerColours, 5);
    }
    return summary;
}

QString oneLine(const QString& text) {
    QString line = text;
    // Windows breaks are replaced first, so that each gives one space, not two.
    line.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    line.replace(QLatin1Char('\r'), QLatin1Char(' '));
    line.replace(QLatin1Char('\n'), QLatin1Char(' '));
    qsizetype start = 0;
    qsizetype end = line.size();
    while (start < end && isBlankOrControl(line.at(start))) {
        ++start;
    }
    while (end > start && isBlankOrControl(line.at(end - 1))) {
        --end;
    }
    return line.mid(start, end - start);
}

void normaliseHeading(zel::Dataset& zakaz) {
    zakaz.edit();
    normaliseSide(zakaz, col::zakaz::PSTRLEFT, col::zakaz::PSTRRIGHT, col::zakaz::PLEFT,
                  col::zakaz::PRIGHT, col::zakaz::PAINT);
    normaliseSide(zakaz, col::zakaz::PSTRLEFT2, col::zakaz::PSTRRIGHT2, col::zakaz::PLEFT2,
                  col::zakaz::PRIGHT2, col::zakaz::PAINT2);
    // Built after both sides, since it reads the PAINT and PAINT2 just written.
    zakaz.setValue(col::zakaz::PAINTPREDL, colourSummary(zakaz.asString(col::zakaz::PAINT),
                                                         zakaz.asString(col::zakaz::PAINT2)));
    zakaz.setValue(col::zakaz::NAMEIZD, oneLine(zakaz.asString(col::zakaz::NAMEIZD)));
}

}  // namespace zelvan
