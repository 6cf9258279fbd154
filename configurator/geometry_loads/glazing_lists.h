#pragma once
// The glazing lists of `Combo2` and the glazing text of the record box
// `Verglasm` (glazing with cavity) that a glazing choice writes.
#include <QString>
#include <QStringList>

namespace kova::glazing {

// `Verglasungsliste`, the standard list: 23 items, "7 mm" to "Stegplatte 32 mm".
QStringList verglasungsliste();
// `Kurzverglasungsliste`: "10 mm", "12 mm", "Stegplatte 16 mm".
QStringList kurzverglasungsliste();

// `Kurzlistenrinnen`: the gutters of the 749540, 749541, 749537, 749545 and
// 749100 families and the Eltrun item get the short list.
bool takesShortList(const QString &gutter);
// The list for a gutter text (the empty text gets the standard list).
QStringList glazingListFor(const QString &gutter);

// The text for `Verglasm` when `glazing` is chosen with `gutter`; empty when
// the glazing has no text with cavity for that gutter.
QString glazingWithCavity(const QString &glazing, const QString &gutter);

// The multiwall sheets "Stegplatte 16 mm", "Stegplatte 25 mm" and
// "Stegplatte 32 mm": lighter and softer than glass.
bool isMultiwallSheet(const QString &glazing);

// The glazings after whose choice the rafter statics run a second time, with
// the text with cavity in place.
bool rerunsStatics(const QString &glazing);

} // namespace kova::glazing
