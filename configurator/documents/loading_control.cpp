#include "configurator/documents/loading_control.h"

namespace kova::docs {

namespace {

struct Blankzeile {
    double von, bis, hoehe;
};

// The box whose text follows a label directly on its line.
enum class Feld { Keins, Bauherr, Ort, Strasse };

struct Posten {
    double x, y, punkte;
    const char16_t *text;
    Blankzeile linien[2]; // a line with von == bis is none
    Feld feld = Feld::Keins;
};

constexpr Blankzeile keine{0, 0, 0};

constexpr Posten posten[] = {
    {40, 40, 14, u"Kunde: ", {keine, keine}, Feld::Bauherr},
    {40, 50, 14, u"AB Nr.: ", {keine, keine}, Feld::Ort},
    {120, 50, 14, u"Entladestelle Nr.:", {{160, 180, 56}, keine}},
    {40, 60, 14, u"Kom. ", {keine, keine}, Feld::Strasse},
    {125, 70, 12, u"Kontrolliert:", {{150, 180, 76}, keine}},
    {40, 80, 14, u"Farbe der Verpackung:", {{90, 140, 86}, keine}},
    {55, 90, 14, u"Bund", {{40, 55, 96}, keine}},
    {55, 100, 14, u"Karton", {{40, 55, 106}, keine}},
    {55, 110, 14, u"lg. Stahl", {{40, 55, 116}, keine}},
    {55, 120, 14, u"Konsolen", {{40, 55, 126}, keine}},
    {55, 130, 14, u"Dachl\u00FCfter", {{40, 55, 136}, keine}},
    {55, 140, 14, u"Stegplatten", {{40, 55, 146}, keine}},
    {55, 150, 14, u"Rinnenverbinder", {{40, 55, 156}, keine}},
    {55, 160, 14, u"Stahlverbinder", {{40, 55, 166}, keine}},
    {55, 170, 14, u"ISO - Scheiben", {{40, 55, 176}, keine}},
    {55, 180, 14, u"VSG - Scheiben", {{40, 55, 186}, keine}},
    {55, 190, 14, u"Alu - Verbundplatten", {{40, 55, 196}, keine}},
    {55, 200, 14, u"Elemente", {{40, 55, 206}, keine}},
    {55, 210, 14, u"HT - Vordach", {{40, 55, 216}, keine}},
    {55, 220, 14, u"Seitenteil", {{40, 55, 226}, keine}},
    {55, 230, 14, u"Paket", {{40, 55, 236}, keine}},
    {55, 240, 14, u"Sonstiges", {{40, 55, 246}, {80, 120, 246}}},
    {40, 260, 14, u"Geladen:", {keine, keine}},
    {90, 260, 14, u"KW", {{60, 90, 266}, keine}},
    {120, 260, 14, u"Name:", {{135, 160, 266}, keine}},
    {40, 270, 14, u"Auslieferung:", {keine, keine}},
    {90, 270, 14, u"KW", {{70, 90, 276}, keine}},
};

} // namespace

PageItems Ladekontrolle(const QString &Bauherr, const QString &Ort, const QString &Strasse, bool bold)
{
    const QString arial = QStringLiteral("Arial");
    PageItems items;
    for (const Posten &p : posten) {
        QString text = QString::fromUtf16(p.text);
        switch (p.feld) {
        case Feld::Bauherr:
            text += Bauherr;
            break;
        case Feld::Ort:
            text += Ort;
            break;
        case Feld::Strasse:
            text += Strasse;
            break;
        case Feld::Keins:
            break;
        }
        items.push_back(PageItem::textAt(p.x, p.y, text, arial, p.punkte, bold));
        for (const Blankzeile &l : p.linien) {
            if (l.von != l.bis)
                items.push_back(PageItem::line(l.von, l.hoehe, l.bis, l.hoehe));
        }
    }
    return items;
}

} // namespace kova::docs
