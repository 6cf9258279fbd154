// Connects the commands of the printed documents and the 3-D view.
#include "configurator/frame/aufmass_kova_1.h"

void Aufmass_Kova_1::connectDocumentHandlers()
{
    ansicht3d->onClick = [this] { ansicht3d_Click(); };
}
