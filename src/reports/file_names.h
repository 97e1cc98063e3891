#pragma once

#include <QDate>
#include <QString>

#include "reports/report_document.h"

namespace zel::reports {

// The names a printout saved to a file is suggested under: what the document is, the
// order it is for and the day it is printed, so that files of different orders and days
// do not overwrite each other.

// "Смета № 12 ООО Листок 2026-12-13"; a missing number or client is left out.
QString estimateFileName(const QString& number, const QString& client, const QDate& date);
// "Технологическая карта № 12".
QString processCardsFileName(const QString& number);
// A list of orders on the day it is printed: "Список текущих заказов 2026-12-13".
QString orderListFileName(const QString& list, const QDate& date);

// The file name, without a folder, a PDF of the document is suggested under: its own file
// name, else its first title line, else its internal name; characters a file name cannot
// hold ("/", ":", quotes...) become blanks, and ".pdf" is added.
QString pdfFileName(const ReportDocument& document);

}  // namespace zel::reports
