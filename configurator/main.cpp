#include <QApplication>

#include "common/data_folder.h"
#include "common/qt_translations.h"
#include "configurator/frame/aufmass_kova_1.h"

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    kova::installQtTranslations(app);
    kova::setApplicationTitle(QStringLiteral("Kova1"));
    const auto basispfad = kova::dataFolderOf(QCoreApplication::applicationDirPath());
    if (!basispfad) {
        kova::messageBox(QStringLiteral("Kova1 cannot start: its program folder %1 has no parent folder to use "
                                        "as the data folder.")
                             .arg(QCoreApplication::applicationDirPath()),
                         std::nullopt, kova::Buttons::Ok, kova::Icon::Critical);
        return 1;
    }
    Aufmass_Kova_1 window(QCoreApplication::applicationDirPath());
    window.show();
    return app.exec();
}
