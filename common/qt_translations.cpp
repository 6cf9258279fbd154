#include "common/qt_translations.h"

#include <QCoreApplication>
#include <QDebug>
#include <QLibraryInfo>
#include <QTranslator>

namespace kova {

bool installQtTranslations(QCoreApplication &app, const QLocale &locale)
{
    auto *translator = new QTranslator(&app);
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (!translator->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"), folder)) {
        // English needs none; any other language falls back to English texts.
        if (locale.language() != QLocale::English && locale.language() != QLocale::C)
            qInfo().noquote() << "no Qt translation for" << locale.name() << "in" << folder;
        delete translator;
        return false;
    }
    app.installTranslator(translator);
    return true;
}

} // namespace kova
