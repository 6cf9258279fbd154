// What follows a change of any input: the results worked out on demand are
// forgotten for every input control of the window, and a snow load typed by
// the user reruns the rafter statics.
#include "configurator/frame/aufmass_kova_1.h"
#include "configurator/input/input_controls.h"

void Aufmass_Kova_1::watchInputs()
{
    for (kova::ValueControl *input : inputControls(this))
        input->onValueChanged = [this] { forgetResultsOnDemand(); };
}

// The snow load that the program writes (the snow-load computation, a record
// shown) is followed by the rafter statics of the handler that wrote it, once
// that handler's other writes stand; a load the user types is a statics input
// of its own.
void Aufmass_Kova_1::Schneelast_Change()
{
    if (Schneelast->changeIsTheUsers())
        rafterStaticsInputChanged();
}
