// Pictures of the data folder shown in the picture area `Image1`.
#include "common/events.h"
#include "common/picture.h"
#include "configurator/frame/aufmass_kova_1.h"

void Aufmass_Kova_1::showPicture(const QString &fileName)
{
    Bildpfad = dataPath(fileName);
    const QString file = kova::findPictureFile(Basispfad, fileName);
    if (file.isEmpty())
        throw kova::RuntimeError(QStringLiteral("picture %1 does not exist").arg(Bildpfad));
    Image1->setPicture(kova::loadPicture(file));
}
