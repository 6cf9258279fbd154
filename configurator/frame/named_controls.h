#pragma once
// Captions and visibility of the main window's controls, menus and menu items
// looked up by their names, for the tables that address many at once.
#include <QHash>
#include <QString>

class QObject;

// The named controls, menus and menu items below a root, looked up once: a
// caption pass over many names finds each in one step instead of searching
// the window for every name.
class NamedControls {
public:
    explicit NamedControls(QObject *root);
    // The same as namedControl(root, name).
    QObject *find(const QString &name) const { return m_byName.value(name); }

private:
    QHash<QString, QObject *> m_byName;
};

// Sets the caption of a label, button, check box, option button, frame, menu
// or menu item; false for any other object (or none).
bool setCaptionOf(QObject *control, const QString &caption);

// The control, menu or menu item named `name` below `root`; nullptr when none.
QObject *namedControl(QObject *root, const QString &name);
// Sets the caption of a label, button, check box, option button, frame, menu or menu item.
// Returns false when no such control exists.
bool setCaptionOf(QObject *root, const QString &name, const QString &caption);
QString captionOf(QObject *root, const QString &name);
// Shows or hides a control, a whole menu or a menu item.
bool setShownOf(QObject *root, const QString &name, bool shown);
