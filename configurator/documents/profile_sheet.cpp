#include "configurator/documents/profile_sheet.h"

#include "common/numbers.h"

namespace kova::docs {

namespace {

const QString courier = QStringLiteral("Courier New");

struct Box {
    double x, y, w, h;
};

struct Line {
    double x1, y1, x2, y2;
};

struct Beschriftung {
    double x, y;
    const char16_t *text;
};

// A: wall connection, by the wall rail. The dimension of the first two rows
// prints `Wandanschlußmaß`.
enum class Wandmass { Keins, Wandanschlussmass, Text152 };

struct Wandregel {
    const char16_t *schiene;
    const char16_t *text;
    const char16_t *bild; // nullptr: no picture
    Box box;
    double masslinieBis; // y of the lower end of the dimension line
    Wandmass mass;
};

constexpr Wandregel wandregeln[] = {
    {u"749036", u"Wandanschlu\u00DF mit 749036", u"cilmafoW.bmp", {45, 60, 23.3, 52}, 108, Wandmass::Wandanschlussmass},
    {u"749037", u"Wandanschlu\u00DF mit 749037", u"835oW.bmp", {45, 60, 30, 52}, 102, Wandmass::Wandanschlussmass},
    {u"749805", u"Profil 749 805", u"749805oW.bmp", {45, 60, 25, 50}, 0, Wandmass::Text152},
    {u"777864", u"Profilkombination 777 864", nullptr, {}, 0, Wandmass::Keins},
    {u"777832", u"Profilkombination 777 832", nullptr, {}, 0, Wandmass::Keins},
    {u"777805", u"Profilkombination 777 805", nullptr, {}, 0, Wandmass::Keins},
    {u"747831", u"Profilkombination 780 832", nullptr, {}, 0, Wandmass::Keins},
    {u"747837", u"Profilkombination 780 832", nullptr, {}, 0, Wandmass::Keins},
};

// B: eaves, the gutter 749545 and its reinforcements.
struct Rinnenregel {
    const char16_t *rinne;
    const char16_t *schluessel; // picture key
    const char16_t *ohneZubehoer;
    const char16_t *mit749538;
    const char16_t *mit749539;
};

constexpr Rinnenregel rinnenregeln[] = {
    {u"749545", u"", u"Auflageprofil 749 545", u"Profil 749545 + 749538", u"Profil 749545 + 749539"},
    {u"749545 m.V. 3mm", u"mV3", u"Auflageprofil 749 545 mit 160x80x3", u"Profil 749545 mit 160x80x3 + 749538",
     u"Profil 749545 mit 160x80x3 + 749539"},
    {u"749545 m.V. 5mm", u"mV5", u"Auflageprofil 749 545 mit 160x80x5", u"Profil 749545 mit 160x80x5 + 749538",
     u"Profil 749545 mit 160x80x5 + 749539"},
    {u"749545 m.V. 8mm", u"mV5", u"Auflageprofil 749 545 mit 160x80x8", u"Profil 749545 mit 160x80x8 + 749538",
     u"Profil 749545 mit 160x80x8 + 749539"},
    {u"749545 m.V. 10mm", u"mV10", u"Auflageprofil 749 545 mit 160x80x10", u"Profil 749545 mit 160x80x10 + 749538",
     u"Profil 749545 mit 160x80x10 + 749539"},
    {u"749545 m.V. IPE", u"mVIPE", u"Auflageprofil 749 545 mit 160 IPE", u"Profil 749545 mit 160 IPE + 749538",
     u"Profil 749545 mit 160 IPE + 749539"},
};

// The picture blocks of the eaves: picture name prefix, box, texts and
// whether they are printed in 10 pt (else in the 12 pt in force).
struct Traufblock {
    const char16_t *vorsilbe;
    Box box;
    bool klein;
    Beschriftung texte[2];
};

constexpr Traufblock ohneZubehoer{u"545", {120, 60, 30, 53}, false, {{128, 113, u"100"}, {150, 85, u"196"}}};
constexpr Traufblock mit749538{u"545538", {100, 60, 63, 54}, true, {{126, 115, u"225"}, {164, 85, u"196"}}};
constexpr Traufblock mit749539{u"545539", {100, 60, 65, 54}, true, {{128, 115, u"232"}, {166, 85, u"196"}}};

// C: roof, the rafter.
struct Traegerregel {
    const char16_t *traeger;
    const char16_t *text;
    const char16_t *bild;
    Box box;
};

constexpr Box box861{10, 150, 74, 100};
constexpr Box box815{10, 150, 85, 100};
constexpr Box box816{10, 145, 103, 99};
constexpr Box box817{10, 147, 96, 94};

constexpr Traegerregel traegerregeln[] = {
    {u"749861", u"Tr\u00E4ger 749 861", u"749861.bmp", box861},
    {u"749861 m.V. 80 x 40 x 3", u"Tr\u00E4ger 749861 mit 80x40x3", u"749861mV3.bmp", box861},
    {u"749861 m.V. 80 x 40 x 5", u"Tr\u00E4ger 749861 mit 80x40x5", u"749861mV3.bmp", box861},
    {u"749815", u"Tr\u00E4ger 749 815", u"749815.bmp", box815},
    {u"749815 m.V. 100 x 20 x 3", u"Tr\u00E4ger 749815 mit 100x20x3", u"815v3.bmp", box815},
    {u"749815 m.V. 100 x 20", u"Tr\u00E4ger 749815 mit 100x20", u"815v20.bmp", box815},
    {u"749816", u"Tr\u00E4ger 749 816", u"749816.bmp", box816},
    {u"749816 m.V. 100 x 20 x 3", u"Tr\u00E4ger 749816 mit 100x20x3", u"816v3.bmp", box816},
    {u"749816 m.V. 100 x 20", u"Tr\u00E4ger 749816 mit 100x20", u"816v20.bmp", {10, 145, 100, 96}},
    {u"749817", u"Tr\u00E4ger 749 817", u"749817.bmp", box817},
    {u"749817 m.V. 100 x 50 x 3", u"Tr\u00E4ger 749817 mit 100x50x3", u"7498173.bmp", box817},
    {u"749817 m.V. 100 x 50 x 5", u"Tr\u00E4ger 749817 mit 100x50x5", u"7498175.bmp", box817},
    {u"749817 m.V. 100 x 50 x 6", u"Tr\u00E4ger 749817 mit 100x50x6", u"7498175.bmp", box817},
    {u"749817 m.V. 100 x 50 x 8", u"Tr\u00E4ger 749817 mit 100x50x8", u"7498178.bmp", box817},
    {u"749817 m.V. 100 x 50 x 10", u"Tr\u00E4ger 749817 mit 100x50x10", u"74981710.bmp", box817},
    {u"749818", u"Tr\u00E4ger 749 818", u"749818.bmp", box815},
    {u"749818 m.V. 100 x 50 x 3", u"Tr\u00E4ger 749818 mit 100x50x3", u"7498183.bmp", box815},
    {u"749818 m.V. 100 x 50 x 5", u"Tr\u00E4ger 749818 mit 100x50x5", u"7498185.bmp", box815},
    {u"749818 m.V. 100 x 50 x 6", u"Tr\u00E4ger 749818 mit 100x50x6", u"7498185.bmp", box815},
    {u"749818 m.V. 100 x 50 x 8", u"Tr\u00E4ger 749818 mit 100x50x8", u"7498188.bmp", box815},
    {u"749818 m.V. 100 x 50 x 10", u"Tr\u00E4ger 749818 mit 100x50x10", u"74981810.bmp", box815},
};

// The rafter whose picture is drawn a second time, smaller, with two dimensions.
constexpr char16_t traegerMitMassen[] = u"749818 m.V. 100 x 50 x 10";
constexpr Box traegerZweitbild{20, 150, 41, 80};
constexpr Line traegerMasslinien[] = {
    {34, 148, 46, 148}, {34, 145, 34, 150}, {46, 145, 46, 150},                       // horizontal
    {66, 152, 66, 230}, {63, 152, 68, 152}, {63, 230, 68, 230}, {63, 191, 68, 191}, // vertical
};
constexpr Beschriftung traegerMasse[] = {{38, 143, u"26"}, {60, 172, u"85"}, {60, 211, u"84"}};

// D: side roof, the side beam.
struct Seitenregel {
    const char16_t *artikel;
    const char16_t *text;
    const char16_t *bild;
    bool masse; // the two dimensions of the 749852 pictures
};

constexpr Seitenregel seitenregeln[] = {
    {u"749852", u"Seitentr\u00E4ger 749 852", u"749852.bmp", true},
    {u"749852 + 100x40x3", u"Seitentr\u00E4ger 749 852 mit Verst. 100x40x3", u"749852MV.bmp", true},
    {u"749852 + 100x40x5", u"Seitentr\u00E4ger 749 852 mit Verst. 100x40x5", u"749852MV.bmp", true},
    {u"749861", u"Seitentr\u00E4ger 749 861", u"749861.bmp", false},
    {u"749861 + 80x40x3", u"Seitentr\u00E4ger 749 861 mit Verst. 80x40x3", u"749861mV3.bmp", false},
    {u"749861 + 80x40x5", u"Seitentr\u00E4ger 749 861 mit Verst. 80x40x5", u"749861mV3.bmp", false},
};
constexpr Box seitenbox{115, 150, 73, 101};
constexpr Line seitenMasslinien[] = {
    {175, 254, 177, 254},     {175, 252, 175, 257},     {177, 252, 177, 257},     // horizontal
    {110, 149.5, 110, 230.5}, {108, 149.5, 113, 149.5}, {108, 230.5, 113, 230.5}, // vertical
};
constexpr Beschriftung seitenMasse[] = {{175.5, 260, u"2.75"}, {110, 185, u"105"}};

constexpr char16_t gedaemmteRinnen[][24] = {
    u"777865",          u"777865 m.V. 3mm",     u"777865 m.V.",     u"777839",          u"777839 m.V. 3mm",
    u"777839 m.V. 4mm", u"777839 m.V. 100 x 30", u"777845",         u"777845 m.V. 3mm", u"777845 m.V. 4mm",
    u"777845 m.V. 100 x 30", u"777840",         u"777840 m.V. 3mm", u"777840 m.V. 4mm", u"777840 m.V. 5mm",
    u"777840 m.V. 6mm", u"777804",              u"777804 m.V. 3mm", u"777804 m.V. 20mm",
};

template <typename Regel, std::size_t N>
const Regel *finde(const Regel (&regeln)[N], const char16_t *Regel::*schluessel, const QString &text)
{
    for (const Regel &r : regeln) {
        if (text == QStringView(r.*schluessel))
            return &r;
    }
    return nullptr;
}

// The page as it is built: the font size in force carries over between items.
class Blatt {
public:
    PageItems items;
    double groesse = 12;

