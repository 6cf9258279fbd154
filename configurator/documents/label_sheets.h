#pragma once
// The label sheets as data: sixteen labels in two columns and eight rows,
// each with the customer, the commission and the order number of the project
// and a running number of its own; sheet 1 numbers them 1 to 16, sheet 2
// 17 to 32.
#include <QString>

#include "configurator/documents/page_items.h"

namespace kova::docs {

struct Etikettentexte {
    QString Bauherr;
    QString Strasse;
    QString Ort;
};

// The name of the printed sheet whose first label number is `ersteNummer`,
// before the order it belongs to: "Etiketten 1. Blatt", "Etiketten 2. Blatt".
QString etikettenblattName(int ersteNummer);

// The sheet whose first label number is `ersteNummer` (1 or 17), in "Courier
// New" 12 pt bold. `Druckzeile` (the left margin) and `Etikettenzeile` (the
// top of the label line) are left as the last label row left them.
PageItems Etikettenblatt(const Etikettentexte &t, int ersteNummer, int &Druckzeile, int &Etikettenzeile);

} // namespace kova::docs
