/*
 * Builds the file names suggested for saved printouts. The pieces are a document kind, an optional
 * order number, an optional client and a day, joined by single spaces. pdfFileName takes the first
 * non-blank of a document's own names and turns characters a file name cannot hold into blanks.
 */
#include "reports/file_names.h"

#include <QRegularExpression>
#include <QStringList>

namespace zel::reports {
namespace {

QString dayText(const QDate& date) {
    return date.toString(QStringLiteral("yyyy-MM-dd"));
}

// When the number is blank after trimming, the "№" part is dropped, so an order without a number
// gives just "Смета".
QString numbered(const QString& what, const QString& number) {
    const QString trimmed = number.trimmed();
    return trimmed.isEmpty() ? what : what + QStringLiteral(" № ") + trimmed;
}

}  // namespace

QString estimateFileName(const QString& number, const QString& client, const QDate& date) {
    QStringList parts{numbered(QStringLiteral("Смета"), number)};
    if (!client.trimmed().isEmpty()) {
        parts << client.trimmed();
    }
    parts << dayText(date);
    return parts.join(QLatin1Char(' '));
}

QString processCardsFileName(const QString& number) {
    return numbered(QStringLiteral("Технологическая карта"), number);
}

QString orderListFileName(const QString& list, const QDate& date) {
    return list + QLatin1Char(' ') + dayText(date);
}

QString pdfFileName(const ReportDocument& document) {
    QString name = document.fileName;
    if (name.trimmed().isEmpty()) {
        name = document.titleLines.value(0);
    }
    if (name.trimmed().isEmpty()) {
        name = document.name;
    }
    // Each forbidden character becomes a blank and simplified() then collapses and trims the
    // blanks, so "a/:b" becomes "a b".
    static const QRegularExpression forbidden(QStringLiteral("[\\\\/:*?\"<>|\\x00-\\x1f]"));
    name.replace(forbidden, QStringLiteral(" "));
    name = name.simplified();
    return name + QStringLiteral(".pdf");
}

}  // namespace zel::reports
