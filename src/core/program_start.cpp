/*
 * Sets Russian as the default locale and installs Qt's own Russian translations, both before any
 * window is built.
 */
#include "core/program_start.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace zel {

void startInRussian(QCoreApplication& app) {
    const QLocale russian(QLocale::Russian, QLocale::Russia);
    QLocale::setDefault(russian);
    auto* qtRussian = new QTranslator(&app);
    if (qtRussian->load(russian, QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qtRussian);
    } else {
        // The translator is parented to app and would live until exit, so one that found no
        // translation file is deleted at once.
        delete qtRussian;
    }
}

}  // namespace zel
