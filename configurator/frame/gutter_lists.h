#pragma once
// The fixed gutter lists that fill the gutter list `Combo1`: the full list,
// the list of each product series and the flat-roof list. Items marked as
// extra profiles appear only when "VOZIRA.txt" or "EIGEN.txt" is present.
#include <QStringList>

enum class Series { Dorva, Arvoplus, Arvo, Brenu, fenlo, Cilma, Eltrun };

// The 19 items stored with the main window, shown until the first refill.
QStringList storedGutterList();
// `Rinnenliste`: 19 items, 22 with the extra profiles, "Eltrun" last.
QStringList rinnenliste(bool extraProfiles);
// `Serienrinnenliste` of one series.
QStringList serienrinnenliste(Series series, bool extraProfiles);
// `Flachdachrinnenliste`: the 11 flat-roof gutters.
QStringList flachdachrinnenliste();
