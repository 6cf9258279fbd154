// Connects the commands of the printed documents and the 3-D view.
#include "configurator/frame/aufmass_kova_1.h"

void Aufmass_Kova_1::connectDocumentHandlers()
{
    zdrucken->onClick = [this] { zdrucken_Click(); };
    zuPos->onClick = [this] { zuPos_Click(); };
    Ladecontrol->onClick = [this] { Ladecontrol_Click(); };
    Aufmass_Etikettdrucken1->onClick = [this] { Aufmass_Etikettdrucken1_Click(); };
    Aufmass_Etikettdrucken2->onClick = [this] { Aufmass_Etikettdrucken2_Click(); };
    ansicht3d->onClick = [this] { ansicht3d_Click(); };
}
