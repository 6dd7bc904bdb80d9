/*
 * Installs translators for the system locale: core texts first, then the program's catalog from
 * resources. Qt's own catalog is tried only after the program's catalog loaded.
 */
#include "translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "core_text.h"

namespace tarnwick {

void installTranslations(QCoreApplication& app) {
    translateCoreTexts();
    auto* own = new QTranslator(&app);
    // load builds file names from the locale's languages with "_" between, such as tarnwick_fr.qm
    // under ":/translations".
    if (!own->load(QLocale(), "tarnwick", "_", ":/translations")) {
        delete own;
        return;
    }
    QCoreApplication::installTranslator(own);
    auto* qt = new QTranslator(&app);
    if (qt->load(QLocale(), "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    else
        delete qt;
}

}  // namespace tarnwick
