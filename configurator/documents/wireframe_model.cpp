#include "configurator/documents/wireframe_model.h"

#include <cmath>

#include "common/events.h"
#include "common/numbers.h"

namespace kova::docs {

void Kante_anfuegen(Modell &modell, float x1, float y1, float z1, float x2, float y2, float z2)
{
    if (modell.empty())
        modell.emplace_back();
    Modellkante &kante = modell.back();
    const std::array<float, 6> punkte{x1, y1, z1, x2, y2, z2};
    for (std::size_t k = 0; k < punkte.size(); ++k) {
        kante.f[k] = punkte[k];
        kante.f[k + 6] = punkte[k];
    }
    modell.emplace_back();
}

void Modell_skalieren(Modell &modell, double faktor)
{
    for (std::size_t i = 0; i < kantenzahl(modell); ++i) {
        for (std::size_t k = 0; k < 6; ++k)
            modell[i].f[k] *= faktor;
    }
}

namespace {

// Degrees to radians with pi taken as 3.14159265358979.
constexpr double gradInBogen = 0.017453292519943278;

// Millimetres to metres, kept in single precision.
float meter(double mm) { return static_cast<float>(mm / 1000); }

// A whole number as the model rounds it: the nearest one, an exact half to the even one.
double ganzzahl(double x) { return std::nearbyint(x); }

struct Masse {
    double T = 0, B = 0, H1 = 0, H2 = 0, A = 0, S = 0;
    std::optional<double> seitlich;
};

// Every number the build uses, read before anything is built. The metre
// values must stay finite in single precision.
std::optional<Masse> leseMasse(const DrahtmodellEingabe &e)
{
    Masse m;
    try {
        m.T = toNumber(e.Tiefe);
        m.B = toNumber(e.Breite);
        m.H1 = toNumber(e.H1);
        m.H2 = toNumber(e.H2);
        m.A = toNumber(e.Anzahlfelder);
        m.S = toNumber(e.Stuetzweite);
        if (!e.seitlichestuetzen.isEmpty())
            m.seitlich = toNumber(e.seitlichestuetzen);
    } catch (const RuntimeError &) {
        return std::nullopt;
    }
    for (double mm : {m.T, m.B, m.H1, m.H2, m.seitlich.value_or(0.0)}) {
        if (!std::isfinite(meter(mm)))
            return std::nullopt;
    }
    return m;
}

Drahtmodellergebnis fehler(Modellfehler f) { return {std::nullopt, f}; }

} // namespace

Drahtmodellergebnis Drahtmodell_bauen(const DrahtmodellEingabe &eingabe)
{
    const std::optional<Masse> gelesen = leseMasse(eingabe);
    if (!gelesen)
        return fehler(Modellfehler::KeineZahl);
    const Masse &m = *gelesen;
    if (!(m.A >= 1))
        return fehler(Modellfehler::KeinFeld);
    const double stuetzweite = ganzzahl(m.S);
    if (!(stuetzweite >= 1))
        return fehler(Modellfehler::KeineStuetzweite);

    // Intermediate rafters and columns, counted before they are built.
    const double zwischentraeger = std::max(0.0, ganzzahl(m.A - 1));
    const double stuetzen = std::trunc(ganzzahl(m.B) / stuetzweite);
    const bool seitlinks = m.seitlich && !eingabe.Wandli;
    const bool seitrechts = m.seitlich && !eingabe.Wandre;
    const double kanten = 11 + double(seitlinks) + double(seitrechts) + zwischentraeger + std::max(0.0, stuetzen);
    if (kanten > double(hoechsteKantenzahl))
        return fehler(Modellfehler::ZuVieleKanten);

    Drahtmodellwerte w;
    // The mean height in whole millimetres.
    const double mittlereHoehe = ganzzahl((std::floor(m.H1) + std::floor(m.H2)) / 2);
    w.Modellmassstab = modellmassstab;

    const float T = meter(m.T), B = meter(m.B), H1 = meter(m.H1), H2 = meter(m.H2);
    Modell &d = w.Drahtmodell;
    d.reserve(std::size_t(kanten) + 1);
    Kante_anfuegen(d, 0, 0, 0, T, 0, 0);    // base line, left side
    Kante_anfuegen(d, 0, 0, 0, 0, H2, 0);   // wall line, left edge
    Kante_anfuegen(d, T, 0, 0, T, H1, 0);   // front column, left
    Kante_anfuegen(d, 0, H2, 0, T, H1, 0);  // roof edge, left
    Kante_anfuegen(d, 0, 0, B, T, 0, B);    // base line, right side
    Kante_anfuegen(d, 0, 0, B, 0, H2, B);   // wall line, right edge
    Kante_anfuegen(d, T, 0, B, T, H1, B);   // front column, right
    Kante_anfuegen(d, 0, H2, B, T, H1, B);  // roof edge, right
    Kante_anfuegen(d, T, 0, 0, T, 0, B);    // base line, front
    Kante_anfuegen(d, T, H1, 0, T, H1, B);  // gutter line
    Kante_anfuegen(d, 0, H2, 0, 0, H2, B);  // wall-rail line

    if (m.seitlich) {
        const float S = meter(*m.seitlich);
        const float Hm = meter(mittlereHoehe);
        if (seitlinks)
            Kante_anfuegen(d, S, 0, 0, S, Hm, 0);
        if (seitrechts)
            Kante_anfuegen(d, S, 0, B, S, Hm, B);
    }

    w.Modellfeldbreite = static_cast<float>(m.B / (m.A * 1000));
    for (int i = 1; i <= int(zwischentraeger); ++i) {
        const float z = static_cast<float>(double(i) * double(w.Modellfeldbreite));
        Kante_anfuegen(d, 0, H2, z, T, H1, z);
    }

    for (int j = 1; j <= int(stuetzen); ++j) {
        const float z = static_cast<float>(m.B * j / ((stuetzen + 1) * 1000));
        Kante_anfuegen(d, T, 0, z, T, H1, z);
    }

    Kante_anfuegen(w.Achsenkreuz, -2, -1, -1, 3, -1, -1);
    Kante_anfuegen(w.Achsenkreuz, -2, -1, -1, -2, 3, -1);
    Kante_anfuegen(w.Achsenkreuz, -2, -1, -1, -2, -1, 3);

    for (int k = -1; k <= 1; ++k) {
        w.Sinustabelle[std::size_t(k + 1)] = static_cast<float>(std::sin(k * gradInBogen));
        w.Kosinustabelle[std::size_t(k + 1)] = static_cast<float>(std::cos(k * gradInBogen));
    }

    Modell_skalieren(w.Drahtmodell, w.Modellmassstab);
    Modell_skalieren(w.Achsenkreuz, w.Modellmassstab);
    return {std::move(w), Modellfehler::Keiner};
}

} // namespace kova::docs
