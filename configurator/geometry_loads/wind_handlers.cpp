// The wind zone `Combo8` and the glass-elements box `Elementecheck`: the wind
// pressure for the column checks, and what depends on it.
#include "configurator/frame/aufmass_kova_1.h"
#include "configurator/geometry_loads/wind_pressure.h"

namespace {

void applyWindPressure(Aufmass_Kova_1 &w)
{
    kova::geo::WindPressureInput in;
    in.deu = w.marker(QStringLiteral("DEU.txt"));
    in.pol = w.marker(QStringLiteral("POL.txt"));
    in.Combo8 = w.Combo8->text();
    in.Elementecheck = w.Elementecheck->value() == 1;
    in.Combo5 = w.Combo5->text();
    in.GelaendehoeheNN = w.Werte.GelaendehoeheNN;
    // A zone of no row (none chosen) leaves the pressure as it was.
    if (const auto pressure = kova::geo::windPressure(in))
        w.Werte.Winddruck = *pressure;
}

} // namespace

void Aufmass_Kova_1::Combo8_Click()
{
    Windzone->setText(Combo8->text());
    applyWindPressure(*this);
    if (!Combo8->text().isEmpty())
        Belastung();
    rafterStaticsInputChanged();
    Bildstopp = 1;
}

void Aufmass_Kova_1::Elementecheck_Click()
{
    // The glass elements change the eaves-side drift, so the snow load is
    // computed before the rafter statics and the column check read it.
    applyWindPressure(*this);
    Belastung();
    rafterStaticsInputChanged();
    Stuetzenpruefung();
}
