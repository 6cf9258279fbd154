// The foot-bracket screw value of the main window.
#include "common/numbers.h"
#include "configurator/columns/foot_bracket.h"
#include "configurator/frame/aufmass_kova_1.h"

void Aufmass_Kova_1::Stuetzenkorvel()
{
    Fusskonsolenwert = kova::columns::footBracketValue(kova::toSingle(Schneelast->text()), Werte.Glasstaerke);
}
