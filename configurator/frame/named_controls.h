#pragma once
// Captions and visibility of the main window's controls, menus and menu items
// looked up by their names, for the tables that address many at once.
#include <QString>

class QObject;

// The control, menu or menu item named `name` below `root`; nullptr when none.
QObject *namedControl(QObject *root, const QString &name);
// Sets the caption of a label, button, check box, option button, frame, menu or menu item.
// Returns false when no such control exists.
bool setCaptionOf(QObject *root, const QString &name, const QString &caption);
QString captionOf(QObject *root, const QString &name);
// Shows or hides a control, a whole menu or a menu item.
bool setShownOf(QObject *root, const QString &name, bool shown);
