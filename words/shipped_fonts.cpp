/*
 * Registers each .ttf file in the fonts folder beside the executable with Qt's font database for
 * this application.
 */
#include "words/shipped_fonts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFontDatabase>

void Add_Shipped_Fonts()
{
    const QDir folder(QCoreApplication::applicationDirPath() + QStringLiteral("/fonts"));
    for (const QString& name : folder.entryList({QStringLiteral("*.ttf")}, QDir::Files))
        QFontDatabase::addApplicationFont(folder.filePath(name));
}