    void text(double x, double y, const QString &t) { items.push_back(PageItem::textAt(x, y, t, courier, groesse, false)); }
    void text(double x, double y, const QString &t, double punkte)
    {
        groesse = punkte;
        text(x, y, t);
    }
    void linie(const Line &l) { items.push_back(PageItem::line(l.x1, l.y1, l.x2, l.y2)); }
    void bild(const QString &datei, const Box &b) { items.push_back(PageItem::picture(datei, b.x, b.y, b.w, b.h)); }
    void ueberschrift(double x, double y, const QString &t, const Line &unterstrich)
    {
        text(x, y, t, 12);
        linie(unterstrich);
    }
};

void wandanschluss(Blatt &b, const Wandregel *r, std::optional<float> &mass)
{
    if (!r || !r->bild)
        return;
    b.bild(QString::fromUtf16(r->bild), r->box);
    switch (r->mass) {
    case Wandmass::Wandanschlussmass:
        mass = 180;
        b.linie({78, 61, 78, r->masslinieBis});
        b.linie({77, 61, 80, 61});
        b.linie({77, r->masslinieBis, 80, r->masslinieBis});
        // A number as text: a blank in place of the sign, then the digits.
        b.text(77, 82, QStringLiteral(" ") + formatWhole(static_cast<long long>(*mass)));
        break;
    case Wandmass::Text152:
        b.text(67, 85, QStringLiteral("152"));
        break;
    case Wandmass::Keins:
        break;
    }
}

void traufblock(Blatt &b, const Traufblock &block, const QString &schluessel)
{
    b.bild(QString::fromUtf16(block.vorsilbe) + schluessel + QStringLiteral("oW.bmp"), block.box);
    if (block.klein)
        b.groesse = 10;
    for (const Beschriftung &t : block.texte)
        b.text(t.x, t.y, QString::fromUtf16(t.text));
}

} // namespace

bool gedaemmteRinne(const QString &Combo1)
{
    for (const auto &r : gedaemmteRinnen) {
        if (Combo1 == QStringView(r))
            return true;
    }
    return false;
}

Profilblatt PositionsplanProfile(const ProfilblattEingabe &e)
{
    Profilblatt p;
    Blatt b;

    // Wall connection.
    const Wandregel *wand = finde(wandregeln, &Wandregel::schiene, e.Wandschiene);
    p.texte.Wandanschlusstext = wand ? QString::fromUtf16(wand->text) : QString();
    b.ueberschrift(30, 50, QStringLiteral("Wandanschlu\u00DF"), {28, 55, 60, 55});
    wandanschluss(b, wand, p.Wandanschlussmass);
    b.text(28, 120, p.texte.Wandanschlusstext, 10);

    // Eaves.
    const Rinnenregel *rinne = finde(rinnenregeln, &Rinnenregel::rinne, e.Combo1);
    b.ueberschrift(115, 50, QStringLiteral("Traufprofil"), {114, 55, 143, 55});
    if (rinne) {
        const QString schluessel = QString::fromUtf16(rinne->schluessel);
        const bool ohne = e.Krag || (!e.Rinnenzusatz && !e.Rinnenzusatz1);
        if (e.Krag) {
            p.texte.Auflageprofiltext = QString::fromUtf16(rinne->ohneZubehoer);
        } else {
            if (ohne)
                p.texte.Auflageprofiltext = QString::fromUtf16(rinne->ohneZubehoer);
            if (e.Rinnenzusatz)
                p.texte.Auflageprofiltext = QString::fromUtf16(rinne->mit749538);
            if (e.Rinnenzusatz1)
                p.texte.Auflageprofiltext = QString::fromUtf16(rinne->mit749539);
        }
        if (ohne)
            traufblock(b, ohneZubehoer, schluessel);
        if (!e.Krag && e.Rinnenzusatz)
            traufblock(b, mit749538, schluessel);
        if (!e.Krag && e.Rinnenzusatz1)
            traufblock(b, mit749539, schluessel);
    }
    b.text(110, 120, p.texte.Auflageprofiltext, 10);

    // Roof.
    const Traegerregel *traeger = finde(traegerregeln, &Traegerregel::traeger, e.Traeger);
    p.texte.Traegertext = traeger ? QString::fromUtf16(traeger->text) : QString();
    b.ueberschrift(30, 130, QStringLiteral("Dachprofil"), {28, 135, 55, 135});
    if (traeger) {
        b.bild(QString::fromUtf16(traeger->bild), traeger->box);
        if (e.Traeger == QStringView(traegerMitMassen)) {
            b.bild(QString::fromUtf16(traeger->bild), traegerZweitbild);
            b.groesse = 10;
            for (const Line &l : traegerMasslinien)
                b.linie(l);
            for (const Beschriftung &t : traegerMasse)
                b.text(t.x, t.y, QString::fromUtf16(t.text));
        }
    }
    b.text(20, 265, p.texte.Traegertext, 10);

    // Side roof: heading and caption only beside a rafter of the roof table.
    const Seitenregel *seite = finde(seitenregeln, &Seitenregel::artikel, e.Seitentraegerartikel);
    p.texte.Seitentraegertext = seite ? QString::fromUtf16(seite->text) : QString();
    if (traeger) {
        b.ueberschrift(115, 130, QStringLiteral("seitl. Dachprofil"), {114, 135, 157, 135});
        b.text(110, 265, p.texte.Seitentraegertext, 10);
    }
    if (seite) {
        b.bild(QString::fromUtf16(seite->bild), seitenbox);
        b.groesse = 10;
        if (seite->masse) {
            for (const Line &l : seitenMasslinien)
                b.linie(l);
            for (const Beschriftung &t : seitenMasse)
                b.text(t.x, t.y, QString::fromUtf16(t.text));
        }
    }

    b.text(75, 275, QStringLiteral("alle Abbildungen kein Ma\u00DFstab"), 10);
    p.items = std::move(b.items);
    return p;
}

} // namespace kova::docs
