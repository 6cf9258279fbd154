#pragma once
// The profile overview sheet as data: for the wall connection, the eaves, the
// roof and the side roof a heading, the cross-section pictures of the data
// folder with their dimensions, and a caption, chosen by the article texts of
// the configured roof.
#include <QString>
#include <optional>

#include "configurator/documents/page_items.h"

namespace kova::docs {

struct ProfilblattEingabe {
    QString Wandschiene; // wall-rail article
    QString Combo1;      // gutter article
    bool Krag = false;
    bool Rinnenzusatz = false;  // with 749538
    bool Rinnenzusatz1 = false; // with 749539
    QString Traeger;              // rafter article
    QString Seitentraegerartikel; // side-beam article of the last choice
};

// The captions the rules chose; a section whose key no rule names has an
// empty caption, never that of an earlier sheet.
struct Profiltexte {
    QString Wandanschlusstext;
    QString Auflageprofiltext;
    QString Traegertext;
    QString Seitentraegertext;
};

struct Profilblatt {
    Profiltexte texte;
    // The wall-connection dimension the wall-rail rule sets (180 for the two
    // rails whose picture carries a dimension), no value for every other rail.
    std::optional<float> Wandanschlussmass;
    PageItems items;
};

Profilblatt PositionsplanProfile(const ProfilblattEingabe &e);

// The insulated gutters for which the combined print command asks whether the
// insulation cores were chosen.
bool gedaemmteRinne(const QString &Combo1);

// The name of the printed sheet, before the order it belongs to.
inline constexpr char16_t profilblattName[] = u"Profil\u00FCbersicht";

} // namespace kova::docs
