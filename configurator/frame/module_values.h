#pragma once
// The results of the last recalculation that the subsystems share, in the
// units the windows show. Single-precision values unless a type is given.
#include <QString>

#include "common/picture.h"
#include "configurator/columns/column_reading.h"
#include "configurator/documents/wireframe_model.h"

struct Modulwerte {
    float freieTraegerlaenge = 0;   // mm, free rafter length
    float GewichtTraeger = 0;       // kN/m, self weight of the chosen rafter, 0 until one is chosen
    float IxTraeger = 0;            // cm4
    float WxTraeger = 0;            // cm3
    float IxRinne = 0;              // cm4
    float WxRinne = 0;              // cm3
    float GewichtRinne = 0;         // kN/m, including a folding-wall load
    float LastRinne = 0;            // kN/m, gutter line load
    float LastRinneKopie = 0;       // kN/m
    float LastWandschieneKopie = 0; // kN/m
    float Durchbiegungsfaktor = 0;  // 38400, 57600 or 76800
    float qTraeger = 0;             // kN/m, line load on one rafter
    float IerfMax = 0;              // cm4, required moment of inertia
    float IerfTraeger = 0;          // cm4, copy kept with the line load
    float Biegegrenze = 0;          // n of the allowed deflection span/n
    float Glasstaerke = 0;          // mm, glass-equivalent thickness
    float SchneelastMittel = 0;     // kN/m2, roof snow load
    float SchneelastWand = 0;       // kN/m2, at the wall edge
    float SchneelastRinne = 0;      // kN/m2, at the gutter edge
    float Verwehungsbeiwert = 0;    // drift coefficient
    float Verwehungslaenge = 0;     // m, drift length
    float GelaendehoeheNN = 0;      // m, site altitude above sea level
    float Hoehendifferenz = 0;      // m, snow-drift input
    float Balkontiefe = 0;          // mm, snow-drift input
    float Winddruck = 0;            // kN/m2, wind pressure of the chosen wind zone
    float lichteFeldbreite = 0;     // mm, clear field width
    float Stuetzenspannung1 = 0;    // kN/cm2
    float Stuetzenspannung2 = 0;    // kN/cm2
    float Stuetzenmoment = 0;       // kNm
    int Lambda = 0;                 // slenderness
    float Stuetzenbreite = 0;       // mm, outer size of the last checked column
    QString Seitentraegerartikel;   // article of the side beam chosen for the roof on screen, or empty
    QString Wandmaterial;           // wall material of the anchor check of the roof on screen, or empty
    int Druckzeile = 0;             // mm, print cursor

    // rafter statics

    // rafter choice
    float SpannweiteRinne = 0;      // mm, gutter span of the last rafter choice, seeds the next one
    float LastWandschiene = 0;      // kN/m, wall-rail line load; 0 when none could be computed

    // column checks
    float Stuetzenlast = 0;     // kN, axial load N of the last checked column
    float Windkraft = 0;        // kN, wind force H
    float Traegheitsradius = 0; // cm, radius of gyration i
    float Omega = 0;            // buckling factor
    float Stuetzentiefe = 0;    // mm, outer depth of the last checked column
    // Whether the column in `ComboStütze` was checked, or why not: its
    // stresses, moment and λ belong to it only when it was. Written by the
    // column check alone; every reader of a column result asks it.
    kova::columns::ColumnOutcome Stuetzenergebnis = kova::columns::ColumnOutcome::Nothing;

    // result windows and wall-anchor check
    float IxSeitentraeger = 0;     // cm4, side beam of the last deflection overview
    float GewichtSeitentraeger = 0; // kN/m, side beam of the last deflection overview
    float Ankerlast = 0;           // kN, load on one wall anchor, 0 until checked for the roof on screen
    kova::Picture Bild1;           // letterhead logos as last loaded for a printout
    kova::Picture Bild2;
    kova::Picture Bild3;
    kova::Picture Bild4;

    // printed documents
    float Glasleistenlaenge = 0;  // mm, glazing-bar length of the last summary
    float Wandanschlussmass = 0;  // mm, wall-connection dimension of the profile sheet
    int Etikettenzeile = 0;       // mm, top of the label line being printed
    kova::docs::Drahtmodellwerte Raummodell; // the 3-D wireframe model of the last build
};
