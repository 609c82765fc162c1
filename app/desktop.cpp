/*
 * Ties the running application to its version and desktop file name, then installs Qt's own Polish
 * translations for Qt's standard texts.
 */
#include "app/desktop.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

void Load_Qt_Translations(QApplication& application)
{
    // The game speaks only Polish, whatever the desktop's language.
    auto* translator = new QTranslator(&application);
    // If the file does not load, the translator is deleted and Qt's texts stay untranslated.
    if (translator->load(QLocale(QLocale::Polish, QLocale::Poland), "qtbase", "_",
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(translator);
    else
        delete translator;
}

} // namespace

void Join_Desktop(QApplication& application)
{
    QApplication::setApplicationVersion(KRAMIKON_VERSION);
    QGuiApplication::setDesktopFileName(KRAMIKON_APP_ID);
    Load_Qt_Translations(application);
}
