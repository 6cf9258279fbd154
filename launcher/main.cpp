#include <QApplication>
#include <QGuiApplication>

#include "common/dialogs.h"
#include "common/qt_translations.h"
#include "launcher/plenavo.h"
#include "launcher/twips.h"

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    kova::installQtTranslations(app);
    kova::setApplicationTitle(QStringLiteral("Plenavo"));
    Plenavo window(QCoreApplication::applicationDirPath(), twipsPerPixelOf(QGuiApplication::primaryScreen()));
    window.show();
    return app.exec();
}
