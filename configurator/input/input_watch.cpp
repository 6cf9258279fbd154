// What follows a change of any value control: an input forgets the results
// worked out on demand; a value that feeds no result leaves them, and only
// an open 3-D view that draws it follows.
#include "configurator/frame/aufmass_kova_1.h"
#include "configurator/input/input_controls.h"

void Aufmass_Kova_1::watchInputs()
{
    const ValueControls controls = valueControls(this);
    for (kova::ValueControl *input : controls.inputs)
        input->onValueChanged = [this] { forgetResultsOnDemand(); };
    for (kova::ValueControl *other : controls.noInputs)
        other->onValueChanged = [this] { ansicht3dFollowsItsModel(); };
}
