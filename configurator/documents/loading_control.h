#pragma once
// The loading control sheet as data: the customer, order number and
// commission of the project and a fixed checklist with blank lines to fill in
// by hand. The letterhead comes before it (results/sender_block.h).
#include <QString>

#include "configurator/documents/page_items.h"

namespace kova::docs {

// The name of the printout, before the order it belongs to.
inline constexpr char16_t ladekontrolleName[] = u"Ladekontrolle";

// The page body in "Arial" below the letterhead, in the weight `bold` that the
// letterhead left.
PageItems Ladekontrolle(const QString &Bauherr, const QString &Ort, const QString &Strasse, bool bold);

} // namespace kova::docs
