// Connects the commands of the printed documents and the 3-D view.
#include <utility>

#include "configurator/frame/aufmass_kova_1.h"

void Aufmass_Kova_1::connectDocumentHandlers()
{
    using C = Aufmass_Kova_1;
    // A menu command leaves the focus in the box typed into, so a value
    // there may still wait for Enter. Every print command first commits it
    // as Enter does: a printout shows values taken, with their results. A
    // value refused prints nothing.
    const std::pair<kova::MenuItem *C::*, void (C::*)()> printCommands[] = {
        {&C::zdrucken, &C::zdrucken_Click},
        {&C::zuPos, &C::zuPos_Click},
        {&C::Ladecontrol, &C::Ladecontrol_Click},
        {&C::Aufmass_Etikettdrucken1, &C::Aufmass_Etikettdrucken1_Click},
        {&C::Aufmass_Etikettdrucken2, &C::Aufmass_Etikettdrucken2_Click},
    };
    for (const auto &[item, command] : printCommands) {
        (this->*item)->onClick = [this, command] {
            if (commitWaitingValues())
                (this->*command)();
        };
    }
    ansicht3d->onClick = [this] { ansicht3d_Click(); };
}
