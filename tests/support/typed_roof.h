#pragma once
// The measured roof of the statics scenarios, typed and chosen in the real
// window as the user does.
#include "geometry_loads/gutter_scenario.h"

struct TypedRoof {
    QString gutter = QStringLiteral("749545");
    QString paneHeight = QStringLiteral("2001 - 2500 mm");
    QString snowZone = QStringLiteral("Schneelastzone 2");
    QString altitude = QStringLiteral("0 - 285 m");
    QString glazing = QStringLiteral("10 mm");
};

// Width 5000, depth 3000, H2 3000, H1 2500, 4 fields; then gutter, pane
// height, snow zone, altitude class and glazing. False when a list does not
// offer the item.
inline bool typeRoof(Aufmass_Kova_1 &w, const TypedRoof &roof = {})
{
    using scenario::chooseItem;
    using scenario::typeInto;
    typeInto(w.Breite, QStringLiteral("5000"));
    typeInto(w.Tiefe, QStringLiteral("3000"));
    typeInto(w.H2, QStringLiteral("3000"));
    typeInto(w.H1, QStringLiteral("2500"));
    typeInto(w.Anzahlfelder, QStringLiteral("4"));
    return chooseItem(w.Combo1, roof.gutter) && chooseItem(w.Combo6, roof.paneHeight) &&
           chooseItem(w.Combo3, roof.snowZone) && chooseItem(w.Combo5, roof.altitude) &&
           chooseItem(w.Combo2, roof.glazing);
}

// Chooses again, as the typed roof has them, the lists that a change left
// without a choice: pane height, snow zone, altitude class and glazing.
inline bool chooseEmptyLists(Aufmass_Kova_1 &w, const TypedRoof &roof = {})
{
    const std::pair<kova::ListBox *, QString> lists[] = {
        {w.Combo6, roof.paneHeight}, {w.Combo3, roof.snowZone}, {w.Combo5, roof.altitude}, {w.Combo2, roof.glazing}};
    for (const auto &[list, item] : lists) {
        if (list->text().isEmpty() && !scenario::chooseItem(list, item))
            return false;
    }
    return true;
}
