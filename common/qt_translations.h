#pragma once
// Qt's own texts (the standard buttons "Ja"/"Nein", the context menu of a
// text box, the print dialog) in the user's language.
#include <QLocale>

class QCoreApplication;

namespace kova {

// Loads Qt's translation "qtbase_<language>" for `locale` from Qt's
// translations folder and installs it on `app`. Returns false, and changes
// nothing, when there is none for that language (the texts stay English).
bool installQtTranslations(QCoreApplication &app, const QLocale &locale = QLocale::system());

} // namespace kova
